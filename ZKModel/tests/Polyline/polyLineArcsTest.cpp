// Arc edits of polylines: fillets through a point, re-filleting, straight and curved edges, corner cuts, and
// the balanced line through an edge's midpoint along which an arc side is refitted.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_arcs_test {

using edit_test_support::FakeEdit;
using polyline_test_support::outline;
using polyline_test_support::starts;

vector unitAt(double degrees)
{
    return vector(degrees * std::numbers::pi / 180.0);
}

// The open hook (0,0)-(100,0)-(100,40): a square corner between edges of 100 and 40.
std::unique_ptr<polyLine> hook()
{
    return outline({{0, 0}, {100, 0}, {100, 40}}, false);
}

const cirArc* onlyArc(const polyLine& poly)
{
    const std::vector<cirArc*> arcs = poly.getArcs();
    return arcs.size() == 1 ? arcs.front() : nullptr;
}

TEST(polyLineArcs, FilletsASquareCornerThroughThePoint)
{
    const location corner(100, 0);
    const vector inwards = unitAt(135);
    struct Case
    {
        const char* name;
        double depth;
        double radius;
    };
    const Case cases[] = {
        {"on the bisector 10 inside", 10.0, 10.0 / (std::sqrt(2.0) - 1.0)},
        {"far inside: clamped to the shorter edge", 1000.0, 40.0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        auto poly = hook();
        poly->filletCorner(EditSurfaceDefault, 0, -1, corner + inwards * item.depth);
        const cirArc* fillet = onlyArc(*poly);
        ASSERT_NE(fillet, nullptr);
        EXPECT_NEAR(fillet->getArcRadius(), item.radius, 1e-9);
        ASSERT_EQ(poly->numEdges(), 3);
        EXPECT_NEAR(poly->getEdgePtr(0)->getLoc(1).DistToLoc(fillet->getLoc(0)), 0.0, 1e-9);
        EXPECT_NEAR(poly->getEdgePtr(2)->getLoc(0).DistToLoc(fillet->getLoc(1)), 0.0, 1e-9);
    }
}

TEST(polyLineArcs, NoFilletOnAStraightRunOrOutsideTheCorner)
{
    auto straight = outline({{0, 0}, {50, 0}, {100, 0}}, false);
    straight->filletCorner(EditSurfaceDefault, 0, -1, {50, 10});
    EXPECT_EQ(straight->numEdges(), 2);

    auto poly = hook();
    poly->filletCorner(EditSurfaceDefault, 0, -1, location(100, 0) + unitAt(-45) * 10.0);
    EXPECT_EQ(poly->numEdges(), 2);
    EXPECT_TRUE(poly->getArcs().empty());
}

TEST(polyLineArcs, RefilletingRemovesTheOldArcAndFollowsThePoint)
{
    auto poly = hook();
    const location corner(100, 0);
    poly->filletCorner(EditSurfaceDefault, 0, -1, corner + unitAt(135) * 10.0);
    ASSERT_EQ(poly->getArcs().size(), 1u);
    poly->filletCorner(EditSurfaceDefault, 0, 0, corner + unitAt(135) * 5.0);
    const cirArc* fillet = onlyArc(*poly);
    ASSERT_NE(fillet, nullptr);
    EXPECT_NEAR(fillet->getArcRadius(), 5.0 / (std::sqrt(2.0) - 1.0), 1e-9);
    EXPECT_EQ(poly->numEdges(), 3);
}

TEST(polyLineArcs, StraightEdgesByClampedIndex)
{
    struct Case
    {
        long index;
        long curvedSlot;
    };
    // The slot count names the last edge, a negative index the first.
    const Case cases[] = {{0, 0}, {2, 2}, {3, 2}, {-3, 0}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.index);
        auto poly = outline({{0, 0}, {100, 0}, {100, 40}, {0, 40}}, false);
        FakeEdit edit;
        std::unique_ptr<lobject> holder;
        CircularArc arc;
        arc.center = location(50, -50);
        arc.radius = 50.0 * std::sqrt(2.0);
        arc.setAngles(std::numbers::pi * 0.75, std::numbers::pi * 0.25);
        EXPECT_EQ(poly->makeItemCurved(holder, edit, item.curvedSlot, arc), poly.get());
        ASSERT_EQ(poly->getEdgePtr(item.curvedSlot)->which(), Line::kArcType);
        EXPECT_EQ(poly->makeItemStraight(holder, item.index), poly.get());
        EXPECT_EQ(holder, nullptr);
        for (long i = 0; i < 3; ++i) {
            EXPECT_EQ(poly->getEdgePtr(i)->which(), Line::kLineType) << i;
            EXPECT_EQ(poly->getEdgePtr(i)->getSequence(), i);
            EXPECT_EQ(poly->getEdgePtr(i)->getPolyLinePtr(), poly.get());
        }
    }
    auto poly = outline({{0, 0}, {100, 0}}, false);
    FakeEdit edit;
    std::unique_ptr<lobject> holder;
    poly->makeItemCurved(holder, edit, 1, CircularArc());
    EXPECT_EQ(poly->getEdgePtr(0)->which(), Line::kLineType);
}

