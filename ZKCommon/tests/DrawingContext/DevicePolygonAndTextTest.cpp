// Polygons and text measuring on device contexts: drawn for real into memory bitmaps and wxWidgets bitmaps,
// checked pixel by pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/DrawingContext/WxDeviceContext.h"
#include "tests/support/WxTestApp.h"

namespace device_polygon_test {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;

// The colour of a bitmap pixel packed like a pen's colour.
std::uint32_t packedAt(const DeviceBitmap& bitmap, int x, int y)
{
    const std::uint8_t* pixel = bitmap.pixel(x, y);
    return pixel[2] | (pixel[1] << 8) | (pixel[0] << 16);
}

// A white 24 x 24 bitmap on a memory device, with a red brush and a blue pen of the given style and width.
struct MemoryTarget
{
    explicit MemoryTarget(std::uint32_t penStyle = gdi::PS_SOLID, std::int32_t penWidth = 0)
        : bitmap(DeviceBitmap::create(24, -24, 32)), device(nullptr), brush(gdi::createSolidBrush(kRed)),
          pen(gdi::createPen(penStyle, penWidth, kBlue))
    {
        device.selectBitmap(bitmap);
        const gdi::OwnedObject<gdi::Brush> white(gdi::createSolidBrush(kWhite));
        device.fillRect(RECT{0, 0, 24, 24}, white.get());
        device.selectObject(brush.get());
        device.selectObject(pen.get());
    }
    ~MemoryTarget()
    {
        device.selectObject(gdi::getStockObject(gdi::WHITE_BRUSH));
        device.selectObject(gdi::getStockObject(gdi::BLACK_PEN));
    }

    std::uint32_t at(int x, int y) const { return packedAt(*bitmap, x, y); }

    DeviceBitmapPtr bitmap;
    MemoryDeviceContext device;
    gdi::OwnedObject<gdi::Brush> brush;
    gdi::OwnedObject<gdi::Pen> pen;
};

struct PixelCase
{
    int x, y;
    std::uint32_t colour;
};

void expectPixels(const MemoryTarget& target, const std::vector<PixelCase>& cases)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(target.at(c.x, c.y), c.colour) << "pixel " << c.x << "," << c.y;
}

TEST(DevicePolygonTest, ARectangleIsFilledWithTheBrushAndOutlinedWithThePen)
{
    MemoryTarget target;
    const POINT corners[] = {{2, 2}, {12, 2}, {12, 10}, {2, 10}};
    ASSERT_TRUE(target.device.polygon(corners, 4));
    expectPixels(target, {{7, 6, kRed},   {3, 3, kRed},    {11, 9, kRed},    {2, 5, kBlue},  {12, 5, kBlue},
                          {7, 2, kBlue},  {7, 10, kBlue},  {2, 2, kBlue},    {12, 10, kBlue}, {1, 5, kWhite},
                          {13, 5, kWhite}, {7, 1, kWhite}, {7, 11, kWhite},  {20, 20, kWhite}});
}

TEST(DevicePolygonTest, WithANullPenOnlyTheInsideIsFilled)
{
    MemoryTarget target(gdi::PS_NULL);
    const POINT corners[] = {{2, 2}, {12, 2}, {12, 10}, {2, 10}};
    ASSERT_TRUE(target.device.polygon(corners, 4));
    // Pixel centres from the left and top edges up to (not including) the right and bottom edges.
    expectPixels(target, {{2, 2, kRed}, {11, 9, kRed}, {12, 5, kWhite}, {7, 10, kWhite}, {1, 5, kWhite}});
}

TEST(DevicePolygonTest, ConcaveAndCrossingOutlinesFollowTheAlternateRule)
{
    MemoryTarget concave(gdi::PS_NULL);
    // A U: the notch between the arms stays empty.
    const POINT u[] = {{2, 2}, {6, 2}, {6, 14}, {14, 14}, {14, 2}, {18, 2}, {18, 20}, {2, 20}};
    ASSERT_TRUE(concave.device.polygon(u, 8));
    expectPixels(concave, {{4, 5, kRed}, {16, 5, kRed}, {10, 5, kWhite}, {10, 17, kRed}, {10, 21, kWhite}});

    MemoryTarget crossed(gdi::PS_NULL);
    // Two overlapping squares traced as one outline: the overlap is crossed twice and stays empty.
    const POINT twice[] = {{2, 2}, {14, 2}, {14, 14}, {8, 14}, {8, 8}, {20, 8}, {20, 20}, {2, 20}};
    ASSERT_TRUE(crossed.device.polygon(twice, 8));
    expectPixels(crossed, {{4, 4, kRed}, {11, 11, kWhite}, {17, 17, kRed}, {4, 17, kRed}});
}

