// Drawing CAD lines and arcs with their numbers: where the length and angle texts go, when they are left out,
// the joist symbol and label, the arc's length and radius, its centre cross and radius lines, the numbers of
// outline segments, and the boxes all of that covers. Recorded through a test context, and on a bitmap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/CAD/CadDefaults.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/FakeLayersContext.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace cad_numbers_draw_test {

constexpr double kNumberHeight = 12.0;

// Keeps the texts, lines and arcs it is asked to draw.
class NumbersContext : public model_test_support::FakeLayersContext
{
public:
    struct Text
    {
        location at;
        std::string text;
        double size;
    };

    void drawText(const location& at, const std::string& text, double size, double, bool,
                  text::HorizontalAlignment, boost::optional<const textObj&>) override
    {
        texts.push_back({at, text, size});
        events.push_back("text");
    }
    void drawLine(const location& from, const location& to) override
    {
        lines.emplace_back(from, to);
        events.push_back("line");
    }
    void drawArc(const location&, double, const location&, const location&, bool) override
    {
        events.push_back("arc");
    }
    TrelmViewBase* getViewPtr() const override { return view; }

    TrelmViewBase* view = nullptr;
    std::vector<Text> texts;
    std::vector<std::pair<location, location>> lines;
    std::vector<std::string> events;
};

// A view that leaves numbers out while objects move.
class HidingView : public snap_test_support::PlainView, public TrelmViewDLLInterface
{
public:
    bool hidesNumbersWhileMoving() const override { return true; }
};

// The program's plan, which labels joist direction lines.
class ProgramPlan : public snap_test_support::DrawingPlan, public PlanDLLInterface
{
public:
    using DrawingPlan::DrawingPlan;
    std::vector<WallDLLInterface*> findWallsAt(const location&) const override { return {}; }
    std::string getJoistLabel(const Line&) const override { return "2x10 joists"; }
};

class CadNumbersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Layer selections on the context resolve layers through the standard lookup.
        installStandardLayerLookup();
        drawing_context_test::registerDrawingPreferences();
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
        angleX::setupAngleX();
        context.addLayer(-1, RGBColor(0, 0, 0), 1, 0);
        context.addLayer(0, RGBColor(0, 0, 0), 1, 0);
        context.setROP2C(gdi::R2_COPYPEN);
        document.defaults.numberHeight = kNumberHeight;
        plan.drawing.getCadDefaults().setNumberSize(0);
        show(view);
    }

    void show(snap_test_support::PlainView& shown)
    {
        shown.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
        context.view = &shown;
    }

    // A line of the plan's drawing that shows its length (and its angle when asked).
    Line& numberedLine(const pvector& segment, bool angle)
    {
        auto* line = new Line(segment, plan.drawing);
        line->setShowLength(true);
        line->setShowAngle(angle);
        return *line;
    }

    // The half height and the width of a text of the number height along the direction.
    std::pair<double, double> measure(const vector& direction, const std::string& text)
    {
        const fontclass setUp(context, document.defaults.font, 0, RGBColor(), 1, gdi::R2_COPYPEN, &direction,
                              kNumberHeight, context.getDevTrans().getScaleX(), 0, prefMinimumDisplaySizeForLabels);
        return {std::fabs(setUp.getHalfHeight()), setUp.txtWidth(text.c_str())};
    }

    std::string lengthText(double length) const
    {
        return plan.drawing.getCadDefaults().getLineLengthFormat().formatNumber(length);
    }

    dimension_defaults_test_support::PlanInformationDocument document;
    ProgramPlan plan{document};
    snap_test_support::PlainView view;
    NumbersContext context;
};

