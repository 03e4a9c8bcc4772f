// The rules of the drawing interface that follow from its other operations: print and screen output, the
// background on paper, pen widths of line weights and colours swapped on a black screen.

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"

namespace drawing_context_test {

class DrawingContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences(/*minimumLineWeight=*/3);
        context.addLayer(0, RGBColor(), 1, 0);
    }

    TestContext context;
};

TEST_F(DrawingContextTest, DefaultTextBoxAndDeviceLineHooksDoNothing)
{
    RecordingDevice device;
    context.device = &device;
    tPoint<double> from{1, 2};
    tPoint<double> to{3, 4};
    // The line-style type is not part of these tests; the default never looks at the style.
    const lineStyle& anyStyle = reinterpret_cast<const lineStyle&>(from);

    context.deviceLine(anyStyle, from, to, true, false, true);
    context.beginTextBox();
    context.endTextBox();

    EXPECT_TRUE(context.calls.empty());
    EXPECT_TRUE(device.applied.empty());
    EXPECT_EQ(from.x, 1);
    EXPECT_EQ(to.y, 4);
}

TEST_F(DrawingContextTest, OutputKindFollowsPrintingViewModeBlockCaptureAndSavedState)
{
    struct Case
    {
        bool printing, viewPrintMode, blockCapture, saveDC;
        bool printOutput, screenOutput;
        RGBColor background;
    };
    const RGBColor white(255, 255, 255);
    const RGBColor stored(10, 20, 30);
    const Case cases[] = {
        {false, false, false, false, false, true, stored},
        {true, false, false, false, true, false, white},
        {false, true, false, false, true, false, white},
        {false, false, true, false, false, false, stored},
        {false, false, false, true, false, false, white},
    };
    for (const Case& c : cases) {
        context.printing = c.printing;
        context.viewPrintMode = c.viewPrintMode;
        context.blockCapture = c.blockCapture;
        context.saveDCOutput = c.saveDC;
        context.setBackgroundColor(stored);
        SCOPED_TRACE(::testing::Message() << c.printing << c.viewPrintMode << c.blockCapture << c.saveDC);
        EXPECT_EQ(context.isPrintOutput(), c.printOutput);
        EXPECT_EQ(context.isScreenOutput(), c.screenOutput);
        EXPECT_EQ(context.getBackgroundColor(), c.background);
    }
}

TEST_F(DrawingContextTest, ScaleLineTurnsWeightsIntoDeviceWidths)
{
    struct Case
    {
        unsigned short weight;
        bool useLineWeights, autoScale, printing;
        double scale;
        unsigned short width;
    };
    const Case cases[] = {
        {0xFFFF, true, false, true, 2.0, 0},  // by layer counts as 0
        {5, true, false, true, 2.0, 10},      // rounded product
        {5, true, false, true, 1.25, 6},      // 6.25 rounds to 6
        {5, false, false, true, 2.0, 2},      // without line weights, weights above 1 count as 1
        {0, false, false, true, 2.0, 0},
        {7, true, true, true, 3.0, 3},        // automatic scale: weight 1
        {0, true, true, true, 3.0, 3},
        {1, true, false, false, 1.0, 3},      // screen output: at least the minimum display weight (3)
        {0xFFFF, true, false, false, 1.0, 3},
        {5, true, false, false, 1.0, 5},
    };
    for (const Case& c : cases) {
        context.useLineWeights = c.useLineWeights;
        context.autoLineWeightScale = c.autoScale;
        context.printing = c.printing;
        context.lineWeightScale = c.scale;
        SCOPED_TRACE(::testing::Message() << "weight " << c.weight << " scale " << c.scale);
        EXPECT_EQ(context.scaleLine(c.weight), c.width);
    }
}

TEST_F(DrawingContextTest, ScaleLineClampsWidthsBeyondThePenRange)
{
    context.printing = true;
    context.lineWeightScale = 1e9;
    EXPECT_EQ(context.scaleLine(100), 0xFFFF);
    context.lineWeightScale = -2.0;
    EXPECT_EQ(context.scaleLine(100), 0);
}

TEST_F(DrawingContextTest, SwapColorExchangesBlackAndWhiteOnlyOnABlackScreen)
{
    const RGBColor black(0, 0, 0);
    const RGBColor white(255, 255, 255);
    const RGBColor grey(128, 128, 128);
    struct Case
    {
        RGBColor background;
        bool printing;
        RGBColor in, out;
    };
    const Case cases[] = {
        {black, false, black, white}, {black, false, white, black}, {black, false, grey, grey},
        {black, true, black, black},  {black, true, white, white},  {white, false, black, black},
        {grey, false, white, white},
    };
    for (const Case& c : cases) {
        context.background = c.background;
        context.printing = c.printing;
        EXPECT_EQ(context.swapColor(c.in), c.out) << colourText(c.background) << " " << c.printing;
    }
}

} // namespace drawing_context_test
