#include "ZKCommon/PlotLine/PlotLineArray.h"
#include "ZKCommon/PlotLine/timedPeekMessage.h"

#include <cmath>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "ZKCommon/tests/support/PlotLineTestSupport.h"

using plot_line_test::lineOf;
using plot_line_test::patternLineOf;

namespace {

constexpr double tolerance = 0.01;
const tRect<double> viewRect{-100, -100, 100, 100};

PlotLine coloured(PlotLine line, RGBColor colour)
{
    line.setColorInfo(ColorInfo(colour));
    return line;
}

struct FilterCase
{
    const char* name;
    std::vector<PlotLine> lines;
    std::vector<PlotLine> expected;
};

} // namespace

TEST(PlotLineFilterTest, MergesAndKeepsLinesAsTheirOverlapAndStyleSay)
{
    const PlotLine red = coloured(lineOf(0, 0, 10, 0), RGBColor(255, 0, 0));
    const PlotLine blue = coloured(lineOf(5, 0, 15, 0), RGBColor(0, 0, 255));
    const double t = tolerance;
    const FilterCase cases[] = {
        {"touching horizontals", {lineOf(0, 0, 10, 0), lineOf(10, 0, 20, 0)}, {lineOf(0, 0, 20, 0)}},
        {"touching verticals", {lineOf(3, 10, 3, 20), lineOf(3, 0, 3, 10)}, {lineOf(3, 0, 3, 20)}},
        {"normal covers pattern", {lineOf(0, 0, 10, 0), patternLineOf(2, 0, 5, 0)}, {lineOf(0, 0, 10, 0)}},
        {"pattern first", {patternLineOf(2, 0, 5, 0), lineOf(0, 0, 10, 0)}, {lineOf(0, 0, 10, 0)}},
        {"different colours overlap", {red, blue}, {red, blue}},
        {"3t apart", {lineOf(0, 0, 10, 0), lineOf(0, 3 * t, 10, 3 * t)}, {lineOf(0, 0, 10, 0), lineOf(0, 3 * t, 10, 3 * t)}},
        {"1.5t gap", {lineOf(0, 0, 10, 0), lineOf(10 + 1.5 * t, 0, 20, 0)}, {lineOf(0, 0, 20, 0)}},
        {"short normal line", {lineOf(0, 0, t / 2, 0)}, {}},
        {"short pattern line", {patternLineOf(0, 0, t / 2, 0)}, {patternLineOf(0, 0, t / 2, 0)}},
        {"collinear obliques", {lineOf(0, 0, 10, 10), lineOf(5, 5, 20, 20)}, {lineOf(0, 0, 20, 20)}},
        {"parallel obliques", {lineOf(0, 0, 10, 10), lineOf(0, 1, 10, 11)}, {lineOf(0, 0, 10, 10), lineOf(0, 1, 10, 11)}},
        {"tiny oblique", {lineOf(0, 0, 0.5, 0.5), lineOf(0.1, 0.1, 0.3, 0.3)},
         {lineOf(0, 0, 0.5, 0.5), lineOf(0.1, 0.1, 0.3, 0.3)}},
    };
    for (const FilterCase& c : cases) {
        PlotLineArray array;
        for (const PlotLine& line : c.lines)
            array.addLine(line);
        EXPECT_EQ(array.filterPlotLines(tolerance, viewRect), 0);
        ASSERT_EQ(array.getLineCount(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            PlotLine expected = c.expected[i];
            EXPECT_EQ(array.getLine(static_cast<long>(i)), expected) << c.name << " line " << i;
        }
    }
}

TEST(PlotLineFilterTest, MergingTwoPatternPointsProducesNoNaN)
{
    PlotLineArray array;
    array.addLine(patternLineOf(4, 4, 4, 4));
    array.addLine(patternLineOf(4, 4, 4, 4));
    array.filterPlotLines(tolerance, viewRect);
    ASSERT_EQ(array.getLineCount(), 1u);
    EXPECT_FALSE(array.getLine(0).isLineBad());
    EXPECT_EQ(array.getLine(0).getEnd().x, 4);
}

TEST(PlotLineFilterTest, TimedCheckWaitsForTheIntervalOrAWrap)
{
    std::uint32_t now = 0xFFFFFF00u;
    PendingInput input;
    input.addKeyDown(WXK_ESCAPE);
    timedPeekMessage watcher(100, 20, &input, [&now] { return now; });
    watcher.addUserEscape();
    EXPECT_FALSE(watcher.timedCheck());
    now += 100;
    EXPECT_FALSE(watcher.timedCheck());
    now = 5; // the counter wrapped
    EXPECT_TRUE(watcher.timedCheck());
    input.addKeyDown(WXK_ESCAPE);
    now = 6;
    EXPECT_FALSE(watcher.timedCheck());
    now = 106;
    EXPECT_TRUE(watcher.timedCheck());
}
