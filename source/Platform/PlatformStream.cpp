// The platform's stream form. Version thresholds:
//   168  framing direction stored;
//   300  records older than this kept the two legacy container marks of the polyline in each other's place;
//   404  edges stored inline (before: as line and arc records after the platform's record);
//   414  legacy layer fields (material, layer type, top thickness) stored after this version;
//   900  elevation as a double (before: a float); legacy room indices as int32 (before: int16);
//   926  a legacy framing byte stored, 1462 its value kept;
//   1019 the layer field set to the default layer before this version;
//   1088 the legacy flag set as int32 (before: one byte); 1609 eleven flag bytes;
//   1613 the layer list (before: a total thickness and the legacy layer fields); 1616 a dropped int16 from 1613;
//   1747 layer indices stored; 1759 the room identifier list (before: two room indices).
#include <cstdint>

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "source/Platform/Platform.h"
#include "source/Platform/PlatformFloorPlan.h"

namespace platform_stream {

constexpr int kFramingDirectionVersion = 168;
constexpr int kSwappedContainerMarksBeforeVersion = 300;
constexpr int kInlineEdgesVersion = 404;
constexpr int kLegacyLayerFieldsAfterVersion = 414;
constexpr int kWideFieldsVersion = 900;
constexpr int kLegacyFramingByteVersion = 926;
constexpr int kLegacyFramingValueVersion = 1462;
constexpr int kLayerFieldVersion = 1019;
constexpr int kWideFlagSetVersion = 1088;
constexpr int kFlagBytesVersion = 1609;
constexpr int kLayerListVersion = 1613;
constexpr int kDroppedValueEndVersion = 1616;
constexpr int kStoredLayerIndexVersion = 1747;
constexpr int kRoomListVersion = 1759;

// The smallest stored layer: index, thickness, material, an empty fill, state byte, attribute, flag byte.
constexpr std::size_t kSmallestLayerBytes = 4 + 8 + 2 + 1 + 4 + 1;
// A stored room identifier.
constexpr std::size_t kRoomIdentifierBytes = 16;
// Old record files count edges in 16 bits: a stored edge position past that is bad data, and the edge is
// appended instead of growing the outline to it.
constexpr long kLastLegacyEdgeSlot = 32767;
constexpr std::int16_t kLineRecord = 31;
constexpr std::int16_t kArcRecord = 40;

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

std::uint8_t flagByte(bool on)
{
    return on ? 1 : 0;
}

// Bit of the legacy flag set for each flag (flag 4 shares bit 3 with flag 3).
constexpr int kLegacyFlagBits[Platform::kFlagCount] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9};

PlatformLayer legacyLayer(double thickness)
{
    PlatformLayer layer;
    layer.setThickness(thickness);
    return layer;
}

} // namespace platform_stream

baseIOStream& Platform::write(baseIOStream& stream)
{
    using platform_stream::flagByte;
    polyLine::write(stream);
    stream << elevation;
    stream << static_cast<std::int32_t>(layers.size());
    for (const PlatformLayer& layer : layers)
        layer.write(stream);
    referencePoint.write(stream);
    stream << platformFloor;
    stream << static_cast<std::uint8_t>(platformKind & 0xFF);
    for (bool flag : flags)
        stream << flagByte(flag);
    stream << static_cast<std::int32_t>(rooms.size());
    for (const ProxySmartID& room : rooms)
        room.write(stream);
    stream << sourceSequence;
    framingDirection.write(stream);
    return stream;
}

baseIOStream& Platform::read(baseIOStream& stream)
{
    polyLine::read(stream);
    readPlatformFields(stream);
    return stream;
}

void Platform::readAfterContained(baseIOStream& stream)
{
    readPlatformFields(stream);
}

void Platform::readPlatformFields(baseIOStream& stream)
{
    using namespace platform_stream;
    const int version = stream.getVersion();
    if (version < kSwappedContainerMarksBeforeVersion)
        exchangeLegacyContainerMarks();
    elevation = version >= kWideFieldsVersion ? readValue<double>(stream) : readValue<float>(stream);
    std::int16_t legacyThickness = 0;
    if (version >= kLayerListVersion)
        readLayers(stream);
    else
        legacyThickness = readValue<std::int16_t>(stream);
    referencePoint.read(stream);
    platformFloor = readValue<std::int16_t>(stream);
    platformKind = readValue<std::uint8_t>(stream);
    readFlags(stream, version);
    readRooms(stream, version);
    sourceSequence = readValue<std::int32_t>(stream);
    if (version >= kFramingDirectionVersion)
        framingDirection.read(stream);
    if (version < kLayerListVersion)
        readLegacyLayers(stream, version, legacyThickness);
    else if (version < kDroppedValueEndVersion)
        stream.skip(2);
    if (version < kLayerFieldVersion)
        setLayer(kDefaultLayer);
    outlineCacheValid = false;
    outlineCache.clear();
}