TEST(polyLineArcs, CurvedEdgeKeepsTheEdgeDataAndCanBeLocked)
{
    auto poly = outline({{0, 0}, {100, 0}, {100, 40}}, false);
    poly->getEdgePtr(1)->setLineMark(Line::kNoCombine, true);
    FakeEdit edit;
    std::unique_ptr<lobject> holder;
    CircularArc arc;
    arc.center = location(100, 20);
    arc.radius = 20.0;
    arc.setAngles(-std::numbers::pi / 2.0, std::numbers::pi / 2.0);
    poly->makeCurved(holder, edit, 1, arc);
    const cirArc* curved = onlyArc(*poly);
    ASSERT_NE(curved, nullptr);
    EXPECT_TRUE(curved->hasLineMark(Line::kNoCombine));
    EXPECT_FALSE(curved->isArcDirection());
    poly->lockAllArcCtrs();
    EXPECT_TRUE(curved->isArcDirection());
    EXPECT_FALSE(poly->getEdgePtr(0)->isArcDirection());
}

TEST(polyLineArcs, CutsACornerAlongALine)
{
    auto poly = outline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    Line* bottom = poly->getEdgePtr(0);
    EXPECT_TRUE(polyLine::cutPolyCorner(*bottom, 1, pvector(location(90, -5), vector(1.0, 1.0))));
    ASSERT_EQ(poly->numEdges(), 5);
    const Line* cut = poly->getEdgePtr(1);
    EXPECT_NEAR(cut->getLoc(0).DistToLoc(location(95, 0)), 0.0, 1e-9);
    EXPECT_NEAR(cut->getLoc(1).DistToLoc(location(100, 5)), 0.0, 1e-9);
    EXPECT_NEAR(poly->getEdgePtr(2)->getLoc(0).DistToLoc(location(100, 5)), 0.0, 1e-9);

    auto missed = outline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    const std::vector<location> before = starts(*missed);
    EXPECT_FALSE(polyLine::cutPolyCorner(*missed->getEdgePtr(0), 1, pvector(location(50, 0), vector(1.0, -1.0))));
    EXPECT_EQ(starts(*missed), before);

    Line standalone(pvector(location(0, 0), location(10, 0)));
    EXPECT_FALSE(polyLine::cutPolyCorner(standalone, 1, pvector(location(5, -5), vector(0.0, 1.0))));
}

// Edges turning by 30 and 50 degrees at the two ends of the middle side.
std::unique_ptr<polyLine> turningChain(bool curvedMiddle)
{
    const location a(0, 0);
    const location b = a + unitAt(0) * 100.0;
    const location c = b + unitAt(30) * 50.0;
    const location d = c + unitAt(80) * 100.0;
    auto poly = std::make_unique<polyLine>();
    poly->pAdd(new Line(pvector(a, b)));
    if (curvedMiddle) {
        auto* arc = new cirArc;
        arc->setupChord(pvector(b, c), 1, 60.0, false);
        poly->pAdd(arc);
    } else {
        poly->pAdd(new Line(pvector(b, c)));
    }
    poly->pAdd(new Line(pvector(c, d)));
    return poly;
}

TEST(polyLineArcs, SplitAngleFindsTheBalancedLine)
{
    auto poly = turningChain(false);
    const std::vector<location> before = starts(*poly);
    EXPECT_EQ(poly->splitAngle(1, 1), 1);
    const std::vector<location> after = starts(*poly);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].DistToLoc(before[i]), 0.0);

    // The balance of the turns is zero for the line at 40 degrees, -20 for the edge as it stands.
    Line* first = poly->getEdgePtr(0);
    Line* last = poly->getEdgePtr(2);
    const location middle = poly->getEdgePtr(1)->getObjectPVector().getMidPt();
    const pvector balanced(middle, unitAt(40) * 10.0);
    EXPECT_NEAR(polyLine::turnAngleBalance(first, last, &balanced), 0.0, 1e-9);
    EXPECT_NEAR(polyLine::turnAngleBalance(first, last, &poly->getEdgePtr(1)->getObjectPVector()), 20.0, 1e-9);
}

