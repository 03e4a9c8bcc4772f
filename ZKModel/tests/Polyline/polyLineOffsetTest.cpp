#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_offset_test {

using polyline_test_support::holes;
using polyline_test_support::segment;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

using polyline_test_support::expectCorners;

location axisCentre(const pvector& axis)
{
    return axis.getMidPt();
}

TEST(PolyLineConcentric, OffsetGrowsSquareAboutItsCentre)
{
    auto poly = square(0, 0, 10);
    const pvector axisBefore = poly->getObjectPVector();
    const double frameBefore = poly->getFrameWidth();
    poly->concentric(2.0);
    expectCorners(*poly, {{-2, -2}, {-2, 12}, {12, 12}, {12, -2}});
    EXPECT_NEAR(poly->getArea(), 196.0, 1e-9);
    const pvector& axis = poly->getObjectPVector();
    EXPECT_NEAR(axis.vec.getVectorLength(), axisBefore.vec.getVectorLength() + 4.0, 1e-12);
    EXPECT_NEAR(axisCentre(axis).pGetx(), axisCentre(axisBefore).pGetx(), 1e-12);
    EXPECT_NEAR(axisCentre(axis).pGety(), axisCentre(axisBefore).pGety(), 1e-12);
    EXPECT_NEAR(poly->getFrameWidth(), frameBefore + 4.0, 1e-12);
}

TEST(PolyLineConcentric, ZeroDistanceChangesNothing)
{
    auto poly = square(0, 0, 10);
    const pvector axisBefore = poly->getObjectPVector();
    EXPECT_FALSE(poly->concentricPoly(0.0, true, false));
    expectCorners(*poly, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_EQ(poly->getObjectPVector(), axisBefore);
}

TEST(PolyLineConcentric, ShrinkingPastTheCentreTurnsEveryEdge)
{
    auto poly = square(0, 0, 10);
    EXPECT_TRUE(poly->concentricPoly(-6.0, false, false));
}

TEST(PolyLineConcentric, LockedEdgeStaysWhenSkipped)
{
    auto poly = square(0, 0, 10);
    poly->getEdgePtr(0)->setFlagA(CADObject::kKeepPlaceOnOffset, true); // the left side
    poly->concentricPoly(1.0, false, true);
    expectCorners(*poly, {{0, -1}, {0, 11}, {11, 11}, {11, -1}});
}

TEST(PolyLineConcentricIn, OffsetsCopyAndHolesInwardsLeavingSource)
{
    auto poly = outline({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}});
    auto hole = square(2, 2, 4);
    hole->reversePoly(false);
    poly->connectPoly(hole.release(), 1);
    std::unique_ptr<polyLine> copy(poly->concentricIn(1.0, 0));
    expectCorners(*copy, {{1, 1}, {1, 19}, {9, 19}, {9, 9}, {19, 9}, {19, 1}});
    ASSERT_EQ(holes(*copy).size(), 1u);
    EXPECT_NEAR(holes(*copy)[0]->getArea(), -36.0, 1e-9);
    EXPECT_NEAR(poly->getArea(), 300.0, 1e-9);
    EXPECT_NEAR(holes(*poly)[0]->getArea(), -16.0, 1e-9);
}

TEST(PolyLineConcentricIn, FoldedBackNeighboursAreBridged)
{
    // A spike: the edge up the x = 5 line and the edge back down it move apart by the offset and can no
    // longer meet, so a new edge bridges them.
    auto poly = outline({{0, 0}, {5, 0}, {5, 8}, {5, 0}, {10, 0}, {10, -10}, {0, -10}});
    const long before = poly->numEdges();
    std::unique_ptr<polyLine> copy(poly->concentricIn(1.0, 0));
    EXPECT_EQ(copy->numEdges(), before + 1);
    for (long i = 0; i < copy->numEdges(); ++i) {
        const Line* edge = copy->getEdgePtr(i);
        EXPECT_NEAR(edge->getLoc(ENDV).DistToLoc(edge->next(1)->getLoc(STARTV)), 0.0, 0.01) << "edge " << i;
    }
}

