#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;

using polyline_test_support::deleteAll;

std::vector<double> areasOf(const std::vector<polyLine*>& list)
{
    std::vector<double> areas;
    for (const polyLine* p : list)
        areas.push_back(p->getArea());
    return areas;
}

void expectAreas(const std::vector<double>& expected, const std::vector<polyLine*>& list, const char* name)
{
    const std::vector<double> actual = areasOf(list);
    ASSERT_EQ(expected.size(), actual.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-6) << name << " piece " << i;
}

// A square with two corners swapped: two triangles of 25 meeting at (5, 5), of opposite orientation.
std::unique_ptr<polyLine> bowTie()
{
    return outline({{0, 0}, {0, 10}, {10, 0}, {10, 10}});
}

// A bow-tie whose right triangle (225, counter-clockwise) outweighs the left (25, clockwise).
std::unique_ptr<polyLine> unevenBowTie()
{
    return outline({{0, 0}, {0, 10}, {20, -10}, {20, 20}});
}

TEST(FixSelfIntersectionX, BowTieGivesTwoOppositeTriangles)
{
    polyLine* tie = bowTie().release();
    std::vector<polyLine*> pieces = tie->fixSelfIntersectionX();
    ASSERT_EQ(2u, pieces.size());
    EXPECT_NE(pieces.end(), std::find(pieces.begin(), pieces.end(), tie));
    std::vector<double> areas = areasOf(pieces);
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(-25.0, areas[0], 1e-9);
    EXPECT_NEAR(25.0, areas[1], 1e-9);
    for (const polyLine* p : pieces)
        EXPECT_EQ(3, p->numEdges());
    deleteAll(pieces);
}

struct HoleCase
{
    const char* name;
    std::unique_ptr<polyLine> (*make)();
    bool keepSign;
    std::vector<double> areas;
};

class FixSelfIntersectHoleTable : public ::testing::TestWithParam<int>
{
};

const HoleCase kHoleCases[] = {
    {"bow-tie keeps the clockwise triangle", bowTie, false, {25.0}},
    {"negative outline keeps its sign first", unevenBowTie, false, {-225.0, 25.0}},
    {"kept sign drops the reversed triangle", unevenBowTie, true, {25.0}},
};

TEST_P(FixSelfIntersectHoleTable, PiecesAndTheirAreas)
{
    const HoleCase& c = kHoleCases[GetParam()];
    std::vector<polyLine*> polys{c.make().release()};
    EXPECT_TRUE(polyLine::fixSelfIntersectHole(polys, c.keepSign)) << c.name;
    expectAreas(c.areas, polys, c.name);
    deleteAll(polys);
}

INSTANTIATE_TEST_SUITE_P(Outlines, FixSelfIntersectHoleTable, ::testing::Range(0, 3));

TEST(FixSelfIntersectHole, EmptyListDoesNothing)
{
    std::vector<polyLine*> polys;
    EXPECT_FALSE(polyLine::fixSelfIntersectHole(polys, true));
    EXPECT_TRUE(polys.empty());
}

TEST(FixSelfIntersectHole, SimpleOutlineStaysAsItIs)
{
    polyLine* p = square(0, 0, 10).release();
    std::vector<polyLine*> polys{p};
    EXPECT_FALSE(polyLine::fixSelfIntersectHole(polys, true));
    ASSERT_EQ(1u, polys.size());
    EXPECT_EQ(p, polys[0]);
    deleteAll(polys);
}

// A 250 x 200 outline whose right side makes an excursion inwards that crosses itself at (200, 100),
// leaving a clockwise lobe of 50 a (a = half its height at x = 150) inside the main piece.
std::unique_ptr<polyLine> outlineWithInnerLobe(double a)
{
    return outline({{0, 0}, {0, 200}, {250, 200}, {250, 100 + a}, {150, 100 - a}, {150, 100 + a},
                    {250, 100 - a}, {250, 0}});
}

TEST(FixSelfIntersectHole, SmallLobeOfALargeImperialOutlineIsDeleted)
{
    ASSERT_EQ(12, sm_foot);
    struct
    {
        double a;
        std::size_t pieces;
    } cases[] = {{2.0, 1u}, {10.0, 2u}};
    for (const auto& c : cases) {
        std::vector<polyLine*> polys{outlineWithInnerLobe(c.a).release()};
        EXPECT_TRUE(polyLine::fixSelfIntersectHole(polys, true));
        ASSERT_EQ(c.pieces, polys.size()) << "lobe of " << 50 * c.a;
        EXPECT_NEAR(50000.0 - 50.0 * c.a, polys[0]->getArea(), 1e-6);
        deleteAll(polys);
    }
}

TEST(FixSelfIntersectAll, HolesGoBackToThePieceHoldingThem)
{
    polyLine* tie = outline({{0, 0}, {0, 100}, {100, 0}, {100, 100}}).release();
    polyLine* hole = outline({{10, 45}, {20, 45}, {20, 55}, {10, 55}}).release();
    tie->connectPoly(hole, 1);
    std::vector<polyLine*> polys{tie};
    EXPECT_TRUE(polyLine::fixSelfIntersectAll(polys, 0, false, true));
    ASSERT_EQ(1u, polys.size());
    EXPECT_NEAR(2500.0, polys[0]->getArea(), 1e-6);
    EXPECT_EQ(1u, holes(*polys[0]).size());
    deleteAll(polys);
}

TEST(PolyFixup, LeavesNoNullEntries)
{
    // The uneven bow-tie run the other way: its large triangle is clockwise, the small one reversed.
    polyLine* tie = outline({{20, 20}, {20, -10}, {0, 10}, {0, 0}}).release();
    std::vector<polyLine*> polys{nullptr, tie, square(100, 100, 10).release()};
    polyLine::polyFixup(polys, 1.0, 0.01);
    EXPECT_EQ(polys.end(), std::find(polys.begin(), polys.end(), nullptr));
    expectAreas({225.0, 100.0}, polys, "fixed list");
    deleteAll(polys);
}

