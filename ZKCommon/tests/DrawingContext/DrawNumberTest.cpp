// Dimension numbers: where drawNum and drawNum2 put the text, and the background box under it, drawn for
// real into a memory bitmap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Text/fontclass.h"
#include "tests/support/WxTestApp.h"

namespace drawing_context_test {

// Records the texts drawn.
class TextContext : public TestContext
{
public:
    struct Text
    {
        location at;
        std::string text;
        double size;
    };
    std::vector<Text> texts;

    void drawText(const location& at, const std::string& text, double size, double, bool,
                  text::HorizontalAlignment, boost::optional<const textObj&>) override
    {
        texts.push_back({at, text, size});
    }
};

class DrawNumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
        angleX::setupAngleX();
        context.addLayer(0, RGBColor(), 1, 0);
        context.setROP2C(gdi::R2_COPYPEN);
    }

    // The text height and signed half width that a number of this size along the direction gets.
    struct Measures
    {
        double height, halfWidth;
    };
    Measures measures(const vector& direction, double size, const std::string& text)
    {
        const fontclass setUp(context, fontObj(), 0, RGBColor(), 1, gdi::R2_COPYPEN, &direction, size, 1.0, 0,
                              prefMinimumDisplaySizeForLabels);
        const double half = setUp.txtWidth(text.c_str()) / 2.0;
        return {dimension_number::kHeightFactor * setUp.getHalfHeight(), setUp.getFromEnd() == 1 ? -half : half};
    }

    TextContext context;
};

TEST_F(DrawNumberTest, TheNumberIsCentredAlongTheLineAndOffsetAcrossIt)
{
    struct Case
    {
        vector direction;
        double offset;
        // The distance along the right-hand normal in text heights h (negative for text read from its end)
        // and offsets: o = heights * h + offsets * offset.
        double heights, offsets;
    };
    const Case cases[] = {
        {vector(1.0, 0.0), 0.0, -1.0, 0.0},  // just left of the line
        {vector(1.0, 0.0), 5.0, 0.0, 1.0},   // same side as the height: as given
        {vector(1.0, 0.0), -5.0, -2.0, 1.0}, // opposite side: two heights further
        {vector(0.0, 1.0), 0.0, -1.0, 0.0},
        // Read from its end: the half width and the height turn over.
        {vector(-1.0, 0.0), 0.0, -1.0, 0.0},
        {vector(-1.0, 0.0), 3.0, -2.0, 1.0},
        {vector(-1.0, 0.0), -3.0, 0.0, 1.0},
    };
    const location start(100.0, 50.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction.vGetx()) + "," + std::to_string(c.direction.vGety()) + " offset " +
                     std::to_string(c.offset));
        const pvector line(start, c.direction * 40.0);
        context.texts.clear();
        drawNum(context, &line, 12.0, c.offset, "10'-6\"", 6.0, RGBColor(1, 2, 3), 0, prefMinimumDisplaySizeForLabels);
        ASSERT_EQ(context.texts.size(), 1u);
        const Measures m = measures(c.direction, 6.0, "10'-6\"");
        const double across = c.heights * m.height + c.offsets * c.offset;
        const vector right = c.direction.unitVectRight();
        const double along = 12.0 - m.halfWidth;
        EXPECT_NEAR(context.texts[0].at.pGetx(),
                    start.pGetx() + c.direction.vGetx() * along + right.vGetx() * across, 1e-9);
        EXPECT_NEAR(context.texts[0].at.pGety(),
                    start.pGety() + c.direction.vGety() * along + right.vGety() * across, 1e-9);
        EXPECT_EQ(context.texts[0].text, "10'-6\"");
        EXPECT_GT(context.texts[0].size, 0.0);
    }
    drawNum(context, nullptr, 0, 0, "1", 6.0, RGBColor(), 0, prefMinimumDisplaySizeForLabels);
    EXPECT_EQ(context.texts.size(), 1u);
}

