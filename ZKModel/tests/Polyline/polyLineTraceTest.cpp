#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineBooleanTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using polyline_boolean_test_support::BooleanMethod;
using polyline_boolean_test_support::holeSquare;
using polyline_boolean_test_support::Results;
using polyline_boolean_test_support::squareWithHole;
using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;

// The crossing-based engine is the method while the preference is on.
class CrossingEngine : public ::testing::Test
{
protected:
    BooleanMethod method{true};
};

TEST_F(CrossingEngine, UnionOfOverlappingSquaresIsOneEightEdgeOutline)
{
    auto a = square(0, 0, 10);
    auto b = square(5, 5, 10);
    Results out;
    a->newMergePolyOR(b.get(), out.list, polyLine::kBoolUnion);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(8, out[0].numEdges());
    EXPECT_NEAR(175.0, out[0].getArea(), 1e-9);
    EXPECT_EQ(0u, out[0].getNumHoles());
    EXPECT_TRUE(out[0].isClosed());
}

TEST_F(CrossingEngine, UnionWithASquareInsideIsACopyOfTheLargerOne)
{
    auto a = square(0, 0, 20);
    auto b = square(5, 5, 5);
    for (auto [self, other] : {std::pair{a.get(), b.get()}, std::pair{b.get(), a.get()}}) {
        Results out;
        self->newMergePolyOR(other, out.list, polyLine::kBoolUnion);
        ASSERT_EQ(1u, out.size());
        EXPECT_NE(a.get(), out.list[0]);
        EXPECT_NEAR(400.0, out[0].getArea(), 1e-9);
        EXPECT_EQ(4, out[0].numEdges());
    }
}

TEST_F(CrossingEngine, UnionOfDisjointSquaresGivesNothing)
{
    auto a = square(0, 0, 10);
    auto b = square(20, 0, 10);
    Results out;
    a->newMergePolyOR(b.get(), out.list, polyLine::kBoolUnion);
    EXPECT_EQ(0u, out.size());
}

TEST_F(CrossingEngine, IntersectionWithASquareInsideIsTheSmallerSquare)
{
    auto a = square(0, 0, 20);
    auto b = square(5, 5, 5);
    Results out;
    a->newMergePolyOR(b.get(), out.list, polyLine::kBoolIntersection);
    ASSERT_EQ(1u, out.size());
    EXPECT_NEAR(25.0, out[0].getArea(), 1e-9);
}

TEST_F(CrossingEngine, IntersectionWithASquareInAHoleGivesNothing)
{
    auto a = squareWithHole(0, 0, 30, 10, 10, 10);
    auto b = square(12, 12, 5);
    Results out;
    a->newMergePolyOR(b.get(), out.list, polyLine::kBoolIntersection);
    EXPECT_EQ(0u, out.size());
    EXPECT_EQ(1u, a->getNumHoles()) << "the hole is given back";
}

TEST_F(CrossingEngine, UnionKeepsAHoleOfTheSecondSquareOutsideTheFirst)
{
    auto a = square(0, 0, 10);
    auto b = squareWithHole(5, 5, 20, 18, 18, 4);
    Results out;
    a->newMergePolyOR(b.get(), out.list, polyLine::kBoolUnion);
    ASSERT_EQ(1u, out.size());
    EXPECT_NEAR(475.0, out[0].getArea(), 1e-9);
    ASSERT_EQ(1u, holes(out[0]).size());
    EXPECT_NEAR(-16.0, holes(out[0])[0]->getArea(), 1e-9);
    EXPECT_EQ(0, holes(out[0])[0]->getFillType());
}

TEST_F(CrossingEngine, ResultsComeLargestFirstAndInputsStayAsTheyWere)
{
    // An L minus a bar across its corner leaves two arms of different sizes.
    auto l = outline({{0, 0}, {0, 30}, {10, 30}, {10, 10}, {40, 10}, {40, 0}});
    auto bar = square(-5, -5, 20);
    Results out;
    l->newMergePolyOR(bar.get(), out.list, polyLine::kBoolDifference);
    ASSERT_EQ(2u, out.size());
    EXPECT_NEAR(250.0, out[0].getArea(), 1e-9);
    EXPECT_NEAR(150.0, out[1].getArea(), 1e-9);
    EXPECT_EQ(6, l->numEdges());
    EXPECT_NEAR(600.0, l->getArea(), 1e-9);
    EXPECT_FALSE(l->hasFlagA(polyLine::kWorkMark));
    EXPECT_FALSE(bar->hasFlagA(polyLine::kWorkMark));
}

// A 10 x 6 rectangle from (5, 2) whose right side is a half circle of radius 3 bulging outwards.
std::unique_ptr<polyLine> roundEndedBar()
{
    auto bar = std::make_unique<polyLine>();
    bar->pAdd(new Line(pvector(location(5, 2), location(5, 8))));
    bar->pAdd(new Line(pvector(location(5, 8), location(15, 8))));
    bar->pAdd(new cirArc(location(15, 5), 3.0, std::numbers::pi / 2, -std::numbers::pi / 2, true));
    bar->pAdd(new Line(pvector(location(15, 2), location(5, 2))));
    bar->closePoly(true);
    return bar;
}