TEST(ReturnBestPoly, KeepsTheFirstOfEqualLargestAreas)
{
    polyLine* first = square(0, 0, 10).release();
    std::vector<polyLine*> polys{square(50, 50, 5).release(), first, square(20, 20, 10).release(), nullptr};
    EXPECT_EQ(first, polyLine::returnBestPoly(polys, nullptr));
    EXPECT_TRUE(polys.empty());
    delete first;
}

TEST(ReturnBestPoly, PointOutsideEveryOutlineGivesNothing)
{
    std::vector<polyLine*> polys{square(0, 0, 10).release(), square(20, 20, 10).release()};
    const location outside(100, 100);
    EXPECT_EQ(nullptr, polyLine::returnBestPoly(polys, &outside));
    EXPECT_TRUE(polys.empty());
}

TEST(ReturnBestPoly, PointChoosesTheOutlineHoldingIt)
{
    polyLine* small = square(20, 20, 5).release();
    std::vector<polyLine*> polys{square(0, 0, 10).release(), small};
    const location inside(22, 22);
    EXPECT_EQ(small, polyLine::returnBestPoly(polys, &inside));
    delete small;
}

TEST(DeleteSmallAreaPoly, SmallOutlineIsLeftToTheCallerAndSmallHolesGo)
{
    auto outer = square(0, 0, 100);
    outer->connectPoly(outline({{10, 10}, {12, 10}, {12, 12}, {10, 12}}).release(), 1);
    outer->connectPoly(outline({{50, 50}, {60, 50}, {60, 60}, {50, 60}}).release(), 1);
    EXPECT_TRUE(polyLine::deleteSmallAreaPoly(outer.get(), 20000.0, false));
    EXPECT_EQ(2u, holes(*outer).size()) << "holes untouched when the outline itself is too small";
    EXPECT_FALSE(polyLine::deleteSmallAreaPoly(outer.get(), 4.0, false));
    ASSERT_EQ(1u, holes(*outer).size());
    EXPECT_NEAR(-100.0, holes(*outer)[0]->getArea(), 1e-9);
}

TEST(FixLoops, ThreeEdgesAreLeftAlone)
{
    auto triangle = outline({{0, 0}, {0, 10}, {10, 0}});
    triangle->fixLoops();
    EXPECT_EQ(3, triangle->numEdges());
}

TEST(FixLoops, OneEdgeLoopAtACornerIsCutOut)
{
    // The top side overshoots the corner to (12, 10) and a short edge leads back to the right side above it.
    auto looped = outline({{0, 0}, {0, 10}, {12, 10}, {10, 12}, {10, 0}});
    looped->fixLoops();
    EXPECT_EQ(4, looped->numEdges());
    EXPECT_NEAR(100.0, looped->getArea(), 1e-9);
}

TEST(FixInsideOut, TinyEdgeAtACornerClosesUpToTheCrossingOfItsNeighbours)
{
    auto cut = outline({{0, 0}, {0, 10}, {9.99997, 10}, {10, 9.99997}, {10, 0}});
    EXPECT_EQ(0, cut->fixInsideOut());
    const Line* top = cut->getEdgePtr(1);
    const Line* tiny = cut->getEdgePtr(2);
    EXPECT_NEAR(0.0, top->getLoc(ENDV).DistToLoc(location(10, 10)), 1e-12);
    EXPECT_NEAR(0.0, tiny->getLineLength(), 1e-12);
    EXPECT_NEAR(0.0, cut->getEdgePtr(3)->getLoc(STARTV).DistToLoc(location(10, 10)), 1e-12);

    auto marked = square(0, 0, 10);
    for (long i = 0; i < marked->numEdges(); ++i)
        marked->getEdgePtr(i)->setKeepShort(true);
    EXPECT_EQ(1, marked->fixInsideOut());
}

// Closes the polyline over straight sides given by their two ends, which need not meet.
void addSides(polyLine& poly, const std::vector<std::pair<location, location>>& sides)
{
    for (const auto& [from, to] : sides)
        poly.pAdd(new Line(pvector(from, to)));
    poly.closePoly(true);
}

TEST(ReConnectAndSmoothPoly, JoinsEdgesThatStopShortOfTheirCorners)
{
    polyLine poly;
    addSides(poly, {{{0, 1}, {0, 9}}, {{1, 10}, {9, 10}}, {{10, 9}, {10, 1}}, {{9, 0}, {1, 0}}});
    EXPECT_FALSE(poly.reConnectAndSmoothPoly(true));
    EXPECT_EQ(4, poly.numEdges());
    EXPECT_NEAR(100.0, poly.getArea(), 1e-9);
}

TEST(ReConnectAndSmoothPoly, RemovesAChamferTheJoinsTurnedAround)
{
    // A 100 x 20 rectangle with a chamfer at its top right corner whose line was dragged outwards: joined
    // to its neighbours it would run from (110, 20) back to (100, 30), against its own direction.
    polyLine poly;
    addSides(poly, {{{0, 0}, {0, 20}}, {{0, 20}, {95, 20}}, {{109, 21}, {111, 19}}, {{100, 15}, {100, 0}},
                    {{100, 0}, {0, 0}}});
    EXPECT_TRUE(poly.reConnectAndSmoothPoly(true));
    EXPECT_EQ(4, poly.numEdges());
    EXPECT_NEAR(2000.0, poly.getArea(), 1e-9);
}

} // namespace
