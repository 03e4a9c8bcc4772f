#include "ZKCommon/Layer/LayerSetDefaults.h"

#include <optional>

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace layer_set_defaults_detail {

struct KindInfo
{
    unsigned nameString;
    // The slot the kind's name is kept in; none for kinds that always use their default name.
    std::optional<std::size_t> slot;
};

std::optional<KindInfo> kindInfo(defaultLayerSetType kind)
{
    switch (kind) {
    case kAerialViewLayerSet: return KindInfo{8521, 0};
    case kCameraViewLayerSet: return KindInfo{8518, 2};
    case kCADDetailLayerSet: return KindInfo{8529, 1};
    case kPlanFootprintLayerSet: return KindInfo{8523, 5};
    case kFramingLayerSet: return KindInfo{8520, 4};
    case kReferenceDisplayLayerSet: return KindInfo{8522, 6};
    case kSectionViewLayerSet: return KindInfo{8519, 3};
    case kWallDetailLayerSet: return KindInfo{8527, 7};
    case kTrussDetailLayerSet: return KindInfo{8526, 8};
    case kPrintModelLayerSet: return KindInfo{8528, 9};
    case kAllOnLayerSet: return KindInfo{8524, std::nullopt};
    case kAllOffLayerSet: return KindInfo{8525, std::nullopt};
    }
    return std::nullopt;
}

// The order in which the slots are stored.
constexpr std::size_t kStreamOrder[LayerSetDefaults::kSlotCount] = {0, 5, 4, 6, 2, 1, 3, 8, 7, 9};

// The kinds whose default names fill a new set of defaults.
constexpr defaultLayerSetType kPrefilledKinds[] = {
    kAerialViewLayerSet, kCameraViewLayerSet, kSectionViewLayerSet, kFramingLayerSet, kPlanFootprintLayerSet,
    kReferenceDisplayLayerSet, kWallDetailLayerSet, kTrussDetailLayerSet, kPrintModelLayerSet};

} // namespace layer_set_defaults_detail

LayerSetDefaults::LayerSetDefaults(bool leaveEmpty)
{
    if (leaveEmpty)
        return;
    for (const defaultLayerSetType kind : layer_set_defaults_detail::kPrefilledKinds)
        setLayerSetName(kind, getDefaultLayerSetName(kind));
}

std::string LayerSetDefaults::getLayerSetName(defaultLayerSetType kind) const
{
    const auto info = layer_set_defaults_detail::kindInfo(kind);
    if (!info)
        return std::string();
    return info->slot ? mSlots[*info->slot] : getDefaultLayerSetName(kind);
}

void LayerSetDefaults::setLayerSetName(defaultLayerSetType kind, const std::string& name)
{
    const auto info = layer_set_defaults_detail::kindInfo(kind);
    if (info && info->slot)
        mSlots[*info->slot] = name;
}

std::string LayerSetDefaults::getDefaultLayerSetName(defaultLayerSetType kind)
{
    const auto info = layer_set_defaults_detail::kindInfo(kind);
    return info ? StringUtils::loadString(info->nameString) : std::string();
}

void LayerSetDefaults::write(baseIOStream& stream) const
{
    for (const std::size_t slot : layer_set_defaults_detail::kStreamOrder)
        stream.writeString(mSlots[slot]);
}

void LayerSetDefaults::read(baseIOStream& stream)
{
    for (const std::size_t slot : layer_set_defaults_detail::kStreamOrder)
        stream.readString(mSlots[slot]);
}
