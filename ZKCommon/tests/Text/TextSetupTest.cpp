// The text set-up on a drawing context: the device font it computes and selects, the text colour and pen it
// sets, what it puts back, and its two-entry cache.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKCommon/Text/fontclass.h"

namespace drawing_context_test {

class TextSetupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        setMinimumLabelSize(0);
        angleX::setupAngleX();
        context.addLayer(0, RGBColor(), 1, 0);
        context.setLineWeight(3);
        context.setLineColor(RGBColor(1, 2, 3));
        context.setROP2C(gdi::R2_COPYPEN);
        context.calls.clear();
    }

    static void setMinimumLabelSize(int pixels)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(pixels)));
    }

    void useDevice() { context.device = &device; }

    // A set-up of the default font with a solid pen of weight 5 and colour 10,20,30.
    std::unique_ptr<fontclass> setUp(const vector* direction, double size, double verticalScale = 1.0,
                                     long flags = 0, int rasterOperation = gdi::R2_COPYPEN,
                                     unsigned short lineStyle = gdi::PS_SOLID, const fontObj& font = fontObj())
    {
        return std::make_unique<fontclass>(context, font, lineStyle, RGBColor(10, 20, 30), 5, rasterOperation,
                                           direction, size, verticalScale, flags, prefMinimumDisplaySizeForLabels);
    }

    HGDIOBJ currentPen() const { return device.getCurrentObject(gdi::ObjectKind::pen); }

    RecordingDevice device;
    TestContext context;
    const vector right{1.0, 0.0};
    const vector left{-1.0, 0.0};
    const vector up{0.0, 1.0};
};

// Puts the process-wide metafile switch back when it goes.
struct MetaFileRecording
{
    MetaFileRecording() { fontclass::metaFileActivate(1); }
    ~MetaFileRecording() { fontclass::metaFileActivate(0); }
};

TEST_F(TextSetupTest, CalcFromEnd)
{
    struct Case
    {
        vector direction;
        double verticalScale;
        short fromEnd;
    };
    const Case cases[] = {
        {vector(-1.0, 0.0), 1.0, 1},  {vector(1.0, 0.0), -1.0, 1}, {vector(0.0, 1.0), 1.0, 0},
        {vector(0.0, -1.0), 1.0, 1},  {vector(1.0, 0.0), 1.0, 0},  {vector(0.0, 1.0), -1.0, 0},
        {vector(0.6, 0.8), 1.0, 0},   {vector(-0.6, 0.8), 1.0, 1}, {vector(-0.6, 0.8), -1.0, 0},
        {vector(0.0001, -1.0), 1.0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontclass::calcFromEnd(c.direction, c.verticalScale), c.fromEnd)
            << c.direction.vGetx() << ',' << c.direction.vGety() << " y " << c.verticalScale;
}

TEST_F(TextSetupTest, NegativeVerticalScaleMirrorsEveryEscapementButUpright)
{
    const vector thirtyDegrees(std::cos(M_PI / 6), std::sin(M_PI / 6));
    EXPECT_EQ(setUp(&up, 1.0, -1.0)->getDeviceFont().lfEscapement, 900);
    EXPECT_EQ(setUp(&thirtyDegrees, 1.0, 1.0)->getDeviceFont().lfEscapement, 300);
    const auto mirrored = setUp(&thirtyDegrees, 1.0, -1.0);
    EXPECT_EQ(mirrored->getDeviceFont().lfEscapement, -300);
    EXPECT_EQ(mirrored->getDeviceFont().lfOrientation, -300);
}

TEST_F(TextSetupTest, DeviceFontAndPlacementValues)
{
    const double scale = fontObjHelper::getFontHelper(fontObj()).getScaleFac();
    const auto setUpText = setUp(&right, 2.0, 1.5);
    const LOGFONTA& font = setUpText->getDeviceFont();
    EXPECT_EQ(font.lfHeight, std::lround(scale * 2.0 * 1.5));
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfClipPrecision, fonts::CLIP_STROKE_PRECIS);
    EXPECT_EQ(font.lfQuality, fonts::NONANTIALIASED_QUALITY);
    EXPECT_EQ(font.lfCharSet, fonts::DEFAULT_CHARSET);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(setUpText->getSelectedFont().lfHeight, -font.lfHeight);
    EXPECT_EQ(setUpText->getSize(), 2.0);
    EXPECT_EQ(setUpText->getHalfHeight(), 1.0);
    EXPECT_DOUBLE_EQ(setUpText->getExtent(), 1.667);
    EXPECT_EQ(setUpText->getFromEnd(), 0);
    EXPECT_DOUBLE_EQ(setUpText->txtWidth("Wall"), fontObjHelper::getFontHelper(fontObj()).getStringWidth("Wall", 2.0));

    // Text running left reads from its end: the half height turns negative.
    const auto leftward = setUp(&left, 2.0);
    EXPECT_EQ(leftward->getFromEnd(), 1);
    EXPECT_EQ(leftward->getHalfHeight(), -1.0);
}

