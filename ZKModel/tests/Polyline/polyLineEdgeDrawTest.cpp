// Drawing the edges of lines and outlines: arrowheads only at the free ends of an arrow chain, arcs through the
// context's arc operation (alone and inside a joined outline path), and spline holes drawn as their curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Polyline/spline.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_line_edge_draw_test {

using polyline_test_support::outline;

// Keeps, in order, the path brackets, lines, arcs and fills it is asked for; fills are the arrowheads.
class EdgeRecordingContext : public drawing_context_test::TestContext
{
public:
    struct Arc
    {
        location centre;
        double radius;
        location start;
        location end;
        bool reversed;
    };

    void drawLine(const location&, const location&) override { events.push_back("line"); }
    void drawArc(const location& centre, double radius, const location& start, const location& end,
                 bool reversed) override
    {
        arcs.push_back({centre, radius, start, end, reversed});
        events.push_back("arc");
    }
    void paintPattern(const std::vector<location>& points, short, double, double, const RGBColor&, double, double,
                      short) override
    {
        location sum(0, 0);
        for (const location& p : points)
            sum = location(sum.pGetx() + p.pGetx() / points.size(), sum.pGety() + p.pGety() / points.size());
        headCentres.push_back(sum);
        events.push_back("head");
    }
    void drawPolygon(const std::vector<location>& points) override { polygonSizes.push_back(points.size()); }
    void beginPolyline(bool) override { events.push_back("begin"); }
    void endPolyline() override { events.push_back("end"); }
    TrelmViewBase* getViewPtr() const override { return view; }

    TrelmViewBase* view = nullptr;
    std::vector<std::string> events;
    std::vector<Arc> arcs;
    std::vector<location> headCentres;
    std::vector<std::size_t> polygonSizes;
};

// A view that only shows a plan.
class PlanView : public TrelmViewBase
{
public:
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers in edge drawing tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers in edge drawing tests"); }
};

class EdgeDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        drawing_context_test::registerDrawingPreferences(0, RGBColor(96, 96, 96));
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefBackgroundColor, "Background Color", std::any(RGBColor(255, 255, 255))));
        view.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {}));
        context.view = &view;
    }

    // A filled arrowhead kind: each head is one fill whose centre lies just behind its tip.
    static void makeArrow(Line& line, bool bothEnds)
    {
        line.setArrowPresent(nullptr, true);
        line.setArrowType(nullptr, kFilledKind);
        line.setArrowBothEnds(bothEnds);
    }
    static void makeArrows(polyLine& outline, bool bothEnds)
    {
        for (long index = 0; index < outline.numEdges(); ++index)
            makeArrow(*outline.getEdgePtr(index), bothEnds);
    }
    // The tip nearest each head drawn.
    std::vector<location> headTips(const std::vector<location>& candidates) const
    {
        std::vector<location> tips;
        for (const location& centre : context.headCentres) {
            const location* nearest = &candidates.front();
            for (const location& candidate : candidates)
                if (centre.DistToLoc(candidate) < centre.DistToLoc(*nearest))
                    nearest = &candidate;
            EXPECT_LT(centre.DistToLoc(*nearest), 20.0);
            tips.push_back(*nearest);
        }
        return tips;
    }

    static constexpr unsigned char kFilledKind = 16;
    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
    PlanView view;
    EdgeRecordingContext context;
};

TEST_F(EdgeDrawTest, arrowHeadsGoOnlyToTheFreeEndsOfAChain)
{
    const location a(0, 0), b(200, 0), c(200, 200), d(0, 200);
    struct Case
    {
        const char* name;
        std::vector<location> corners;
        bool closed;
        bool bothEnds;
        std::vector<location> tips;
    };
    const std::vector<Case> cases{
        {"open chain", {a, b, c}, false, false, {c}},
        {"open chain, both ends", {a, b, c}, false, true, {a, c}},
        {"closed outline", {a, b, c, d}, true, true, {}},
    };
    for (const Case& test : cases) {
        context.events.clear();
        context.headCentres.clear();
        auto chain = outline(test.corners, test.closed);
        makeArrows(*chain, test.bothEnds);
        chain->drawOutline(context);
        EXPECT_EQ(headTips(test.corners), test.tips) << test.name;
        ASSERT_FALSE(context.events.empty()) << test.name;
        EXPECT_EQ(context.events.front(), "begin") << test.name;
        EXPECT_EQ(context.events.back(), "end") << test.name << ": heads are drawn inside the outline's bracket";
    }
}

