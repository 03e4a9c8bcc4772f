// Squaring outlines onto allowed angles, removing short corner edges, and pairing or exchanging the edges of
// two outlines.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/WallTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_square_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

constexpr double kDegree = std::numbers::pi / 180.0;

void expectNear(const location& actual, const location& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), tolerance);
    EXPECT_NEAR(actual.pGety(), expected.pGety(), tolerance);
}

// A plan whose wall search answers the same walls everywhere.
class FakeWallPlan : public PlanDLLInterface
{
public:
    std::vector<WallDLLInterface*> findWallsAt(const location& at) const override
    {
        asked.push_back(at);
        return walls;
    }
    std::vector<WallDLLInterface*> walls;
    mutable std::vector<location> asked;
};

class RefusingWall : public wall_test_support::FakeWall
{
public:
    using FakeWall::FakeWall;
    bool excludesSquaring() const override { return true; }
};

class PolyLineSquareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        angleX::setupAngleX();
        sm_in = 1.0;
    }
    void TearDown() override { sm_in = savedInch; }

    // A counter-clockwise outline whose bottom edge, 100 long, leaves the origin at the angle (degrees); the
    // other edges are square.
    static std::unique_ptr<polyLine> tiltedBottom(double degrees)
    {
        const location end(100.0 * std::cos(degrees * kDegree), 100.0 * std::sin(degrees * kDegree));
        return outline({{0.0, 0.0}, end, {end.pGetx(), 50.0}, {0.0, 50.0}});
    }

    double savedInch = sm_in;
};

