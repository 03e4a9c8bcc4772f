#include "ZKCommon/Line/lineStyleSegment.h"

#include <cmath>
#include <utility>
#include <vector>

#include "ZKCommon/Line/lineStyle.h"

namespace line_style_segment_detail {

const lineStyle& defaultStyle()
{
    static const lineStyle style;
    return style;
}

double heightOfElement(const lineStyle& style, int index)
{
    const std::vector<lineSegment>& segments = style.spec.segments;
    if (segments.empty())
        return 0;
    auto const count = static_cast<long long>(segments.size());
    long long const folded = ((index % count) + count) % count;
    return segments[static_cast<std::size_t>(folded)].height;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the character at `at`: a whole UTF-8 sequence when one starts there, else one byte.
std::size_t characterLength(const std::string& text, std::size_t at)
{
    auto const lead = static_cast<unsigned char>(text[at]);
    std::size_t const length = lead >= 0xF5 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (at + length > text.size())
        return 1;
    for (std::size_t next = at + 1; next < at + length; ++next)
        if (!isContinuationByte(text[next]))
            return 1;
    return length;
}

} // namespace line_style_segment_detail

lineStyleSegment::lineStyleSegment() : style(line_style_segment_detail::defaultStyle())
{
}

lineStyleSegment::lineStyleSegment(const tPoint<double>& start, const tPoint<double>& end, const lineStyle& style,
                                   int index, const std::string& text, double scaledLength, double patternScale)
    : start(start),
      end(end),
      text(text),
      height(line_style_segment_detail::heightOfElement(style, index)),
      scaledLength(scaledLength),
      patternScale(patternScale),
      style(style),
      tag(0)
{
}

lineStyleSegment& lineStyleSegment::operator=(const lineStyleSegment& other)
{
    if (this == &other)
        return *this;
    start = other.start;
    end = other.end;
    text = other.text;
    height = other.height;
    scaledLength = other.scaledLength;
    patternScale = other.patternScale;
    tag = other.tag;
    return *this;
}

bool lineStyleSegment::isZeroPixelLength() const
{
    return std::round(start.x) == std::round(end.x) && std::round(start.y) == std::round(end.y);
}

tPoint<long> lineStyleSegment::key() const
{
    return {std::lround(start.x), std::lround(start.y)};
}

void lineStyleSegment::reverse()
{
    std::string reversed(text.size(), '\0');
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t const length = line_style_segment_detail::characterLength(text, at);
        text.copy(reversed.data() + (text.size() - at - length), length, at);
        at += length;
    }
    text = std::move(reversed);
}
