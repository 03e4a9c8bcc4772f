#pragma once
// RoofLayer: one material layer of a roof plane (roof surface, sheathing, structure or ceiling), owned by the
// plane by value in its layer list, top layer first, and pointing back at the plane. RoofSoffit is the soffit
// layer under the eaves, which a plane owns beside its layer list. A layer's outlines are copies of its plane
// fitted to the neighbouring planes; its solid is lofted from them between its top and bottom surfaces.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/Shape/ObjectLayer.h"

class Build3D;
class CompoundBuilder;
class Line;
class Roof;
class Surface;

// Copies thickness, material, fill, attribute and flags of a layer; the target's solid is forgotten.
void assignLayerDescription(ObjectLayer& target, const ObjectLayer& source);

class RoofLayer : public ObjectLayer
{
public:
    enum Kind : std::int32_t { SURFACE = 0, SHEATHING = 1, STRUCTURE = 2, CEILING = 3 };
    // "Roofing" among the materials-list categories.
    static constexpr short kMaterialCategory = 9;
    static constexpr int kRoofSurfaceFaceType = 70;
    static constexpr int kRoofCeilingFaceType = 73;

    RoofLayer() = default;
    explicit RoofLayer(Kind kind) : mKind(kind) {}
    // Copies the layer description, the plane, the kind and the clip regions; the outline cache starts empty.
    RoofLayer(const RoofLayer& other);
    RoofLayer& operator=(const RoofLayer& other);
    ~RoofLayer() override;

    Roof* getRoof() const { return mRoof; }
    void setRoof(Roof* roof) { mRoof = roof; }
    Kind getKind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }
    const std::vector<std::shared_ptr<polyLine>>& getClipRegions() const { return mClipRegions; }
    void setClipRegions(const std::vector<std::shared_ptr<polyLine>>& regions) { mClipRegions = regions; }

    // Offset of the layer's top (or bottom) square to the plane from the top of the plane's first structure
    // layer (the top of the stack when there is none), positive upward.
    double getOffset(bool top) const;
    // Stored form: the layer part, then the kind; older layouts are read as they were.
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

    // The plane's roof surface, sheathing or ceiling material, or for a structure layer the roof parameters'
    // rafter material; none outside a plan with plan information.
    short getMaterialIndex() const override;
    short getMaterialCategory() const override { return kMaterialCategory; }
    // Surface and sheathing: the layer below; other kinds: the layer above; null at the end of the list.
    ObjectLayer* getNeighbourLayer() const override;
    double calcAreaOfThinLayer(polyLine*) const override { return 0.0; }
    // The solid lofted from each outline between the layer's surfaces; a hole plane's layers, a layer without
    // outlines or without thickness, and a kernel failure give an empty solid.
    void buildSolid() const override;
    ModelObject* getOwner() const override;
    bool hasSheetFasteners() const override { return mKind == SHEATHING; }
    // A structure layer is as thick as the plane's rafters.
    double getThickness() const override;
    // Also forgets the outlines.
    void invalidateSolid() override;

    virtual bool isSurfaceLayer() const { return mKind == SURFACE; }
    virtual bool isSoffitLayer() const { return false; }
    virtual int getFaceType() const;

    // ---- Outlines and solids (RoofLayerSolids.cpp)
    // Copies of the plane fitted to the neighbouring planes; a ceiling under a plane whose ceilings come from
    // the rooms follows its clip regions.
    virtual void computeOutlines(std::vector<std::shared_ptr<polyLine>>& outlines) const;
    // The plane's surface at the layer's top (or bottom).
    std::shared_ptr<Surface> makeLayerSurface(bool top) const;
    // The reference level of the layer on the plane: the top of its layers, for a ceiling its ceiling.
    virtual std::shared_ptr<Surface> makeLevelSurface(const Roof& plane) const;
    virtual void addOutlineSolid(CompoundBuilder& builder, const Roof& outline) const;
    // The outlines, computed when there are none.
    const std::vector<std::shared_ptr<polyLine>>& getOutlines() const;
    // The faces of the layer's solid for the 3-D view; a structure layer gives none.
    void makeFaces(Build3D& builder) const;
    // After the plan's rebuild: the solid goes only when the outlines changed.
    void checkOutlines();
    void prepareOutline(Roof& outline) const;
    void fitToNeighbours(Roof& outline) const;
    // How far the edge moves to meet the adjoining plane's level surface; 0 when it stays.
    double distanceToNeighbour(const Line& edge, const Line& adjoining, const Surface& own, const Surface& other) const;
    void computeCeilingOutlines(std::vector<std::shared_ptr<polyLine>>& outlines) const;
    void openSkylightHoles(Roof& outline) const;
    // Moves the edges that carry a mitre from one surface to the other along it (against it unless upward).
    void projectAlongMiter(Roof& outline, const Surface& from, const Surface& to, bool upward) const;
    void squareCutEdges(Roof& outline, const Surface& from, const Surface& to, bool alongNormal) const;
    void squareCutHoles(Roof& outline, const Surface& structure, const Surface& to) const;

protected:
    mutable std::vector<std::shared_ptr<polyLine>> mOutlines;

private:
    Roof* mRoof = nullptr;
    Kind mKind = SURFACE;
    std::vector<std::shared_ptr<polyLine>> mClipRegions;
};

class RoofSoffit : public RoofLayer
{
public:
    static constexpr int kSoffitFaceType = 72;

    // 0.375 in thick.
    RoofSoffit();
    RoofSoffit(const RoofSoffit& other) = default;
    RoofSoffit& operator=(const RoofSoffit& other);
    ~RoofSoffit() override;

    bool isSurfaceLayer() const override { return false; }
    bool isSoffitLayer() const override { return true; }
    int getFaceType() const override { return kSoffitFaceType; }
    // The plane's soffit material.
    short getMaterialIndex() const override;
    // The soffit's outlines are the soffit builder's, which makes them from the fascia edges; without it the
    // soffit has none (and so no solid), rather than a slab over the whole plane.
    void computeOutlines(std::vector<std::shared_ptr<polyLine>>& outlines) const override { outlines.clear(); }

    const std::vector<pvector>& getEdgeSegments() const { return mEdgeSegments; }
    void setEdgeSegments(const std::vector<pvector>& segments) { mEdgeSegments = segments; }

private:
    std::vector<pvector> mEdgeSegments;
};
