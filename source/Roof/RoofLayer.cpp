#include "source/Roof/RoofLayer.h"

#include "ZKCommon/Numeric/Units.h"
#include "source/Roof/Roof.h"

namespace roof_layer {

constexpr double kSoffitThicknessInches = 0.375;

} // namespace roof_layer

void assignLayerDescription(ObjectLayer& target, const ObjectLayer& source)
{
    target.setThickness(source.ObjectLayer::getThickness());
    target.setMaterialIndex(source.ObjectLayer::getMaterialIndex());
    target.setFillObject(source.ObjectLayer::getFillObject());
    target.setLayerAttribute(source.getLayerAttribute());
    target.setLayerFlag(source.ObjectLayer::getLayerFlag());
    target.setStateFlag(source.getStateFlag());
    target.invalidateSolid();
}

RoofLayer::RoofLayer(const RoofLayer& other)
    : ObjectLayer(other), mRoof(other.mRoof), mKind(other.mKind), mClipRegions(other.mClipRegions)
{
}

RoofLayer& RoofLayer::operator=(const RoofLayer& other)
{
    if (this == &other)
        return *this;
    assignLayerDescription(*this, other);
    setLayerIndex(other.getLayerIndex());
    mRoof = other.mRoof;
    mKind = other.mKind;
    mClipRegions = other.mClipRegions;
    mOutlines.clear();
    return *this;
}

RoofLayer::~RoofLayer() = default;

ObjectLayer* RoofLayer::getNeighbourLayer() const
{
    if (mRoof == nullptr)
        return nullptr;
    const std::vector<RoofLayer>& layers = mRoof->getLayers();
    const std::int32_t index = getLayerIndex();
    const std::int32_t neighbour = mKind == SURFACE || mKind == SHEATHING ? index + 1 : index - 1;
    if (neighbour < 0 || neighbour >= static_cast<std::int32_t>(layers.size()))
        return nullptr;
    return const_cast<RoofLayer*>(&layers[static_cast<std::size_t>(neighbour)]);
}

void RoofLayer::buildSolid() const
{
    setSolidBuilt(true);
}

ModelObject* RoofLayer::getOwner() const
{
    return mRoof;
}

double RoofLayer::getThickness() const
{
    if (mKind == STRUCTURE && mRoof != nullptr)
        return mRoof->mRafterDepth;
    return ObjectLayer::getThickness();
}

void RoofLayer::invalidateSolid()
{
    ObjectLayer::invalidateSolid();
    mOutlines.clear();
}

int RoofLayer::getFaceType() const
{
    switch (mKind) {
    case SURFACE:
    case SHEATHING: return kRoofSurfaceFaceType;
    case CEILING: return kRoofCeilingFaceType;
    default: return 0;
    }
}

RoofSoffit::RoofSoffit()
{
    setThickness(roof_layer::kSoffitThicknessInches * sm_in);
}

RoofSoffit& RoofSoffit::operator=(const RoofSoffit& other)
{
    RoofLayer::operator=(other);
    mEdgeSegments = other.mEdgeSegments;
    return *this;
}

RoofSoffit::~RoofSoffit() = default;
