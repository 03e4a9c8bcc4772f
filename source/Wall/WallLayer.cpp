#include "source/Wall/WallLayer.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "source/Wall/Wall.h"
#include "source/Wall/WallPart.h"

namespace wall_layer_detail {

constexpr short kFramingCategory = 6;
constexpr short kSidingCategory = 7;
constexpr short kWallBoardCategory = 12;

} // namespace wall_layer_detail

WallLayer::WallLayer() = default;

WallLayer::WallLayer(const WallLayer& other) : ObjectLayer(other) {}

WallLayer::WallLayer(WallLayer&& other) noexcept
    : ObjectLayer(other), owner(other.owner), profile(std::move(other.profile)),
      buildingSideFaces(other.buildingSideFaces)
{
    setFramingMark(other.getFramingMark());
}

WallLayer::~WallLayer() = default;

const MaterialLayer& WallLayer::typeLine() const
{
    if (owner == nullptr)
        return MaterialLayer::getDefaultMaterialLayer();
    return owner->getMaterialLayers().getMaterialLayer(static_cast<unsigned>(getLayerIndex()));
}

bool WallLayer::isMainLayer() const
{
    return getSide() == 4;
}

bool WallLayer::isLastLayer() const
{
    return owner != nullptr && static_cast<std::size_t>(getLayerIndex()) + 1 == owner->getLayerCount();
}

short WallLayer::getSide() const
{
    const std::int32_t mainLayer = owner != nullptr ? owner->getMaterialLayers().getMainLayer() : 0;
    if (getLayerIndex() < mainLayer)
        return 0;
    return getLayerIndex() > mainLayer ? 1 : 4;
}

double WallLayer::getLayerWidth() const
{
    return owner != nullptr ? owner->getMaterialLayers().getLayerWidth(static_cast<unsigned>(getLayerIndex())) : 0.0;
}

double WallLayer::getFaceOffset(bool outer) const
{
    if (owner == nullptr)
        return 0.0;
    return owner->getBoundaryOffset(static_cast<unsigned>(getLayerIndex() + (outer ? 1 : 0)));
}

short WallLayer::getMaterialCategory() const
{
    using namespace wall_layer_detail;
    switch (getSide()) {
    case 4:
        return kFramingCategory;
    case 1:
        return kWallBoardCategory;
    default:
        return kSidingCategory;
    }
}

ObjectLayer* WallLayer::getNeighbourLayer() const
{
    if (owner == nullptr)
        return nullptr;
    const std::int32_t index = getLayerIndex();
    if (getSide() == 0)
        return isLastLayer() ? nullptr : &owner->getLayer(static_cast<unsigned>(index + 1));
    return index == 0 ? nullptr : &owner->getLayer(static_cast<unsigned>(index - 1));
}

double WallLayer::calcAreaOfThinLayer(polyLine* /*clip*/) const
{
    return profile ? profile->getArea() : 0.0;
}

void WallLayer::buildSolid() const
{
    setSolidBuilt(true);
}

const FillObject& WallLayer::getFillObject() const
{
    return typeLine().getFillObject();
}

short WallLayer::getMaterialIndex() const
{
    return typeLine().material;
}

bool WallLayer::isInsulation() const
{
    return owner != nullptr && owner->getMaterialLayers().isInsulation(static_cast<unsigned>(getLayerIndex()));
}

void WallLayer::invalidateSolid()
{
    ObjectLayer::invalidateSolid();
    profile.reset();
}

void WallLayer::read(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithObjectLayerRecord) {
        ObjectLayer::read(stream);
        return;
    }
    std::int32_t index = 0;
    std::uint8_t mark = 0;
    stream >> index >> mark;
    setLayerIndex(index);
    setFramingMark(mark != 0);
}