TEST_F(CadNumbersTest, TheLengthGoesLeftOfTheSegmentAndTheAngleJustRightOfIt)
{
    struct Case
    {
        const char* name;
        pvector segment;
    };
    const Case cases[] = {
        {"east", pvector(location(0, 0), location(100, 0))},
        {"slanted", pvector(location(10, 20), location(70, 100))},
        {"west", pvector(location(50, 50), location(-50, 50))},
    };
    for (const Case& c : cases) {
        context.texts.clear();
        Line& line = numberedLine(c.segment, true);
        line.drawNumAlongLine(context, c.segment, nullptr);
        ASSERT_EQ(context.texts.size(), 2u) << c.name;
        const double length = c.segment.vec.getVectorLength();
        EXPECT_EQ(context.texts[0].text, lengthText(length)) << c.name;
        EXPECT_EQ(context.texts[1].text, line.getAngleText(c.segment)) << c.name;
        const auto [h, lengthWidth] = measure(c.segment.unitVector(), context.texts[0].text);
        const double angleWidth = measure(c.segment.unitVector(), context.texts[1].text).second;
        // Left of the segment is a negative side distance.
        EXPECT_NEAR(c.segment.distanceToSide(context.texts[0].at), -3.25 * h, 1e-9) << c.name;
        EXPECT_NEAR(c.segment.distanceToSide(context.texts[1].at), 0.15 * h, 1e-9) << c.name;
        EXPECT_NEAR(c.segment.distanceAlong(context.texts[0].at), length / 2.0 - lengthWidth / 2.0, 1e-9) << c.name;
        EXPECT_NEAR(c.segment.distanceAlong(context.texts[1].at), length / 2.0 - angleWidth / 2.0, 1e-9) << c.name;
    }
}

TEST_F(CadNumbersTest, TheAngleOfAnAxisSegmentNeedsAlwaysShowAngle)
{
    const pvector east(location(0, 0), location(100, 0));
    Line& line = numberedLine(east, true);
    line.setAlwaysShowAngle(false);
    line.drawNumAlongLine(context, east, nullptr);
    ASSERT_EQ(context.texts.size(), 1u);
    EXPECT_EQ(context.texts[0].text, lengthText(100));
    context.texts.clear();
    line.setAlwaysShowAngle(true);
    line.drawNumAlongLine(context, east, nullptr);
    EXPECT_EQ(context.texts.size(), 2u);
}

