#include "ZKCommon/Layer/LayerID.h"

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"

namespace layer_id_detail {

// Files of these versions stored a layer number as one byte, then as an int16, then as an int32.
constexpr int kInt16LayerVersion = 900;
constexpr int kInt32LayerVersion = 965;
// Files up to this version used the old layer numbers.
constexpr int kLastOldNumberVersion = 214;
constexpr int kLastV5Version = 152;
constexpr int kLastV6Version = 186;
// Below this version a stored 255 stands for the default layer.
constexpr int kDefaultLayerByteVersion = 967;
constexpr std::int32_t kOldDefaultLayerNumber = 255;

std::int32_t readStoredNumber(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < kInt16LayerVersion) {
        std::uint8_t value = 0;
        stream >> value;
        return value;
    }
    if (version < kInt32LayerVersion) {
        std::int16_t value = 0;
        stream >> value;
        return value;
    }
    std::int32_t value = 0;
    stream >> value;
    return value;
}

// Layout documents kept their layer numbers through every version.
bool isReadingForLayout(const baseIOStream& stream)
{
    const auto* document = dynamic_cast<const CommonDocumentInterface*>(stream.getManagedDocumentPtr());
    return document && document->isLayout();
}

// Adds old numbers first ... last, each moved by `offset`.
void addConsecutive(LayerID::OldLayerMap& map, std::int32_t first, std::int32_t last, std::int32_t offset)
{
    for (std::int32_t number = first; number <= last; ++number)
        map[number] = number + offset;
}

} // namespace layer_id_detail

baseIOStream& LayerID::read(baseIOStream& stream)
{
    setValueIO(stream, layer_id_detail::readStoredNumber(stream));
    return stream;
}

baseIOStream& LayerID::write(baseIOStream& stream) const
{
    return stream << mValue;
}

void LayerID::setValueIO(baseIOStream& stream, std::int32_t value)
{
    mValue = value;
    const int version = stream.getVersion();
    if (version <= layer_id_detail::kLastOldNumberVersion)
        mapOldLayer(version, layer_id_detail::isReadingForLayout(stream));
    if (version < layer_id_detail::kDefaultLayerByteVersion && mValue == layer_id_detail::kOldDefaultLayerNumber)
        mValue = kDefaultLayer;
}

void LayerID::mapOldLayer(int version, bool suppress)
{
    if (suppress || version > layer_id_detail::kLastOldNumberVersion)
        return;
    const OldLayerMap& map = getOldLayerMap(version);
    const auto entry = map.find(mValue);
    if (entry != map.end())
        mValue = entry->second;
}

const LayerID::OldLayerMap& LayerID::getOldLayerMap(int version)
{
    static const OldLayerMap v5Map = computeV5LayerMap();
    static const OldLayerMap v6Map = computeV6LayerMap();
    static const OldLayerMap v7Map = computeV7LayerMap();
    if (version <= layer_id_detail::kLastV5Version)
        return v5Map;
    if (version <= layer_id_detail::kLastV6Version)
        return v6Map;
    return v7Map;
}

LayerID::OldLayerMap LayerID::computeV5LayerMap()
{
    OldLayerMap map{{4, 101}, {5, 8}, {8, 102}, {11, 103}};
    layer_id_detail::addConsecutive(map, 12, 107, 92);
    return map;
}

LayerID::OldLayerMap LayerID::computeV6LayerMap()
{
    OldLayerMap map{{4, 5}, {5, 8}, {8, 101}, {13, 102}, {15, 103}, {17, 104}, {18, 105}, {19, 106}};
    layer_id_detail::addConsecutive(map, 21, 113, 86);
    return map;
}

LayerID::OldLayerMap LayerID::computeV7LayerMap()
{
    return OldLayerMap{{4, 5}, {5, 8}};
}
