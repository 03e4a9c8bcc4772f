// The device-context layer under the drawing contexts: drawing objects, selection, saved states, clip
// regions, raster operations, and the wxWidgets device behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/DrawingContext/ClipSelectors.h"
#include "ZKCommon/DrawingContext/WxDeviceContext.h"
#include "tests/support/WxTestApp.h"

namespace drawing_context_test {

TEST(DrawingContextDeviceTest, CreateFunctionsRefuseWhatTheyCannotMake)
{
    const POINT triangle[3] = {{0, 0}, {4, 0}, {0, 4}};
    LOGFONTA unterminated;
    std::fill(std::begin(unterminated.lfFaceName), std::end(unterminated.lfFaceName), 'A');
    LOGBRUSH badHatch;
    badHatch.lbStyle = gdi::BS_HATCHED;
    badHatch.lbHatch = 9;

    EXPECT_EQ(gdi::createPen(17, 1, 0), nullptr);
    EXPECT_EQ(gdi::createBrushIndirect(badHatch), nullptr);
    EXPECT_EQ(gdi::createFontIndirect(unterminated), nullptr);
    EXPECT_EQ(gdi::createPolygonRgn(triangle, 2, gdi::ALTERNATE), nullptr);
    EXPECT_EQ(gdi::createPolygonRgn(nullptr, 3, gdi::ALTERNATE), nullptr);
    EXPECT_EQ(gdi::getStockObject(9), nullptr);

    gdi::OwnedObject<gdi::Region> region(gdi::createPolygonRgn(triangle, 3, gdi::WINDING));
    ASSERT_TRUE(region);
    EXPECT_EQ(region->shapes().front().points.size(), 3u);
}

TEST(DrawingContextDeviceTest, StockObjectsOutliveDeleteObject)
{
    HGDIOBJ nullPen = gdi::getStockObject(gdi::NULL_PEN);
    ASSERT_NE(nullPen, nullptr);
    EXPECT_FALSE(gdi::deleteObject(nullPen));
    EXPECT_EQ(static_cast<gdi::Pen*>(nullPen)->description().lopnStyle, gdi::PS_NULL);
    EXPECT_EQ(static_cast<gdi::Brush*>(gdi::getStockObject(gdi::NULL_BRUSH))->description().lbStyle, gdi::BS_NULL);
    EXPECT_FALSE(gdi::deleteObject(nullptr));
}

TEST(DrawingContextDeviceTest, SelectObjectAnswersTheObjectOfTheSameKindItReplaces)
{
    RecordingDevice device;
    gdi::OwnedObject<gdi::Pen> red(gdi::createPen(gdi::PS_SOLID, 2, RGBColor(255, 0, 0).getColorRef()));
    gdi::OwnedObject<gdi::Brush> blue(gdi::createSolidBrush(RGBColor(0, 0, 255).getColorRef()));
    gdi::OwnedObject<gdi::Region> region(gdi::createRectRgn(0, 0, 5, 5));
    HGDIOBJ stockPen = device.getCurrentObject(gdi::ObjectKind::pen);

    EXPECT_EQ(device.selectObject(red.get()), stockPen);
    EXPECT_EQ(device.selectObject(blue.get()), gdi::getStockObject(gdi::WHITE_BRUSH));
    EXPECT_EQ(device.selectObject(region.get()), nullptr);
    EXPECT_EQ(device.selectObject(nullptr), nullptr);
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), red.get());
    EXPECT_FALSE(device.hasClipRegion());
    EXPECT_EQ(device.applied, (std::vector<std::string>{"pen 0 2 255,0,0", "brush 0 0,0,255"}));
}

TEST(DrawingContextDeviceTest, RestoreDCGoesBackToASavedStateEvenAfterItsObjectsWereDeleted)
{
    RecordingDevice device;
    gdi::OwnedObject<gdi::Pen> first(gdi::createPen(gdi::PS_DOT, 1, 0x0000FF));
    gdi::OwnedObject<gdi::Region> clip(gdi::createRectRgn(1, 2, 3, 4));
    device.selectObject(first.get());
    const int saved = device.saveDC();
    device.selectObject(gdi::getStockObject(gdi::NULL_PEN));
    device.selectClipRgn(clip.get());
    device.setROP2(gdi::R2_NOTXORPEN);
    device.saveDC();
    HGDIOBJ firstHandle = first.get();
    first.reset();

    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(device.restoreDC(3));
    EXPECT_FALSE(device.restoreDC(0));
    ASSERT_TRUE(device.restoreDC(-2));
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), firstHandle);
    EXPECT_EQ(device.applied.back(), "rop 13");
    EXPECT_NE(std::find(device.applied.end() - 5, device.applied.end(), "pen 2 1 255,0,0"), device.applied.end());
    EXPECT_FALSE(device.hasClipRegion());
    EXPECT_EQ(device.getROP2(), gdi::R2_COPYPEN);
    EXPECT_FALSE(device.restoreDC(-1)); // both saved states are gone
}