TEST_F(CrossingEngine, TracedOutlineKeepsArcsAsArcs)
{
    auto bar = roundEndedBar();
    const double barArea = 60.0 + std::numbers::pi * 9.0 / 2.0;
    ASSERT_NEAR(barArea, bar->getArea(), 1e-6);
    auto a = square(0, 0, 10);
    Results out;
    a->newMergePolyOR(bar.get(), out.list, polyLine::kBoolUnion);
    ASSERT_EQ(1u, out.size());
    EXPECT_TRUE(out[0].hasArcs());
    EXPECT_NEAR(100.0 + barArea - 30.0, out[0].getArea(), 1e-6);
}

TEST_F(CrossingEngine, ACrossingListThatLeadsNowhereEndsWithinTheStepLimit)
{
    // One lone record naming edges of two squares that never meet: the walk cannot come back to it.
    auto a = square(0, 0, 10);
    auto b = square(20, 0, 10);
    polyMerge record;
    record.loc = location(5, 10);
    record.plin[0] = a->getEdgePtr(1);
    record.plin[1] = b->getEdgePtr(3);
    record.end[0] = record.end[1] = polyMerge::kInside;
    record.kind = 1;
    std::vector<polyMerge> list{record};
    EXPECT_EQ(nullptr, a->getOutlineOR(0, list, false, polyLine::kBoolUnion));
}

TEST(MergePolyOR, SimpleOutlineIsLeftAlone)
{
    auto a = square(0, 0, 10);
    EXPECT_EQ(0, a->mergePolyOR(a.get()));
    EXPECT_EQ(4, a->numEdges());
    EXPECT_NEAR(100.0, a->getArea(), 1e-9);
}

TEST(MergePolyOR, SelfCrossingOutlineIsReplacedByTheFirstTracedOutlineWithItsHoles)
{
    // A 10 x 10 square whose right side sends a strip 2 wide across the square and 5 beyond its left side.
    // The strip runs counter-clockwise; the nub outside the square is the only outline traced.
    auto crossing = outline({{0, 0}, {0, 10}, {10, 10}, {10, 6}, {-5, 6}, {-5, 4}, {10, 4}, {10, 0}});
    crossing->connectPoly(holeSquare(2, 7, 2).release(), 1);
    EXPECT_EQ(1, crossing->mergePolyOR(crossing.get()));
    EXPECT_FALSE(crossing->checkSelfIntersectionX());
    EXPECT_EQ(4, crossing->numEdges());
    EXPECT_NEAR(-10.0, crossing->getArea(), 1e-9);
    ASSERT_EQ(1u, holes(*crossing).size()) << "the holes it had stay with it";
    EXPECT_EQ(crossing.get(), holes(*crossing)[0]->getContainer());
}

TEST(MergePolyOR, TouchingAtACornerIsNoCrossing)
{
    auto looped = outline({{0, 0}, {0, 10}, {10, 10}, {10, 5}, {15, 8}, {15, 2}, {10, 5}, {10, 0}});
    EXPECT_EQ(0, looped->mergePolyOR(looped.get()));
    EXPECT_EQ(8, looped->numEdges());
}

struct ContainmentCase
{
    const char* name;
    std::unique_ptr<polyLine> outer;
    std::unique_ptr<polyLine> inner;
    short anyOrientation;
    short expected;
};

TEST(IsInOnPoly, ContainmentTable)
{
    ContainmentCase cases[] = {
        {"same square", square(0, 0, 10), square(0, 0, 10), 0, 1},
        {"reversed inner, same orientation asked", square(0, 0, 10), holeSquare(0, 0, 10), 0, 0},
        {"reversed inner, any orientation", square(0, 0, 10), holeSquare(0, 0, 10), 1, 1},
        {"larger inner", square(2, 2, 6), square(0, 0, 10), 1, 0},
        {"outside", square(0, 0, 10), square(20, 0, 5), 1, 0},
        {"L around its own corner region", outline({{0, 0}, {0, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 0}}),
         square(1, 1, 8), 0, 1},
    };
    for (const ContainmentCase& c : cases)
        EXPECT_EQ(c.expected, isInOnPoly(c.outer.get(), c.inner.get(), c.anyOrientation)) << c.name;
    EXPECT_EQ(0, isInOnPoly(cases[0].outer.get(), nullptr, 1));
}

TEST(FineAdjustPolyCorners, ClosesASmallGapAtACorner)
{
    polyLine poly;
    poly.pAdd(new Line(pvector(location(0, 0), location(0, 9.99))));
    poly.pAdd(new Line(pvector(location(0.01, 10), location(10, 10))));
    poly.pAdd(new Line(pvector(location(10, 10), location(10, 0))));
    poly.pAdd(new Line(pvector(location(10, 0), location(0, 0))));
    poly.closePoly(true);
    EXPECT_TRUE(poly.fineAdjustPolyCorners());
    EXPECT_NEAR(0.0, poly.getEdgePtr(0)->getLoc(ENDV).DistToLoc(location(0, 10)), 1e-12);
    EXPECT_NEAR(0.0, poly.getEdgePtr(1)->getLoc(STARTV).DistToLoc(location(0, 10)), 1e-12);
    EXPECT_FALSE(poly.fineAdjustPolyCorners());
}

} // namespace
