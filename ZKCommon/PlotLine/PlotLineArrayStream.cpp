// The stream forms of a plot-line array: the current body, the older stream versions and the legacy record
// form of record files up to version 334.
#include "ZKCommon/PlotLine/PlotLineArray.h"

#include <algorithm>
#include <cstring>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/PlotLine/PlotLineGrid.h"
#include "ZKCommon/IO/StoredCount.h"

namespace plot_line_stream_detail {

constexpr std::int16_t legacyLineRecordType = 83;
constexpr long linesPerLegacyRecord = 100;
constexpr int legacyLineBytes = 10;

// The fewest bytes one stored line takes at a version: the flag byte and one end.
unsigned minimumLineBytes(int version)
{
    if (version < 449)
        return 17;
    return version >= 1418 ? 17 : 9;
}

unsigned short readDefaultWeight(baseIOStream& stream)
{
    unsigned short weight = 0;
    if (stream.getVersion() >= 900) {
        stream >> weight;
    } else {
        std::uint8_t narrow = 0;
        stream >> narrow;
        weight = narrow;
    }
    if (stream.getVersion() < 1031 && weight == 0)
        weight = 0xFFFF;
    return weight == 0xFFFF ? 1 : weight;
}

std::int16_t readHighlightWeight(baseIOStream& stream)
{
    if (stream.getVersion() >= 1419) {
        std::int16_t weight = 0;
        stream >> weight;
        return weight;
    }
    std::uint8_t narrow = 0;
    stream >> narrow;
    return narrow;
}

std::int16_t int16At(const char* bytes)
{
    const auto low = static_cast<std::uint8_t>(bytes[0]);
    const auto high = static_cast<std::uint8_t>(bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

PlotLineArray_v8::Line legacyLineAt(const char* bytes, bool clearOldBits)
{
    PlotLineArray_v8::Line line;
    line.startX = int16At(bytes);
    line.startY = int16At(bytes + 2);
    line.endX = int16At(bytes + 4);
    line.endY = int16At(bytes + 6);
    line.attributes = static_cast<std::uint16_t>(int16At(bytes + 8));
    if (clearOldBits)
        line.attributes &= 0xFF8F;
    return line;
}

ColorInfo paletteColor(int index)
{
    ColorInfo colour;
    colour.setColorByIndex(index, false);
    return colour;
}

} // namespace plot_line_stream_detail

baseIOStream& PlotLineArray::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << mDefaultLineWeight << mDefaultPatternLineWeight << mNormalLineHighlightWeight
           << mPatternLineHighlightWeight << static_cast<std::uint8_t>(mEditUnhighlightedLines ? 1 : 0);
    mDefaultLineColor.write(stream);
    mDefaultPatternColor.write(stream);
    stream << static_cast<std::int32_t>(mLines.size());
    for (PlotLine& line : mLines)
        line.write(stream);
    return stream;
}

baseIOStream& PlotLineArray::read(baseIOStream& stream)
{
    namespace detail = plot_line_stream_detail;
    Streamable::read(stream);
    const int version = stream.getVersion();
    std::int32_t oldTotal = 0;
    std::int32_t count = 0;
    if (version < 345)
        stream >> oldTotal;
    if (version < 1297)
        stream >> count;
    setup();
    mDefaultLineWeight = detail::readDefaultWeight(stream);
    mDefaultPatternLineWeight = detail::readDefaultWeight(stream);
    mNormalLineHighlightWeight = detail::readHighlightWeight(stream);
    mPatternLineHighlightWeight = detail::readHighlightWeight(stream);
    std::uint8_t edit = 0;
    stream >> edit;
    mEditUnhighlightedLines = edit != 0;
    if (version >= 815) {
        mDefaultLineColor.read(stream);
        mDefaultPatternColor.read(stream);
    }
    if (version >= 1297)
        stream >> count;
    stored_count::checkStoredCount(stream, count, detail::minimumLineBytes(stream.getVersion()));
    mLines.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, 65536)));
    for (std::int32_t index = 0; index < count; ++index) {
        PlotLine line;
        line.read(stream);
        mLines.push_back(line);
    }
    for (std::int32_t index = count; index < oldTotal; ++index) {
        PlotLine discarded;
        discarded.read(stream);
    }
    removeBadLines();
    mGrid->clear();
    return stream;
}

PlotLineArray::PlotLineArray(pictIO& io, long count) : PlotLineArray()
{
    if (io.getVersion() > 334) {
        io.readObject(*this);
        invalidateExtents();
    } else {
        PlotLineArray_v8 legacy;
        legacy.read(io, count);
        convert(legacy);
    }
    mGrid->clear();
}

void PlotLineArray_v8::read(pictIO& io, long count)
{
    namespace detail = plot_line_stream_detail;
    const bool clearOldBits = io.getVersion() <= 208;
    long requested = 0;
    bool current = true;
    while (requested < count) {
        short length = 0;
        const objectHeader* header = nullptr;
        objectHeader copy{};
        if (current) {
            std::memcpy(&copy, io.getBuffer(), sizeof copy);
            length = copy.length;
            header = &copy;
        } else {
            header = io.readnext(length, false);
        }
        if (header == nullptr)
            break;
        if (header->type != detail::legacyLineRecordType && header->type != PlotLineArray::typeCode) {
            if (!current)
                io.pushBack();
            break;
        }
        current = false;
        const long wanted = std::min(detail::linesPerLegacyRecord, count - requested);
        requested += wanted;
        const long stored = std::max(0, length - static_cast<int>(sizeof(objectHeader))) / detail::legacyLineBytes;
        const char* body = io.getBuffer() + sizeof(objectHeader);
        for (long index = 0; index < std::min(wanted, stored); ++index)
            lines.push_back(detail::legacyLineAt(body + index * detail::legacyLineBytes, clearOldBits));
    }
}

void PlotLineArray::convert(const PlotLineArray_v8& legacy)
{
    setup();
    mDefaultLineWeight = legacy.defaultLineWeight == 0 ? 1 : legacy.defaultLineWeight;
    mDefaultPatternLineWeight = legacy.defaultPatternLineWeight == 0 ? 1 : legacy.defaultPatternLineWeight;
    mNormalLineHighlightWeight = legacy.normalLineHighlightWeight;
    mPatternLineHighlightWeight = legacy.patternLineHighlightWeight;
    mEditUnhighlightedLines = legacy.editUnhighlightedLines;
    mDefaultLineColor.setColorByIndex(legacy.lineColorIndex, false);
    mDefaultPatternColor.setColorByIndex(legacy.patternColorIndex, false);
    for (const PlotLineArray_v8::Line& old : legacy.lines) {
        PlotLine line(tPoint<double>{double(old.startX), double(old.startY)},
                      tPoint<double>{double(old.endX), double(old.endY)});
        const unsigned low = old.attributes & 0xFF;
        line.set(PL_OPENINGINDICATOR, (low & 0x40) != 0);
        line.set(PL_PATTERN, (low & 0x80) != 0);
        line.setWeight(static_cast<std::int16_t>(low & 0x0F));
        line.setColorInfo(plot_line_stream_detail::paletteColor(old.attributes >> 8));
        mLines.push_back(line);
    }
    mGrid->clear();
}
