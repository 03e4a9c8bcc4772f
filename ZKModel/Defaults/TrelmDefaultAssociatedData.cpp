#include "ZKModel/Defaults/TrelmDefaultAssociatedData.h"

#include <cstdint>

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Text/TextMacroManager.h"

namespace trelm_default_associated_data_detail {

// The fewest bytes one stored entry can take: a line style is its number and at least its two strings; a
// layer is its number, its name and its line attributes' weight and style and its flag byte.
constexpr std::size_t kSmallestLineStyleEntry = 2 + 5 + 5;
constexpr std::size_t kSmallestLayerEntry = 4 + 5 + 2 + 2 + 1;

// The first key at or above `start` that the table has no entry for.
template <class Table, class Key>
Key firstFreeKey(const Table& table, Key start)
{
    Key key = start;
    while (table.count(key) != 0)
        key = Key(key + 1);
    return key;
}

LayerID nextLayer(LayerID id)
{
    return LayerID(id.getValue() + 1);
}

} // namespace trelm_default_associated_data_detail

LayerID TrelmDefaultAssociatedData::addLayer(const AssociatedData& source, LayerID id)
{
    const std::optional<LayerSpecData> sourceLayer = source.lookupLayer(id);
    if (!sourceLayer)
        return id;
    for (const auto& [heldId, held] : mLayers)
        if (held.getName() == sourceLayer->getName())
            return heldId;
    LayerID freeId = id;
    while (mLayers.count(freeId) != 0)
        freeId = trelm_default_associated_data_detail::nextLayer(freeId);
    LayerSpecData& stored = mLayers[freeId] = *sourceLayer;
    const unsigned short lineType = sourceLayer->getLineType();
    // The entry is in a node-based map: it stays where it is while the line style is added.
    stored.setLineType(addLineStyle(source, lineType));
    return freeId;
}

std::optional<LayerSpecData> TrelmDefaultAssociatedData::lookupLayer(LayerID id) const
{
    const auto found = mLayers.find(id);
    if (found == mLayers.end())
        return std::nullopt;
    return found->second;
}

unsigned short TrelmDefaultAssociatedData::addLineStyle(const AssociatedData& source, unsigned short lineType)
{
    const std::optional<lineStyle> sourceStyle = source.lookupLineStyle(lineType);
    if (!sourceStyle)
        return lineType;
    for (const auto& [number, held] : mLineStyles)
        if (held == *sourceStyle)
            return number;
    const unsigned short freeNumber = trelm_default_associated_data_detail::firstFreeKey(mLineStyles, lineType);
    mLineStyles.insert_or_assign(freeNumber, *sourceStyle);
    return freeNumber;
}

std::optional<lineStyle> TrelmDefaultAssociatedData::lookupLineStyle(unsigned short lineType) const
{
    const auto found = mLineStyles.find(lineType);
    if (found == mLineStyles.end())
        return std::nullopt;
    return found->second;
}

void TrelmDefaultAssociatedData::getUserDefMacros(const MacroParsable&, UserDefMacros&) const
{
}

const TextMacroManager& TrelmDefaultAssociatedData::getTextMacroManager() const
{
    static const TextMacroManager sharedReadOnly;
    return sharedReadOnly;
}

TextMacroManager& TrelmDefaultAssociatedData::getTextMacroManager()
{
    static TextMacroManager shared;
    return shared;
}

void TrelmDefaultAssociatedData::setLineStyle(unsigned short number, const lineStyle& style)
{
    mLineStyles.insert_or_assign(number, style);
}

void TrelmDefaultAssociatedData::setLayer(LayerID id, const LayerSpecData& layer)
{
    mLayers.insert_or_assign(id, layer);
}

baseIOStream& TrelmDefaultAssociatedData::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mLineStyles.size());
    for (const auto& [number, style] : mLineStyles) {
        stream << static_cast<std::uint16_t>(number);
        lineStyle copy(style);
        copy.write(stream);
    }
    stream << static_cast<std::int32_t>(mLayers.size());
    for (const auto& [id, layer] : mLayers) {
        id.write(stream);
        layer.write(stream);
    }
    return stream;
}

baseIOStream& TrelmDefaultAssociatedData::read(baseIOStream& stream)
{
    mLineStyles.clear();
    mLayers.clear();
    readLineStyles(stream);
    readLayers(stream);
    return stream;
}

void TrelmDefaultAssociatedData::readLineStyles(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count,
                                   trelm_default_associated_data_detail::kSmallestLineStyleEntry);
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint16_t number = 0;
        stream >> number;
        lineStyle style;
        style.read(stream);
        mLineStyles.insert_or_assign(number, style);
    }
}

void TrelmDefaultAssociatedData::readLayers(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, trelm_default_associated_data_detail::kSmallestLayerEntry);
    for (std::int32_t i = 0; i < count; ++i) {
        LayerID id;
        id.read(stream);
        LayerSpecData layer;
        layer.read(stream);
        mLayers.insert_or_assign(id, layer);
    }
}
