// The snap grid of a plan, the editing data, the edit highlights and the transparent key colour.

#include <gtest/gtest.h>

#include <numbers>

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Edit/EditHighlight.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Edit/editingData.h"
#include "tests/support/ByteBuilder.h"

namespace edit_grid_test {

struct SnapCase
{
    double x;
    double snapped;
};

void expectSnaps(const editGrid& grid, std::initializer_list<SnapCase> cases)
{
    for (const SnapCase& c : cases)
        EXPECT_NEAR(grid.snapCoordinate(c.x), c.snapped, 1e-12) << "x = " << c.x;
}

TEST(EditGrid, DefaultGridSnapsToWholeUnitsHalvesAwayFromZero)
{
    const editGrid grid;
    EXPECT_DOUBLE_EQ(grid.getLogicalSpacing(), 1.0);
    expectSnaps(grid, {{2.5, 3.0}, {-2.5, -3.0}, {2.4, 2.0}, {-2.4, -2.0}, {0.0, 0.0}});
    location out(7, 7);
    EXPECT_TRUE(grid.snapToGrid(location(1.2, -3.7), out));
    EXPECT_EQ(out, location(1.0, -4.0));
    Location3 p(0.6, 1.4, -0.6);
    grid.snapToGrid(p);
    EXPECT_EQ(p.getX(), 1.0);
    EXPECT_EQ(p.getY(), 1.0);
    EXPECT_EQ(p.getZ(), -1.0);
}

TEST(EditGrid, MetricGridSnapsToMultiplesOfOnePointSix)
{
    const Units::UnitModeKeeper keeper;
    Units::changeUnits(true);
    const editGrid grid;
    expectSnaps(grid, {{2.5, 3.2}, {-2.5, -3.2}, {0.7, 0.0}, {0.81, 1.6}, {4.1, 4.8}});
}

TEST(EditGrid, NoSnappingWhenOffOrWithoutSpacing)
{
    editGrid grid;
    grid.setSnapping(false);
    location out(7, 7);
    EXPECT_FALSE(grid.snapToGrid(location(1.2, 1.2), out));
    EXPECT_EQ(out, location(7, 7));
    EXPECT_DOUBLE_EQ(grid.snapCoordinate(1.2), 1.2);

    editGrid tiny;
    tiny.setLogicalSpacing(1e-8);
    EXPECT_DOUBLE_EQ(tiny.getLogicalSpacing(), 1.0);
    tiny.setLogicalSpacing(0.25);
    EXPECT_DOUBLE_EQ(tiny.getSpacing(), 4.0);
    expectSnaps(tiny, {{0.3, 0.25}, {0.4, 0.5}});
}

TEST(EditGrid, OverrideThenRestoreReturnsSpacingAndSnapping)
{
    editGrid grid;
    grid.setSnapping(false);
    grid.overrideGridSpacing(1e-9);
    EXPECT_DOUBLE_EQ(grid.getSpacing(), 16.0);
    EXPECT_FALSE(grid.isSnapping());

    grid.overrideGridSpacing(4.0);
    EXPECT_DOUBLE_EQ(grid.getLogicalSpacing(), 4.0);
    EXPECT_TRUE(grid.isSnapping());
    expectSnaps(grid, {{5.0, 4.0}, {6.0, 8.0}});

    grid.restoreGridSpacing();
    EXPECT_DOUBLE_EQ(grid.getSpacing(), 16.0);
    EXPECT_FALSE(grid.isSnapping());
    grid.setSnapping(true);
    grid.restoreGridSpacing();
    EXPECT_DOUBLE_EQ(grid.getSpacing(), 16.0);
    EXPECT_TRUE(grid.isSnapping());
}

struct FadeCase
{
    double distance;
    RGBColor colour;
    RGBColor faded;
};

TEST(EditGrid, LineColourFadesTowardsWhiteAsLinesComeCloser)
{
    const editGrid grid;
    const FadeCase cases[] = {
        {8.0, {0, 0, 255}, {127, 127, 255}},
        {3.0, {0, 0, 255}, {255, 255, 255}},
        {10.0, {10, 20, 30}, {10, 20, 30}},
        {25.0, {10, 20, 30}, {10, 20, 30}},
        // Closer than 3 stays white instead of overflowing a channel.
        {0.0, {0, 100, 200}, {255, 255, 255}},
        {-4.0, {0, 100, 200}, {255, 255, 255}},
    };
    for (const FadeCase& c : cases) {
        const RGBColor faded = grid.adjustLineColor(c.distance, c.colour);
        EXPECT_EQ(faded.Red(), c.faded.Red()) << "d = " << c.distance;
        EXPECT_EQ(faded.Green(), c.faded.Green()) << "d = " << c.distance;
        EXPECT_EQ(faded.Blue(), c.faded.Blue()) << "d = " << c.distance;
    }
}

TEST(EditGrid, StoredLayout)
{
    editGrid grid;
    grid.setLogicalSpacing(2.0);
    grid.setColor(RGBColor(1, 2, 3));
    grid.setFirstFlag(false);
    grid.setThirdFlag(true);
    grid.setSnapping(true);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
        grid.write(stream);
    }
    const std::vector<std::uint8_t> expected =
        testsupport::ByteBuilder().f64(32.0).u8(1).u8(2).u8(3).u8(0).u8(1).u8(1).bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);

    editGrid read;
    Dyn_BuffIOStream input(bytes, currentStreamVersion, baseIOStream::in);
    read.read(input);
    EXPECT_DOUBLE_EQ(read.getSpacing(), 32.0);
    EXPECT_EQ(read.getColor().Green(), 2);
    EXPECT_FALSE(read.getFirstFlag());
    EXPECT_TRUE(read.isSnapping());
    EXPECT_TRUE(read.getThirdFlag());
}

