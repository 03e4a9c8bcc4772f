#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "ZKCommon/DrawingContext/DeviceBitmap.h"
#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/DrawingContext/PixelTransfer.h"
#include "ZKCommon/DrawingContext/WxDeviceContext.h"
#include "tests/support/WxTestApp.h"

namespace pixel_transfer_test {

using Bgra = std::array<int, 4>;

Bgra bgraAt(const DeviceBitmap& bitmap, int x, int y)
{
    const std::uint8_t* pixel = bitmap.pixel(x, y);
    return {pixel[0], pixel[1], pixel[2], bitmap.bitsPerPixel() == 32 ? pixel[3] : 255};
}

void setBgra(DeviceBitmap& bitmap, int x, int y, Bgra value)
{
    for (int channel = 0; channel < bitmap.bitsPerPixel() / 8; ++channel)
        bitmap.pixel(x, y)[channel] = static_cast<std::uint8_t>(value[static_cast<std::size_t>(channel)]);
}

void fillWith(MemoryDeviceContext& dc, const RECT& area, std::uint32_t colour)
{
    const gdi::OwnedObject<gdi::Brush> brush(gdi::createSolidBrush(colour));
    ASSERT_TRUE(dc.fillRect(area, brush.get()));
}

// A memory device context with a bitmap of its own.
struct MemorySurface
{
    MemorySurface(int width, int height, int bitsPerPixel)
        : bitmap(DeviceBitmap::create(width, height, bitsPerPixel)), dc(nullptr)
    {
        dc.selectBitmap(bitmap);
    }
    DeviceBitmapPtr bitmap;
    MemoryDeviceContext dc;
};

TEST(DeviceBitmapTest, RowsArePaddedAndOrderedAsAsked)
{
    // 3 pixels of 3 bytes = 9, padded to 12; top-down rows start at the top.
    const DeviceBitmapPtr topDown = DeviceBitmap::create(3, -2, 24);
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->stride(), 12u);
    EXPECT_EQ(topDown->byteCount(), 24u);
    EXPECT_EQ(topDown->pixel(1, 1) - topDown->bits(), 12 + 3);

    // Bottom-up: the top row is the last one in memory.
    const DeviceBitmapPtr bottomUp = DeviceBitmap::create(2, 3, 32);
    ASSERT_TRUE(bottomUp);
    EXPECT_EQ(bottomUp->stride(), 8u);
    EXPECT_EQ(bottomUp->pixel(1, 0) - bottomUp->bits(), 2 * 8 + 4);
    EXPECT_EQ(bottomUp->pixel(0, 2) - bottomUp->bits(), 0);
}

TEST(DeviceBitmapTest, ImpossibleBitmapsAreNotMade)
{
    struct Case
    {
        int width, height, bits;
    };
    for (const Case c : {Case{0, 5, 24}, Case{-3, 5, 24}, Case{5, 0, 32}, Case{5, 5, 16}, Case{1 << 20, 1 << 20, 32}})
        EXPECT_FALSE(DeviceBitmap::create(c.width, c.height, c.bits)) << c.width << 'x' << c.height << 'x' << c.bits;
}

TEST(PixelTransferTest, StretchModeChoosesNearestOrAveragedPixels)
{
    MemorySurface source(2, -1, 24);
    setBgra(*source.bitmap, 0, 0, {0, 0, 200, 255});
    setBgra(*source.bitmap, 1, 0, {100, 0, 0, 255});

    MemorySurface wide(4, -1, 24);
    wide.dc.setStretchBltMode(gdi::COLORONCOLOR);
    ASSERT_TRUE(gdi::stretchBlt(&wide.dc, 0, 0, 4, 1, &source.dc, 0, 0, 2, 1));
    const std::vector<Bgra> expectedWide = {{0, 0, 200, 255}, {0, 0, 200, 255}, {100, 0, 0, 255}, {100, 0, 0, 255}};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(bgraAt(*wide.bitmap, x, 0), expectedWide[static_cast<std::size_t>(x)]) << x;

    MemorySurface narrow(1, -1, 24);
    narrow.dc.setStretchBltMode(gdi::HALFTONE);
    ASSERT_TRUE(gdi::stretchBlt(&narrow.dc, 0, 0, 1, 1, &source.dc, 0, 0, 2, 1));
    EXPECT_EQ(bgraAt(*narrow.bitmap, 0, 0), (Bgra{50, 0, 100, 255}));

    narrow.dc.setStretchBltMode(gdi::COLORONCOLOR);
    ASSERT_TRUE(gdi::stretchBlt(&narrow.dc, 0, 0, 1, 1, &source.dc, 0, 0, 2, 1));
    EXPECT_EQ(bgraAt(*narrow.bitmap, 0, 0), (Bgra{100, 0, 0, 255}));
}