TEST_F(CadNumbersTest, TheHeightComesFromThePictureAndNeverExceedsTheSegmentItLabels)
{
    struct Case
    {
        const char* name;
        std::int16_t numberSize;
        double length;
        double height;
    };
    const Case cases[] = {
        {"dimension defaults", 0, 100, kNumberHeight},
        {"picture's number size", 32, 100, 32 * sm_frac},
        {"short segment", 0, 5, 5},
    };
    for (const Case& c : cases) {
        context.texts.clear();
        plan.drawing.getCadDefaults().setNumberSize(c.numberSize);
        const pvector segment(location(0, 0), location(c.length, 0));
        numberedLine(segment, false).drawNumAlongLine(context, segment, nullptr);
        ASSERT_EQ(context.texts.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(context.texts[0].size, c.height) << c.name;
    }
}

TEST_F(CadNumbersTest, NumbersNeedAPlanInTheViewAndAreHiddenWhileMovingWhereTheViewSaysSo)
{
    const pvector segment(location(0, 0), location(100, 0));
    Line& line = numberedLine(segment, false);
    HidingView hiding;
    snap_test_support::PlainView planless;
    struct Case
    {
        const char* name;
        TrelmViewBase* view;
        bool moving;
        std::size_t texts;
    };
    const Case cases[] = {
        {"view without a plan", &planless, false, 0},
        {"moving in a view that hides numbers", &hiding, true, 0},
        {"still in a view that hides numbers", &hiding, false, 1},
        {"moving in an ordinary view", &view, true, 1},
    };
    hiding.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
    for (const Case& c : cases) {
        context.texts.clear();
        context.view = c.view;
        context.setMoving(c.moving);
        line.drawNumAlongLine(context, segment, nullptr);
        EXPECT_EQ(context.texts.size(), c.texts) << c.name;
    }
}

TEST_F(CadNumbersTest, MissingPlanInformationOrDimensionDefaultsIsANullPointerError)
{
    const pvector segment(location(0, 0), location(100, 0));
    Line& line = numberedLine(segment, false);
    document.withDefaults = false;
    EXPECT_THROW(line.drawNumAlongLine(context, segment, nullptr), ArtException);
    document.withInformation = false;
    EXPECT_THROW(line.drawNumAlongLine(context, segment, nullptr), ArtException);
    EXPECT_TRUE(context.texts.empty());
}

TEST_F(CadNumbersTest, ALineDrawsItsNumbersThenItsSegmentThenItsHeads)
{
    Line& line = numberedLine(pvector(location(0, 0), location(100, 0)), false);
    line.setArrowPresent(&plan, true);
    line.setArrowType(&plan, 0);
    line.draw(context);
    ASSERT_GE(context.events.size(), 3u);
    EXPECT_EQ(context.events[0], "text");
    EXPECT_EQ(context.events[1], "line");
    EXPECT_NEAR(context.lines[0].first.DistToLoc(location(0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(context.lines[0].second.DistToLoc(location(100, 0)), 0.0, 1e-12);
    EXPECT_EQ(context.events.size(), 3u) << "one head line of kind 0";
}

TEST_F(CadNumbersTest, AJoistDirectionLineDrawsHeadsAtBothEndsAndItsLabelUnlessMoving)
{
    auto* joist = new Line(pvector(location(0, 0), location(200, 0)), plan.drawing);
    joist->setFlagA(CADObject::kJoistDirectionLine, true);
    joist->setLayer(LayerID(0));
    joist->draw(context);
    ASSERT_EQ(context.texts.size(), 1u);
    EXPECT_EQ(context.texts[0].text, "2x10 joists");
    EXPECT_DOUBLE_EQ(context.texts[0].size, 4.0 * sm_in);
    // Two heads of one line each, then the segment.
    ASSERT_EQ(context.lines.size(), 3u);
    EXPECT_NEAR(context.lines[0].first.DistToLoc(location(0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(context.lines[1].first.DistToLoc(location(200, 0)), 0.0, 1e-9);

    context.texts.clear();
    context.lines.clear();
    context.setMoving(true);
    joist->draw(context);
    EXPECT_TRUE(context.texts.empty());
    EXPECT_EQ(context.lines.size(), 1u);
}

// ---- Extents

BoundingBox boxOf(const Line& line, BoundingBox::Type type = BoundingBox::planAndModel)
{
    BoundingBox box(type);
    line.getBoundingBox(nullptr, box);
    return box;
}

TEST_F(CadNumbersTest, ArrowheadBoxesFollowTheKindOfHead)
{
    const pvector east(location(0, 0), location(100, 0));
    auto* arrow = new Line(east, plan.drawing);
    arrow->setArrowPresent(&plan, true);
    arrow->setArrowSize(&plan, 32);
    const double s = 32 * sm_frac;

    arrow->setArrowType(&plan, 0);
    BoundingBox beside;
    arrow->getArrowHeadBoundingBox(nullptr, beside);
    EXPECT_DOUBLE_EQ(beside.getXmin(), 0.0);
    EXPECT_DOUBLE_EQ(beside.getXmax(), 100.0);
    EXPECT_DOUBLE_EQ(beside.getYmax(), s);

    arrow->setArrowType(&plan, 19); // a centred box
    BoundingBox around;
    arrow->getArrowHeadBoundingBox(nullptr, around);
    EXPECT_DOUBLE_EQ(around.getXmin(), -s);
    EXPECT_DOUBLE_EQ(around.getXmax(), 100.0 + s);
    EXPECT_DOUBLE_EQ(around.getYmin(), -s);

    auto* joist = new Line(east, plan.drawing);
    joist->setFlagA(CADObject::kJoistDirectionLine, true);
    BoundingBox joistBox;
    joist->getArrowHeadBoundingBox(nullptr, joistBox);
    EXPECT_DOUBLE_EQ(joistBox.getXmax(), 100.0 + 6.0 * sm_inch * sm_frac);

    Line plain(east);
    BoundingBox nothing;
    plain.getArrowHeadBoundingBox(nullptr, nothing);
    EXPECT_FALSE(nothing.isGood());
}

TEST_F(CadNumbersTest, AnArrowSizeFromTheDefaultsNeedsThemOrThrows)
{
    auto* arrow = new Line(pvector(location(0, 0), location(100, 0)), plan.drawing);
    arrow->setArrowPresent(&plan, true);
    arrow->setArrowType(&plan, 0);
    arrow->setArrowSize(&plan, 32766);
    BoundingBox box;
    arrow->getArrowHeadBoundingBox(nullptr, box);
    EXPECT_DOUBLE_EQ(box.getYmax(), document.defaults.arrowSize * sm_frac);
    document.withDefaults = false;
    EXPECT_THROW(arrow->getArrowHeadBoundingBox(nullptr, box), ArtException);
}

TEST_F(CadNumbersTest, TheBoxCoversTheNumbersInAPlanAndOnlyTheSegmentIn3D)
{
    plan.drawing.getCadDefaults().setNumberSize(2);
    Line& line = numberedLine(pvector(location(0, 0), location(100, 0)), false);
    const BoundingBox model = boxOf(line, BoundingBox::modelOnly);
    EXPECT_DOUBLE_EQ(model.getYmin(), 0.0);
    EXPECT_DOUBLE_EQ(model.getYmax(), 0.0);
    const BoundingBox planBox = boxOf(line);
    const double h = 2 * plan.getInchesPerUnit();
    EXPECT_DOUBLE_EQ(planBox.getYmax(), 1.5 * h);
    EXPECT_DOUBLE_EQ(planBox.getYmin(), -1.5 * h);
}

// ---- Arcs

class CadArcNumbersTest : public CadNumbersTest
{
protected:
    // A half circle of radius 50 about the origin, from (50, 0) counterclockwise to (-50, 0).
    cirArc& halfCircle()
    {
        auto* arc = new cirArc(location(0, 0), 50.0, 0.0, M_PI, false);
        plan.drawing.addA(arc, -1, false);
        return *arc;
    }
};

TEST_F(CadArcNumbersTest, AnArcWritesItsLengthAndRadiusAlongItsMiddle)
{
    cirArc& arc = halfCircle();
    arc.setShowLength(true);
    arc.draw(context);
    ASSERT_EQ(context.texts.size(), 2u);
    EXPECT_EQ(context.texts[0].text, lengthText(arc.getLineLength()));
    EXPECT_EQ(context.texts[1].text, "r=" + lengthText(50.0));
    EXPECT_EQ(context.events.back(), "arc");

    // Both texts sit on the line through the arc's middle, parallel to the chord.
    const location middle = arc.getArcMiddle();
    for (const NumbersContext::Text& text : context.texts)
        EXPECT_LT(std::fabs(text.at.pGety() - middle.pGety()), 3.0 * kNumberHeight) << text.text;

    context.texts.clear();
    context.setMoving(true);
    arc.draw(context);
    EXPECT_TRUE(context.texts.empty());
}

TEST_F(CadArcNumbersTest, TheCentreCrossAndRadiusLinesFollowThePictureSetting)
{
    cirArc& arc = halfCircle();
    const double cross = document.getCrossSize();
    struct Case
    {
        const char* name;
        bool showCentres;
        std::size_t lines;
    };
    const Case cases[] = {{"centres shown", true, 2}, {"centres hidden", false, 0}};
    for (const Case& c : cases) {
        context.lines.clear();
        plan.drawing.getCadDefaults().setShowArcCenters(c.showCentres);
        arc.draw(context);
        EXPECT_EQ(context.lines.size(), c.lines) << c.name;
        BoundingBox box;
        arc.getBoundingBox(nullptr, box);
        EXPECT_DOUBLE_EQ(box.getYmin(), c.showCentres ? -cross : 0.0) << c.name;
    }
    ASSERT_EQ(context.lines.size(), 0u);
    plan.drawing.getCadDefaults().setShowArcCenters(true);
    arc.draw(context);
    EXPECT_NEAR(context.lines[0].first.DistToLoc(location(-cross, 0)), 0.0, 1e-12);
    EXPECT_NEAR(context.lines[1].second.DistToLoc(location(0, cross)), 0.0, 1e-12);
}

TEST_F(CadArcNumbersTest, AnArcOfAnOutlineDrawsRadiusLinesToItsStraightNeighbours)
{
    plan.drawing.getCadDefaults().setShowArcCenters(true);
    auto outline = std::make_unique<polyLine>();
    outline->pAdd(new Line(pvector(location(-50, -50), location(50, -50))));
    outline->pAdd(new Line(pvector(location(50, -50), location(50, 0))));
    auto* arc = new cirArc(location(0, 0), 50.0, 0.0, M_PI, false);
    outline->pAdd(arc);
    outline->pAdd(new Line(pvector(location(-50, 0), location(-50, -50))));
    outline->closePoly(true);
    plan.drawing.addA(outline.release(), -1, false);
    arc->draw(context);
    const double cross = document.getCrossSize();
    ASSERT_EQ(context.lines.size(), 4u);
    EXPECT_NEAR(context.lines[2].second.DistToLoc(location(50 + cross, 0)), 0.0, 1e-9);
    EXPECT_NEAR(context.lines[3].second.DistToLoc(location(-50 - cross, 0)), 0.0, 1e-9);
}

TEST_F(CadArcNumbersTest, ADrawArcWithoutPlanInformationIsANullPointerError)
{
    cirArc& arc = halfCircle();
    document.withInformation = false;
    EXPECT_THROW(arc.drawArcWNum(context), ArtException);
}

// ---- Outline segments

TEST_F(CadNumbersTest, AClosedOutlineNumbersEverySegmentAndItsFirstLast)
{
    auto square = polyline_test_support::outline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    square->setShowLength(true);
    polyLine& owned = *square;
    plan.drawing.addA(square.release(), -1, false);
    owned.drawOutline(context);
    ASSERT_EQ(context.texts.size(), 4u);
    const std::vector<std::string> lengths{lengthText(50), lengthText(100), lengthText(50), lengthText(100)};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(context.texts[k].text, lengths[k]) << k;

    context.texts.clear();
    owned.setShowLength(false);
    owned.drawOutline(context);
    EXPECT_TRUE(context.texts.empty());
}

// ---- On a bitmap

TEST_F(CadNumbersTest, ALineShowingItsLengthLeavesInkBesideItsSegment)
{
    namespace support = wind_context_test_support;
    if (!testsupport::ensureWxApp())
        GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
    installStandardLayerLookup();
    support::registerWindowPreferences();
    document.defaults.numberHeight = 16.0;
    support::StandardLayersView bitmapView;
    bitmapView.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));

    // Ink off the segment's rows, and on them, after drawing the line from (20, 40) to (140, 40).
    auto draw = [&](bool showLength) {
        support::WhiteBitmap surface(160, 80);
        windContext dc(bitmapView, surface.dc);
        dc.stackPen(0, RGBColor(0, 0, 0), 1, false);
        Line& line = numberedLine(pvector(location(20, 40), location(140, 40)), false);
        line.setShowLength(showLength);
        line.draw(dc);
        dc.unstackPen();
        std::pair<int, int> ink{0, 0};
        for (int x = 0; x < 160; ++x)
            for (int y = 0; y < 80; ++y)
                if (support::pixelAt(dc.getLegacyDC(), x, y) != 0xFFFFFFu)
                    ++(std::abs(y - 40) <= 1 ? ink.second : ink.first);
        return ink;
    };
    const auto [besideWith, onWith] = draw(true);
    const auto [besideWithout, onWithout] = draw(false);
    EXPECT_GT(onWithout, 100) << "the segment";
    EXPECT_EQ(besideWithout, 0) << "nothing beside a line without numbers";
    EXPECT_GT(besideWith, 20) << "the length text";
}

// ---- While edited

class MarkCountingEdit : public edit_test_support::FakeEdit
{
public:
    void drawStartEndIndicators(drawingContext&, Line& line, double) override { marked.push_back(&line); }
    std::vector<const Line*> marked;
};

TEST(LineEditDraw, StartAndEndMarksAreLeftOffArrowsJoistLinesAndVanishingLines)
{
    installStandardLayerLookup();
    windContext window(static_cast<layerGroup*>(nullptr));
    MarkCountingEdit edit;
    EditDrawingContext dc(window, edit);
    Line plain(pvector(location(0, 0), location(10, 0)));
    Line arrow(pvector(location(0, 0), location(10, 0)));
    arrow.setArrowPresent(nullptr, true);
    Line joist(pvector(location(0, 0), location(10, 0)));
    joist.setFlagA(CADObject::kJoistDirectionLine, true);
    Line vanishing(pvector(location(0, 0), location(1e-8, 0)));
    for (Line* line : {&plain, &arrow, &joist, &vanishing})
        line->editDraw(dc, edit);
    EXPECT_EQ(edit.marked, std::vector<const Line*>{&plain});
}

} // namespace cad_numbers_draw_test
