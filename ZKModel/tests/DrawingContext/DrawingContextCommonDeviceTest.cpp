#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>
#include <memory>

#include <wx/gdicmn.h>

#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/DrawingContext/SystemColors.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/DrawingContext/DrawingContextCommon.h"
#include "ZKModel/tests/support/DrawingContextCommonTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace dc_common_device_test {

using Rgb = std::array<int, 3>;

// A context drawing on a 32-bit memory bitmap of 8 x 6 pixels, first filled with black.
class MemoryContext : public dc_common_test_support::QuietContext
{
public:
    explicit MemoryContext(bool withDevice = true)
    {
        if (!withDevice)
            return;
        device = std::make_unique<MemoryDeviceContext>(nullptr);
        bitmap = DeviceBitmap::create(8, -6, 32);
        device->selectBitmap(bitmap);
    }

    Rgb rgbAt(int x, int y) const
    {
        const std::uint8_t* pixel = bitmap->pixel(x, y);
        return {pixel[2], pixel[1], pixel[0]};
    }

    std::unique_ptr<MemoryDeviceContext> device;
    DeviceBitmapPtr bitmap;

    void drawLine(const location&, const location&) override {}
    bool hasDevice() override { return device != nullptr; }
    HDC getLegacyDC() const override { return device.get(); }
    int setROP2C(int rop2) override { return device ? device->setROP2(rop2) : 0; }
    int getROP2C() override { return device ? device->getROP2() : 0; }
};

Rgb rgbOf(std::uint32_t colorRef)
{
    return {int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF)};
}

// Which pixels of the 8 x 6 bitmap have the colour.
std::vector<std::string> rowsOf(const MemoryContext& dc, const Rgb& colour)
{
    std::vector<std::string> rows;
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x)
            row += dc.rgbAt(x, y) == colour ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(DrawingContextCommonDeviceTest, BackgroundFillsTheRoundedAreaAndSetsTheBackgroundColour)
{
    MemoryContext dc;
    const RGBColor colour(10, 200, 30);
    // Rounded to (1, 2) - (4, 4); right and bottom edges excluded.
    dc.initBackground(tRect<double>{1.4, 1.6, 3.5, 4.4}, colour);

    EXPECT_EQ(dc.device->getBkColor(), colour.getColorRef());
    EXPECT_EQ(rowsOf(dc, Rgb{10, 200, 30}),
              (std::vector<std::string>{"........", "........", ".###....", ".###....", "........", "........"}));
}

TEST(DrawingContextCommonDeviceTest, SystemBackgroundUsesTheSystemColourAndTheContextsBackground)
{
    SKIP_WITHOUT_DISPLAY();
    testsupport::ensureWxApp();
    drawing_context_test::registerDrawingPreferences();
    MemoryContext dc;
    dc.setBackgroundColor(RGBColor(1, 2, 3));
    constexpr int kWindowColour = 5;

    dc.initBackgroundSystem(tRect<double>{0.0, 0.0, 2.0, 1.0}, kWindowColour);

    EXPECT_EQ(dc.device->getBkColor(), dc.getBackgroundColor().getColorRef());
    EXPECT_EQ(dc.rgbAt(0, 0), rgbOf(gdi::getSysColor(kWindowColour)));
    EXPECT_EQ(dc.rgbAt(1, 0), rgbOf(gdi::getSysColor(kWindowColour)));
    EXPECT_EQ(dc.rgbAt(2, 0), (Rgb{0, 0, 0}));
}

TEST(DrawingContextCommonDeviceTest, SetPixelSetsTheRoundedDevicePoint)
{
    MemoryContext dc;
    const location at(2.6, 3.4);
    const location onDevice = dc.toDevice(at);
    const int x = static_cast<int>(std::lround(onDevice.pGetx()));
    const int y = static_cast<int>(std::lround(onDevice.pGety()));
    ASSERT_TRUE(x >= 0 && x < 8 && y >= 0 && y < 6) << x << ',' << y;

    dc.setPixel(at, RGBColor(250, 5, 6));

    const std::vector<std::string> rows = rowsOf(dc, Rgb{250, 5, 6});
    int set = 0;
    for (const std::string& row : rows)
        set += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    EXPECT_EQ(set, 1);
    EXPECT_EQ(dc.rgbAt(x, y), (Rgb{250, 5, 6}));
}

TEST(DrawingContextCommonDeviceTest, GetImageCopiesTheDeviceRectangle)
{
    MemoryContext dc;
    dc.initBackground(tRect<double>{0.0, 0.0, 8.0, 6.0}, RGBColor(0, 0, 255));
    dc.initBackground(tRect<double>{3.0, 2.0, 4.0, 3.0}, RGBColor(255, 0, 0));

    const std::unique_ptr<imageObj> image(dc.getImage(wxRect(2, 1, 3, 2)));

    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), 3);
    ASSERT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->GetRed(1, 1), 255);
    EXPECT_EQ(image->GetBlue(1, 1), 0);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
        EXPECT_EQ(image->GetRed(x, y), 0) << x << ',' << y;
        EXPECT_EQ(image->GetBlue(x, y), 255) << x << ',' << y;
    }
}

TEST(DrawingContextCommonDeviceTest, WithoutADeviceNothingIsDrawnOrCopied)
{
    MemoryContext dc(false);
    dc.initBackground(tRect<double>{0.0, 0.0, 2.0, 2.0}, RGBColor(1, 1, 1));
    dc.setPixel(location(0.0, 0.0), RGBColor(1, 1, 1));
    EXPECT_EQ(dc.getImage(wxRect(0, 0, 2, 2)), nullptr);

    MemoryContext withDevice;
    EXPECT_EQ(withDevice.getImage(wxRect(0, 0, 0, 2)), nullptr);
}

} // namespace dc_common_device_test
