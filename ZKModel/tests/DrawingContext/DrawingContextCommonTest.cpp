#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/DrawingContext/DrawingContextCommon.h"
#include "ZKModel/tests/support/DrawingContextCommonTestSupport.h"
#include "ZKModel/DrawingContext/PenStack.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/PrintingTestSupport.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKCommon/Views/TrelmViewBase.h"

namespace dc_common_test {

void registerContextPreferences(unsigned short minimumLineWeight, bool thickLines, RGBColor background)
{
    drawing_context_test::registerDrawingPreferences(minimumLineWeight);
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    prefs.insert(std::make_shared<SinglePref>(prefThickLines, "Thick Lines", std::any(thickLines)));
    prefs.insert(std::make_shared<SinglePref>(prefPrintInColor, "Print in Color", std::any(false)));
    prefs.insert(std::make_shared<SinglePref>(prefBackgroundColor, "Background Color", std::any(background)));
}

// A concrete context over a recording device whose raster operation it sets.
class Context : public dc_common_test_support::QuietContext
{
public:
    explicit Context(bool withDevice = true)
    {
        if (withDevice)
            device = std::make_shared<drawing_context_test::RecordingDevice>();
    }

    std::shared_ptr<drawing_context_test::RecordingDevice> device;
    std::vector<std::pair<location, location>> lines;

    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    bool hasDevice() override { return device != nullptr; }
    HDC getLegacyDC() const override { return device.get(); }
    int setROP2C(int rop2) override { return device ? device->setROP2(rop2) : 0; }
    int getROP2C() override { return device ? device->getROP2() : 0; }
};

struct ScaleCase
{
    bool thickLines;
    double lineScale;
    bool printing;
    unsigned short minimum;
    unsigned short weight;
    unsigned short expected;
};

TEST(DrawingContextCommonTest, ScaleLineFollowsThickLinesScaleAndScreenMinimum)
{
    const std::vector<ScaleCase> cases = {
        {false, 2.6, false, 0, 5, 3},   // thin: weight counts as 1
        {true, 1.0, false, 0, 5, 5},    // thick lines, scale 1
        {true, 1.0, false, 7, 5, 7},    // raised to the screen minimum
        {true, 1.0, true, 7, 5, 5},     // not when printing
        {true, 3.0, false, 0, 0xFFFF, 0}, // by layer counts as 0
    };
    for (const ScaleCase& c : cases) {
        registerContextPreferences(c.minimum, c.thickLines, RGBColor(255, 255, 255));
        Context dc(false);
        dc.setLineWeightScale(c.lineScale);
        dc.setPrinting(c.printing);
        EXPECT_EQ(dc.scaleLine(c.weight), c.expected) << c.weight << " scale " << c.lineScale;
    }
}

struct OutputFlagCase
{
    const char* name;
    std::function<void(Context&)> set;
    std::function<bool(Context&)> get;
    bool expected;
};

TEST(DrawingContextCommonTest, OutputFlagsKeptOrFixedByTheCommonContext)
{
    const std::vector<OutputFlagCase> cases = {
        {"print in colour is always on", [](Context& dc) { dc.setPrintInColor(false); },
         [](Context& dc) { return dc.getPrintInColor(); }, true},
        {"grey scale is always off", [](Context& dc) { dc.setGrayScale(true); },
         [](Context& dc) { return dc.getGrayScale(); }, false},
        {"the auxiliary flag is kept", [](Context& dc) { dc.setAuxiliaryFlag(true); },
         [](Context& dc) { return dc.getAuxiliaryFlag(); }, true},
        {"a drawing context does not capture a block", [](Context&) {},
         [](Context& dc) { return dc.isCaptureContext(); }, false},
    };
    for (const OutputFlagCase& c : cases) {
        registerContextPreferences(0, true, RGBColor(255, 255, 255));
        Context dc(false);
        c.set(dc);
        EXPECT_EQ(c.get(dc), c.expected) << c.name;
    }
}

TEST(DrawingContextCommonTest, PenColourIsTheLineColourAndArcsAreBentIntoAtMostEightyChords)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    Context dc(false);
    dc.setPenColor(RGBColor(10, 20, 30));
    EXPECT_EQ(dc.getLineColor(), RGBColor(10, 20, 30));
    dc.setLineColor(RGBColor(40, 50, 60));
    EXPECT_EQ(dc.getPenColor(), RGBColor(40, 50, 60));
    EXPECT_EQ(dc.getCurveChordsPerInch(), 1);
    EXPECT_EQ(dc.getMaxCurveChords(), 80);
}

