#pragma once
// ObjectLayer: one material layer of a layered solid (a wall layer, a roof or fascia layer, a layer of a
// room's floor or ceiling build-up). It holds the layer's thickness, material and fill and keeps the layer's
// solid, which the derived class builds on demand. The derived layers supply the owner, the materials-list
// category, the neighbouring layer and the solid.
//
// Stream form (inside the owner's record): layerIndex int32 (read only from streams after version 1746,
// always written), thickness double, materialIndex int16, the fill, stateFlag byte, layerAttribute int32,
// layerFlag byte.

#include <cstdint>
#include <string>
#include <utility>

#include "ZKCommon/Geometry/FillObject.h"
#include "ZKModel/Shape/Shape.h"

class AssociatedData;
class ModelObject;
class basePlan;
class baseIOStream;
class genPlanInfo;
class materialList;
class matDesc;
class polyLine;

class ObjectLayer
{
public:
    // The last stream version whose layers carry no layerIndex.
    static constexpr int kLastVersionWithoutLayerIndex = 1746;
    static constexpr std::int16_t kNoMaterial = -32768;

    ObjectLayer();
    // Copies the layer's description; the copy's solid is empty and its flags are clear.
    ObjectLayer(ObjectLayer const& other);
    ObjectLayer& operator=(ObjectLayer const&) = delete;
    virtual ~ObjectLayer();

    // Equal thickness, material, fill, attribute and layer flag; the index, the solid and its flags are not
    // compared.
    bool operator==(ObjectLayer const& other) const;
    bool operator!=(ObjectLayer const& other) const { return !(*this == other); }

    // ---- Supplied by the derived layers
    virtual short getMaterialCategory() const = 0;
    // The adjacent layer of the same owner that stands in when this one has no thickness; may be null.
    virtual ObjectLayer* getNeighbourLayer() const = 0;
    // The area of a layer without thickness, within the clip outline when there is one.
    virtual double calcAreaOfThinLayer(polyLine* clip) const = 0;
    // Builds `solid` (through setShape) unless solidBuilt, and sets solidBuilt.
    virtual void buildSolid() const = 0;
    virtual ModelObject* getOwner() const = 0;
    virtual bool hasSheetFasteners() const = 0;

    virtual double getThickness() const { return thickness; }
    virtual FillObject const& getFillObject() const { return fill; }
    virtual short getMaterialIndex() const { return materialIndex; }
    virtual bool getLayerFlag() const { return layerFlag; }
    // Forgets the solid's built state and the state flag.
    virtual void invalidateSolid();

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

    // Builds the solid when needed and returns it.
    Shape const& getSolid() const;
    // Replaces the body of the solid.
    void setShape(TopoDS_Shape const& shape) const;

    // The document's material of the layer; a default material when the owner's document has none for it.
    matDesc const& getMaterial() const;
    // Moves the material, and the fill's pattern, from the old plan's document to the new one's.
    void placeInPlanImpl(basePlan& newPlan, AssociatedData const& data, basePlan* oldPlan);

    // The layer's area: its solid's volume (within a vertical prism of the clip outline when there is one)
    // over its thickness. A layer without thickness takes the area of its neighbour, or its own thin-layer
    // area; a kernel failure gives 0.
    double calcArea(polyLine* clip) const;

    // ---- Materials list
    // Adds the layer's material with its area (within the list's outline) and thickness to the list, and for
    // sheet layers the fasteners of the sheets. Nothing without the owner's plan information, or when the
    // layer's material is missing or does not report itself to materials lists.
    void loadMatData(materialList& list) const;
    // The fasteners of an area of sheet material: categories 5, 7 and 9 take rows 9, 10 and 12 of the wall
    // specification's fastener table (fasteners per sheet of 32 sq ft, or 2.88 m2); other categories add
    // nothing. A missing plan information or wall specification is reported and adds nothing.
    static void loadSheetFastener(materialList& list, genPlanInfo* gen, short category, double area);

    std::int32_t getLayerIndex() const { return layerIndex; }
    void setLayerIndex(std::int32_t index) { layerIndex = index; }
    void setThickness(double value) { thickness = value; }
    void setMaterialIndex(std::int16_t index) { materialIndex = index; }
    void setFillObject(FillObject const& value) { fill = value; }
    std::int32_t getLayerAttribute() const { return layerAttribute; }
    void setLayerAttribute(std::int32_t value) { layerAttribute = value; }
    void setLayerFlag(bool value) { layerFlag = value; }
    bool getStateFlag() const { return stateFlag; }
    void setStateFlag(bool value) { stateFlag = value; }
    bool isSolidBuilt() const { return solidBuilt; }

protected:
    void setSolidBuilt(bool built) const { solidBuilt = built; }

private:
    // The record's item type code and description text for the materials list.
    virtual std::pair<int, std::string> getMaterialRecordTypeStyle() const { return {1, std::string()}; }

    double calcAreaOfSolid(polyLine* clip) const;

    std::int32_t layerIndex = 0;
    double thickness;
    std::int16_t materialIndex = kNoMaterial;
    FillObject fill;
    std::int32_t layerAttribute = 0;
    bool layerFlag = false;
    bool stateFlag = false;
    mutable bool solidBuilt = false;
    mutable Shape solid;
};
