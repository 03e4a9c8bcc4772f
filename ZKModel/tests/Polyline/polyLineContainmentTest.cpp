// Whether points, segments and outlines lie inside a polyline.

#include <gtest/gtest.h>

#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_containment_test {

using polyline_test_support::outline;
using polyline_test_support::square;

struct PointCase
{
    const char* name;
    std::vector<location> corners;
    location point;
    bool inside;
};

// A U open at the top: the notch runs from x = 4 to 6 down to y = 4.
const std::vector<location> kU{{0, 0}, {0, 10}, {4, 10}, {4, 4}, {6, 4}, {6, 10}, {10, 10}, {10, 0}};
const std::vector<location> kDiamond{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// A triangle whose rightmost vertex (5, 5) only touches the vertical line x = 5.
const std::vector<location> kTouching{{5, 5}, {0, 0}, {0, 10}};

TEST(PolyLineContainment, PointsAgainstStraightOutlines)
{
    const PointCase cases[] = {
        {"centre of a diamond, on the vertical of two vertices", kDiamond, {0, 0}, true},
        {"beside the centre of the diamond", kDiamond, {0.01, 0}, true},
        {"straight below the diamond's lowest vertex", kDiamond, {0, -2}, false},
        {"straight below the top vertex, outside on the right", kDiamond, {0.9, 0.5}, false},
        {"below the notch's vertical edge", kU, {4, 2}, true},
        {"left of that edge", kU, {3.99, 2}, true},
        {"right of that edge", kU, {4.01, 2}, true},
        {"inside the notch", kU, {5, 6}, false},
        {"below the notch's floor", kU, {5, 2}, true},
        {"below a vertex that only touches the ray", kTouching, {5, 2}, false},
        {"beside that vertex, inside", kTouching, {4.9, 5}, true},
        {"left of the bounding box", kU, {-0.5, 5}, false},
        {"above the bounding box", kU, {5, 10.5}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(c.corners);
        EXPECT_EQ(poly->isInPoly(c.point), c.inside);
        poly->reversePoly(false);
        EXPECT_EQ(poly->isInPoly(c.point), c.inside) << "reversed";
    }
}

TEST(PolyLineContainment, CircleOfTwoHalfCircleArcs)
{
    polyLine circle;
    circle.pAdd(new cirArc(location(0, 0), 1.0, 0.0, std::numbers::pi, false));
    circle.pAdd(new cirArc(location(0, 0), 1.0, std::numbers::pi, 2.0 * std::numbers::pi, false));
    circle.closePoly(true);
    EXPECT_TRUE(circle.isInPoly(location(0, 0)));
    EXPECT_TRUE(circle.isInPoly(location(0.5, -0.5)));
    EXPECT_FALSE(circle.isInPoly(location(0.9, 0.9)));
    EXPECT_FALSE(circle.isInPoly(location(-0.9, -0.9)));
    // On the vertical of the arcs' shared vertex (1, 0): classified on a rotated copy that keeps its arcs.
    EXPECT_FALSE(circle.isInPoly(location(1.0, -0.5)));
    EXPECT_TRUE(circle.isInPoly(location(-0.999, 0.01)));
}

TEST(PolyLineContainment, HolesCountForIsInPolyCOnly)
{
    auto container = square(0, 0, 10);
    container->connectPoly(square(4, 4, 2).release(), 1);
    EXPECT_TRUE(container->isInPoly(location(5, 5)));
    EXPECT_FALSE(container->isInPolyC(location(5, 5)));
    EXPECT_TRUE(container->isInPolyC(location(1, 1)));
}

TEST(PolyLineContainment, OutlineInsideOutline)
{
    auto large = square(0, 0, 10);
    const polyLine empty;
    EXPECT_EQ(large->isInPolyP(square(2, 2, 3).get()), 1.0);
    EXPECT_EQ(large->isInPolyP(square(8, 8, 3).get()), -1.0);
    EXPECT_EQ(large->isInPolyP(&empty), -1.0);
    EXPECT_EQ(empty.isInPolyP(large.get()), -1.0);

    // Decided by the first edge midpoint that lies clearly inside or outside.
    EXPECT_EQ(square(2, 2, 3)->isCompletelyInPoly(large.get()), 1);
    EXPECT_EQ(square(0, 0, 5)->isCompletelyInPoly(large.get()), 1);
    EXPECT_EQ(square(20, 20, 3)->isCompletelyInPoly(large.get()), 0);
}

TEST(PolyLineContainment, OnOutline)
{
    auto poly = square(0, 0, 10);
    EXPECT_EQ(poly->isOnPoly(location(0.004, 5), 0.005), 1);
    EXPECT_EQ(poly->isOnPoly(location(10, 10.004), 0.005), 1);
    EXPECT_EQ(poly->isOnPoly(location(0.01, 5), 0.005), 0);
}

TEST(PolyLineContainment, SegmentsThatCrossOrLeave)
{
    auto u = outline(kU);
    u->connectPoly(square(1, 1, 1).release(), 1);
    struct Case
    {
        const char* name;
        pvector segment;
        short crosses;
    };
    const Case cases[] = {
        {"inside the left arm", pvector(location(2, 5), location(2, 9)), 0},
        {"through the notch, samples inside", pvector(location(2, 6), location(8, 6)), 1},
        {"out of the outline", pvector(location(5, 2), location(15, 2)), 1},
        {"into the hole", pvector(location(3, 3), location(1.5, 1.5)), 1},
        {"ending on the outline", pvector(location(5, 2), location(10, 2)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(u->checkCross(c.segment), c.crosses);
    }
}

TEST(PolyLineContainment, LineInFrame)
{
    auto poly = square(0, 0, 10);
    poly->setupRect();
    Line touching(pvector(location(10, 0), location(20, 10)));
    Line overlapping(pvector(location(9, 1), location(20, 10)));
    EXPECT_EQ(poly->lineInPoly(&touching, 0.0), 0);
    EXPECT_EQ(poly->lineInPoly(&touching, 0.5), 1);
    EXPECT_EQ(poly->lineInPoly(&overlapping, 0.0), 1);
}

} // namespace polyline_containment_test
