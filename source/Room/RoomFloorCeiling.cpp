#include "source/Room/RoomFloorCeiling.h"

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "source/Room/Room.h"

namespace room_floor_ceiling {

// Every stored layer record holds at least its thickness (double) and material (int16).
constexpr std::size_t kSmallestLayerBytes = 8 + 2;

} // namespace room_floor_ceiling

RoomFloorCeiling::RoomFloorCeiling(const RoomFloorCeiling& other, Room& room)
    : mRoom(&room), mLayers(other.mLayers), mUsesDefault(other.mUsesDefault)
{
    attachLayers();
}

RoomFloorCeiling& RoomFloorCeiling::operator=(const RoomFloorCeiling& other)
{
    if (this != &other) {
        mLayers = other.mLayers;
        mUsesDefault = other.mUsesDefault;
        attachLayers();
    }
    return *this;
}

void RoomFloorCeiling::replaceLayers(const std::vector<RoomLayer>& layers)
{
    mLayers = layers;
    attachLayers();
}

void RoomFloorCeiling::attachLayers()
{
    for (std::size_t i = 0; i < mLayers.size(); ++i) {
        mLayers[i].setFinish(this);
        mLayers[i].setLayerIndex(static_cast<std::int32_t>(i));
    }
}

std::int16_t RoomFloorCeiling::getMaterial() const
{
    if (mLayers.empty())
        return kNoMaterial;
    return isFloor() ? mLayers.front().getMaterialIndex() : mLayers.back().getMaterialIndex();
}

baseIOStream& RoomFloorCeiling::read(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, room_floor_ceiling::kSmallestLayerBytes);
    std::vector<RoomLayer> layers(static_cast<std::size_t>(count));
    for (RoomLayer& layer : layers)
        layer.read(stream);
    mLayers = std::move(layers);
    for (RoomLayer& layer : mLayers)
        layer.setFinish(this);
    if (stream.getVersion() < kFirstVersionWithLayerNumbers)
        attachLayers();
    stream >> mUsesDefault;
    if (stream.getVersion() < kFirstVersionWithSettledDefaults)
        settleOldDefault();
    return stream;
}

// Finishes of files before version 1658: an exterior room has none; a finish that follows the default takes
// the matching finish of the floor's defaults room of the room's kind, except an attic's and a deck's floor,
// which have none.
void RoomFloorCeiling::settleOldDefault()
{
    const RoomType type = mRoom->getType();
    if (type == kLivingArea) {
        mLayers.clear();
        mUsesDefault = true;
        return;
    }
    if (!mUsesDefault)
        return;
    if (type == kAttic || (isFloor() && type == kDeck)) {
        mLayers.clear();
        return;
    }
    const Room& source = mRoom->getFloorKindDefault();
    replaceLayers(isFloor() ? source.getRoomFloor().getLayers() : source.getRoomCeiling().getLayers());
}

baseIOStream& RoomFloorCeiling::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mLayers.size());
    for (const RoomLayer& layer : mLayers)
        layer.write(stream);
    stream << mUsesDefault;
    return stream;
}
