#include "ZKModel/Polyline/SegmentGeometry.h"

#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeListAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace segment_geometry_test {

constexpr double kPi = 3.141592653589793;
constexpr double kTol = segment_tolerance::kPoint;

SegmentGeometry straight(double x0, double y0, double x1, double y1)
{
    return SegmentGeometry(location(x0, y0), location(x1, y1));
}

// A counter-clockwise (ccw) or clockwise arc about (cx, cy) with the given radius.
SegmentGeometry arc(location start, location end, location centre, double radius, bool ccw)
{
    return SegmentGeometry::makeArc(start, end, centre, ccw ? 1.0 / radius : -1.0 / radius);
}

std::vector<location> intersections(SegmentGeometry a, SegmentGeometry b)
{
    location points[2];
    int count = -1;
    a.intersect(b, points, count);
    return std::vector<location>(points, points + count);
}

std::string failureOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const DCELException& failure)
    {
        return failure.getText();
    }
    return {};
}

struct IntersectionCase
{
    const char* name;
    SegmentGeometry a;
    SegmentGeometry b;
    std::vector<location> expected; // compared exactly
};

TEST(SegmentGeometryTest, IntersectionsOfStraightSegmentsAreExactWhereTheyMustBe)
{
    const double d = 1e-4; // within the shared-end tolerance
    const std::vector<IntersectionCase> cases = {
        {"shared end near: this segment's end wins", straight(0, 0, 10, 0), straight(10 + d, d, 20, 5),
         {location(10, 0)}},
        {"shared end near, called from the other side", straight(10 + d, d, 20, 5), straight(0, 0, 10, 0),
         {location(10 + d, d)}},
        {"collinear overlap: one end of each", straight(0, 0, 10, 0), straight(5, 0, 15, 0),
         {location(10, 0), location(5, 0)}},
        {"collinear, one inside the other: the inner ends", straight(0, 0, 10, 0), straight(2, 0, 7, 0),
         {location(2, 0), location(7, 0)}},
        {"vertical meets horizontal exactly", straight(1.0 / 3.0, -5, 1.0 / 3.0, 5), straight(-2, 0.1, 7, 0.1),
         {location(1.0 / 3.0, 0.1)}},
        {"horizontal meets vertical exactly", straight(-2, 0.1, 7, 0.1), straight(1.0 / 3.0, -5, 1.0 / 3.0, 5),
         {location(1.0 / 3.0, 0.1)}},
        {"vertical crosses a slope", straight(2, -10, 2, 10), straight(0, 0, 4, 8), {location(2, 4)}},
        {"horizontal crosses a slope", straight(-10, 3, 10, 3), straight(0, 0, 4, 6), {location(2, 3)}},
        {"general crossing", straight(0, 0, 4, 4), straight(0, 4, 4, 0), {location(2, 2)}},
        {"parallel apart", straight(0, 0, 4, 4), straight(0, 1, 4, 5), {}},
        {"crossing of carriers outside the segments", straight(0, 0, 1, 1), straight(3, 0, 2, 1), {}},
        {"extents apart", straight(0, 0, 1, 0), straight(1.001, -1, 2, 1), {}},
        {"touching end on the other's interior", straight(0, 0, 10, 0), straight(4, 0, 4, 5), {location(4, 0)}},
    };
    for (const IntersectionCase& c : cases)
        EXPECT_EQ(intersections(c.a, c.b), c.expected) << c.name;
}

TEST(SegmentGeometryTest, IntersectionsWithArcs)
{
    // Upper half of the unit circle, from (1, 0) counter-clockwise to (-1, 0).
    const SegmentGeometry upper = arc(location(1, 0), location(-1, 0), location(0, 0), 1, true);
    const auto found = intersections(upper, straight(-2, 0.5, 2, 0.5));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].pGetx(), std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(found[1].pGetx(), -std::sqrt(0.75), 1e-12);
    // The lower crossings of the carrier circle lie outside the arc's box and are dropped.
    EXPECT_TRUE(intersections(upper, straight(-2, -0.5, 2, -0.5)).empty());

    // Two circles of radius 1 touching within the relative tolerance give one point. The tolerance is
    // compared with a difference of squared distances, (1e-5 * r)^2, so the gap has to be tiny.
    const double gap = 1e-11;
    const SegmentGeometry left = arc(location(-1, -1), location(-1, 1), location(-1, 0), 1, true);
    const SegmentGeometry right = arc(location(1 + gap, 1), location(1 + gap, -1), location(1 + gap, 0), 1, true);
    location candidates[2];
    EXPECT_EQ(circleCircleIntersection(location(-1, 0), 1.0, location(1 + gap, 0), 1.0, candidates), 1);
    const auto touching = intersections(left, right);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NEAR(touching[0].pGetx(), 0.0, 1e-10);
    EXPECT_NEAR(touching[0].pGety(), 0.0, 1e-12);
    EXPECT_EQ(circleCircleIntersection(location(-1, 0), 1.0, location(1 + 1e-6, 0), 1.0, candidates), 0);
    // Clearly crossing circles give two, right of the centre line first.
    EXPECT_EQ(circleCircleIntersection(location(0, 0), 1.0, location(1, 0), -1.0, candidates), 2);
    EXPECT_NEAR(candidates[0].pGety(), -std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(candidates[1].pGety(), std::sqrt(0.75), 1e-12);
}