TEST(DevicePolygonTest, WidePensDrawWideOutlines)
{
    MemoryTarget target(gdi::PS_SOLID, 3);
    const POINT corners[] = {{4, 4}, {16, 4}, {16, 16}, {4, 16}};
    ASSERT_TRUE(target.device.polygon(corners, 4));
    expectPixels(target, {{10, 3, kBlue}, {10, 4, kBlue}, {10, 5, kBlue}, {10, 6, kRed}, {10, 2, kWhite}});
}

TEST(DevicePolygonTest, TooFewPointsOrNoneDrawNothing)
{
    MemoryTarget target;
    const POINT one[] = {{5, 5}};
    EXPECT_FALSE(target.device.polygon(nullptr, 4));
    EXPECT_FALSE(target.device.polygon(one, 1));
    EXPECT_EQ(target.at(5, 5), kWhite);
}

TEST(DevicePolygonTest, LogicalPointsAreMappedToTheDevice)
{
    drawing_context_test::RecordingDevice device;
    device.offset = POINT{3, 4};
    // The recording device keeps no pixels: the mapping is seen through a device that records polygons.
    struct PolygonDevice : drawing_context_test::RecordingDevice
    {
        std::vector<POINT> drawn;
        void drawDevicePolygon(const std::vector<POINT>& points) override { drawn = points; }
    } polygons;
    polygons.offset = POINT{3, 4};
    const POINT corners[] = {{0, 0}, {10, 0}, {10, 5}};
    ASSERT_TRUE(polygons.polygon(corners, 3));
    ASSERT_EQ(polygons.drawn.size(), 3u);
    EXPECT_EQ(polygons.drawn[2].x, 13);
    EXPECT_EQ(polygons.drawn[2].y, 9);
}

TEST(DeviceTextExtentTest, DevicesThatCannotMeasureAnswerFalse)
{
    drawing_context_test::RecordingDevice device;
    SIZE size{7, 7};
    EXPECT_FALSE(device.getTextExtentPoint32("12'-6\"", 6, &size));
    EXPECT_EQ(size.cx, 7);
}

TEST(DeviceTextExtentTest, MemoryDevicesMeasureInTheSelectedFont)
{
    SKIP_WITHOUT_DISPLAY();
    MemoryDeviceContext device(nullptr);
    LOGFONTA small;
    small.lfHeight = -12;
    std::strcpy(small.lfFaceName, "DejaVu Sans");
    LOGFONTA large = small;
    large.lfHeight = -36;
    const gdi::OwnedObject<gdi::Font> smallFont(gdi::createFontIndirect(small));
    const gdi::OwnedObject<gdi::Font> largeFont(gdi::createFontIndirect(large));

    device.selectObject(smallFont.get());
    SIZE one, four, bad{1, 1};
    ASSERT_TRUE(device.getTextExtentPoint32("8888", 1, &one));
    ASSERT_TRUE(device.getTextExtentPoint32("8888", 4, &four));
    EXPECT_GT(one.cx, 0);
    EXPECT_GE(one.cy, 12);
    EXPECT_NEAR(four.cx, 4 * one.cx, 2);
    EXPECT_FALSE(device.getTextExtentPoint32(nullptr, 4, &bad));
    EXPECT_FALSE(device.getTextExtentPoint32("8888", -1, &bad));
    EXPECT_FALSE(device.getTextExtentPoint32("8888", 4, nullptr));

    device.selectObject(largeFont.get());
    SIZE larger;
    ASSERT_TRUE(device.getTextExtentPoint32("8888", 4, &larger));
    EXPECT_GT(larger.cx, 2 * four.cx);
    EXPECT_GT(larger.cy, 2 * one.cy);
    device.selectObject(gdi::getStockObject(gdi::SYSTEM_FONT));
}

TEST(WxDevicePolygonTest, PolygonsAndTextGoThroughTheWxDC)
{
    SKIP_WITHOUT_DISPLAY();
    wxBitmap bitmap(24, 24, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        WxDeviceContext device(dc);
        const gdi::OwnedObject<gdi::Brush> brush(gdi::createSolidBrush(kRed));
        const gdi::OwnedObject<gdi::Pen> pen(gdi::createPen(gdi::PS_NULL, 0, kBlue));
        device.selectObject(brush.get());
        device.selectObject(pen.get());
        const POINT corners[] = {{2, 2}, {12, 2}, {12, 10}, {2, 10}};
        EXPECT_TRUE(device.polygon(corners, 4));
        SIZE extent;
        EXPECT_TRUE(device.getTextExtentPoint32("88", 2, &extent));
        EXPECT_GT(extent.cx, 0);
        EXPECT_GT(extent.cy, 0);
        device.selectObject(gdi::getStockObject(gdi::WHITE_BRUSH));
        device.selectObject(gdi::getStockObject(gdi::BLACK_PEN));
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(7, 6), 255);
    EXPECT_EQ(image.GetGreen(7, 6), 0);
    EXPECT_EQ(image.GetGreen(18, 18), 255);
}

} // namespace device_polygon_test
