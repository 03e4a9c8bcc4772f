// Cutting outlines along a line and cutting convex arcs off along their chords.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_split_line_test {

using polyline_test_support::holes;
using polyline_test_support::segment;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

void addHole(polyLine& container, std::unique_ptr<polyLine> hole)
{
    hole->makeCounterClockWise();
    container.connectPoly(hole.release(), 1);
}

BoundingBox boxOf(const polyLine& poly)
{
    BoundingBox box;
    for (const Line* edge : poly.getLines())
        if (edge != nullptr)
            box.include(edge->getPvector());
    return box;
}

struct Owned
{
    std::vector<polyLine*> list;
    ~Owned()
    {
        for (polyLine* poly : list)
            delete poly;
    }
};

TEST(PolyLineSplitAtLine, LineThroughTheMiddleCutsOffOneHalf)
{
    auto poly = square(0, 0, 10);
    std::unique_ptr<polyLine> piece(poly->splitAtLine(segment(5, -5, 5, 15), nullptr, false, 0.0));
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->getArea(), 50.0, 1e-9);
    EXPECT_NEAR(poly->getArea(), 50.0, 1e-9);
    EXPECT_TRUE(piece->isClosed());
}

TEST(PolyLineSplitAtLine, NearPointFarFromBothCrossingsCutsNothing)
{
    auto poly = square(0, 0, 10);
    const location far(100, 100);
    EXPECT_EQ(poly->splitAtLine(segment(5, -5, 5, 15), &far, false, 1.0), nullptr);
    EXPECT_EQ(poly->numEdges(), 4);
    EXPECT_NEAR(poly->getArea(), 100.0, 1e-9);
}

TEST(PolyLineSplitAtLine, NearPointChoosesTheSpanToCut)
{
    // A U with a bent floor: the line y = 10 runs inside it twice, through the left and the right arm.
    auto poly = outline({{0, 0}, {0, 20}, {5, 20}, {5, 5}, {10, 4}, {15, 5}, {15, 20}, {20, 20}, {20, 0}});
    const location nearRight(19, 10);
    std::unique_ptr<polyLine> piece(poly->splitAtLine(segment(-5, 10, 25, 10), &nearRight, false, 2.0));
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->getArea() + poly->getArea(), 245.0, 1e-9);
    EXPECT_NEAR(std::min(piece->getArea(), poly->getArea()), 50.0, 1e-9);
    const BoundingBox small = boxOf(piece->getArea() < poly->getArea() ? *piece : *poly);
    EXPECT_NEAR(small.getXmin(), 15.0, 1e-9);
    EXPECT_NEAR(small.getYmin(), 10.0, 1e-9);
}

TEST(PolyLineSplitAtLine, SpansAcrossACornerNotchCountAsOne)
{
    // The U's floor is one edge: leaving the left arm and entering the right one, the line passes a notch,
    // so the cut runs across the whole width.
    auto poly = outline({{0, 0}, {0, 20}, {5, 20}, {5, 5}, {15, 5}, {15, 20}, {20, 20}, {20, 0}});
    const location nearRight(19, 10);
    std::unique_ptr<polyLine> piece(poly->splitAtLine(segment(-5, 10, 25, 10), &nearRight, false, 2.0));
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->getArea() + poly->getArea(), 250.0, 1e-9);
    EXPECT_EQ(starts(*poly), (std::vector<location>{{0, 0}, {0, 10}, {20, 10}, {20, 0}}));
}

TEST(PolyLineSplitAtLine, HoleOnTheLineIsJoinedInBeforeTheCut)
{
    auto poly = square(0, 0, 10);
    addHole(*poly, square(4, 4, 2));
    std::unique_ptr<polyLine> piece(poly->splitAtLine(segment(5, -5, 5, 15), nullptr, false, 0.0));
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->getArea(), 48.0, 1e-9);
    EXPECT_NEAR(poly->getArea(), 48.0, 1e-9);
    EXPECT_EQ(poly->getContained(), nullptr);
    EXPECT_EQ(piece->getContained(), nullptr);
}

// A clockwise 10 x 10 square whose top side is an arc bulging up (outwards), of radius 5.
std::unique_ptr<polyLine> squareWithArcTop()
{
    auto poly = std::make_unique<polyLine>();
    poly->pAdd(new Line(segment(0, 0, 0, 10)));
    poly->pAdd(new cirArc(location(5, 10), 5.0, M_PI, 0.0, true));
    poly->pAdd(new Line(segment(10, 10, 10, 0)));
    poly->pAdd(new Line(segment(10, 0, 0, 0)));
    poly->closePoly(true);
    return poly;
}

bool hasArc(const polyLine& poly)
{
    for (const Line* edge : poly.getLines())
        if (edge != nullptr && edge->isCurved())
            return true;
    return false;
}

TEST(PolyLineSplitOffArcs, OutwardArcIsCutOffAsAFacetedSegment)
{
    auto poly = squareWithArcTop();
    ASSERT_EQ(poly->getEdgePtr(1)->getLoc(STARTV), location(0, 10));
    Owned pieces;
    Owned withHoles;
    poly->splitOffArcs(pieces.list, withHoles.list);
    ASSERT_EQ(pieces.list.size(), 1u);
    EXPECT_TRUE(withHoles.list.empty());
    // 24 facets of 7.5 degrees and the chord.
    EXPECT_EQ(pieces.list[0]->numEdges(), 25);
    EXPECT_NEAR(pieces.list[0]->getArea(), 0.5 * 25.0 * 24.0 * std::sin(M_PI / 24.0), 1e-6);
    EXPECT_FALSE(hasArc(*poly));
    EXPECT_NEAR(poly->getArea(), 100.0, 1e-9);
    const Line* chord = poly->getEdgePtr(1);
    EXPECT_EQ(chord->getPvector(), segment(0, 10, 10, 10));
    EXPECT_TRUE(chord->hasFlagA(polyLine::kHiddenCutEdge));
}

TEST(PolyLineSplitOffArcs, HoleInsideTheSegmentGoesWithIt)
{
    auto poly = squareWithArcTop();
    addHole(*poly, square(4, 11, 1));
    Owned pieces;
    Owned withHoles;
    poly->splitOffArcs(pieces.list, withHoles.list);
    EXPECT_TRUE(pieces.list.empty());
    ASSERT_EQ(withHoles.list.size(), 1u);
    ASSERT_EQ(holes(*withHoles.list[0]).size(), 1u);
    EXPECT_NEAR(holes(*withHoles.list[0])[0]->getArea(), -1.0, 1e-9);
    EXPECT_TRUE(hasArc(*withHoles.list[0]));
    EXPECT_EQ(poly->getContained(), nullptr);
}

TEST(PolyLineSplitOffArcs, HoleAcrossTheChordBlocksTheCut)
{
    auto poly = squareWithArcTop();
    addHole(*poly, square(4, 9, 2));
    Owned pieces;
    Owned withHoles;
    poly->splitOffArcs(pieces.list, withHoles.list);
    EXPECT_TRUE(pieces.list.empty());
    EXPECT_TRUE(withHoles.list.empty());
    EXPECT_TRUE(hasArc(*poly));
    EXPECT_EQ(holes(*poly).size(), 1u);
}

} // namespace poly_split_line_test