TEST(SegmentGeometryTest, StartAngles)
{
    struct Case
    {
        const char* name;
        SegmentGeometry segment;
        bool clamp;
        double expected;
    };
    std::vector<Case> cases = {
        {"exactly left is -pi", straight(0, 0, -1, 0), false, -kPi},
        {"right", straight(0, 0, 1, 0), false, 0.0},
        {"up", straight(0, 0, 0, 1), false, kPi / 2},
        {"up-right clamped is flat", straight(0, 0, 1, 1), true, 0.0},
        {"up-left clamped is exactly left", straight(0, 0, -1, 1), true, -kPi},
        {"ccw arc starting at the right point heads up",
         arc(location(1, 0), location(0, 1), location(0, 0), 1, true), false, kPi / 2},
        {"cw arc starting at the right point heads down",
         arc(location(1, 0), location(0, -1), location(0, 0), 1, false), false, -kPi / 2},
    };
    for (Case& c : cases)
        EXPECT_EQ(c.segment.getAngleRadAtStart(c.clamp), c.expected) << c.name;
    SegmentGeometry point = straight(1, 1, 1, 1);
    EXPECT_EQ(failureOf([&] { point.getAngleRadAtStart(false); }),
              "SegmentGeometry::getAngleRadAtStart() - unexpected 0-length vector.");
}

TEST(SegmentGeometryTest, ArcBoxesTakeTheAxisPointsTheArcPasses)
{
    struct Case
    {
        const char* name;
        SegmentGeometry segment;
        tRect<double> expected;
    };
    std::vector<Case> cases = {
        {"ccw upper half", arc(location(1, 0), location(-1, 0), location(0, 0), 1, true), {-1, 1, 1, 0}},
        {"cw from left over the top", arc(location(-1, 0), location(1, 0), location(0, 0), 1, false), {-1, 1, 1, 0}},
        {"ccw lower half", arc(location(-1, 0), location(1, 0), location(0, 0), 1, true), {-1, 0, 1, -1}},
        {"quarter inside a quadrant", arc(location(3, 4), location(4, 3), location(0, 0), 5, false), {3, 4, 4, 3}},
        {"ccw through the right point", arc(location(4, -3), location(4, 3), location(0, 0), 5, true), {4, 3, 5, -3}},
    };
    for (Case& c : cases)
    {
        const tRect<double>& box = c.segment.getBoundingBox();
        EXPECT_EQ(box.left, c.expected.left) << c.name;
        EXPECT_EQ(box.top, c.expected.top) << c.name;
        EXPECT_EQ(box.right, c.expected.right) << c.name;
        EXPECT_EQ(box.bottom, c.expected.bottom) << c.name;
    }
}

