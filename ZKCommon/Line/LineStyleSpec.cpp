#include "ZKCommon/Line/LineStyleSpec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <locale>
#include <numeric>
#include <sstream>

#include "ZKCommon/IO/baseIOStream.h"

namespace line_style_spec_detail {

// Whether `count` stored elements can fit in what is left of a stream that knows its whole data. A buffered
// stream may run on into further records, so its count is checked element by element as they are read.
bool canHoldSegments(baseIOStream& stream, std::int32_t count)
{
    if (stream.isBuffered())
        return true;
    unsigned const total = stream.size();
    unsigned const left = total - std::min(stream.getPosition(), total);
    return static_cast<std::uint64_t>(count) * kLineSegmentMinimumStreamSize <= left;
}

} // namespace line_style_spec_detail

void LineStyleSpec::addSegment(const lineSegment& segment)
{
    segments.push_back(segment);
    if (segment.length <= 0)
        isSolid = false;
}

bool LineStyleSpec::isInvisibleLine() const
{
    return std::none_of(segments.begin(), segments.end(),
                        [](const lineSegment& segment) { return segment.length >= 0; });
}

bool LineStyleSpec::isTextLine() const
{
    return std::any_of(segments.begin(), segments.end(), [](const lineSegment& segment) { return segment.isText(); });
}

double LineStyleSpec::getMaxFontHeight() const
{
    double highest = 0;
    for (const lineSegment& segment : segments)
        if (segment.isText())
            highest = std::max(highest, segment.height);
    return highest;
}

double LineStyleSpec::getInchLength() const
{
    return std::accumulate(segments.begin(), segments.end(), 0.0,
                           [](double sum, const lineSegment& segment) { return sum + std::fabs(segment.length); });
}

double LineStyleSpec::getTrueLength(double scale, double dashScale, double spaceScale, unsigned index) const
{
    if (segments.empty())
        return 0;
    const lineSegment& segment = elementFor(index);
    bool const drawn = segment.isText() || segment.length >= 0;
    return std::fabs(segment.length) * scale * (drawn ? dashScale : spaceScale);
}

const lineSegment& LineStyleSpec::elementFor(unsigned index) const
{
    std::size_t const count = segments.size();
    std::size_t const folded = index > count ? 0 : index % count;
    return segments[folded];
}

std::vector<std::pair<std::string, double>> LineStyleSpec::getFontInfo() const
{
    std::vector<std::pair<std::string, double>> fonts;
    for (const lineSegment& segment : segments)
        if (segment.isText())
            fonts.emplace_back(segment.fontName, segment.height);
    return fonts;
}

std::string LineStyleSpec::toString() const
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    for (const lineSegment& segment : segments)
        text << segment.length << segment.text << segment.fontName << segment.height << segment.xOffset
             << segment.yOffset << segment.rotation;
    return text.str();
}

void LineStyleSpec::read(baseIOStream& stream)
{
    readSegments(stream);
    readIsSolid(stream);
}

void LineStyleSpec::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(segments.size());
    for (const lineSegment& segment : segments)
        segment.write(stream);
    stream << static_cast<std::uint8_t>(isSolid ? 1 : 0);
}

void LineStyleSpec::readSegments(baseIOStream& stream)
{
    segments.clear();
    std::int32_t count = 0;
    stream >> count;
    if (count < 0 || !line_style_spec_detail::canHoldSegments(stream, count))
        throw baseIOStream::badFormat;
    for (std::int32_t i = 0; i < count; ++i) {
        lineSegment segment;
        segment.read(stream);
        segments.push_back(std::move(segment));
    }
}

void LineStyleSpec::readIsSolid(baseIOStream& stream)
{
    std::uint8_t solid = 0;
    stream >> solid;
    isSolid = solid != 0;
}

bool LineStyleSpec::operator==(const LineStyleSpec& other) const
{
    return isSolid == other.isSolid && segments == other.segments;
}