TEST(DrawingContextCommonTest, LockedContextIgnoresSettersAndAssignment)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    Context source(false);
    source.setLineStyle(7);
    source.setLineWeight(9);
    source.setMoving(true);
    Context dc(false);
    dc.pushLayer(3);
    dc.setLocked(true);
    dc.setLineStyle(0xFFFF);
    dc.setLineWeight(0xFFFF);
    dc.setLineColor(RGBColor(1, 2, 3));
    dc.setLineStyleIsByLayer(true);
    dc.setMoving(true);
    dc.setTransparency(true);
    dc.setLayerNameExt("x");
    EXPECT_EQ(dc.pushLayer(5), LayerID(3));
    EXPECT_EQ(dc.popLayer(), LayerID(0));
    dc = source;
    EXPECT_EQ(dc.getLineStyle(), 0);
    EXPECT_EQ(dc.getLineWeight(), 1);
    EXPECT_FALSE(dc.getOptionFoxtrot());
    EXPECT_FALSE(dc.isMoving());
    EXPECT_FALSE(dc.getTransparency());
    EXPECT_EQ(dc.getLayerNameExt(), "");
    EXPECT_EQ(dc.getNumLayerSelects(), 1);
    dc.setLocked(false);
    dc.popLayer();
}

TEST(DrawingContextCommonTest, CopyStartsWithEmptyLayerStackAndPopOfEmptyStackIsReported)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    model_test_support::ShownMessages shown;
    Context dc(false);
    dc.setLineStyle(0xFFFF);
    dc.pushLayer(4);
    {
        Context copy(dc);
        EXPECT_EQ(copy.getNumLayerSelects(), 0);
        EXPECT_EQ(copy.getCachedLayerSelect(), nullptr);
        EXPECT_TRUE(copy.getOptionFoxtrot());
        EXPECT_EQ(copy.popLayer(), LayerID(0));
    }
    EXPECT_EQ(shown.ids(), std::vector<long>{272000001}); // internal error 314002588
    { Context leftOver(dc); leftOver.pushLayer(1); }
    EXPECT_EQ(shown.ids(), (std::vector<long>{272000001, 272000001})); // and 314002587
    dc.popLayer();
}

// A report names its source by its place in the source tree, the same on every machine that builds the program.
TEST(DrawingContextCommonTest, ReportsNameTheirSourceRelativeToTheSourceTree)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    model_test_support::ShownMessages shown;
    Context dc(false);
    EXPECT_EQ(dc.popLayer(), LayerID(0));
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(shown.all().front().mFile, "ZKModel/DrawingContext/DrawingContextCommon.cpp");
}