// A count that is negative or cannot fit in the rest of the record fails the read before anything is sized.
void Platform::readLayers(baseIOStream& stream)
{
    using namespace platform_stream;
    const auto count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, kSmallestLayerBytes);
    layers.assign(static_cast<std::size_t>(count), PlatformLayer());
    for (PlatformLayer& layer : layers) {
        layer.setOwner(this);
        layer.read(stream);
    }
    if (stream.getVersion() < kStoredLayerIndexVersion)
        renumberLayers();
}

void Platform::readFlags(baseIOStream& stream, int version)
{
    using namespace platform_stream;
    if (version >= kFlagBytesVersion) {
        for (bool& flag : flags)
            flag = readValue<std::uint8_t>(stream) != 0;
        return;
    }
    const std::int32_t bits = version >= kWideFlagSetVersion ? readValue<std::int32_t>(stream)
                                                             : readValue<std::uint8_t>(stream);
    for (std::size_t i = 0; i < kFlagCount; ++i)
        flags[i] = (bits >> kLegacyFlagBits[i] & 1) != 0;
}

void Platform::readRooms(baseIOStream& stream, int version)
{
    using namespace platform_stream;
    rooms.clear();
    if (version >= kRoomListVersion) {
        const auto count = readValue<std::int32_t>(stream);
        stored_count::checkStoredCount(stream, count, kRoomIdentifierBytes);
        rooms.resize(static_cast<std::size_t>(count));
        for (ProxySmartID& room : rooms)
            room.read(stream);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const long index = version < kWideFieldsVersion ? readValue<std::int16_t>(stream)
                                                        : readValue<std::int32_t>(stream);
        if (platformPlan == nullptr || index < 0 || index >= platformPlan->getRoomCount())
            continue;
        if (const RoomDLLInterface* room = platformPlan->getRoomAt(index))
            addRoom(*room);
    }
}

// Before the layer list: a top layer of thickness C and material M over a second layer of the rest of the
// total thickness T, with the layer type Y and the framing mark F.
void Platform::readLegacyLayers(baseIOStream& stream, int version, std::int16_t legacyThickness)
{
    using namespace platform_stream;
    std::int16_t material = ObjectLayer::kNoMaterial;
    std::int16_t layerType = 0;
    std::int16_t topThickness = 0;
    bool framed = false;
    if (version > kLegacyLayerFieldsAfterVersion)
        stream >> material >> layerType >> topThickness;
    if (version >= kLegacyFramingByteVersion) {
        const bool stored = readValue<std::uint8_t>(stream) != 0;
        framed = version >= kLegacyFramingValueVersion && stored;
    }
    std::vector<PlatformLayer> legacy;
    if (topThickness > 0) {
        legacy.push_back(legacyLayer(topThickness * sm_frac));
        legacy.back().setMaterialIndex(material);
    }
    if (legacyThickness - topThickness > 0) {
        legacy.push_back(legacyLayer((legacyThickness - topThickness) * sm_frac));
        legacy.back().setLayerAttribute(layerType);
        legacy.back().setFramingValid(framed);
    }
    setLayers(legacy);
}

void Platform::readRelatedObjects(pictIO& io)
{
    using namespace platform_stream;
    if (io.getVersion() >= kInlineEdgesVersion)
        return;
    short length = 0;
    for (const objectHeader* header = io.readnext(length, false); header != nullptr;
         header = io.readnext(length, false)) {
        if (header->type != kLineRecord && header->type != kArcRecord) {
            io.pushBack();
            break;
        }
        Line* edge = platEd::newPlatEd(header->type == kArcRecord ? 1 : 0);
        io.readObject(*edge);
        const long stored = edge->getSequence();
        const long position = stored >= 0 && stored <= kLastLegacyEdgeSlot ? stored : numEdges();
        edge->setSequence(-1);
        pAddNo(edge, position);
        edge->setPicture(nullptr, true);
    }
    readRelatedObjects2(io);
    if (!isNotContained())
        setSequence(-1);
}
