#include <gtest/gtest.h>

#include <wx/frame.h>

#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/DrawingContext/RestoreOnExit.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Material/MaterialLayerDiagram.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace material_layer_diagram_test {

namespace support = wind_context_test_support;
using Geometry = MaterialLayerDiagramGeometry;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF; // packed like a pen colour: red in the low byte
const RGBColor kLineColour(255, 0, 0);
const RGBColor kBandColour(0, 0, 255);

// A build-up with lines at the offsets, every line red and solid, every layer a solid blue band.
MaterialLayers buildUp(const std::vector<double>& offsets, std::uint8_t mainLayer)
{
    MaterialLayers layers;
    layers.clearMaterialLayers();
    for (double offset : offsets) {
        MaterialLayer entry;
        entry.offset = offset;
        entry.lineColor = ColorInfo(kLineColour, false);
        entry.lineWeight = 1;
        entry.lineStyleNumber = 0;
        entry.fill.setStyle(1);
        entry.fill.setColor(ColorInfo(kBandColour, false));
        layers.appendMaterialLayer(entry);
    }
    layers.setMainLayer(mainLayer);
    return layers;
}

const tRect<std::int32_t> kClient{0, 0, 200, 140};

TEST(MaterialLayerDiagramGeometry, ScaleLinesAndBands)
{
    struct Case
    {
        std::vector<double> offsets;
        double scale;
    };
    // Thinner than 6 units: drawn at the scale of 6 units; wider: fills the height less 20 pixels.
    for (const Case& c : {Case{{0, 1, 3, 4}, 120.0 / 6.0}, Case{{0, 5, 10, 12}, 120.0 / 12.0}}) {
        const MaterialLayers layers = buildUp(c.offsets, 1);
        const Geometry geometry(layers, kClient);
        EXPECT_DOUBLE_EQ(geometry.scale(), c.scale);
        EXPECT_EQ(geometry.inset(), 20);
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(geometry.lineY(i), c.offsets[i] * c.scale + 14.0);
    }

    MaterialLayers layers = buildUp({0, 1, 3, 4}, 1);
    layers.getMaterialLayer(2).fill.setStyle(0xFFFF);
    const Geometry geometry(layers, kClient);
    struct Line
    {
        double left, right;
    };
    // The main layer's two lines (1 and 2) reach 8 pixels further on each side.
    const Line lines[] = {{20, 180}, {12, 188}, {12, 188}, {20, 180}};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(geometry.line(i).from, location(lines[i].left, geometry.lineY(i))) << i;
        EXPECT_EQ(geometry.line(i).to, location(lines[i].right, geometry.lineY(i))) << i;
    }
    ASSERT_TRUE(geometry.band(0).has_value());
    EXPECT_EQ(geometry.band(0)->left, 20.0);
    EXPECT_EQ(geometry.band(1)->left, 12.0); // the main layer
    EXPECT_EQ(geometry.band(1)->bottom, geometry.lineY(2));
    EXPECT_FALSE(geometry.band(2).has_value()); // fill style 0xFFFF
    EXPECT_FALSE(geometry.band(3).has_value()); // the closing line

    layers.getMaterialLayer(0).highlighted = true;
    const Geometry highlighted(layers, kClient);
    EXPECT_EQ(highlighted.band(0)->left, 12.0);
    EXPECT_EQ(highlighted.line(0).from.pGetx(), 12.0);
    EXPECT_EQ(highlighted.line(1).from.pGetx(), 12.0);
    EXPECT_EQ(highlighted.line(3).from.pGetx(), 20.0);
}

TEST(MaterialLayerDiagramGeometry, MarkersSitAtTheClampedLine)
{
    const MaterialLayers layers = buildUp({0, 1, 3, 4}, 1);
    const Geometry geometry(layers, kClient);
    EXPECT_EQ(geometry.markerLine(1), 1u);
    EXPECT_EQ(geometry.markerLine(10), 3u);
    const auto segments = geometry.markers(10, true);
    // y of line 3 is 94, of its neighbour (line 2) 74: the layer marker points at 84.
    const std::vector<std::pair<location, location>> expected{
        {{1, 0}, {1, 94}},    {{1, 94}, {8, 94}},      {{7, 94}, {0, 89}},      {{7, 94}, {0, 99}},
        {{199, 0}, {199, 84}}, {{199, 84}, {192, 84}}, {{193, 84}, {200, 79}}, {{193, 84}, {200, 89}},
    };
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(segments[i].from, expected[i].first) << i;
        EXPECT_EQ(segments[i].to, expected[i].second) << i;
    }
    EXPECT_EQ(geometry.markers(0, false).size(), 7u);
    const MaterialLayers single = buildUp({0}, 0);
    const auto lone = Geometry(single, kClient).markers(0, false);
    EXPECT_EQ(lone[3].to.pGety(), 14.0); // no neighbour: the layer marker points at the line itself
}

