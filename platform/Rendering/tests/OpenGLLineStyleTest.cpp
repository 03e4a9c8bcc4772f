#include "platform/Rendering/OpenGLLineStyle.h"

#include <gtest/gtest.h>

#include "ZKCommon/Line/lineStyle.h"

namespace line_style_test {

lineStyle styleOf(std::initializer_list<double> lengths)
{
    lineStyle style;
    for (double length : lengths) {
        lineSegment segment;
        segment.length = length;
        style.spec.addSegment(segment);
    }
    return style;
}

} // namespace line_style_test

using render_engine::LineStipple;
using render_engine::OpenGLLineStyle;

TEST(OpenGLLineStyle, SamplesTheDashPatternIntoSixteenBits)
{
    struct Case
    {
        char const* name;
        std::initializer_list<double> lengths;
        double dotsPerInch;
        double lineScale;
        double width;
        LineStipple expected;
    };
    const std::vector<Case> cases{
        // 1/8 inch dash and gap at 64 pixels an inch: 8 pixels each, one bit a pixel.
        {"dash and gap", {0.125, -0.125}, 64, 1, 1, {1, 0x00ff}},
        // The line scale doubles the pattern to 32 pixels: two pixels a bit.
        {"scaled", {0.125, -0.125}, 64, 2, 1, {2, 0x00ff}},
        // A dot as long as the line is wide (2 pixels), then a 6-pixel gap, twice over.
        {"dot and gap", {0.0, -0.09375}, 64, 1, 2, {1, 0x0303}},
        {"dash, long gap", {0.0625, -0.1875}, 64, 1, 1, {1, 0x000f}},
        {"all gaps", {-0.25}, 64, 1, 1, {1, 0x0000}},
        {"solid", {}, 64, 1, 1, {1, 0xffff}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenGLLineStyle(line_style_test::styleOf(c.lengths)).stipple(c.dotsPerInch, c.lineScale, c.width),
                  c.expected);
    }
    EXPECT_EQ(OpenGLLineStyle::Solid.stipple(96, 1, 1), LineStipple{});
}
