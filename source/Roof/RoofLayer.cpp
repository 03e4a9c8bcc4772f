#include "source/Roof/RoofLayer.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "source/Roof/Roof.h"

namespace roof_layer {

constexpr double kSoffitThicknessInches = 0.375;

// Stream versions at which the layer's layout changed.
constexpr int kThicknessVersion = 1504;
constexpr int kLayerPartVersion = 1745;

// The plane's material slots of the layer kinds.
constexpr unsigned kSurfaceMaterial = 4;
constexpr unsigned kSheathingMaterial = 11;
constexpr unsigned kCeilingMaterial = 6;
constexpr unsigned kSoffitMaterial = 10;

short planeMaterial(const Roof* roof, unsigned slot)
{
    const genPlanInfo* const information = roof != nullptr ? roof->getGenPlanInfo() : nullptr;
    if (information == nullptr)
        return ObjectLayer::kNoMaterial;
    return roof->getMaterial(information, slot, true, false);
}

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

double RoofLayer::getOffset(bool top) const
{
    double aboveStructure = 0.0;
    double aboveThis = 0.0;
    bool structureFound = false;
    const std::int32_t index = getLayerIndex();
    if (mRoof != nullptr) {
        const std::vector<RoofLayer>& layers = mRoof->getLayers();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].getKind() == STRUCTURE)
                structureFound = true;
            if (!structureFound)
                aboveStructure += layers[i].getThickness();
            if (static_cast<std::int32_t>(i) < index)
                aboveThis += layers[i].getThickness();
        }
    }
    const double layerTop = (structureFound ? aboveStructure : 0.0) - aboveThis;
    return top ? layerTop : layerTop - getThickness();
}

void RoofLayer::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    std::int32_t kind = SURFACE;
    if (version >= roof_layer::kLayerPartVersion) {
        ObjectLayer::read(stream);
        stream >> kind;
    } else {
        std::int32_t index = 0;
        stream >> index >> kind;
        setLayerIndex(index);
        if (version >= roof_layer::kThicknessVersion) {
            double stored = 0.0;
            stream >> stored;
            setThickness(stored);
        }
        bool valid = false;
        stream >> valid;
        setStateFlag(valid);
    }
    mKind = static_cast<Kind>(kind);
}

void RoofLayer::write(baseIOStream& stream) const
{
    ObjectLayer::write(stream);
    stream << static_cast<std::int32_t>(mKind);
}

short RoofLayer::getMaterialIndex() const
{
    using namespace roof_layer;
    switch (mKind) {
    case SURFACE: return planeMaterial(mRoof, kSurfaceMaterial);
    case SHEATHING: return planeMaterial(mRoof, kSheathingMaterial);
    case CEILING: return planeMaterial(mRoof, kCeilingMaterial);
    default: return kNoMaterial;
    }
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

short RoofSoffit::getMaterialIndex() const
{
    return roof_layer::planeMaterial(getRoof(), roof_layer::kSoffitMaterial);
}
