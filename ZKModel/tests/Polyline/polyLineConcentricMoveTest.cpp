// Concentric side moves: one side or every side offset, overrun neighbours collapsed, step edges, gaps
// bridged, and outlines clipped where they pinch when moved in.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Utility/utility.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_concentric_move_test {

using polyline_test_support::deleteAll;
using polyline_test_support::outline;

struct Edge
{
    location from;
    location to;
};

// The edges of the polyline in slot order, compared within 1e-9.
void expectEdges(const polyLine& poly, const std::vector<Edge>& expected)
{
    ASSERT_EQ(poly.numEdges(), static_cast<long>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Line* edge = poly.getEdgePtr(static_cast<long>(i));
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(edge->getLoc(STARTV).pGetx(), expected[i].from.pGetx(), 1e-9);
        EXPECT_NEAR(edge->getLoc(STARTV).pGety(), expected[i].from.pGety(), 1e-9);
        EXPECT_NEAR(edge->getLoc(ENDV).pGetx(), expected[i].to.pGetx(), 1e-9);
        EXPECT_NEAR(edge->getLoc(ENDV).pGety(), expected[i].to.pGety(), 1e-9);
    }
}

std::vector<Edge> edgesThrough(const std::vector<location>& points)
{
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < points.size(); ++i)
        edges.push_back({points[i], points[(i + 1) % points.size()]});
    return edges;
}

const std::vector<location> kRectangle{{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}};