TEST(SegmentGeometryTest, ParametersAndContainedPoints)
{
    const SegmentGeometry line = straight(0, 0, 10, 0);
    EXPECT_EQ(line.getParameterAtLoc(location(2.5, 3)), 0.25);
    EXPECT_EQ(line.getParameterAtLoc(location(15, 0)), 1.5); // not clamped
    EXPECT_EQ(line.getParameterAtLoc(location(10 + 1e-4, 0)), 1.0);
    EXPECT_TRUE(line.containsPoint(location(5, kTol)));
    EXPECT_FALSE(line.containsPoint(location(5, 2 * kTol)));
    EXPECT_TRUE(line.containsPoint(location(10 + kTol, 0)));
    EXPECT_FALSE(line.containsPoint(location(10 + 2 * kTol, 0)));

    const SegmentGeometry upper = arc(location(1, 0), location(-1, 0), location(0, 0), 1, true);
    EXPECT_NEAR(upper.getParameterAtLoc(location(0, 1)), 0.5, 1e-15);
    EXPECT_TRUE(upper.containsPoint(location(std::sqrt(0.5), std::sqrt(0.5))));
    EXPECT_FALSE(upper.containsPoint(location(0, -1)));
    // Just before the start (below it) is near the start, not the end.
    EXPECT_TRUE(upper.containsPoint(location(1, -1e-5)));

    EXPECT_EQ(failureOf([] { straight(0, 0, 0, 0).getParameterAtLoc(location(5, 5)); }),
              "SegmentGeometry::getParameterAtLoc() - Line segment is 0-length");
    EXPECT_EQ(failureOf([] { straight(0, 0, 1, 0).getArcAngleToPoint(location(5, 5)); }),
              "SegmentGeometry::getArcAngleToPoint() - segment is not an arc.");
}

TEST(SegmentGeometryTest, SweepLineCrossings)
{
    SegmentGeometry slope = straight(0, 0, 4, 8);
    location points[2];
    int count = 0;
    slope.getIntersectionsWithSweepLine(location(100, 2), points, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(points[0], location(1, 2));

    SegmentGeometry upper = arc(location(1, 0), location(-1, 0), location(0, 0), 1, true);
    upper.getIntersectionsWithSweepLine(location(0, 0.5), points, count);
    EXPECT_EQ(count, 2);

    EXPECT_EQ(failureOf([&] { slope.getIntersectionsWithSweepLine(location(0, 20), points, count); }),
              "getIntersectionsWithSweepLine() - No intersections found.");
}

TEST(SegmentGeometryTest, StartAngleOrderBreaksTiesByCurvatureThenEnd)
{
    SegmentGeometry down = straight(0, 0, 0, -1);
    SegmentGeometry right = straight(0, 0, 1, 0);
    EXPECT_TRUE(compareStartAngles(down, right, false));
    EXPECT_FALSE(compareStartAngles(right, down, false));

    // Same direction (right): the clockwise arc curves below, the counter-clockwise one above.
    SegmentGeometry below = arc(location(0, 0), location(1, -1), location(0, -1), 1, false);
    SegmentGeometry above = arc(location(0, 0), location(1, 1), location(0, 1), 1, true);
    EXPECT_TRUE(compareStartAngles(below, above, false));
    EXPECT_FALSE(compareStartAngles(above, below, false));

    SegmentGeometry shorter = straight(0, 0, 1, 0);
    SegmentGeometry longer = straight(0, 0, 2, 0);
    EXPECT_TRUE(compareStartAngles(shorter, longer, false));
    EXPECT_FALSE(compareStartAngles(longer, shorter, false));
    SegmentGeometry same = straight(0, 0, 1, 0);
    EXPECT_FALSE(compareStartAngles(shorter, same, false));
}

TEST(SegmentGeometryTest, IsBelowUsesYThenLargerX)
{
    EXPECT_TRUE(isBelow(location(0, 0), location(0, 1), kTol));
    EXPECT_TRUE(isBelow(location(1, 0), location(0, 0), kTol));
    EXPECT_FALSE(isBelow(location(0, 0), location(1, 0), kTol));
    EXPECT_FALSE(isBelow(location(0, 0), location(0, 0), kTol));
}

TEST(SegmentGeometryTest, NormalizeRadians)
{
    EXPECT_EQ(normalizeRadians(-kPi), kPi);
    EXPECT_EQ(normalizeRadians(0.0), 0.0);
    EXPECT_NEAR(normalizeRadians(5 * kPi), kPi, 1e-12);
    EXPECT_TRUE(std::isnan(normalizeRadians(INFINITY)));
}

TEST(SegmentGeometryTest, AssertReportsInsteadOfThrowingWhenSwitchedOff)
{
    EXPECT_EQ(composeDCELAssertMessage("x"),
              "Failed assertion in polyLine Boolean operation functionality\n\nDescription: x\n\n"
              "Press 'Abort' to abort the operation. You will be prompted to save debugging information.\n"
              "Press 'Retry' to break into the debugger.\nPress 'Ignore' to continue as usual.");
    EXPECT_NO_THROW(DCELAssertImp(true, "never"));
}

} // namespace segment_geometry_test