TEST(DrawingContextDeviceTest, ClipRegionIsCopiedInAndOut)
{
    RecordingDevice device;
    gdi::Region copy{gdi::RegionShapes{}};
    EXPECT_EQ(device.getClipRgn(&copy), 0);
    EXPECT_EQ(device.getClipRgn(nullptr), -1);

    {
        gdi::OwnedObject<gdi::Region> clip(gdi::createRoundRectRgn(8, 9, 2, 3, -4, 4));
        device.selectClipRgn(clip.get());
    }
    ASSERT_EQ(device.getClipRgn(&copy), 1);
    const gdi::RegionShape& shape = copy.shapes().at(0);
    EXPECT_EQ(shape.kind, gdi::RegionShape::Kind::roundRectangle);
    EXPECT_EQ(shape.bounds.left, 2);
    EXPECT_EQ(shape.bounds.bottom, 9);
    EXPECT_EQ(shape.cornerWidth, 4);

    device.selectClipRgn(nullptr);
    EXPECT_EQ(device.applied.back(), "clip none");
}

TEST(DrawingContextDeviceTest, SetROP2RefusesUnknownOperations)
{
    RecordingDevice device;
    EXPECT_EQ(device.setROP2(gdi::R2_NOTXORPEN), gdi::R2_COPYPEN);
    EXPECT_EQ(device.setROP2(0), 0);
    EXPECT_EQ(device.setROP2(17), 0);
    EXPECT_EQ(device.getROP2(), gdi::R2_NOTXORPEN);
    EXPECT_EQ(device.getDeviceCaps(LegacyDeviceContext::LOGPIXELSY), 96);
    EXPECT_EQ(device.getDeviceCaps(12), 0);
}

TEST(DrawingContextDeviceTest, RasterOperationsCombinePenAndPicture)
{
    const std::uint32_t pen = 0x00F0CC0F;
    const std::uint32_t picture = 0x003355AA;
    struct Case
    {
        int rop2;
        std::uint32_t result;
    };
    const Case cases[] = {
        {gdi::R2_BLACK, 0},
        {gdi::R2_WHITE, 0xFFFFFF},
        {gdi::R2_COPYPEN, pen},
        {gdi::R2_NOTCOPYPEN, ~pen & 0xFFFFFF},
        {gdi::R2_NOP, picture},
        {gdi::R2_NOT, ~picture & 0xFFFFFF},
        {gdi::R2_XORPEN, pen ^ picture},
        {gdi::R2_NOTXORPEN, ~(pen ^ picture) & 0xFFFFFF},
        {gdi::R2_MASKPEN, pen & picture},
        {gdi::R2_MERGEPEN, pen | picture},
        {gdi::R2_MASKNOTPEN, picture & ~pen},
        {gdi::R2_MASKPENNOT, pen & ~picture & 0xFFFFFF},
        {gdi::R2_MERGENOTPEN, (picture | ~pen) & 0xFFFFFF},
        {gdi::R2_MERGEPENNOT, (pen | ~picture) & 0xFFFFFF},
        {gdi::R2_NOTMERGEPEN, ~(pen | picture) & 0xFFFFFF},
        {gdi::R2_NOTMASKPEN, ~(pen & picture) & 0xFFFFFF},
        {99, pen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gdi::combineRasterOperation(c.rop2, pen, picture), c.result) << "rop " << c.rop2;

    // Feedback drawn twice with R2_NOTXORPEN leaves the picture as it was.
    const std::uint32_t once = gdi::combineRasterOperation(gdi::R2_NOTXORPEN, pen, picture);
    EXPECT_EQ(gdi::combineRasterOperation(gdi::R2_NOTXORPEN, pen, once), picture);
}

// ---- The wxWidgets device

class DrawingContextWxDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        bitmap = std::make_unique<wxBitmap>(20, 20, 24);
        memoryDC = std::make_unique<wxMemoryDC>(*bitmap);
        memoryDC->SetBackground(*wxWHITE_BRUSH);
        memoryDC->Clear();
    }

    wxColour pixel(int x, int y)
    {
        memoryDC->SelectObject(wxNullBitmap);
        const wxImage image = bitmap->ConvertToImage();
        memoryDC->SelectObject(*bitmap);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    // Made once the application is up: a wxDC needs the display.
    std::unique_ptr<wxBitmap> bitmap;
    std::unique_ptr<wxMemoryDC> memoryDC;
};