TEST(PixelTransferTest, AlphaBlendLaysPremultipliedPixelsOver)
{
    MemorySurface source(2, 1, 32);
    setBgra(*source.bitmap, 0, 0, {0, 0, 128, 128}); // half-transparent red, premultiplied
    setBgra(*source.bitmap, 1, 0, {0, 0, 0, 0});     // transparent
    MemorySurface target(2, -1, 24);
    fillWith(target.dc, RECT{0, 0, 2, 1}, 0xFFFFFF);

    gdi::BLENDFUNCTION blend;
    blend.AlphaFormat = gdi::AC_SRC_ALPHA;
    ASSERT_TRUE(gdi::alphaBlend(&target.dc, 0, 0, 2, 1, &source.dc, 0, 0, 2, 1, blend));
    EXPECT_EQ(bgraAt(*target.bitmap, 0, 0), (Bgra{127, 127, 255, 255}));
    EXPECT_EQ(bgraAt(*target.bitmap, 1, 0), (Bgra{255, 255, 255, 255}));

    // Without per-pixel alpha the source counts as opaque.
    blend.AlphaFormat = 0;
    ASSERT_TRUE(gdi::alphaBlend(&target.dc, 0, 0, 2, 1, &source.dc, 0, 0, 2, 1, blend));
    EXPECT_EQ(bgraAt(*target.bitmap, 1, 0), (Bgra{0, 0, 0, 255}));
}

TEST(PixelTransferTest, NothingIsDrawnWithoutAreaOrSource)
{
    MemorySurface source(1, 1, 32);
    MemorySurface target(1, 1, 32);
    MemoryDeviceContext withoutBitmap(nullptr);
    EXPECT_FALSE(gdi::stretchBlt(&target.dc, 0, 0, 0, 1, &source.dc, 0, 0, 1, 1));
    EXPECT_FALSE(gdi::stretchBlt(&target.dc, 0, 0, 1, 1, &source.dc, 0, 0, 1, -1));
    EXPECT_FALSE(gdi::stretchBlt(&target.dc, 0, 0, 1, 1, &withoutBitmap, 0, 0, 1, 1));
    EXPECT_FALSE(gdi::bitBlt(nullptr, 0, 0, 1, 1, &source.dc, 0, 0));
}

TEST(PixelTransferTest, BlitsBeyondTheBitmapAreCutNotOverrun)
{
    MemorySurface source(2, -2, 24);
    fillWith(source.dc, RECT{0, 0, 2, 2}, 0x0000FF);
    MemorySurface target(3, -3, 24);
    ASSERT_TRUE(gdi::bitBlt(&target.dc, 2, 2, 2, 2, &source.dc, 0, 0));
    EXPECT_EQ(bgraAt(*target.bitmap, 2, 2), (Bgra{0, 0, 255, 255}));
    EXPECT_EQ(bgraAt(*target.bitmap, 1, 1), (Bgra{0, 0, 0, 255}));
}

TEST(MemoryDeviceContextTest, PixelsBackgroundAndCapabilities)
{
    MemorySurface surface(3, -3, 24);
    EXPECT_EQ(surface.dc.setPixel(1, 2, 0x00FF8000), 0x00FF8000u);
    EXPECT_EQ(bgraAt(*surface.bitmap, 1, 2), (Bgra{255, 128, 0, 255}));

    EXPECT_EQ(surface.dc.getBkColor(), 0xFFFFFFu);
    EXPECT_EQ(surface.dc.setBkColor(0x123456), 0xFFFFFFu);
    EXPECT_EQ(surface.dc.getBkColor(), 0x123456u);

    EXPECT_EQ(surface.dc.getStretchBltMode(), gdi::BLACKONWHITE);
    EXPECT_EQ(surface.dc.setStretchBltMode(9), 0);
    EXPECT_EQ(surface.dc.setStretchBltMode(gdi::HALFTONE), gdi::BLACKONWHITE);

    EXPECT_EQ(surface.dc.getDeviceCaps(LegacyDeviceContext::SHADEBLENDCAPS), LegacyDeviceContext::SB_PIXEL_ALPHA);
    LegacyDeviceContext plain;
    EXPECT_EQ(plain.getDeviceCaps(LegacyDeviceContext::SHADEBLENDCAPS), LegacyDeviceContext::SB_NONE);
    EXPECT_FALSE(surface.dc.fillRect(RECT{0, 0, 1, 1}, nullptr));
}

TEST(WxDeviceContextPixelsTest, BlitsAndBlendsOntoABitmap)
{
    SKIP_WITHOUT_DISPLAY();
    wxBitmap canvas(4, 4, 24);
    wxMemoryDC memory(canvas);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    {
        WxDeviceContext device(memory);
        MemorySurface source(2, 2, 32);
        setBgra(*source.bitmap, 0, 0, {0, 0, 255, 255});
        setBgra(*source.bitmap, 1, 0, {0, 0, 128, 128});
        gdi::BLENDFUNCTION blend;
        blend.AlphaFormat = gdi::AC_SRC_ALPHA;
        ASSERT_TRUE(gdi::alphaBlend(&device, 1, 1, 2, 2, &source.dc, 0, 0, 2, 2, blend));

        PixelBlock read;
        ASSERT_TRUE(device.readPixels(RECT{0, 0, 4, 4}, read));
        const auto bgra = [&](int x, int y) {
            const std::uint8_t* pixel = read.pixel(x, y);
            return Bgra{pixel[0], pixel[1], pixel[2], pixel[3]};
        };
        EXPECT_EQ(bgra(0, 0), (Bgra{255, 255, 255, 255}));
        EXPECT_EQ(bgra(1, 1), (Bgra{0, 0, 255, 255}));
        const Bgra half = bgra(2, 1);
        EXPECT_NEAR(half[0], 127, 2);
        EXPECT_EQ(half[2], 255);
        EXPECT_EQ(bgra(1, 2), (Bgra{255, 255, 255, 255})); // transparent source pixels leave the white
    }
}

} // namespace pixel_transfer_test
