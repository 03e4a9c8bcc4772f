// The kind of a wall as layers and the shown part see it.

#include "source/Wall/Wall.h"

#include "ZKModel/Plan/basePlan.h"

namespace wall_kinds_detail {

constexpr std::int32_t kInvisibleLayer = -11;
constexpr std::int32_t kSkipLayer = -18;
constexpr std::int32_t kFenceLayer = -65;
constexpr std::int32_t kRailingLayer = -24;
constexpr std::int32_t kFootingLayer = -33;
constexpr std::int32_t kFoundationLayer = -28;
constexpr std::int32_t kSpecialWallLayer = -38;
constexpr std::int32_t kWallLayer = -23;
constexpr std::int32_t kWallExtraLayers[] = {-17, -75};
// The floor option that shows the lower parts of pony walls.
constexpr int kShowLowerPartsOption = 69;

} // namespace wall_kinds_detail

LayerID Wall::getDefaultLayerIndex() const
{
    using namespace wall_kinds_detail;
    if (settings.invisible || settings.beam)
        return kInvisibleLayer;
    if (settings.optionBit4)
        return kSkipLayer;
    if (isFence())
        return kFenceLayer;
    if (settings.railing)
        return kRailingLayer;
    if (settings.foundationWall)
        return getFootingDrawMode() ? kFootingLayer : kFoundationLayer;
    if (settings.optionBit2 && !settings.optionBit7 && !settings.optionBit12)
        return kSpecialWallLayer;
    return kWallLayer;
}

LayerID Wall::getRawLayerIndex() const
{
    if (settings.foundationWall && getFootingDrawMode())
        return wall_kinds_detail::kFootingLayer;
    return settings.secondLayer;
}

void Wall::setRawLayerIndex(LayerID layer)
{
    settings.secondLayer = layer;
}

void Wall::getAllLayerIndices(std::set<LayerID>& layers) const
{
    ModelObject::getAllLayerIndices(layers);
    for (const std::int32_t layer : wall_kinds_detail::kWallExtraLayers)
        layers.insert(layer);
    if (footing)
        layers.insert(wall_kinds_detail::kFootingLayer);
}

short Wall::getCurrentPartKind() const
{
    const basePlan* const floor = getBasePlanPtr();
    if (floor == nullptr)
        return 2;
    if (getFootingDrawMode())
        return 3;
    if (settings.displayedPart != 0)
        return settings.displayedPart == 2 && secondPart ? 2 : 1;
    return secondPart && floor->isPlanOptionSet(wall_kinds_detail::kShowLowerPartsOption) ? 2 : 1;
}