TEST(PolyLineConcentricMoveTest, SafeMoveCollapsesOnlyTheNeighboursItOverruns)
{
    struct Case
    {
        const char* name;
        std::vector<location> points;
        double distance;
        std::vector<Edge> expected;
    };
    const Case cases[] = {
        {"inwards by 30: both verticals shorten to 20",
         kRectangle,
         -30.0,
         {{{0.0, 30.0}, {100.0, 30.0}}, {{100.0, 30.0}, {100.0, 50.0}}, {{100.0, 50.0}, {0.0, 50.0}}, {{0.0, 50.0}, {0.0, 30.0}}}},
        {"beyond the opposite side: the side would turn inside out", kRectangle, -60.0, edgesThrough(kRectangle)},
        {"outwards by 10",
         kRectangle,
         10.0,
         {{{0.0, -10.0}, {100.0, -10.0}}, {{100.0, -10.0}, {100.0, 50.0}}, {{100.0, 50.0}, {0.0, 50.0}}, {{0.0, 50.0}, {0.0, -10.0}}}},
        {"the short slanted edge is overrun and collapses where the vertical now starts",
         {{0.0, 0.0}, {100.0, 0.0}, {103.0, 4.0}, {103.0, 50.0}, {0.0, 50.0}},
         -10.0,
         {{{0.0, 10.0}, {103.0, 10.0}},
          {{103.0, 10.0}, {103.0, 10.0}},
          {{103.0, 10.0}, {103.0, 50.0}},
          {{103.0, 50.0}, {0.0, 50.0}},
          {{0.0, 50.0}, {0.0, 10.0}}}},
        {"a riser followed by an edge in the side's direction is not overrun",
         {{0.0, 0.0}, {100.0, 0.0}, {100.0, 5.0}, {150.0, 5.0}, {150.0, 50.0}, {0.0, 50.0}},
         -10.0,
         {{{0.0, 10.0}, {100.0, 10.0}},
          {{100.0, 10.0}, {100.0, 5.0}},
          {{100.0, 5.0}, {150.0, 5.0}},
          {{150.0, 5.0}, {150.0, 50.0}},
          {{150.0, 50.0}, {0.0, 50.0}},
          {{0.0, 50.0}, {0.0, 10.0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(c.points);
        poly->moveSideConcentricSafe(0, c.distance);
        expectEdges(*poly, c.expected);
    }
}

TEST(PolyLineConcentricMoveTest, SafeMoveOfNothingOrOfAMissingSideChangesNothing)
{
    for (const auto& [side, distance] : std::vector<std::pair<unsigned, double>>{{0u, 0.0}, {7u, 10.0}}) {
        auto poly = outline(kRectangle);
        poly->moveSideConcentricSafe(side, distance);
        expectEdges(*poly, edgesThrough(kRectangle));
    }
}

TEST(PolyLineConcentricMoveTest, PlainMoveJoinsTheNeighboursEvenWhenTheyCross)
{
    struct Case
    {
        double distance;
        std::vector<Edge> expected;
    };
    const Case cases[] = {
        {-10.0,
         {{{0.0, 10.0}, {100.0, 10.0}}, {{100.0, 10.0}, {100.0, 50.0}}, {{100.0, 50.0}, {0.0, 50.0}}, {{0.0, 50.0}, {0.0, 10.0}}}},
        // Past the top the verticals are stretched the other way: the outline crosses itself.
        {-60.0,
         {{{0.0, 60.0}, {100.0, 60.0}}, {{100.0, 60.0}, {100.0, 50.0}}, {{100.0, 50.0}, {0.0, 50.0}}, {{0.0, 50.0}, {0.0, 60.0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto poly = outline(kRectangle);
        EXPECT_EQ(poly->moveSideConcentric(0, c.distance), 0);
        expectEdges(*poly, c.expected);
    }
}

TEST(PolyLineConcentricMoveTest, StepEdgesLetASideMoveOutAsAStep)
{
    // The bottom is split at (50, 0): its second half continues the first in a straight line.
    const std::vector<location> points{{0.0, 0.0}, {50.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}};
    struct Case
    {
        double distance;
        unsigned inserted;
        std::vector<Edge> expected;
    };
    const Case cases[] = {
        {10.0,
         1,
         {{{0.0, -10.0}, {50.0, -10.0}},
          {{50.0, -10.0}, {50.0, 0.0}},
          {{50.0, 0.0}, {100.0, 0.0}},
          {{100.0, 0.0}, {100.0, 50.0}},
          {{100.0, 50.0}, {0.0, 50.0}},
          {{0.0, 50.0}, {0.0, -10.0}}}},
        {-10.0,
         1,
         {{{0.0, 10.0}, {50.0, 10.0}},
          {{50.0, 10.0}, {50.0, 0.0}},
          {{50.0, 0.0}, {100.0, 0.0}},
          {{100.0, 0.0}, {100.0, 50.0}},
          {{100.0, 50.0}, {0.0, 50.0}},
          {{0.0, 50.0}, {0.0, 10.0}}}},
        {0.0, 0, edgesThrough(points)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto poly = outline(points);
        EXPECT_EQ(poly->moveSideConcentricWithZeroLengthEdges(0, c.distance), c.inserted);
        expectEdges(*poly, c.expected);
        if (c.inserted == 1) {
            const Line* step = poly->getEdgePtr(1);
            ASSERT_NE(step->getUtilPtr(), nullptr) << "the step edge is a platform edge";
            EXPECT_EQ(step->getUtilityType(), kPlatformEdge);
            EXPECT_EQ(step->getPolyLinePtr(), poly.get());
            EXPECT_EQ(step->getSequence(), 1);
        }
    }
}

TEST(PolyLineConcentricMoveTest, InsertStepEdgesPointsTheStepTheWayTheSideMoves)
{
    // Neighbours running on straight at both ends (an open chain), and one doubling back.
    struct Case
    {
        const char* name;
        std::vector<location> points;
        double distance;
        int inserted;
        std::vector<Edge> steps;
    };
    const Case cases[] = {
        {"both ends, to the right",
         {{-50.0, 0.0}, {0.0, 0.0}, {100.0, 0.0}, {150.0, 0.0}},
         5.0,
         2,
         {{{0.0, 0.0}, {0.0, 0.0}}, {{100.0, 0.0}, {100.0, 0.0}}}},
        {"a neighbour doubling back", {{50.0, 0.0}, {0.0, 0.0}, {100.0, 0.0}}, -5.0, 1, {{{0.0, 0.0}, {0.0, 0.0}}}},
        {"corners only", {{0.0, 50.0}, {0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}}, 5.0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(c.points, false);
        Line* side = poly->getEdgePtr(1);
        const vector sideDirection = side->getPvector().vec;
        EXPECT_EQ(poly->insertStepEdges(side, c.distance), c.inserted);
        EXPECT_EQ(poly->numEdges(), static_cast<long>(c.points.size()) - 1 + c.inserted);
        std::vector<const Line*> steps;
        for (const Line* edge : poly->occupiedEdges())
            if (edge->chordLength() == 0.0)
                steps.push_back(edge);
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i]->getLoc(STARTV), c.steps[i].from);
            // At the side's start the step points to the side's right for a positive distance; at its end
            // it points back from the moved side.
            const bool atStart = steps[i]->getSequence() < side->getSequence();
            const vector right = sideDirection.unitVectRight();
            const double expectedSign = (c.distance > 0.0) == atStart ? 1.0 : -1.0;
            EXPECT_NEAR(steps[i]->getPvector().vec.coswith(right), expectedSign, 1e-12);
        }
    }
}

TEST(PolyLineConcentricMoveTest, MoveSidesConcentricOffsetsEverySideAndRejoins)
{
    struct Case
    {
        const char* name;
        std::vector<double> offsets;
        std::vector<location> corners;
    };
    const Case cases[] = {
        {"all out by 5", {5.0, 5.0, 5.0, 5.0}, {{-5.0, -5.0}, {105.0, -5.0}, {105.0, 55.0}, {-5.0, 55.0}}},
        {"bottom only", {5.0, 0.0, 0.0, 0.0}, {{0.0, -5.0}, {100.0, -5.0}, {100.0, 50.0}, {0.0, 50.0}}},
        {"missing offsets count 0", {0.0, -10.0}, {{0.0, 0.0}, {90.0, 0.0}, {90.0, 50.0}, {0.0, 50.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(kRectangle);
        poly->moveSidesConcentric(c.offsets);
        expectEdges(*poly, edgesThrough(c.corners));
    }
}

TEST(PolyLineConcentricMoveTest, MoveSidesConcentricKeepsTheEndsOfAnOpenChainFree)
{
    auto poly = outline({{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}}, false);
    poly->moveSidesConcentric({5.0, 5.0});
    expectEdges(*poly, {{{0.0, -5.0}, {105.0, -5.0}}, {{105.0, -5.0}, {105.0, 50.0}}});
}

TEST(PolyLineConcentricMoveTest, FixGapsBridgesTheGapsOfTheOutlineAndItsHoles)
{
    auto triangle = outline({{0.0, 0.0}, {10.0, 0.0}, {5.0, 8.0}});
    Line* last = triangle->getEdgePtr(2);
    last->setPvector(pvector(location(5.0, 8.0), location(1.0, 0.0)));
    auto hole = outline({{4.0, 1.0}, {4.0, 3.0}, {6.0, 3.0}, {6.0, 1.0}});
    hole->getEdgePtr(1)->setPvector(pvector(location(4.0, 3.0), location(5.0, 3.0)));
    triangle->connectPoly(hole.release(), 1);
    triangle->fixGaps();
    // The bridge of the last joint goes in before slot 0.
    expectEdges(*triangle, {{{1.0, 0.0}, {0.0, 0.0}}, {{0.0, 0.0}, {10.0, 0.0}}, {{10.0, 0.0}, {5.0, 8.0}}, {{5.0, 8.0}, {1.0, 0.0}}});
    expectEdges(*triangle->getContained(), {{{4.0, 1.0}, {4.0, 3.0}},
                                            {{4.0, 3.0}, {5.0, 3.0}},
                                            {{5.0, 3.0}, {6.0, 3.0}},
                                            {{6.0, 3.0}, {6.0, 1.0}},
                                            {{6.0, 1.0}, {4.0, 1.0}}});
}

TEST(PolyLineConcentricMoveTest, ClipForMoveInSplitsADumbbellAtItsWaist)
{
    // Two lobes joined by a waist 4 wide between slanted shoulders; moved in by 5 the waist vanishes.
    auto dumbbell = outline({{0.0, 0.0},
                             {40.0, 0.0},
                             {45.0, 18.0},
                             {55.0, 18.0},
                             {60.0, 0.0},
                             {100.0, 0.0},
                             {100.0, 40.0},
                             {60.0, 40.0},
                             {55.0, 22.0},
                             {45.0, 22.0},
                             {40.0, 40.0},
                             {0.0, 40.0}});
    dumbbell->makeClockWise();
    std::vector<polyLine*> out{nullptr};
    ASSERT_TRUE(polyLine::clipForMoveIn(dumbbell.release(), 5.0, out));
    ASSERT_EQ(out.size(), 2u);
    std::vector<double> centres;
    for (const polyLine* piece : out) {
        EXPECT_GT(piece->getArea(), 1000.0);
        EXPECT_FALSE(piece->checkSelfIntersectionX());
        centres.push_back(piece->avgCenter().pGetx());
    }
    std::sort(centres.begin(), centres.end());
    EXPECT_LT(centres[0], 50.0);
    EXPECT_GT(centres[1], 50.0);
    deleteAll(out);
}

TEST(PolyLineConcentricMoveTest, ClipForMoveInGivesBackASimpleOutlineItself)
{
    auto square = outline(kRectangle);
    square->makeClockWise();
    polyLine* original = square.release();
    std::vector<polyLine*> out;
    EXPECT_FALSE(polyLine::clipForMoveIn(original, 5.0, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], original);
    deleteAll(out);
}

} // namespace polyline_concentric_move_test
