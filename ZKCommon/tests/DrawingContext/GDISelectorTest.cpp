// The pen, brush and font selectors: what reaches the device, and that the previous object is back on the
// device before the selector's own object is freed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/DrawingContext/GDISelectors.h"

namespace drawing_context_test {

class GDISelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        context.addLayer(0, RGBColor(), 1, 0);
        context.device = &device;
    }

    RecordingDevice device;
    TestContext context;
};

TEST_F(GDISelectorTest, PenSelectorSelectsItsPenAndPutsThePreviousBack)
{
    HGDIOBJ previous = device.getCurrentObject(gdi::ObjectKind::pen);
    {
        const drawingContext::penSelector pen(context, gdi::PS_DASH, 2, RGBColor(1, 2, 3));
        HGDIOBJ selected = device.getCurrentObject(gdi::ObjectKind::pen);
        ASSERT_NE(selected, previous);
        EXPECT_EQ(static_cast<gdi::Pen*>(selected)->description().lopnColor, 0x030201u);
    }
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), previous);
    EXPECT_EQ(device.applied, (std::vector<std::string>{"pen 1 2 1,2,3", "pen 0 0 0,0,0"}));
}

TEST_F(GDISelectorTest, NullPenAndNullBrushDrawNothing)
{
    {
        const drawingContext::nullPenSelector pen(context);
        const drawingContext::NullBrushSelector brush(context);
        EXPECT_EQ(brush.getBrush()->description().lbStyle, gdi::BS_NULL);
    }
    EXPECT_EQ(device.applied,
              (std::vector<std::string>{"pen 5 0 0,0,0", "brush 1 0,0,0", "brush 0 255,255,255", "pen 0 0 0,0,0"}));
}

TEST_F(GDISelectorTest, BrushSelectorMakesASolidBrushOfTheColour)
{
    LOGBRUSH hatched;
    hatched.lbStyle = gdi::BS_HATCHED;
    hatched.lbColor = RGBColor(0, 128, 0).getColorRef();
    hatched.lbHatch = gdi::HS_CROSS;
    {
        const drawingContext::brushSelector solid(context, RGBColor(9, 8, 7));
        const drawingContext::brushSelector cross(context, hatched);
        EXPECT_EQ(cross.getBrush()->description().lbHatch, gdi::HS_CROSS);
    }
    EXPECT_EQ(device.applied,
              (std::vector<std::string>{"brush 0 9,8,7", "brush 2 0,128,0", "brush 0 9,8,7", "brush 0 255,255,255"}));
}

TEST_F(GDISelectorTest, StockSelectorSelectsTheStockObject)
{
    {
        const drawingContext::GDISelector stock(context, gdi::NULL_PEN);
        EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), gdi::getStockObject(gdi::NULL_PEN));
    }
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), gdi::getStockObject(gdi::BLACK_PEN));
}

TEST_F(GDISelectorTest, WithoutADeviceNothingIsSelectedOrRestored)
{
    context.device = nullptr;
    {
        const drawingContext::penSelector pen(context, gdi::PS_SOLID, 1, RGBColor());
        const drawingContext::brushSelector brush(context, RGBColor());
        EXPECT_NE(brush.getBrush(), nullptr);
        const drawingContext::GDISelector stock(context, gdi::NULL_BRUSH);
    }
    EXPECT_TRUE(device.applied.empty());
}

TEST_F(GDISelectorTest, FontSelectorMakesTheFontCurrentAndRestoresThePreviousOne)
{
    LOGFONTA previous;
    std::strcpy(previous.lfFaceName, "Old");
    context.setCurrentFont(previous);
    LOGFONTA wanted;
    wanted.lfHeight = -12;
    std::strcpy(wanted.lfFaceName, "Courier New");
    context.calls.clear();
    {
        const drawingContext::fontSelector font(context, wanted);
        EXPECT_STREQ(context.getCurrentFont().lfFaceName, "Courier New");
    }
    EXPECT_STREQ(context.getCurrentFont().lfFaceName, "Old");
    EXPECT_EQ(device.applied, (std::vector<std::string>{"font Courier New -12", "font  0"}));
    EXPECT_EQ(context.calls, (std::vector<std::string>{"setCurrentFont(Courier New)", "setCurrentFont(Old)"}));
}

TEST_F(GDISelectorTest, FontThatCannotBeMadeFallsBackToTheTextFontFace)
{
    LOGFONTA unterminated;
    unterminated.lfHeight = -9;
    std::fill(std::begin(unterminated.lfFaceName), std::end(unterminated.lfFaceName), 'Z');
    {
        const drawingContext::fontSelector font(context, unterminated);
        EXPECT_STREQ(context.getCurrentFont().lfFaceName, "Arial");
    }
    EXPECT_EQ(device.applied.front(), "font Arial -9");
}

} // namespace drawing_context_test