TEST(polyLineArcs, SplitAngleRefitsAnArcTangentToBothNeighbours)
{
    auto poly = turningChain(true);
    EXPECT_EQ(poly->splitAngle(1, 1), 2);
    const auto* arc = dynamic_cast<const cirArc*>(poly->getEdgePtr(1));
    ASSERT_NE(arc, nullptr);
    const Line& first = *poly->getEdgePtr(0);
    const Line& last = *poly->getEdgePtr(2);
    EXPECT_NEAR(first.getLoc(1).DistToLoc(arc->getLoc(0)), 0.0, 1e-6);
    EXPECT_NEAR(last.getLoc(0).DistToLoc(arc->getLoc(1)), 0.0, 1e-6);
    // Tangent: the centre lies on the normals of both neighbours through the arc's ends.
    EXPECT_NEAR(first.getObjectPVector().distAlong(0, arc->getCenter()), first.getObjectPVector().distAlong(0, arc->getLoc(0)),
                1e-6);
    EXPECT_NEAR(last.getObjectPVector().distAlong(0, arc->getCenter()), last.getObjectPVector().distAlong(0, arc->getLoc(1)),
                1e-6);
    EXPECT_NEAR(arc->getCenter().DistToLoc(arc->getLoc(0)), arc->getArcRadius(), 1e-6);
    EXPECT_NEAR(arc->getCenter().DistToLoc(arc->getLoc(1)), arc->getArcRadius(), 1e-6);
}

TEST(polyLineArcs, SeekRadiusShiftsTheArcTowardsTheWantedRadius)
{
    auto poly = turningChain(true);
    EXPECT_EQ(poly->seekRad(1, 1, 40.0), 1);
    const auto* arc = dynamic_cast<const cirArc*>(poly->getEdgePtr(1));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->getArcRadius(), 40.0, 0.01);

    auto straight = turningChain(false);
    EXPECT_EQ(straight->seekRad(1, 1, 40.0), 0);
}

TEST(polyLineArcs, SetArcParametersRejoinsTheNeighbours)
{
    auto poly = turningChain(true);
    FakeEdit edit;
    CircularArc arc = poly->getArcs().front()->getArc();
    arc.radius *= 1.5;
    poly->setArcParameters(edit, 0, arc);
    const cirArc* edited = poly->getArcs().front();
    EXPECT_NEAR(edited->getArcRadius(), arc.radius, 1e-9);
    EXPECT_NEAR(poly->getEdgePtr(0)->getLoc(1).DistToLoc(edited->getLoc(0)), 0.0, 1e-9);
    EXPECT_NEAR(poly->getEdgePtr(2)->getLoc(0).DistToLoc(edited->getLoc(1)), 0.0, 1e-9);
    // An index past the arcs changes nothing.
    poly->setArcParameters(edit, 3, CircularArc());
    EXPECT_NEAR(poly->getArcs().front()->getArcRadius(), arc.radius, 1e-9);
}

// The holder takes over the old polyline (deleting what it held before); the caller owns the spline copy. The
// holder and the result are destroyed once each.
TEST(polyLineArcs, MakeSplineHandsTheOldPolylineToTheHolder)
{
    struct Case
    {
        const char* name;
        bool holderHoldsPolyline;
    };
    const Case cases[] = {{"holder held another object", false}, {"holder already held the polyline", true}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        polyLine* poly = outline({{0, 0}, {100, 0}, {100, 50}, {0, 50}}).release();
        std::unique_ptr<CADObject> holder;
        if (item.holderHoldsPolyline)
            holder.reset(poly);
        else
            holder = std::make_unique<Line>(pvector(location(0, 0), location(1, 0)));
        std::unique_ptr<CADObject> result(poly->makeSpline(holder));
        EXPECT_EQ(holder.get(), poly);
        auto* curved = dynamic_cast<polyLineS2*>(result.get());
        ASSERT_NE(curved, nullptr);
        EXPECT_NE(result.get(), poly);
        EXPECT_TRUE(curved->isSpline());
        EXPECT_EQ(curved->numEdges(), 4);
    }
}

TEST(polyLineArcs, ArcParametersCountArcEdgesFromTheAskedEnd)
{
    auto poly = std::make_unique<polyLine>();
    auto* first = new cirArc;
    first->setupChord(pvector(location(0, 0), location(100, 0)), 1, 30.0, false);
    poly->pAdd(first);
    poly->pAdd(new Line(pvector(location(100, 0), location(100, 50))));
    auto* second = new cirArc;
    second->setupChord(pvector(location(100, 50), location(0, 50)), 1, 20.0, false);
    poly->pAdd(second);
    FakeEdit edit;
    struct Case
    {
        short end;
        long item;
        const cirArc* expected;
    };
    const Case cases[] = {{0, 0, first}, {0, 1, second}, {1, 0, second}, {1, 1, first}, {0, 2, nullptr},
                          {1, -1, nullptr}};
    for (const Case& c : cases) {
        CircularArc untouched;
        untouched.radius = -7.0;
        CircularArc found = untouched;
        poly->getArcParameters(edit, c.end, c.item, found);
        if (c.expected == nullptr)
            EXPECT_EQ(found.radius, untouched.radius) << c.end << "/" << c.item;
        else
            EXPECT_NEAR(found.radius, c.expected->getArc().radius, 1e-9) << c.end << "/" << c.item;
    }
}

} // namespace poly_arcs_test