TEST(EditingData, OneInstanceWithItsInitialValues)
{
    editingData& data = editingData::getEditData();
    EXPECT_EQ(&data, &editingData::getEditData());
    EXPECT_EQ(data.snapHistory, 1);
    EXPECT_EQ(data.indicatorColor.Red(), 255);
    EXPECT_EQ(data.extensionColor.Blue(), 255);
}

void setBackground(const RGBColor& colour)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefBackgroundColor, "Background Color", std::any(colour)));
}

TEST(EditHighlight, TransparentColourIsOneRedStepOffTheBackground)
{
    struct Case
    {
        RGBColor background;
        RGBColor key;
    };
    const Case cases[] = {{{255, 255, 255}, {254, 255, 255}}, {{10, 20, 30}, {11, 20, 30}}};
    for (const Case& c : cases) {
        setBackground(c.background);
        const RGBColor key = computeTransparentColor();
        EXPECT_EQ(key.Red(), c.key.Red());
        EXPECT_EQ(key.Green(), c.key.Green());
        EXPECT_EQ(key.Blue(), c.key.Blue());
    }
    setBackground(RGBColor(255, 255, 255));
}

// Keeps the polygon drawn and the pen and brush current while it was drawn.
class PolygonCapture : public drawing_context_test::TestContext
{
public:
    drawing_context_test::RecordingDevice recordingDevice;
    std::vector<location> drawn;
    std::string penWhileDrawing;
    std::string brushWhileDrawing;

    PolygonCapture() { device = &recordingDevice; }

    void drawPolygon(const std::vector<location>& points) override
    {
        drawn = points;
        penWhileDrawing = currentPen();
        brushWhileDrawing = currentBrush();
    }

    std::string currentPen() const
    {
        const auto* pen = static_cast<gdi::Pen*>(recordingDevice.getCurrentObject(gdi::ObjectKind::pen));
        if (pen == nullptr)
            return "none";
        const LOGPEN& d = pen->description();
        return std::to_string(d.lopnStyle) + " " + std::to_string(d.lopnWidth.x) + " " +
               drawing_context_test::colourText(RGBColor(d.lopnColor));
    }

    std::string currentBrush() const
    {
        const auto* brush = static_cast<gdi::Brush*>(recordingDevice.getCurrentObject(gdi::ObjectKind::brush));
        if (brush == nullptr)
            return "none";
        return drawing_context_test::colourText(RGBColor(brush->description().lbColor));
    }
};

TEST(EditHighlight, FillsTheChainOfEdgesWithThinPen)
{
    PolygonCapture context;
    const std::string penBefore = context.currentPen();
    const std::string brushBefore = context.currentBrush();
    Line first(pvector(location(0, 0), location(10, 0)));
    cirArc half(location(10, 5), 5.0, -std::numbers::pi / 2.0, std::numbers::pi / 2.0, false);
    Line last(pvector(location(10, 10), location(0, 0)));
    drawXORHighlightFill(context, std::vector<Line*>{&first, &half, &last}, RGBColor(1, 2, 3), RGBColor(4, 5, 6));

    // 2 points of the first edge, 24 facets of the half circle less its end, the last edge less its end.
    ASSERT_EQ(context.drawn.size(), 2u + 24u + 1u);
    EXPECT_EQ(context.drawn.front(), location(0, 0));
    EXPECT_LT(context.drawn[1].DistToLoc(location(10, 0)), 1e-9);
    EXPECT_LT(context.drawn[14].DistToLoc(location(15, 5)), 1e-9);
    EXPECT_LT(context.drawn.back().DistToLoc(location(10, 10)), 1e-9);
    EXPECT_EQ(context.penWhileDrawing, "0 0 " + drawing_context_test::colourText(RGBColor(1, 2, 3)));
    EXPECT_EQ(context.brushWhileDrawing, drawing_context_test::colourText(RGBColor(4, 5, 6)));
    EXPECT_EQ(context.currentPen(), penBefore);
    EXPECT_EQ(context.currentBrush(), brushBefore);
}

} // namespace edit_grid_test