TEST_F(EdgeDrawTest, aLoneArrowLineDrawsItsHeadsWithTheViewsPlan)
{
    const location from(0, 0), to(300, 0);
    Line line(pvector(from, to));
    line.drawArrow(context);
    EXPECT_TRUE(context.headCentres.empty()) << "not an arrow";

    makeArrow(line, true);
    line.drawArrow(context);
    EXPECT_EQ(headTips({from, to}), (std::vector<location>{to, from}));

    context.headCentres.clear();
    context.view = nullptr;
    line.drawArrow(context);
    EXPECT_TRUE(context.headCentres.empty()) << "no view and no picture: no plan to take the arrow defaults from";
}

TEST_F(EdgeDrawTest, anArcDrawsThroughTheArcOperationWithItsDirection)
{
    for (short side : {0, 1}) {
        context.arcs.clear();
        cirArc arc;
        arc.setupChord(pvector(location(0, 0), location(100, 0)), side, 80.0, false);
        arc.draw(context);
        ASSERT_EQ(context.arcs.size(), 1u) << side;
        const EdgeRecordingContext::Arc& drawn = context.arcs[0];
        EXPECT_EQ(drawn.reversed, arc.getSide() != 1) << side;
        EXPECT_DOUBLE_EQ(drawn.radius, 80.0) << side;
        EXPECT_EQ(drawn.start, arc.getLoc(STARTV)) << side;
        EXPECT_EQ(drawn.end, arc.getLoc(ENDV)) << side;
        EXPECT_EQ(drawn.centre, arc.getCenter()) << side;
    }
}

TEST_F(EdgeDrawTest, anArcEdgeIsDrawnInsideTheOutlinePathWithItsArrowAtTheChainEnd)
{
    const location a(0, 0), b(100, 0), c(200, 0);
    polyLine chain;
    chain.pAdd(new Line(pvector(a, b)));
    auto* arc = new cirArc;
    arc->setupChord(pvector(b, c), 1, 60.0, false);
    chain.pAdd(arc);
    makeArrows(chain, false);

    chain.drawOutline(context);
    // The head fills, then draws its own edges.
    ASSERT_GE(context.events.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(context.events.begin(), context.events.begin() + 4),
              (std::vector<std::string>{"begin", "line", "arc", "head"}));
    EXPECT_EQ(context.events.back(), "end");
    EXPECT_EQ(headTips({a, b, c}), std::vector<location>{c});
}

std::unique_ptr<polyLineS2> specialSquare(double corner, double side)
{
    auto square = std::make_unique<polyLineS2>();
    square->createFrom({{corner, corner}, {corner, corner + side}, {corner + side, corner + side},
                        {corner + side, corner}},
                       false, true);
    square->closePoly(true);
    return square;
}

// A special square hole attached to the container, made a spline when asked; the container owns it.
polyLineS2* attachSquareHole(polyLineS2& container, double corner, double side, bool asSpline)
{
    auto hole = specialSquare(corner, side);
    hole->makeCounterClockWise();
    if (asSpline) {
        std::unique_ptr<CADObject> unused;
        hole->makeSpline(unused);
        EXPECT_NE(hole->getSplinePtr(), nullptr);
    }
    polyLineS2* held = hole.release();
    container.connectPoly(held, 1);
    return held;
}

TEST_F(EdgeDrawTest, aSplineHoleIsDrawnAsItsCurve)
{
    auto container = specialSquare(0, 400);
    polyLineS2* held = attachSquareHole(*container, 100, 200, true);
    ASSERT_NE(held->getSplinePtr(), nullptr);

    container->drawContained(context);
    const long curveSegments = held->getSplinePtr()->numEdges();
    ASSERT_GT(curveSegments, 4);
    EXPECT_EQ(std::count(context.events.begin(), context.events.end(), "line"), curveSegments)
        << "the curve's segments, not the hole's four straight sides";
}

TEST_F(EdgeDrawTest, aSelectedContainerHighlightsASplineHoleAsItsCurveAndEveryOtherHoleOnce)
{
    auto container = specialSquare(0, 400);
    polyLineS2* curved = attachSquareHole(*container, 50, 100, true);
    attachSquareHole(*container, 250, 100, false);
    ASSERT_NE(curved->getSplinePtr(), nullptr);

    container->drawSelectionFill(context, false);
    const std::vector<std::size_t>& sizes = context.polygonSizes;
    ASSERT_EQ(sizes.size(), 3u) << "the container, the curved hole, the square hole";
    EXPECT_EQ(sizes[0], sizes[2]);
    EXPECT_GT(sizes[1], sizes[0]) << "the curved hole shows its curve";
}

} // namespace poly_line_edge_draw_test