TEST_F(DrawingContextWxDeviceTest, SelectedPenAndBrushBecomeTheWxDCs)
{
    wxMemoryDC& dc = *memoryDC;
    WxDeviceContext device(dc);
    gdi::OwnedObject<gdi::Pen> pen(gdi::createPen(gdi::PS_SOLID, 3, RGBColor(255, 0, 0).getColorRef()));
    device.selectObject(pen.get());
    EXPECT_EQ(dc.GetPen().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(dc.GetPen().GetWidth(), 3);

    device.selectObject(gdi::getStockObject(gdi::NULL_BRUSH));
    EXPECT_EQ(dc.GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
    device.selectObject(gdi::getStockObject(gdi::NULL_PEN));
    EXPECT_EQ(dc.GetPen().GetStyle(), wxPENSTYLE_TRANSPARENT);
}

TEST_F(DrawingContextWxDeviceTest, ClipRegionLimitsWhatIsDrawnUntilTheStateIsRestored)
{
    wxMemoryDC& dc = *memoryDC;
    WxDeviceContext device(dc);
    const int saved = device.saveDC();
    gdi::OwnedObject<gdi::Region> left(gdi::createRectRgn(0, 0, 10, 20));
    gdi::OwnedObject<gdi::Region> top(gdi::createRectRgn(0, 0, 20, 10));
    left->intersectWith(*top);
    device.selectClipRgn(left.get());

    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(0, 0, 20, 20);
    device.restoreDC(saved);
    dc.SetBrush(*wxRED_BRUSH);
    dc.SetPen(*wxRED_PEN);
    dc.DrawRectangle(12, 12, 6, 6);

    EXPECT_EQ(pixel(5, 5), *wxBLACK);
    EXPECT_EQ(pixel(15, 5), *wxWHITE);
    EXPECT_EQ(pixel(5, 15), *wxWHITE);
    EXPECT_EQ(pixel(15, 15), *wxRED);
}

TEST_F(DrawingContextWxDeviceTest, PolygonAndCircleClipsReachTheWxDC)
{
    wxMemoryDC& dc = *memoryDC;
    WxDeviceContext device(dc);
    TestContext context;
    context.addLayer(0, RGBColor(), 1, 0);
    context.device = &device;
    const auto fillBlack = [&dc] {
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(0, 0, 20, 20);
    };
    {
        const drawingContext::clipRegionSelector square(context, {{2, -2}, {8, -2}, {8, -8}, {2, -8}});
        fillBlack();
    }
    EXPECT_EQ(pixel(2, 2), *wxBLACK);
    EXPECT_EQ(pixel(8, 8), *wxBLACK); // the right and bottom edges belong to the clip
    EXPECT_EQ(pixel(9, 5), *wxWHITE);
    EXPECT_EQ(pixel(5, 9), *wxWHITE);
    EXPECT_EQ(pixel(1, 1), *wxWHITE);

    memoryDC->Clear();
    {
        const drawingContext::clipCircleSelector circle(context, location(0, 0), 19);
        fillBlack();
    }
    EXPECT_EQ(pixel(10, 10), *wxBLACK);
    EXPECT_EQ(pixel(1, 1), *wxWHITE);
    EXPECT_EQ(pixel(18, 18), *wxWHITE);
}

TEST_F(DrawingContextWxDeviceTest, LogicalPointsMapThroughTheWxDCsOrigin)
{
    wxMemoryDC& dc = *memoryDC;
    dc.SetDeviceOrigin(5, 7);
    WxDeviceContext device(dc);
    POINT points[2] = {{0, 0}, {2, 3}};
    ASSERT_TRUE(device.lpToDp(points, 2));
    EXPECT_EQ(points[0].x, 5);
    EXPECT_EQ(points[1].y, 10);
    EXPECT_GT(device.getDeviceCaps(LegacyDeviceContext::LOGPIXELSX), 0);
}

} // namespace drawing_context_test
