#include <gtest/gtest.h>

#include <memory>

#include <wx/image.h>

#include "ZKModel/DrawingContext/MemoryContext.h"
#include "ZKModel/tests/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace memory_context_test {

namespace support = wind_context_test_support;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

class MemoryContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences();
        surface = std::make_unique<support::WhiteBitmap>(64, 64);
        target = std::make_unique<windContext>(view, surface->dc);
    }

    void setDoubleBuffer(bool on)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefDoubleBuffer2D, "Double Buffer 2D", std::any(on)));
    }

    static void drawRedLine(windContext& dc)
    {
        dc.stackPen(0, RGBColor(255, 0, 0), 1, false);
        dc.drawLine(location(20, 30), location(40, 30));
        dc.unstackPen();
    }

    std::uint32_t onTarget(int x, int y) const { return support::pixelAt(target->getLegacyDC(), x, y); }

    static std::uint32_t pixelOf(const wxBitmap& bitmap, int x, int y)
    {
        const wxImage image = bitmap.ConvertToImage();
        return image.GetRed(x, y) | (image.GetGreen(x, y) << 8) | (static_cast<std::uint32_t>(image.GetBlue(x, y)) << 16);
    }

    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
    std::unique_ptr<windContext> target;
};

TEST_F(MemoryContextTest, WithDoubleBufferingOffTheDrawingGoesStraightToTheWindow)
{
    setDoubleBuffer(false);
    doubleBufferContext buffer(*target, tRect<long>{10, 10, 50, 50}, static_cast<long>(prefDoubleBuffer2D), false);
    EXPECT_FALSE(buffer.isOffscreen());
    drawRedLine(buffer);
    EXPECT_EQ(onTarget(25, 30), kRed);
}

TEST_F(MemoryContextTest, ABufferedPictureReachesTheWindowWhenTheBufferEnds)
{
    setDoubleBuffer(true);
    {
        doubleBufferContext buffer(*target, tRect<long>{10, 10, 50, 50}, static_cast<long>(prefDoubleBuffer2D), false);
        ASSERT_TRUE(buffer.isOffscreen());
        drawRedLine(buffer);
        EXPECT_EQ(onTarget(25, 30), kWhite);
        EXPECT_EQ(pixelOf(buffer.takeBitmap(), 15, 20), kRed); // the target's (25, 30)
    }
    EXPECT_EQ(onTarget(25, 30), kRed);
    EXPECT_EQ(onTarget(39, 30), kRed);
    EXPECT_EQ(onTarget(45, 30), kWhite);
}

TEST_F(MemoryContextTest, ABitmapStartsFromTheTargetOnlyWhenAsked)
{
    drawRedLine(*target);
    for (const bool copy : {true, false}) {
        MemoryContext memory(*target, tRect<long>{20, 20, 40, 40}, true, copy);
        EXPECT_EQ(pixelOf(memory.takeBitmap(), 5, 10), copy ? kRed : kWhite);
    }
}

TEST_F(MemoryContextTest, ATakenBitmapOutlivesItsContext)
{
    wxBitmap taken;
    {
        MemoryContext memory(*target, tRect<long>{0, 0, 64, 64}, true, false);
        memory.clearToBlack();
        drawRedLine(memory);
        memory.getWXBitmap(taken);
    }
    ASSERT_TRUE(taken.IsOk());
    EXPECT_EQ(pixelOf(taken, 25, 30), kRed);
    EXPECT_EQ(pixelOf(taken, 5, 5), 0u);
    EXPECT_EQ(onTarget(25, 30), kWhite);
}

} // namespace memory_context_test