TEST_F(TextSetupTest, LineStyle222MakesNoPenAndLeavesTheLineState)
{
    useDevice();
    const HGDIOBJ before = currentPen();
    {
        const auto setUpText = setUp(&right, 1.0, 1.0, 0, gdi::R2_COPYPEN, fontclass::noPenStyle);
        EXPECT_EQ(currentPen(), before);
        EXPECT_EQ(context.getLineWeight(), 3);
    }
    EXPECT_EQ(context.getLineWeight(), 3);
    EXPECT_EQ(context.getLineColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(currentPen(), before);
}

TEST_F(TextSetupTest, NotXorContextGetsNoPen)
{
    useDevice();
    context.setROP2C(gdi::R2_NOTXORPEN);
    const HGDIOBJ before = currentPen();
    {
        const auto setUpText = setUp(&right, 1.0);
        EXPECT_EQ(currentPen(), before);
        EXPECT_EQ(context.getROP2C(), gdi::R2_NOTXORPEN);
    }
    EXPECT_EQ(context.calls.back(), "restorePen");
}

TEST_F(TextSetupTest, PenIsMadeAndPutBack)
{
    useDevice();
    const HGDIOBJ before = currentPen();
    {
        const auto setUpText = setUp(&right, 1.0, 1.0, 0, gdi::R2_BLACK);
        const auto* pen = static_cast<const gdi::Pen*>(currentPen());
        ASSERT_NE(pen, before);
        EXPECT_EQ(pen->description().lopnStyle, gdi::PS_SOLID);
        EXPECT_EQ(pen->description().lopnWidth.x, 5);
        EXPECT_EQ(pen->description().lopnColor, 0u); // R2_BLACK draws black
        EXPECT_EQ(device.getTextColor(), 0u);
        EXPECT_EQ(context.getROP2C(), gdi::R2_BLACK);
        EXPECT_EQ(context.getLineWeight(), 5);
        EXPECT_EQ(context.getLineColor(), RGBColor(0, 0, 0));
    }
    EXPECT_EQ(currentPen(), before);
    EXPECT_EQ(context.getROP2C(), gdi::R2_COPYPEN);
    EXPECT_EQ(context.getLineWeight(), 3);
    EXPECT_EQ(context.getLineColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(context.calls.back(), "restorePen");
}

TEST_F(TextSetupTest, PenWidthIsAtLeastTheMinimumDisplayLineWeight)
{
    useDevice();
    registerDrawingPreferences(7);
    const auto onScreen = setUp(&right, 1.0);
    EXPECT_EQ(static_cast<const gdi::Pen*>(currentPen())->description().lopnWidth.x, 7);
}

TEST_F(TextSetupTest, APenThatCannotBeMadeIsLeftOut)
{
    stream_test_support::ReportRecorder reports;
    useDevice();
    const HGDIOBJ before = currentPen();
    const auto setUpText = setUp(&right, 1.0, 1.0, 0, gdi::R2_COPYPEN, 99);
    EXPECT_EQ(currentPen(), before);
    EXPECT_EQ(context.getLineWeight(), 3);
}

TEST_F(TextSetupTest, TextColourFollowsTheRasterOperationAndTheOutput)
{
    useDevice();
    device.setTextColor(RGBColor(7, 7, 7).getColorRef());
    context.background = RGBColor(0, 0, 255);
    struct Case
    {
        int rasterOperation;
        double size;
        RGBColor text;
    };
    const Case cases[] = {
        {gdi::R2_COPYPEN, 1.0, RGBColor(10, 20, 30)},
        {gdi::R2_WHITE, 1.0, RGBColor(255, 255, 255)},
        {gdi::R2_NOTXORPEN, 1.0, RGBColor(245, 235, 30)},
        {gdi::R2_NOTXORPEN, -1.0, RGBColor(10, 20, 30)},
    };
    for (const Case& c : cases) {
        {
            const auto setUpText = setUp(&right, c.size, 1.0, 0, c.rasterOperation);
            EXPECT_EQ(RGBColor(device.getTextColor()), c.text) << c.rasterOperation;
        }
        EXPECT_EQ(RGBColor(device.getTextColor()), RGBColor(7, 7, 7));
    }

    context.colorOutput = false;
    context.grayscaleOutput = true;
    RGBColor gray(10, 20, 30);
    gray.convertToPerceivedGray();
    {
        const auto setUpText = setUp(&right, 1.0);
        EXPECT_EQ(RGBColor(device.getTextColor()), gray);
    }
    context.grayscaleOutput = false;
    {
        const auto setUpText = setUp(&right, 1.0);
        EXPECT_EQ(RGBColor(device.getTextColor()), RGBColor(0, 0, 0));
    }
}

TEST_F(TextSetupTest, NegativeSizeIsAFreeDirectionWithoutScreenMinimum)
{
    setMinimumLabelSize(1000);
    const auto negative = setUp(&left, -3.0);
    EXPECT_EQ(negative->getSize(), -3.0);
    EXPECT_EQ(negative->getFromEnd(), 0);
    EXPECT_EQ(negative->getHalfHeight(), 1.5);
    EXPECT_EQ(negative->getDeviceFont().lfEscapement, 1800); // kept as given, not turned upright

    const auto upright = setUp(&left, 3.0);
    EXPECT_EQ(upright->getDeviceFont().lfEscapement, 0);
    EXPECT_EQ(upright->getSize(), 1000.0);
}

TEST_F(TextSetupTest, FreeDirectionFlagUsesTheAbsoluteSizeWithTheScreenMinimum)
{
    setMinimumLabelSize(1000);
    const double scale = fontObjHelper::getFontHelper(fontObj()).getScaleFac();
    const auto setUpText = setUp(&left, -3.0, 1.0, fontclass::freeDirection);
    EXPECT_EQ(setUpText->getSize(), 1000.0);
    EXPECT_EQ(setUpText->getDeviceFont().lfHeight, std::lround(scale * 1000.0));
    EXPECT_EQ(setUpText->getDeviceFont().lfEscapement, 1800);
    EXPECT_EQ(setUpText->getFromEnd(), 1);
    EXPECT_EQ(setUpText->getHalfHeight(), -500.0);

    setMinimumLabelSize(0);
    EXPECT_EQ(setUp(&left, -3.0, 1.0, fontclass::freeDirection)->getSize(), 3.0);
}

TEST_F(TextSetupTest, PrintOutputHasNoScreenMinimum)
{
    setMinimumLabelSize(1000);
    context.printing = true;
    EXPECT_EQ(setUp(&right, 3.0)->getSize(), 3.0);
}

TEST_F(TextSetupTest, TrueTypeOnlyOncePrecisionStaysForLaterSetUps)
{
    setUp(&right, 1.25, 1.0, fontclass::trueTypeOnly);
    EXPECT_EQ(setUp(&right, 1.5)->getDeviceFont().lfOutPrecision, fonts::OUT_TT_ONLY_PRECIS);
    const fontObj modern("Modern", false, false, false, false, 1);
    EXPECT_EQ(setUp(&right, 1.5, 1.0, 0, gdi::R2_COPYPEN, gdi::PS_SOLID, modern)->getDeviceFont().lfOutPrecision,
              fonts::OUT_STROKE_PRECIS);
}

TEST_F(TextSetupTest, FaceNameStopsAtItsComma)
{
    const fontObj boldArial("Arial,Bold", true, true, false, false, 1);
    {
        const auto setUpText = setUp(&right, 1.0, 1.0, 0, gdi::R2_COPYPEN, gdi::PS_SOLID, boldArial);
        EXPECT_STREQ(context.getCurrentFont().lfFaceName, "Arial");
        EXPECT_EQ(context.getCurrentFont().lfHeight, setUpText->getSelectedFont().lfHeight);
        EXPECT_LT(context.getCurrentFont().lfHeight, 0);
        EXPECT_EQ(setUpText->getDeviceFont().lfWeight, 700);
        EXPECT_EQ(setUpText->getDeviceFont().lfItalic, 1);
    }
    EXPECT_STREQ(context.getCurrentFont().lfFaceName, "");
}

TEST_F(TextSetupTest, WithoutADirectionNoFontIsSelectedAndTheAlignmentStays)
{
    useDevice();
    {
        const auto setUpText = setUp(nullptr, 1.0);
        EXPECT_EQ(device.getTextAlign(), gdi::TA_NOUPDATECP);
        EXPECT_EQ(setUpText->getDeviceFont().lfHeight, 0);
        EXPECT_EQ(RGBColor(device.getTextColor()), RGBColor(10, 20, 30));
    }
    for (const std::string& call : context.calls)
        EXPECT_EQ(call.find("setCurrentFont"), std::string::npos) << call;

    {
        const auto withDirection = setUp(&right, 1.0);
        EXPECT_EQ(device.getTextAlign(), gdi::TA_UPDATECP);
    }
    EXPECT_EQ(device.getTextAlign(), gdi::TA_NOUPDATECP);
}

TEST_F(TextSetupTest, NestedSetUpsRestoreTheActiveOneInTurn)
{
    {
        const auto outer = setUp(&right, 1.0);
        EXPECT_EQ(context.getCurrentFontClass(), outer.get());
        {
            const auto inner = setUp(&up, 2.0);
            EXPECT_EQ(context.getCurrentFontClass(), inner.get());
        }
        EXPECT_EQ(context.getCurrentFontClass(), outer.get());
    }
    EXPECT_EQ(context.getCurrentFontClass(), nullptr);
}

TEST_F(TextSetupTest, ANestedSetUpNeverStoresACacheEntry)
{
    const double uniqueSize = 4.321;
    {
        const auto outer = setUp(&up, 1.75);
        EXPECT_TRUE(outer->isCacheUsed()); // the only live set-up stores its entry
        {
            const auto first = setUp(&right, uniqueSize);
            EXPECT_FALSE(first->isCacheUsed());
        }
        const auto second = setUp(&right, uniqueSize);
        EXPECT_FALSE(second->isCacheUsed()); // the first stored nothing
    }

    LOGFONTA stored;
    {
        const auto alone = setUp(&right, uniqueSize);
        EXPECT_TRUE(alone->isCacheUsed());
        stored = alone->getSelectedFont();
    }
    const auto outer = setUp(&up, 1.75);
    const auto fromCache = setUp(&right, uniqueSize);
    EXPECT_TRUE(fromCache->isCacheUsed());
    EXPECT_EQ(fromCache->getSelectedFont().lfHeight, stored.lfHeight);
}

TEST_F(TextSetupTest, CacheKeepsFreeAndUprightDirectionsApart)
{
    const auto free = setUp(&left, 2.5, 1.0, fontclass::freeDirection);
    EXPECT_EQ(free->getDeviceFont().lfEscapement, 1800);
    const auto upright = setUp(&left, 2.5);
    EXPECT_EQ(upright->getDeviceFont().lfEscapement, 0);
}

TEST_F(TextSetupTest, MetafileRecordingSavesTheDeviceStateAndAlwaysMakesAPen)
{
    useDevice();
    context.setROP2C(gdi::R2_NOTXORPEN);
    const HGDIOBJ before = currentPen();
    {
        const MetaFileRecording recording;
        {
            const auto setUpText = setUp(&right, 1.0);
            EXPECT_NE(currentPen(), before);
            EXPECT_EQ(context.getROP2C(), gdi::R2_NOTXORPEN);
            EXPECT_EQ(device.saveDC(), 2); // the set-up saved one state
            device.restoreDC(-1);
        }
        EXPECT_EQ(currentPen(), before);
        EXPECT_EQ(device.saveDC(), 1); // and restored it
    }
}

TEST_F(TextSetupTest, PrintedFonts)
{
    useDevice();
    LOGFONTA watermark;
    fontclass::watermarkPrintedFont(context, watermark);
    EXPECT_EQ(watermark.lfHeight, -27); // 20 points at 96 pixels per inch
    EXPECT_EQ(watermark.lfEscapement, 450);
    EXPECT_EQ(watermark.lfOrientation, 0);
    EXPECT_EQ(watermark.lfWeight, 700);
    EXPECT_STREQ(watermark.lfFaceName, "Arial");

    LOGFONTA text;
    fontclass::defaultPrintedFont(context, text);
    EXPECT_EQ(text.lfHeight, -16);
    EXPECT_EQ(text.lfEscapement, 0);
    EXPECT_EQ(text.lfWeight, 700);
    EXPECT_STREQ(text.lfFaceName, "Arial");
}

} // namespace drawing_context_test
