#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include <wx/image.h>

#include "ZKModel/DrawingContext/MemoryContext.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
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

// Reads the blue, green, red and alpha of a pixel of raw data (bottom row first) of a picture of the width
// and height.
struct RawPixel
{
    int blue, green, red, alpha;
};

RawPixel rawPixel(const std::vector<unsigned char>& pixels, int width, int height, int x, int y)
{
    const std::size_t offset = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

TEST_F(MemoryContextTest, RawDataIsFourBytesAPixelBottomRowFirst)
{
    MemoryContext memory(*target, tRect<long>{10, 20, 50, 40}, true, false);
    drawRedLine(memory); // the target's row 30: row 10 of the picture
    std::vector<unsigned char> pixels;
    memory.getRawData(pixels);
    ASSERT_EQ(pixels.size(), 40u * 20u * 4u);
    const RawPixel red = rawPixel(pixels, 40, 20, 15, 10);
    EXPECT_EQ(red.blue, 0);
    EXPECT_EQ(red.green, 0);
    EXPECT_EQ(red.red, 255);
    // The first bytes are the bottom row's first pixel.
    EXPECT_EQ(pixels[0], 255);
}

TEST_F(MemoryContextTest, WithoutABitmapNothingIsMadeTransparentOrRead)
{
    MemoryContext memory(*target, tRect<long>{0, 0, 64, 64}, false, false);
    EXPECT_FALSE(memory.makeTransparent(RGBColor(255, 255, 255)));
    EXPECT_FALSE(memory.makeTransparent(RGBColor(255, 255, 255), RGBColor(0, 0, 0), 128));
    std::vector<unsigned char> pixels{1, 2, 3};
    memory.getRawData(pixels);
    EXPECT_EQ(pixels, (std::vector<unsigned char>{1, 2, 3}));
}

TEST_F(MemoryContextTest, TheKeyColourBecomesTransparentAndEverythingElseOpaque)
{
    MemoryContext memory(*target, tRect<long>{0, 0, 64, 64}, true, false);
    drawRedLine(memory);
    ASSERT_TRUE(memory.makeTransparent(RGBColor(255, 255, 255)));
    std::vector<unsigned char> pixels;
    memory.getRawData(pixels);
    ASSERT_EQ(pixels.size(), 64u * 64u * 4u);
    for (std::size_t offset = 3; offset < pixels.size(); offset += 4)
        ASSERT_TRUE(pixels[offset] == 0 || pixels[offset] == 255) << "alpha " << int(pixels[offset]);
    const RawPixel white = rawPixel(pixels, 64, 64, 5, 5);
    EXPECT_EQ(white.blue + white.green + white.red + white.alpha, 0);
    const RawPixel red = rawPixel(pixels, 64, 64, 25, 30);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.alpha, 255);
}

TEST_F(MemoryContextTest, DrawingGoesOnInTheTargetsCoordinatesAfterTheBitmapIsMadeTransparent)
{
    MemoryContext memory(*target, tRect<long>{10, 10, 50, 50}, true, false);
    ASSERT_TRUE(memory.makeTransparent(RGBColor(255, 255, 255)));
    drawRedLine(memory);
    std::vector<unsigned char> pixels;
    memory.getRawData(pixels);
    const RawPixel red = rawPixel(pixels, 40, 40, 15, 20);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.alpha, 255);
    EXPECT_EQ(rawPixel(pixels, 40, 40, 5, 5).alpha, 0);
}

struct TwoColourCase
{
    const char* what;
    RGBColor key;
    RGBColor keep;
    RGBColor drawn; // the colour of the line, on white
    RawPixel expectedOnLine;
    RawPixel expectedOnWhite;
};

TEST_F(MemoryContextTest, TwoColourTransparencyKeepsOneColourAndBlendsTheRest)
{
    const TwoColourCase cases[] = {
        {"key white, keep red", RGBColor(255, 255, 255), RGBColor(255, 0, 0), RGBColor(255, 0, 0), {0, 0, 255, 255},
         {0, 0, 0, 0}},
        {"other colours premultiplied", RGBColor(255, 255, 255), RGBColor(255, 0, 0), RGBColor(0, 0, 255),
         {127, 0, 0, 128}, {0, 0, 0, 0}},
        {"key black blends white", RGBColor(0, 0, 0), RGBColor(255, 0, 0), RGBColor(255, 0, 0), {0, 0, 255, 255},
         {127, 127, 127, 128}},
        {"key and keep the same colour", RGBColor(255, 255, 255), RGBColor(255, 255, 255), RGBColor(255, 0, 0),
         {0, 0, 127, 128}, {0, 0, 0, 0}},
    };
    // Premultiplied colours go through the toolkit's own premultiplied store: allow its rounding.
    constexpr int kRounding = 2;
    for (const TwoColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryContext memory(*target, tRect<long>{0, 0, 64, 64}, true, false);
        memory.stackPen(0, c.drawn, 1, false);
        memory.drawLine(location(20, 30), location(40, 30));
        memory.unstackPen();
        ASSERT_TRUE(memory.makeTransparent(c.key, c.keep, 128));
        std::vector<unsigned char> pixels;
        memory.getRawData(pixels);
        for (const auto& [x, y, expected] : {std::tuple{25, 30, c.expectedOnLine}, std::tuple{5, 5, c.expectedOnWhite}}) {
            const RawPixel got = rawPixel(pixels, 64, 64, x, y);
            EXPECT_NEAR(got.blue, expected.blue, kRounding) << x << "," << y;
            EXPECT_NEAR(got.green, expected.green, kRounding) << x << "," << y;
            EXPECT_NEAR(got.red, expected.red, kRounding) << x << "," << y;
            EXPECT_EQ(got.alpha, expected.alpha) << x << "," << y;
        }
    }
}

} // namespace memory_context_test
