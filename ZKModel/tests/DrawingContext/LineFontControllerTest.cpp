#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ZKCommon/Line/lineSegment.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/DrawingContext/LineFontController.h"
#include "ZKModel/DrawingContext/wxLegacyDC.h"

namespace line_font_test {

using drawing_context_test::RecordingDevice;
using drawing_context_test::TestContext;

// A style whose text elements have the given heights, in that order.
lineStyle styleWithTextHeights(const std::vector<double>& heights)
{
    lineStyle style;
    for (const double height : heights) {
        lineSegment segment;
        segment.length = 0.5;
        segment.text = "W";
        segment.height = height;
        style.spec.addSegment(segment);
    }
    return style;
}

class LineFontControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        drawing_context_test::registerDrawingPreferences();
        setTextFont(fontObj());
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
        context.addLayer(0, RGBColor(), 1, 0);
        context.device = &device;
    }

    static void setTextFont(const fontObj& font)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefTextFont, "Text Font", std::any(font)));
    }

    HGDIOBJ selectedFont() const { return device.getCurrentObject(gdi::ObjectKind::font); }
    int selectedFontHeight() const
    {
        return static_cast<const gdi::Font*>(selectedFont())->description().lfHeight;
    }

    RecordingDevice device;
    TestContext context;
    const vector along{1.0, 0.0};
};

TEST_F(LineFontControllerTest, OneFontClassPerDistinctHeightAndDeviceFontsOnlyForSeveral)
{
    struct Case
    {
        std::vector<double> heights;
        std::vector<double> expectedOrder; // heights by index
        int deviceFonts;
    };
    const std::vector<Case> cases = {
        {{}, {}, 0},
        {{0.125, 0.125}, {0.125}, 0},
        {{0.125, 0.25}, {0.125, 0.25}, 2},
        {{0.25, 0.125, 0.25}, {0.125, 0.25}, 2},
        {{0.5, 0.25, 0.125}, {0.125, 0.25, 0.5}, 3},
    };
    for (const Case& c : cases) {
        LineFontController controller(context);
        controller.createFonts(styleWithTextHeights(c.heights), along);
        EXPECT_EQ(controller.getFontClassCount(), int(c.expectedOrder.size())) << c.heights.size();
        EXPECT_EQ(controller.getDeviceFontCount(), c.deviceFonts) << c.heights.size();
        for (std::size_t index = 0; index < c.expectedOrder.size(); ++index)
            EXPECT_EQ(controller.getIndex(c.expectedOrder[index]), int(index));
        EXPECT_EQ(controller.getIndex(0.75), -1);
    }
}

TEST_F(LineFontControllerTest, LargerHeightsGiveProportionallyLargerFonts)
{
    LineFontController controller(context);
    controller.createFonts(styleWithTextHeights({0.125, 0.25}), along);
    const int small = controller.getTextDevHeight(0.125);
    const int large = controller.getTextDevHeight(0.25);
    EXPECT_GE(small, 1);
    EXPECT_NEAR(large, 2 * small, 1);
    EXPECT_GT(controller.getTextWidth("WWW", 0.25), controller.getTextWidth("WWW", 0.125));
    EXPECT_GT(controller.getTextWidth("WWW", 0.125), controller.getTextWidth("W", 0.125));
    EXPECT_EQ(controller.getTextDevHeight(0.75), 0);
    EXPECT_EQ(controller.getTextWidth("W", 0.75), 0.0);
}

TEST_F(LineFontControllerTest, LastMadeFontClassIsCurrentAndSetDisplayFontSwitches)
{
    LineFontController controller(context);
    controller.createFonts(styleWithTextHeights({0.125, 0.25}), along);
    fontclass* large = context.getCurrentFontClass();
    ASSERT_NE(large, nullptr);
    const int largeHeight = large->getSelectedFont().lfHeight;

    controller.setDisplayFont(0.125);
    fontclass* small = context.getCurrentFontClass();
    ASSERT_NE(small, large);
    EXPECT_EQ(selectedFontHeight(), small->getSelectedFont().lfHeight);
    EXPECT_NE(selectedFontHeight(), largeHeight);

    const HGDIOBJ before = selectedFont();
    controller.setDisplayFont(0.75);
    EXPECT_EQ(context.getCurrentFontClass(), small);
    EXPECT_EQ(selectedFont(), before);

    controller.setDisplayFont(0.25);
    EXPECT_EQ(context.getCurrentFontClass(), large);
    EXPECT_EQ(selectedFontHeight(), largeHeight);
}

