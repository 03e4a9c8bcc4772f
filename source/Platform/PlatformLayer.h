#pragma once
// PlatformLayer: one layer of a platform's material stack (floor finish, subfloor, joists, slab), first layer
// on top. It turns the platform's outline into the solid of its slice of the thickness, and triangulates that
// solid into tagged faces for the 3-D views.
//
// Depths are offsets from the platform's elevation: layer i's top lies the summed thickness of layers 0 to
// i - 1 below it, its bottom its own thickness lower.

#include <cstdint>
#include <vector>

#include "ZKCommon/Face/FaceEnums.h"
#include "ZKModel/Shape/ObjectLayer.h"

class Build3D;
class Face;
class Platform;
class Surface;
class polyLine;

class PlatformLayer : public ObjectLayer
{
public:
    // The materials-list category of platform layers.
    static constexpr short kMaterialCategory = 5;
    // Material kinds (the kind byte of a material) with a meaning here.
    static constexpr int kStructuralMaterialKind = 0;
    static constexpr int kNoSolidMaterialKind = 4;

    PlatformLayer() = default;
    // Copies the whole description, the framing mark and the owner; the solid is built again on demand.
    PlatformLayer(PlatformLayer const& other);
    PlatformLayer& operator=(PlatformLayer const& other);
    bool operator==(PlatformLayer const& other) const
    {
        return ObjectLayer::operator==(other) && getLayerIndex() == other.getLayerIndex() &&
               framingValid() == other.framingValid();
    }

    Platform* getPlatformOwner() const { return owner; }
    void setOwner(Platform* platform) { owner = platform; }

    // The joists of the layer are up to date (the layer's state flag).
    bool framingValid() const { return getStateFlag(); }
    void setFramingValid(bool valid) { setStateFlag(valid); }
    std::int32_t layerType() const { return getLayerAttribute(); }
    bool solidValid() const { return isSolidBuilt(); }

    // ---- ObjectLayer
    short getMaterialCategory() const override { return kMaterialCategory; }
    ObjectLayer* getNeighbourLayer() const override { return getNextLayer(); }
    double calcAreaOfThinLayer(polyLine* clip) const override { return getArea(clip); }
    void buildSolid() const override;
    ModelObject* getOwner() const override;
    bool hasSheetFasteners() const override { return false; }

    // The layer below this one in the owner's stack; null for the last one or without an owner.
    PlatformLayer* getNextLayer() const;
    // The area of the owner's outline; with an outline, the summed area of the pieces the two share.
    double getArea(polyLine const* clip) const;
    // The material kind of the layer's material.
    int getMaterialKind() const;

private:
    void buildLoftSolid() const;
    void buildSlabSolid() const;
    bool isLastLayer() const;

    Platform* owner = nullptr;
};

// The offset of the layer's top (or, with bottom set, of its bottom) from its platform's elevation.
double layerOffset(PlatformLayer const& layer, bool bottom);
inline double layerTopOffset(PlatformLayer const& layer) { return layerOffset(layer, false); }
inline double layerBottomOffset(PlatformLayer const& layer) { return layerOffset(layer, true); }

// The horizontal plane at the platform's elevation plus the offset (normal (0, 0, 1), x axis (1, 0, 0)).
Surface platformPlaneAt(Platform const& platform, double offset);

// The surface code of a face of a platform of the kind, by the z component of the face's unit normal: within
// 1 degree of straight up a top face, of straight down a bottom face, otherwise an edge face.
FaceEnums::Type platformFaceCode(int platformKind, double normalZ);

// Triangulates the layer's solid into faces of the builder and tags them (surface code, material, room or
// edge number, layer and object numbers), then sets their texture coordinates. A structural layer (material
// kind 0) gets no faces.
void buildLayerFaces(PlatformLayer const& layer, Build3D& builder);
// The plan positions of the vertices as texture coordinates (y negated on faces that look down); nothing for
// materials of kinds 1 and 7.
void layerTextureCoordinates(PlatformLayer const& layer, std::vector<Face*> const& faces);