TEST(DrawingContextCommonTest, BackgroundAndSwappedColoursFollowTheOutput)
{
    registerContextPreferences(0, true, RGBColor(0, 0, 0));
    Context dc(false);
    EXPECT_EQ(dc.swapColor(RGBColor(0, 0, 0)), RGBColor(255, 255, 255));
    EXPECT_EQ(dc.swapColor(RGBColor(255, 255, 255)), RGBColor(0, 0, 0));
    EXPECT_EQ(dc.swapColor(RGBColor(128, 128, 128)), RGBColor(128, 128, 128));
    dc.setViewPrintMode(true);
    EXPECT_EQ(dc.swapColor(RGBColor(0, 0, 0)), RGBColor(0, 0, 0));
    EXPECT_EQ(dc.getBackgroundColor(), RGBColor(255, 255, 255));
    dc.setViewPrintMode(false);
    dc.setSaveDCOutput(true);
    EXPECT_EQ(dc.getBackgroundColor(), RGBColor(255, 255, 255));
    dc.setSaveDCOutput(false);
    dc.setPrinting(true);
    EXPECT_EQ(dc.getBackgroundColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(dc.swapColor(RGBColor(0, 0, 0)), RGBColor(0, 0, 0));
}

TEST(DrawingContextCommonTest, ArcSquashUsesAtLeastThreeChords)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    Context dc(false);
    const location centre(0, 0);
    const location start(10, 0);
    const location end(10 * std::cos(10 * M_PI / 180), 10 * std::sin(10 * M_PI / 180));
    std::vector<location> points(4);
    EXPECT_EQ(dc.drawArcSquash(centre, 0, start, end, points.data()), 4);
    EXPECT_NEAR(points[3].pGetx(), end.pGetx(), 1e-9);
    EXPECT_NEAR(points[3].pGety(), end.pGety(), 1e-9);
    EXPECT_EQ(dc.drawArcSquash(centre, 0, start, start, nullptr), 4);
    ASSERT_EQ(dc.lines.size(), 3u);
    for (const auto& chord : dc.lines)
        EXPECT_NEAR(chord.first.distSquare(chord.second), 0.0, 1e-18);
}

TEST(PenStackTest, PushesScaledPensAndPutsAttributesBack)
{
    registerContextPreferences(0, false, RGBColor(255, 255, 255));
    Context dc;
    dc.setLineWeightScale(2.6);
    dc.setLineStyle(4);
    PenStack stack(dc);
    stack.stackPen(0xFFFF, RGBColor(10, 20, 30), 0xFFFF, false);
    EXPECT_EQ(stack.widthAt(0), 0);
    EXPECT_EQ(dc.getLineStyle(), 4);
    stack.stackPen(0, RGBColor(10, 20, 30), 8, false);
    EXPECT_EQ(stack.widthAt(1), 3);
    EXPECT_EQ(dc.getLineWeight(), 1);
    dc.setMoving(true);
    stack.stackPen(0, RGBColor(10, 20, 30), 1, true);
    EXPECT_EQ(RGBColor(stack.colourAt(2)), RGBColor(96, 96, 96));
    EXPECT_EQ(dc.getROP2C(), gdi::R2_NOTXORPEN);
    stack.unstackPen();
    EXPECT_EQ(dc.getROP2C(), gdi::R2_COPYPEN);
    EXPECT_EQ(dc.getLineWeight(), 3);
    stack.unstackPen();
    stack.unstackPen();
    EXPECT_EQ(dc.getLineStyle(), 0);
    EXPECT_EQ(dc.getLineWeight(), 1);
    EXPECT_EQ(dc.getLineColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(dc.device->getCurrentObject(gdi::ObjectKind::pen), gdi::getStockObject(gdi::BLACK_PEN));
}

TEST(PenStackTest, FullStackRefusesThePush)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    stream_test_support::ReportRecorder reports;
    Context dc(false);
    PenStack stack(dc);
    for (int index = 0; index < PenStack::maxPenIndex; ++index)
        stack.stackPen(0, RGBColor(1, 1, 1), 1, false);
    stack.stackPen(0, RGBColor(1, 1, 1), 1, true);
    EXPECT_EQ(stack.getCount(), PenStack::maxPenIndex);
    EXPECT_EQ(stack.getXorIndex(), PenStack::noXorIndex);
    EXPECT_EQ(reports.assertionTexts(),
              std::vector<std::string>{"Assertion failed:  index >= 0 && index < maxPenIndex"});
}