TEST_F(DrawNumberTest, TheLevelNumberSitsCentredOneHeightAbove)
{
    const location at(30.0, -20.0);
    drawNum2(context, at, "42", 6.0, RGBColor(1, 2, 3));
    ASSERT_EQ(context.texts.size(), 1u);
    const Measures m = measures(vector(1.0, 0.0), 6.0, "42");
    EXPECT_NEAR(context.texts[0].at.pGetx(), 30.0 - m.halfWidth, 1e-9);
    EXPECT_NEAR(context.texts[0].at.pGety(), -20.0 + m.height, 1e-9);
    drawNum2(context, at, nullptr, 6.0, RGBColor());
    EXPECT_EQ(context.texts.size(), 1u);
}

TEST_F(DrawNumberTest, ADeviceThatCannotMeasureReportsAndDrawsNoBox)
{
    RecordingDevice device;
    context.device = &device;
    stream_test_support::ReportRecorder reports;
    const pvector line(location(0, 0), vector(1.0, 0.0) * 40.0);
    drawNum(context, &line, 20.0, 0.0, "7", 6.0, RGBColor(), dimension_number::kBackgroundBox,
            prefMinimumDisplaySizeForLabels);
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{"Assertion failed:  result"});
    EXPECT_EQ(context.texts.size(), 1u);
    EXPECT_EQ(context.getROP2C(), gdi::R2_COPYPEN);
}

// A memory bitmap in grey under the context, whose background colour is green; model y runs up.
class BackgroundBoxTest : public DrawNumberTest
{
protected:
    static constexpr std::uint32_t kGrey = 0x808080;

    void SetUp() override
    {
        DrawNumberTest::SetUp();
        device.selectBitmap(bitmap);
        const gdi::OwnedObject<gdi::Brush> grey(gdi::createSolidBrush(kGrey));
        device.fillRect(RECT{0, 0, 120, 80}, grey.get());
        context.device = &device;
        context.background = RGBColor(0, 200, 0);
    }

    bool greenAt(double x, double y) const
    {
        const std::uint8_t* pixel = bitmap->pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        return pixel[0] == 0 && pixel[1] == 200 && pixel[2] == 0;
    }
    int greenCount() const
    {
        int count = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                count += greenAt(x, y) ? 1 : 0;
        return count;
    }

    DeviceBitmapPtr bitmap = DeviceBitmap::create(120, -80, 32);
    MemoryDeviceContext device{nullptr};
};

TEST_F(BackgroundBoxTest, TheBoxCoversTheTextExtentFromItsPosition)
{
    SKIP_WITHOUT_DISPLAY();
    const pvector line(location(10.0, -50.0), vector(1.0, 0.0) * 80.0);
    drawNum(context, &line, 40.0, 0.0, "88", 12.0, RGBColor(), dimension_number::kBackgroundBox,
            prefMinimumDisplaySizeForLabels);
    ASSERT_EQ(context.texts.size(), 1u);
    const location corner = context.toDevice(context.texts[0].at);
    // A solid box from the text position across the text and down its height on the screen.
    int left = 120, top = 80, right = -1, bottom = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if (greenAt(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no box drawn";
    EXPECT_NEAR(left, corner.pGetx(), 1.0);
    EXPECT_NEAR(top, corner.pGety(), 1.0);
    EXPECT_GT(right - left, 8);
    EXPECT_GT(bottom - top, 6);
    EXPECT_EQ(greenCount(), (right - left + 1) * (bottom - top + 1));
    EXPECT_EQ(context.getROP2C(), gdi::R2_COPYPEN);
}

TEST_F(BackgroundBoxTest, NoBoxWithoutTheFlagOrWhileMoving)
{
    SKIP_WITHOUT_DISPLAY();
    const pvector line(location(10.0, -50.0), vector(1.0, 0.0) * 80.0);
    drawNum(context, &line, 40.0, 0.0, "88", 12.0, RGBColor(), 0, prefMinimumDisplaySizeForLabels);
    context.setMoving(true);
    drawNum(context, &line, 40.0, 0.0, "88", 12.0, RGBColor(), dimension_number::kBackgroundBox,
            prefMinimumDisplaySizeForLabels);
    EXPECT_EQ(context.texts.size(), 2u);
    EXPECT_EQ(greenCount(), 0);
}

} // namespace drawing_context_test
