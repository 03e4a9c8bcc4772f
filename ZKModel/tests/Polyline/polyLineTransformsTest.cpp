// Moving, turning, scaling, mirroring and reversing whole polylines with their holes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_transforms_test {

using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

// A 10 x 10 square at the origin with two 2 x 2 holes.
struct Container
{
    Container() : outer(square(0, 0, 10))
    {
        outer->connectPoly(square(2, 2, 2).release(), 1);
        outer->connectPoly(square(6, 6, 2).release(), 1);
    }
    std::unique_ptr<polyLine> outer;
};

void expectNear(const location& actual, const location& expected)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9);
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9);
}

void expectCorners(const polyLine& poly, const std::vector<location>& expected)
{
    const std::vector<location> actual = starts(poly);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        expectNear(actual[i], expected[i]);
}

TEST(PolyLineTransforms, Move2DCarriesHolesAndAxis)
{
    Container c;
    c.outer->setupRect();
    const location axisStart = c.outer->getObjectPVector().start;
    c.outer->move2D(vector(10.0, 0.0));
    expectCorners(*c.outer, {{10, 0}, {10, 10}, {20, 10}, {20, 0}});
    expectCorners(*holes(*c.outer)[0], {{12, 2}, {12, 4}, {14, 4}, {14, 2}});
    expectCorners(*holes(*c.outer)[1], {{16, 6}, {16, 8}, {18, 8}, {18, 6}});
    expectNear(c.outer->getObjectPVector().start, location(axisStart.pGetx() + 10.0, axisStart.pGety()));
}

TEST(PolyLineTransforms, Move3UsesThePlanPartOnly)
{
    Container c;
    c.outer->move3(Vector3(1.0, 2.0, 30.0));
    expectCorners(*c.outer, {{1, 2}, {1, 12}, {11, 12}, {11, 2}});
    expectCorners(*holes(*c.outer)[1], {{7, 8}, {7, 10}, {9, 10}, {9, 8}});
}

TEST(PolyLineTransforms, RotateTurnsOutlineHolesAndFrame)
{
    Container c;
    transform quarter = makeRotationTransform(location(0, 0), 0.0, 1.0);
    c.outer->rotate(quarter);
    expectCorners(*c.outer, {{0, 0}, {-10, 0}, {-10, 10}, {0, 10}});
    expectCorners(*holes(*c.outer)[0], {{-2, 2}, {-4, 2}, {-4, 4}, {-2, 4}});
    EXPECT_NEAR(c.outer->getObjectPVector().start.pGetx(), -5.0, 1e-9);
    EXPECT_NEAR(c.outer->getFrameWidth(), 10.0, 1e-9);
}

TEST(PolyLineTransforms, UniformResizeDoublesOutlineAndFrameWidth)
{
    Container c;
    c.outer->setupRect();
    c.outer->vresize(location(0, 0), 2.0, 0.0);
    expectCorners(*c.outer, {{0, 0}, {0, 20}, {20, 20}, {20, 0}});
    expectCorners(*holes(*c.outer)[0], {{4, 4}, {4, 8}, {8, 8}, {8, 4}});
    EXPECT_NEAR(c.outer->getFrameWidth(), 20.0, 1e-9);
}

TEST(PolyLineTransforms, ReflectKeepsTheOrientationOfOutlineAndHoles)
{
    Container c;
    c.outer->makeCounterClockWise();
    polyLine* hole = c.outer->getContained();
    hole->makeClockWise();
    c.outer->vreflect(pvector(location(0, 0), vector(0.0, 1.0)));
    EXPECT_NEAR(c.outer->calcArea(), -100.0, 1e-9);
    EXPECT_NEAR(hole->calcArea(), 4.0, 1e-9);
    BoundingBox box;
    c.outer->calcBoundingBox(nullptr, box);
    EXPECT_NEAR(box.getXmin(), -10.0, 1e-9);
    EXPECT_NEAR(box.getXmax(), 0.0, 1e-9);
}

TEST(PolyLineTransforms, ReversePlanLeavesAHoleToItsContainer)
{
    Container c;
    polyLine* hole = c.outer->getContained();
    hole->reversePlan(pvector(location(0, 0), vector(0.0, 1.0)));
    expectCorners(*hole, {{2, 2}, {2, 4}, {4, 4}, {4, 2}});
}

TEST(PolyLineTransforms, Transform2DStretchesAndCarriesHoles)
{
    Container c;
    transform identity;
    c.outer->transform2D(1.0, 2.0, identity, vector(0.0, 0.0));
    expectCorners(*c.outer, {{0, 0}, {0, 20}, {10, 20}, {10, 0}});
    expectCorners(*holes(*c.outer)[0], {{2, 4}, {2, 8}, {4, 8}, {4, 4}});

    transform quarter = makeRotationTransform(location(0, 0), 0.0, 1.0);
    auto plain = square(0, 0, 1);
    plain->transform2D(2.0, 2.0, quarter, vector(5.0, 0.0));
    // Scaled by 2 once in the rebuild and once more uniformly, turned, then moved.
    expectCorners(*plain, {{5, 0}, {1, 0}, {1, 4}, {5, 4}});
}

TEST(PolyLineTransforms, RescaleLeavesAnOutlineWithAnArcUnchanged)
{
    auto poly = outline({{1, 0}, {-1, 0}}, false);
    poly->pAdd(new cirArc(location(0, 0), 1.0, std::numbers::pi, 2.0 * std::numbers::pi, false));
    const std::vector<location> before = starts(*poly);
    poly->rescaleLines(location(0, 0), 3.0, 3.0);
    EXPECT_EQ(starts(*poly), before);
}

TEST(PolyLineTransforms, ReverseObjectPutsTheFormerLastEdgeFirst)
{
    auto poly = outline({{0, 0}, {10, 0}, {10, 5}, {20, 5}}, false);
    poly->reverseObject();
    ASSERT_EQ(poly->numEdges(), 3);
    expectCorners(*poly, {{20, 5}, {10, 5}, {10, 0}});
    expectNear(poly->getEdgePtr(2)->getLoc(1), location(0, 0));
    for (long i = 0; i < 3; ++i)
        EXPECT_EQ(poly->getEdgePtr(i)->getSequence(), i);
}

} // namespace polyline_transforms_test