TEST(PenStackTest, EntriesAboveTheXorEntryReleaseTheirPens)
{
    registerContextPreferences(0, true, RGBColor(255, 255, 255));
    Context dc;
    PenStack stack(dc);
    HGDIOBJ original = dc.device->getCurrentObject(gdi::ObjectKind::pen);
    stack.stackPen(0, RGBColor(0, 0, 0), 1, true);
    HGDIOBJ xorPen = dc.device->getCurrentObject(gdi::ObjectKind::pen);
    stack.stackPen(0, RGBColor(0, 0, 0), 1, false);
    dc.device->selectObject(gdi::getStockObject(gdi::NULL_PEN));
    stack.restorePen();
    EXPECT_NE(dc.device->getCurrentObject(gdi::ObjectKind::pen), gdi::getStockObject(gdi::NULL_PEN));
    stack.unstackPen();
    EXPECT_EQ(dc.device->getCurrentObject(gdi::ObjectKind::pen), xorPen);
    EXPECT_EQ(dc.getROP2C(), gdi::R2_NOTXORPEN);
    stack.unstackPen();
    EXPECT_EQ(dc.device->getCurrentObject(gdi::ObjectKind::pen), original);
    EXPECT_EQ(dc.getROP2C(), gdi::R2_COPYPEN);
}

} // namespace dc_common_test

namespace dc_common_test {

// A view with no layers of its own.
class PlainView : public TrelmViewBase
{
public:
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }
};

// With a plan in view, thick lines take their resolution from the plan's line scale and their scale from the view
// against the drawing scale (or the caller's factor); without a plan only the flag changes.
TEST(DrawingContextCommonTest, ThickLinesFollowThePlansSheet)
{
    printing_test_support::loadBuiltInUnits();
    registerContextPreferences(0, false, RGBColor(255, 255, 255));
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
    plan.sheet.setLineScale(lineScaleInfo(300, "in"));
    plan.sheet.setDrawingScale(scaleInfo(1 / 48.0));
    PlainView view;
    view.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));

    struct Case
    {
        bool withPlan;
        bool on;
        double factor;
        double lineScale;
        double dpi;
    };
    const Case cases[] = {
        {true, true, 0.0, 96.0, 300.0},         // 600 / (1/48 x 300)
        {true, true, 1 / 96.0, 192.0, 300.0},   // the factor stands for the drawing scale
        {true, false, 0.0, 1.0, 96.0},          // off: the scales stay
        {false, true, 0.0, 1.0, 96.0},          // no plan: the scales stay
    };
    for (const Case& c : cases) {
        Context dc(false);
        PlainView planless;
        dc.setViewPtr(c.withPlan ? &view : &planless);
        dc.setDevTrans(devTrans(600, 600, 1, 1));
        dc.setThickLines(c.on, c.factor);
        EXPECT_EQ(dc.getUseLineWeights(), c.on);
        EXPECT_DOUBLE_EQ(dc.getLineWeightScale(), c.lineScale) << c.withPlan << c.on << c.factor;
        EXPECT_DOUBLE_EQ(dc.getLineStyleDPI(), c.dpi);
        EXPECT_DOUBLE_EQ(dc.getPatternScale(), c.lineScale);
    }
}

// The dimension font is the font of the current dimension defaults of the plan in view; any missing link on
// the way gives the default font.
TEST(DrawingContextCommonTest, TheDimensionFontIsThatOfThePlansCurrentDefaults)
{
    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    fontObj font;
    font.setName("Dimension Sans");
    document.defaults.font = font;
    PlainView view;
    view.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
    PlainView planless;

    struct Case
    {
        const char* what;
        PlainView* view;
        bool information;
        bool defaults;
        bool dimensionFont;
    };
    const Case cases[] = {
        {"current defaults", &view, true, true, true},
        {"no defaults", &view, true, false, false},
        {"no plan information", &view, false, true, false},
        {"no plan", &planless, true, true, false},
        {"no view", nullptr, true, true, false},
    };
    for (const Case& c : cases) {
        Context dc(false);
        dc.setViewPtr(c.view);
        document.withInformation = c.information;
        document.withDefaults = c.defaults;
        EXPECT_EQ(dc.getDimensionFont(), c.dimensionFont ? font : fontObj()) << c.what;
    }
}

} // namespace dc_common_test