TEST_F(LineFontControllerTest, SingleFontIsLeftAsItIs)
{
    LineFontController controller(context);
    controller.createSingleFont(0.125, along);
    EXPECT_EQ(controller.getIndex(0.125), 0);
    EXPECT_EQ(controller.getDeviceFontCount(), 0);
    fontclass* current = context.getCurrentFontClass();
    const HGDIOBJ font = selectedFont();

    controller.setDisplayFont(0.125);

    EXPECT_EQ(context.getCurrentFontClass(), current);
    EXPECT_EQ(selectedFont(), font);
}

TEST_F(LineFontControllerTest, EndingGivesTheContextItsFontClassAndFontBack)
{
    struct Case
    {
        std::vector<double> heights;
        double displayed;
    };
    for (const Case& c : {Case{{0.125}, 0.125}, Case{{0.125, 0.25}, 0.125}, Case{{0.125, 0.25, 0.5}, 0.25}}) {
        const fontclass outer(context, fontObj(), 0, RGBColor(), 1, -1, &along, -20.0, 1.0, 0,
                              prefMinimumDisplaySizeForLabels);
        const HGDIOBJ fontBefore = selectedFont();
        const int heightBefore = selectedFontHeight();
        {
            LineFontController controller(context);
            controller.createFonts(styleWithTextHeights(c.heights), along);
            controller.setDisplayFont(c.displayed);
            EXPECT_NE(context.getCurrentFontClass(), &outer);
        }
        EXPECT_EQ(context.getCurrentFontClass(), &outer) << c.heights.size();
        EXPECT_EQ(selectedFont(), fontBefore) << c.heights.size();
        EXPECT_EQ(selectedFontHeight(), heightBefore) << c.heights.size();
    }
}

TEST_F(LineFontControllerTest, DeviceFontThatCannotBeMadeFallsBackToTheTextFontFaceCutToFit)
{
    struct Case
    {
        std::string textFontFace;
        std::string expectedFace;
    };
    const std::string longFace(40, 'F');
    for (const Case& c : {Case{"Text Face", "Text Face"}, Case{longFace, longFace.substr(0, 31)}}) {
        fontObj textFont;
        textFont.setName(c.textFontFace);
        setTextFont(textFont);
        LOGFONTA unterminated;
        unterminated.lfHeight = -17;
        std::fill(std::begin(unterminated.lfFaceName), std::end(unterminated.lfFaceName), 'A');

        gdi::OwnedObject<gdi::Font> font(LineFontController::makeDeviceFont(unterminated));

        ASSERT_TRUE(font) << c.textFontFace;
        EXPECT_EQ(std::string(font->description().lfFaceName), c.expectedFace);
        EXPECT_EQ(font->description().lfHeight, -17);
    }
}

// ---- wxLegacyDC

class WatchedDevice : public LegacyDeviceContext
{
public:
    explicit WatchedDevice(bool& ended) : mEnded(ended) {}
    ~WatchedDevice() override { mEnded = true; }

private:
    bool& mEnded;
};

TEST(LegacyDCHolderTest, OnlyAnOwnedDeviceContextEndsWithItsHolder)
{
    for (const bool owned : {true, false}) {
        bool ended = false;
        auto* device = new WatchedDevice(ended);
        {
            const auto holder = std::make_shared<wxLegacyDC>(device, owned);
            const auto sharedHolder = holder;
            EXPECT_EQ(sharedHolder->getHandle(), device);
        }
        EXPECT_EQ(ended, owned);
        if (!owned)
            delete device;
    }
}

} // namespace line_font_test
