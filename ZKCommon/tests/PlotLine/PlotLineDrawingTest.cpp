#include "ZKCommon/PlotLine/PlotLineArray.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/PlotLineTestSupport.h"
#include "ZKCommon/Geometry/transform.h"

using drawing_context_test::TestContext;
using drawing_context_test::TestLayerLookup;
using plot_line_test::lineOf;
using plot_line_test::patternLineOf;

namespace plot_line_drawing_test {

constexpr int openingIndicatorLayer = -56;

// Records the ends of every drawn line.
class LineRecordingContext : public TestContext
{
public:
    std::vector<std::string> lines;

    void drawLine(const location& from, const location& to) override
    {
        std::ostringstream text;
        text << from.pGetx() << ',' << from.pGety() << '-' << to.pGetx() << ',' << to.pGety();
        lines.push_back(text.str());
        record("drawLine");
    }
};

// Shows every layer except the opening indicators when they are hidden.
class OpeningIndicatorLookup : public TestLayerLookup
{
public:
    bool showOpeningIndicators = true;
    bool isDisplayed(const layerSpec& spec) const override
    {
        return showOpeningIndicators || drawing_context_test::asTestLayer(spec).id.getValue() != openingIndicatorLayer;
    }
};

PlotLine weighted(PlotLine line, std::int16_t weight, RGBColor colour = RGBColor(0, 0, 0))
{
    line.setWeight(weight);
    line.setColorInfo(ColorInfo(colour));
    return line;
}


class PlotLineDrawingTest : public ::testing::Test
{
protected:
    PlotLineDrawingTest()
    {
        drawing_context_test::registerDrawingPreferences();
        context.addLayer(0, RGBColor(0, 0, 0), 1, 0);
        context.addLayer(openingIndicatorLayer, RGBColor(0, 0, 0), 1, 0);
        context.setDeviceClipRect(tRect<double>{0, 0, 1000, 1000});
        context.calls.clear();
    }

    void draw(long index = -1) { array.drawAt(context, index, 1.0, 1.0, 0.0, 0.0); }

    // The pens stacked, as "r,g,b weight".
    std::vector<std::string> pens() const
    {
        std::vector<std::string> found;
        for (const std::string& call : context.calls)
            if (call.rfind("stackPen(", 0) == 0) {
                std::string inner = call.substr(9, call.size() - 10); // style,r,g,b,weight,xor
                std::replace(inner.begin(), inner.end(), ',', ' ');
                std::istringstream parts(inner);
                int style, r, g, b, weight, xorPen;
                parts >> style >> r >> g >> b >> weight >> xorPen;
                found.push_back(std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + " " +
                                std::to_string(weight));
            }
        return found;
    }

    OpeningIndicatorLookup lookup;
    LineRecordingContext context;
    PlotLineArray array;
};

TEST_F(PlotLineDrawingTest, ArrayOutsideTheVisibleRectangleDrawsNothingAndSelectsNoPen)
{
    array.addLine(lineOf(2000, 2000, 3000, 3000));
    draw();
    EXPECT_TRUE(context.calls.empty());
}

TEST_F(PlotLineDrawingTest, EachPassStartsWithItsDefaultPenAndLinesOfThatColourShareIt)
{
    context.useLineWeights = false;
    array.addLine(lineOf(10, 10, 20, 10));
    array.addLine(patternLineOf(10, 20, 20, 20));
    array.addLine(lineOf(10, 30, 20, 30));
    array.addLine(weighted(lineOf(10, 40, 20, 40), 4, RGBColor(255, 0, 0)));
    draw();
    EXPECT_EQ(pens(), (std::vector<std::string>{"0,0,0 1", "0,0,0 2", "255,0,0 1"}));
    EXPECT_EQ(context.lines, (std::vector<std::string>{"10,20-20,20", "10,10-20,10", "10,30-20,30", "10,40-20,40"}));
}

TEST_F(PlotLineDrawingTest, OpeningIndicatorsFollowTheirLayer)
{
    PlotLine indicator = lineOf(0, 0, 100, 0);
    indicator.set(PL_OPENINGINDICATOR, true);
    array.addLine(indicator);

    lookup.showOpeningIndicators = false;
    draw();
    EXPECT_TRUE(context.lines.empty());

    lookup.showOpeningIndicators = true;
    draw();
    EXPECT_EQ(context.lines, (std::vector<std::string>{"0,0-40,0", "60,0-100,0", "48,0-52,0"}));
}

TEST_F(PlotLineDrawingTest, HighlightedLinesGetAGreyOrWhitePenOnScreenOnly)
{
    struct Case
    {
        const char* name;
        bool thick;
        bool printing;
        RGBColor background;
        std::string highlightedPen;
    };
    const Case cases[] = {
        {"screen", true, false, RGBColor(255, 255, 255), "192,192,192 5"},
        {"grey background", true, false, RGBColor(192, 192, 192), "255,255,255 5"},
        {"printing", true, true, RGBColor(255, 255, 255), "0,0,255 5"},
        {"thin lines", false, false, RGBColor(255, 255, 255), "192,192,192 1"},
    };
    for (const Case& c : cases) {
        PlotLineArray lines;
        lines.setNormalLineHighlightWeight(5);
        lines.addLine(weighted(lineOf(10, 10, 20, 10), 2));
        lines.addLine(weighted(lineOf(10, 20, 20, 20), 5, RGBColor(0, 0, 255)));
        context.useLineWeights = c.thick;
        context.printing = c.printing;
        context.background = c.background;
        context.calls.clear();
        lines.drawAt(context, -1, 1.0, 1.0, 0.0, 0.0);
        const std::vector<std::string> selected = pens();
        ASSERT_FALSE(selected.empty()) << c.name;
        EXPECT_EQ(selected.back(), c.highlightedPen) << c.name;
    }
}

TEST_F(PlotLineDrawingTest, OneIndexDrawsThatLineOnlyAndAnIndexBeyondTheLinesDrawsNothing)
{
    for (int i = 0; i < 5; ++i)
        array.addLine(lineOf(10, 10 * (i + 1), 20, 10 * (i + 1)));
    draw(3);
    EXPECT_EQ(context.lines, (std::vector<std::string>{"10,40-20,40"}));
    EXPECT_EQ(pens().size(), 2u);

    context.lines.clear();
    context.calls.clear();
    draw(5);
    EXPECT_TRUE(context.calls.empty());
}

TEST_F(PlotLineDrawingTest, BlackAndWhiteOutputDrawsEveryLineBlack)
{
    context.colorOutput = false;
    array.addLine(weighted(lineOf(10, 10, 20, 10), 2, RGBColor(255, 0, 0)));
    draw();
    for (const std::string& pen : pens())
        EXPECT_EQ(pen.substr(0, 5), "0,0,0") << pen;
    EXPECT_EQ(context.lines.size(), 1u);
}

} // namespace plot_line_drawing_test
