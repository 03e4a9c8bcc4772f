// The 3-D drawing context over a 2-D drawing context: forwarded line attributes and output queries, the solid
// pen it puts on the device and takes back, and faces drawn as device polygons.

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/DrawingContext/GDI3DContext.h"
#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Face/Face.h"

namespace drawing_context_test {

// A context whose output options are set by the test.
class OptionContext : public TestContext
{
public:
    bool movingDetail = false;
    bool detailDisplay = false;
    short drawMode = 0;

    bool getOptionGolf() override { return movingDetail; }
    bool getOptionBravo() override { return detailDisplay; }
    short getOptionHotel() override { return drawMode; }
};

class GDI3DContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        context.addLayer(0, RGBColor(), 1, 0);
        context.device = &device;
    }

    LOGPEN currentPen() const
    {
        return static_cast<const gdi::Pen*>(device.getCurrentObject(gdi::ObjectKind::pen))->description();
    }

    RecordingDevice device;
    OptionContext context;
};

TEST_F(GDI3DContextTest, AttributesAndQueriesComeFromTheDrawingContext)
{
    GDI3DContext gdi3d(context);
    gdi3d.setLineWeight(7);
    gdi3d.setLineStyle(3);
    gdi3d.setLineColor(RGBColor(10, 20, 30));
    EXPECT_EQ(context.getLineWeight(), 7);
    EXPECT_EQ(context.getLineStyle(), 3);
    EXPECT_EQ(context.getLineColor(), RGBColor(10, 20, 30));
    context.setLineWeight(9);
    EXPECT_EQ(gdi3d.getLineWeight(), 9);
    EXPECT_EQ(gdi3d.getLineStyle(), 3);
    EXPECT_EQ(gdi3d.getLineColor(), RGBColor(10, 20, 30));

    struct Case
    {
        bool movingDetail, detailDisplay, colour;
        short drawMode;
        double scale;
    };
    for (const Case& c : {Case{true, false, false, 2, 2.5}, Case{false, true, true, 0, 1.0}}) {
        context.movingDetail = c.movingDetail;
        context.detailDisplay = c.detailDisplay;
        context.colorOutput = c.colour;
        context.drawMode = c.drawMode;
        context.lineWeightScale = c.scale;
        EXPECT_EQ(gdi3d.getFirstOutputFlag(), c.movingDetail);
        EXPECT_EQ(gdi3d.getSecondOutputFlag(), c.detailDisplay);
        EXPECT_EQ(gdi3d.isColorOutput(), c.colour);
        EXPECT_EQ(gdi3d.getValue16(), c.drawMode);
        EXPECT_EQ(gdi3d.getLineWeightScale(), c.scale);
    }
    EXPECT_FALSE(gdi3d.testFlag());
    EXPECT_EQ(&gdi3d.getDrawingContext(), &context);
    EXPECT_TRUE(gdi3d.hasDeviceContext());
    context.device = nullptr;
    EXPECT_FALSE(gdi3d.hasDeviceContext());
}

TEST_F(GDI3DContextTest, WithoutAViewThereIsNoDocument)
{
    GDI3DContext gdi3d(context);
    EXPECT_THROW(gdi3d.getDocument(), ArtException);
    EXPECT_THROW(static_cast<const GDI3DContext&>(gdi3d).getDocument(), ArtException);
}

TEST_F(GDI3DContextTest, SolidPenIsSelectedAndThePreviousOneRestored)
{
    for (const bool bySaveDC : {false, true}) {
        SCOPED_TRACE(bySaveDC ? "restored by saved state" : "restored by selection");
        context.saveDCOutput = bySaveDC;
        const HGDIOBJ before = device.getCurrentObject(gdi::ObjectKind::pen);
        GDI3DContext gdi3d(context);
        gdi3d.selectSolidPen(4, RGBColor(200, 100, 50));
        const LOGPEN selected = currentPen();
        EXPECT_EQ(selected.lopnStyle, gdi::PS_SOLID);
        EXPECT_EQ(selected.lopnWidth.x, 4);
        EXPECT_EQ(selected.lopnColor, RGBColor(200, 100, 50).getColorRef());
        gdi3d.restoreSolidPen();
        EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), before);
        // The saved state is gone again: nothing is left to restore.
        EXPECT_FALSE(device.restoreDC(-1));
        gdi3d.restoreSolidPen();
        EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), before);
    }
}

TEST_F(GDI3DContextTest, APenLeftSelectedIsTakenBackOnceReplacedOrDestroyed)
{
    const HGDIOBJ before = device.getCurrentObject(gdi::ObjectKind::pen);
    {
        GDI3DContext gdi3d(context);
        gdi3d.selectSolidPen(1, RGBColor(1, 1, 1));
        gdi3d.selectSolidPen(2, RGBColor(2, 2, 2));
        EXPECT_EQ(currentPen().lopnWidth.x, 2);
        gdi3d.restoreSolidPen();
        EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), before);
        gdi3d.selectSolidPen(3, RGBColor(3, 3, 3));
    }
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), before);
}

TEST_F(GDI3DContextTest, WithoutADeviceNoPenIsMade)
{
    context.device = nullptr;
    GDI3DContext gdi3d(context);
    gdi3d.selectSolidPen(4, RGBColor(200, 100, 50));
    gdi3d.restoreSolidPen();
    EXPECT_TRUE(device.applied.empty());
}

TEST(Polygon2DTest, AFaceIsDrawnByItsRoundedXAndY)
{
    const DeviceBitmapPtr bitmap = DeviceBitmap::create(16, -16, 32);
    MemoryDeviceContext device(nullptr);
    device.selectBitmap(bitmap);
    const gdi::OwnedObject<gdi::Brush> brush(gdi::createSolidBrush(RGBColor(0, 0, 255).getColorRef()));
    const gdi::OwnedObject<gdi::Pen> noOutline(gdi::createPen(gdi::PS_NULL, 0, 0));
    device.selectObject(brush.get());
    device.selectObject(noOutline.get());

    Face face(0);
    for (const Location3& vertex : {Location3(1.6, 2.4, 50), Location3(8.4, 2.4, -3), Location3(8.4, 9.6, 0),
                                    Location3(1.6, 9.6, 7)})
        face.addVert(vertex);
    Draw::Polygon2D(&device, face);
    // Corners (2, 2) and (8, 10): pixels 2..7 across, 2..9 down.
    const auto blueAt = [&](int x, int y) { return bitmap->pixel(x, y)[0] == 255; };
    EXPECT_TRUE(blueAt(2, 2));
    EXPECT_TRUE(blueAt(7, 9));
    EXPECT_FALSE(blueAt(1, 5));
    EXPECT_FALSE(blueAt(8, 5));
    EXPECT_FALSE(blueAt(5, 10));

    const Face empty(0);
    Draw::Polygon2D(&device, empty);
    Draw::Polygon2D(nullptr, face);
    device.selectObject(gdi::getStockObject(gdi::WHITE_BRUSH));
    device.selectObject(gdi::getStockObject(gdi::BLACK_PEN));
}

} // namespace drawing_context_test