TEST(PolyLineConcentricFix, CrossingEdgesCutOutTheLoopBetween)
{
    auto poly = outline({{0, 0}, {10, 0}, {10, 2}, {8, 2}, {8, -5}, {0, -5}});
    poly->concentricFix();
    expectCorners(*poly, {{0, 0}, {8, 0}, {8, -5}, {0, -5}});
    EXPECT_NEAR(poly->getArea(), 40.0, 1e-9);
}

TEST(PolyLineConcentricFix, CleanOutlineIsUnchanged)
{
    auto poly = outline({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}});
    poly->concentricFix();
    EXPECT_EQ(poly->numEdges(), 6);
    EXPECT_NEAR(poly->getArea(), 300.0, 1e-9);
}

struct JoinCase
{
    const char* name;
    pvector a;
    pvector b;
    double gap;
    location meeting;
};

TEST(PolyLineConIntersect, StraightEdges)
{
    const JoinCase cases[] = {
        {"right angle", segment(0, 0, 10, 0), segment(12, 2, 12, 10), 0.0, {12, 0}},
        {"parallel 3 apart", segment(0, 0, 10, 0), segment(10, 3, 0, 3), 3.0, {}},
        {"overlapping corner", segment(0, 0, 14, 0), segment(10, -2, 10, 10), 0.0, {10, 0}},
    };
    for (const JoinCase& c : cases) {
        Line a(c.a);
        Line b(c.b);
        EXPECT_NEAR(polyLine::conIntersect(&a, ENDV, &b, STARTV, nullptr), c.gap, 1e-12) << c.name;
        if (c.gap == 0.0) {
            EXPECT_NEAR(a.getLoc(ENDV).DistToLoc(c.meeting), 0.0, 1e-9) << c.name;
            EXPECT_NEAR(b.getLoc(STARTV).DistToLoc(c.meeting), 0.0, 1e-9) << c.name;
        } else {
            EXPECT_EQ(a.getPvector(), c.a) << c.name;
            EXPECT_EQ(b.getPvector(), c.b) << c.name;
        }
    }
}

TEST(PolyLineConIntersect, NullEdgeGivesLargeGap)
{
    Line a(segment(0, 0, 10, 0));
    EXPECT_EQ(polyLine::conIntersect(&a, ENDV, nullptr, STARTV, nullptr), 1000.0);
    EXPECT_EQ(polyLine::conIntersect(nullptr, ENDV, &a, STARTV, nullptr), 1000.0);
}

TEST(PolyLineConIntersect, ArcMissingALineGivesTheClearance)
{
    cirArc arc(location(0, 0), 2.0, 0.0, M_PI / 2.0, false);
    Line line(segment(-10, 5, 10, 5));
    EXPECT_NEAR(polyLine::conIntersect(&arc, ENDV, &line, STARTV, nullptr), 3.0, 1e-9);
    EXPECT_NEAR(polyLine::conIntersect(&line, ENDV, &arc, STARTV, nullptr), 3.0, 1e-9);
}

TEST(PolyLineConIntersect, TurnedEdgesToggleInTheSet)
{
    // Joining at the far crossing drives the end of a back past its start.
    Line a(segment(0, 0, 10, 0));
    Line b(segment(-4, 5, -4, -5));
    std::set<Line*> turned;
    EXPECT_EQ(polyLine::conIntersect(&a, ENDV, &b, STARTV, &turned), 0.0);
    EXPECT_EQ(turned, std::set<Line*>{&a});
    // An edge already in the set that turns again leaves it.
    Line c(segment(0, 0, 10, 0));
    Line d(segment(-2, 5, -2, -5));
    turned = {&c};
    polyLine::conIntersect(&c, ENDV, &d, STARTV, &turned);
    EXPECT_TRUE(turned.empty());
}

} // namespace poly_offset_test