TEST_F(PolyLineSquareTest, SquaringTurnsTheEdgeAboutTheEndThatKeepsTheTurnPositive)
{
    const double drop = 100.0 * std::sin(0.5 * kDegree);
    struct Case
    {
        double degrees;
        location bottomStart;
        location bottomEnd;
    };
    const Case cases[] = {
        // Turning up onto 0 degrees: about the start; the right edge's start moves to meet it.
        {-0.5, {0.0, 0.0}, {100.0, 0.0}},
        // Turning down: about the end; the left edge's end moves to meet it.
        {0.5, {0.0, drop}, {100.0 * std::cos(0.5 * kDegree), drop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        auto poly = tiltedBottom(c.degrees);
        const location rightEnd = poly->getEdgePtr(1)->getLoc(ENDV);
        EXPECT_EQ(poly->squareupPoly(nullptr, false, 0.05), 1);
        const Line* bottom = poly->getEdgePtr(0);
        expectNear(bottom->getLoc(STARTV), c.bottomStart, 1e-6);
        EXPECT_NEAR(bottom->getLoc(ENDV).pGety(), bottom->getLoc(STARTV).pGety(), 1e-9);
        expectNear(poly->getEdgePtr(1)->getLoc(STARTV), bottom->getLoc(ENDV));
        expectNear(poly->getEdgePtr(3)->getLoc(ENDV), bottom->getLoc(STARTV));
        expectNear(poly->getEdgePtr(1)->getLoc(ENDV), rightEnd);
        EXPECT_EQ(poly->numEdges(), 4);
    }
}

TEST_F(PolyLineSquareTest, SquaringLeavesEdgesThatAreAlreadySquareOrWouldMoveTooFar)
{
    struct Case
    {
        const char* name;
        double degrees;
        double tolerance;
    };
    const Case cases[] = {
        // A turn of 5 degrees would move the far end about 8.7 inches: more than 4.
        {"far end too far", -5.0, 0.1},
        {"outside the tolerance", -5.0, 0.01},
        {"already square", 0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = tiltedBottom(c.degrees);
        const std::vector<location> before = starts(*poly);
        EXPECT_EQ(poly->squareupPoly(nullptr, false, c.tolerance), 0);
        EXPECT_EQ(starts(*poly), before);
    }
}

TEST_F(PolyLineSquareTest, SquaringAlongWallsNeedsAParallelWallThatAllowsIt)
{
    wall_test_support::FakeWall parallel({0.0, 0.0}, {100.0, 0.0});
    wall_test_support::FakeWall across({50.0, -10.0}, {50.0, 10.0});
    RefusingWall refusing({0.0, 0.0}, {100.0, 0.0});
    struct Case
    {
        const char* name;
        std::vector<WallDLLInterface*> walls;
        short expected;
    };
    const Case cases[] = {
        {"no wall", {}, 0},
        {"a parallel wall", {&across, &parallel}, 1},
        {"only a crossing wall", {&across}, 0},
        {"a parallel wall that refuses", {&refusing}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWallPlan plan;
        plan.walls = c.walls;
        auto poly = outline({{0.0, 0.0}, {100.0, -0.5}, {100.0, 50.0}, {0.0, 50.0}});
        EXPECT_EQ(poly->squareupPoly(&plan, true, 0.05), c.expected);
        ASSERT_EQ(plan.asked.size(), 1u);
        expectNear(plan.asked[0], {50.0, -0.25});
        // Without the wall check the plan is not asked.
        EXPECT_EQ(outline({{0.0, 0.0}, {100.0, -0.5}, {100.0, 50.0}, {0.0, 50.0}})->squareupPoly(&plan, false, 0.05), 1);
        EXPECT_EQ(plan.asked.size(), 1u);
    }
}

TEST_F(PolyLineSquareTest, SquareCornersRemovesAChamferOnlyWithinTheTolerance)
{
    const double cut = 20.0 - std::sqrt(2.0);
    struct Case
    {
        double tolerance;
        bool removed;
        std::vector<location> corners;
    };
    const std::vector<location> chamfered{{0.0, 0.0}, {20.0, 0.0}, {20.0, cut}, {cut, 20.0}, {0.0, 20.0}};
    const Case cases[] = {
        {2.0, true, {{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}}},
        {1.0, false, chamfered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        auto poly = outline(chamfered);
        EXPECT_EQ(poly->squareCorners(c.tolerance), c.removed);
        const std::vector<location> corners = starts(*poly);
        ASSERT_EQ(corners.size(), c.corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i)
            expectNear(corners[i], c.corners[i]);
        EXPECT_EQ(poly->getEdgePtr(poly->numEdges() - 1)->getLoc(ENDV), poly->getEdgePtr(0)->getLoc(STARTV));
    }
}

TEST_F(PolyLineSquareTest, RemoveShortCornerEdgeAnswersWhatItRemoved)
{
    // Open chain (0, 0), (1, 0), (1.5, 0.5), (3, 1): the third edge's line runs through the origin, so
    // joining the first edge to it at the corner edge's place collapses the first edge.
    struct Case
    {
        const char* name;
        short end;
        double tolerance;
        bool keepShort;
        short expected;
        std::vector<location> starts;
    };
    const std::vector<location> chain{{0.0, 0.0}, {1.0, 0.0}, {1.5, 0.5}, {3.0, 1.0}};
    const std::vector<location> unchanged{{0.0, 0.0}, {1.0, 0.0}, {1.5, 0.5}};
    const Case cases[] = {
        {"edge collapses", ENDV, 5.0, false, 2, {{0.0, 0.0}}},
        {"crossing beyond the tolerance", ENDV, 1.0, false, 0, unchanged},
        {"keep-short corner edge", ENDV, 5.0, true, 0, unchanged},
        {"no corner edge before the start", STARTV, 5.0, false, 0, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(chain, false);
        poly->getEdgePtr(1)->setKeepShort(c.keepShort);
        EXPECT_EQ(poly->removeShortCornerEdge(poly->getEdgePtr(0), c.end, c.tolerance), c.expected);
        const std::vector<location> corners = starts(*poly);
        ASSERT_EQ(corners.size(), c.starts.size());
        for (std::size_t i = 0; i < corners.size(); ++i)
            expectNear(corners[i], c.starts[i]);
    }
    auto shorter = outline(chain, false);
    EXPECT_EQ(shorter->removeShortCornerEdge(shorter->getEdgePtr(1), ENDV, 5.0), 0) << "edge shorter than its neighbour";
}

TEST_F(PolyLineSquareTest, BestMatchLineNeedsMostOfALengthToOverlap)
{
    auto poly = outline({{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}});
    struct Case
    {
        const char* name;
        pvector line;
        double maxDistance;
        long expectedSlot;
    };
    const Case cases[] = {
        {"close and overlapping", polyline_test_support::segment(10.0, 1.0, 90.0, 1.0), 5.0, 0},
        {"70% of both lengths", polyline_test_support::segment(30.0, 1.0, 130.0, 1.0), 5.0, -1},
        {"opposite direction", polyline_test_support::segment(90.0, 1.0, 10.0, 1.0), 5.0, -1},
        {"too far", polyline_test_support::segment(10.0, 6.0, 90.0, 6.0), 5.0, -1},
        {"nearer of two parallel edges", polyline_test_support::segment(90.0, 45.0, 10.0, 45.0), 50.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Line line(c.line);
        const Line* found = poly->bestMatchLine(line, c.maxDistance);
        EXPECT_EQ(found != nullptr ? found->getSequence() : -1, c.expectedSlot);
    }
}

TEST_F(PolyLineSquareTest, MatchupPolysPairsASquareWithItselfRowByRow)
{
    auto poly = outline({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    auto copy = outline({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    polyLine::matchEntry rows[100];
    ASSERT_EQ(poly->matchupPolys(copy.get(), rows, 100, 1), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].thisSlot, i);
        EXPECT_EQ(rows[i].otherSlot, i);
        EXPECT_EQ(rows[i].step, 3);
    }
    EXPECT_EQ(poly->matchupPolys(copy.get(), rows, 2, 1), 2) << "the table's size limits the rows";
}

TEST_F(PolyLineSquareTest, MatchupPolysStepsOnlyTheWalkThatLagsBehind)
{
    // The other outline splits the bottom edge in two: its second half pairs with this polyline's corner.
    auto poly = outline({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    auto other = outline({{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    polyLine::matchEntry rows[100];
    const short count = poly->matchupPolys(other.get(), rows, 100, 1);
    ASSERT_EQ(count, 5);
    const int expected[5][3] = {{0, 0, 3}, {1, 1, 2}, {1, 2, 3}, {2, 3, 3}, {3, 4, 3}};
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].thisSlot, expected[i][0]);
        EXPECT_EQ(rows[i].otherSlot, expected[i][1]);
        EXPECT_EQ(rows[i].step, expected[i][2]);
    }
}

TEST_F(PolyLineSquareTest, MatchupPolysReportsAMissingFirstEdge)
{
    stream_test_support::ReportRecorder reports;
    polyLine empty;
    auto square = outline({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    polyLine::matchEntry rows[4];
    EXPECT_EQ(empty.matchupPolys(square.get(), rows, 4, 1), 0);
    EXPECT_EQ(square->matchupPolys(&empty, rows, 4, 1), 0);
    EXPECT_EQ(square->matchupPolys(nullptr, rows, 4, 1), 0);
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{"Assertion failed:  poly2 != NULL"});
}

TEST_F(PolyLineSquareTest, MatchUpPolysKeepsTheOldEdgeObjectsWhereTheyMatch)
{
    auto fresh = outline({{0.0, 0.0}, {10.0, 0.0}, {10.0, 12.0}, {0.0, 12.0}});
    auto old = outline({{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}});
    const std::vector<Line*> oldEdges = old->occupiedEdges();
    // The top edge moved by 2 (more than an inch): it has no match, and the new one takes its place.
    Line* newTop = fresh->getEdgePtr(2);
    fresh->matchUpPolys(old.get());
    EXPECT_EQ(fresh->numEdges(), 0);
    ASSERT_EQ(old->numEdges(), 4);
    EXPECT_EQ(old->getEdgePtr(0), oldEdges[0]);
    EXPECT_EQ(old->getEdgePtr(1), oldEdges[1]);
    EXPECT_EQ(old->getEdgePtr(2), newTop);
    EXPECT_EQ(old->getEdgePtr(3), oldEdges[3]);
    EXPECT_EQ(starts(*old), (std::vector<location>{{0.0, 0.0}, {10.0, 0.0}, {10.0, 12.0}, {0.0, 12.0}}));
    for (long i = 0; i < 4; ++i) {
        EXPECT_EQ(old->getEdgePtr(i)->getPolyLinePtr(), old.get());
        EXPECT_EQ(old->getEdgePtr(i)->getSequence(), i);
    }
}

TEST_F(PolyLineSquareTest, MatchUpPolysCHandsOverTheHolesTheOtherLacks)
{
    auto fresh = outline({{0.0, 0.0}, {0.0, 30.0}, {30.0, 30.0}, {30.0, 0.0}});
    fresh->connectPoly(outline({{5.0, 5.0}, {10.0, 5.0}, {10.0, 10.0}, {5.0, 10.0}}).release(), 1);
    polyLine* secondHole = outline({{15.0, 15.0}, {20.0, 15.0}, {20.0, 20.0}, {15.0, 20.0}}).release();
    fresh->connectPoly(secondHole, 1);
    auto old = outline({{0.0, 0.0}, {0.0, 30.0}, {30.0, 30.0}, {30.0, 0.0}});
    polyLine* oldHole = outline({{5.0, 5.0}, {10.0, 5.0}, {10.0, 10.0}, {5.0, 10.0}}).release();
    old->connectPoly(oldHole, 1);
    const std::vector<Line*> oldHoleEdges = oldHole->occupiedEdges();

    fresh->matchUpPolysC(old.get());
    EXPECT_EQ(fresh->getNumHoles(), 1u) << "the matched hole stays, emptied";
    EXPECT_EQ(fresh->getContained()->numEdges(), 0);
    ASSERT_EQ(old->getNumHoles(), 2u);
    EXPECT_EQ(old->getContained(), oldHole);
    EXPECT_EQ(oldHole->occupiedEdges(), oldHoleEdges);
    EXPECT_EQ(oldHole->getContained(), secondHole);
    EXPECT_EQ(secondHole->getContainer(), old.get());
}

} // namespace polyline_square_test