TEST(RestoreOnExit, PutsTheSettingBackOnEveryExit)
{
    bool setting = true;
    try {
        const RestoreOnExit guard([&] { return setting; }, [&](bool on) { setting = on; });
        setting = false;
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(setting);
    EXPECT_THROW(RestoreOnExit(std::function<bool()>(), [](bool) {}), std::bad_function_call);
}

// ---- On a window

class DiagramFrame : public wxFrame, public coreWindow
{
public:
    DiagramFrame() : wxFrame(nullptr, wxID_ANY, "layers", wxDefaultPosition, wxSize(240, 180)) {}
};

class MaterialLayerDiagramWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        installStandardLayerLookup();
        support::registerWindowPreferences();
        frame = new DiagramFrame;
        frame->wxFrame::Show();
        testsupport::pumpEventsUntil([this] { return frame->IsShownOnScreen(); });
        client = frame->getClientRect();
        surface = std::make_unique<support::WhiteBitmap>(client.right, client.bottom);
        parameters.view = &view;
        parameters.window = frame;
    }
    void TearDown() override
    {
        if (frame == nullptr)
            return;
        testsupport::ensureWxApp();
        surface.reset();
        frame->Destroy();
        testsupport::pumpEvents(10);
    }

    std::uint32_t pixel(windContext& dc, double x, double y)
    {
        return support::pixelAt(dc.getLegacyDC(), static_cast<int>(x), static_cast<int>(y));
    }
    // Whether the column at x has a pixel that is not white within a pixel of y.
    bool marked(windContext& dc, double x, double y)
    {
        for (int row = static_cast<int>(y) - 1; row <= static_cast<int>(y) + 1; ++row)
            if (support::pixelAt(dc.getLegacyDC(), static_cast<int>(x), row) != kWhite)
                return true;
        return false;
    }
    // Whether a pixel of the colour lies in the column at x within a pixel of y (lines at fractional y).
    bool near(windContext& dc, double x, double y, std::uint32_t colour)
    {
        for (int row = static_cast<int>(y) - 1; row <= static_cast<int>(y) + 1; ++row)
            if (support::pixelAt(dc.getLegacyDC(), static_cast<int>(x), row) == colour)
                return true;
        return false;
    }

    support::StandardLayersView view;
    DiagramFrame* frame = nullptr;
    tRect<std::int32_t> client;
    std::unique_ptr<support::WhiteBitmap> surface;
    MaterialLayers::DrawLayersParameters parameters;
};

TEST_F(MaterialLayerDiagramWindowTest, DrawsBandsAndLinesWhereTheGeometrySaysOnly)
{
    MaterialLayers layers = buildUp({0, 1, 3, 4}, 1);
    layers.getMaterialLayer(2).fill.setStyle(0xFFFF);
    windContext dc(view, surface->dc);
    layers.drawLayersOn(dc, parameters);
    const Geometry geometry(layers, client);
    const int g = geometry.inset();
    const double right = client.right;
    for (unsigned i = 0; i < 4; ++i) {
        const double y = geometry.lineY(i);
        const bool main = i == 1 || i == 2;
        EXPECT_TRUE(near(dc, g + 1, y, kRed)) << i;
        EXPECT_EQ(near(dc, g - 7, y, kRed), main) << i;
        EXPECT_EQ(near(dc, right - g + 6, y, kRed), main) << i;
        EXPECT_FALSE(near(dc, g - 10, y, kRed)) << i;
    }
    const auto middleOf = [&](unsigned i) { return (geometry.lineY(i) + geometry.lineY(i + 1)) / 2.0; };
    EXPECT_EQ(pixel(dc, right / 2, middleOf(0)), 0xFF0000u); // blue band
    EXPECT_EQ(pixel(dc, g - 4, middleOf(1)), 0xFF0000u);      // the main layer's band is wider
    EXPECT_EQ(pixel(dc, right / 2, middleOf(2)), kWhite);     // fill style 0xFFFF
    EXPECT_EQ(pixel(dc, right / 2, geometry.lineY(3) + 3), kWhite);
}

TEST_F(MaterialLayerDiagramWindowTest, AMarkerMoveErasesTheOldMarkersAndDrawsTheNewOnes)
{
    const MaterialLayers layers = buildUp({0, 1, 3, 4}, 1);
    const Geometry geometry(layers, client);
    const double stemX = (1 + geometry.inset() - 12) / 2.0;
    MaterialLayers::setIndicatorIndex(7); // past the end: clamped to the last line
    windContext dc(view, surface->dc);
    parameters.drawIndicators = true;
    parameters.moveIndicator = true;
    parameters.index = 1;
    // A marker move only: the first pass draws the markers at the old line (3) on the white bitmap, the
    // second at line 1.
    layers.drawLayersOn(dc, parameters);
    EXPECT_FALSE(parameters.moveIndicator);
    EXPECT_EQ(MaterialLayers::getIndicatorIndex(), 1u);
    EXPECT_TRUE(marked(dc, stemX, geometry.lineY(1)));
    EXPECT_TRUE(marked(dc, stemX, geometry.lineY(3)));

    parameters.moveIndicator = true;
    parameters.index = 0;
    // The marker at line 1 is erased by drawing it again; the one left at line 3 stays.
    layers.drawLayersOn(dc, parameters);
    EXPECT_FALSE(marked(dc, stemX, geometry.lineY(1)));
    EXPECT_TRUE(marked(dc, stemX, geometry.lineY(0)));
    EXPECT_TRUE(marked(dc, stemX, geometry.lineY(3)));
    EXPECT_EQ(MaterialLayers::getIndicatorIndex(), 0u);
    EXPECT_EQ(dc.getROP2C(), gdi::R2_COPYPEN);
}

TEST_F(MaterialLayerDiagramWindowTest, DrawingOnTheWindowItselfRunsAndClearsTheMove)
{
    const MaterialLayers layers = buildUp({0, 2, 5}, 0);
    parameters.drawIndicators = true;
    parameters.thickLines = true;
    layers.drawLayers(parameters);
    parameters.moveIndicator = true;
    parameters.index = 2;
    layers.drawLayers(parameters);
    EXPECT_FALSE(parameters.moveIndicator);
    EXPECT_EQ(MaterialLayers::getIndicatorIndex(), 2u);
    MaterialLayers::DrawLayersParameters nothing;
    layers.drawLayers(nothing); // no view and no window: nothing happens
}

} // namespace material_layer_diagram_test
