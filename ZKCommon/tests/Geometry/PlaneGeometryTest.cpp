#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace plane_geometry_test {

using geometry_test_support::readFromBytes;
using geometry_test_support::writtenBytes;
using testsupport::ByteBuilder;

void expectVector(vector const& v, double ux, double uy, double length)
{
    EXPECT_DOUBLE_EQ(v.vGetx(), ux);
    EXPECT_DOUBLE_EQ(v.vGety(), uy);
    EXPECT_DOUBLE_EQ(v.getVectorLength(), length);
}

void expectLocation(location const& p, double x, double y)
{
    EXPECT_NEAR(p.pGetx(), x, 1e-12);
    EXPECT_NEAR(p.pGety(), y, 1e-12);
}

pvector segment(double x1, double y1, double x2, double y2)
{
    return pvector(location(x1, y1), location(x2, y2));
}

// ---------------------------------------------------------------------------------------------------------
// isNearlyEqual

TEST(PlaneGeometryTest, NearlyEqualIsRelativeAboveTheFactorAndAbsoluteBelowIt)
{
    struct Case {
        double a, b, n;
        bool expected;
    };
    const Case cases[] = {
        {1e10, 1e10 + 1.0, 1000, false},  // 1 is more than 1000 ulps of 1e10
        {1e10, 1e10 + 1e-3, 1000, true},
        {0.0, 1e-14, 1000, true},         // both below 1000 * 2^-52
        {0.0, 1e-12, 1000, false},
        {1.0, 1.0 + 2e-16, 0, false},     // factor 0: exact
        {3.5, 3.5, 0, true},
        {-2.0, 2.0, 1000, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(isNearlyEqual(c.a, c.b, c.n), c.expected) << c.a << " vs " << c.b << " n " << c.n;
}

// ---------------------------------------------------------------------------------------------------------
// vector

TEST(PlaneGeometryTest, VectorConstructionKeepsLengthNonNegativeAndGivesTheZeroVectorADirection)
{
    expectVector(vector(0.0, 0.0), 0.0, 1.0, 0.0);
    expectVector(vector(), 0.0, 0.0, 0.0);
    expectVector(vector(3.0, -4.0), 0.6, -0.8, 5.0);
    expectVector(vector(1.0, 0.0, -2.0), -1.0, 0.0, 2.0);
    expectVector(vector(location(1, 1), location(1, 1)), 0.0, 1.0, 0.0);
    expectVector(vector(location(1, 1), location(4, 5)), 0.6, 0.8, 5.0);

    vector up(0.0, 1.0, 1.0);
    up.setlength(-3.0);
    expectVector(up, 0.0, -1.0, 3.0);
}

TEST(PlaneGeometryTest, ScalingByZeroOrANegativeFactorReversesTheDirection)
{
    vector v(0.6, 0.8, 5.0);
    v *= 0.0;
    expectVector(v, -0.6, -0.8, 0.0);

    vector w(0.6, 0.8, 5.0);
    w *= -2.0;
    expectVector(w, -0.6, -0.8, 10.0);

    expectVector(vector(1.0, 0.0, 2.0) * 3.0, 1.0, 0.0, 6.0);
    expectVector(0.0 * vector(1.0, 0.0, 2.0), -1.0, 0.0, 0.0);
    expectVector(vector(1.0, 0.0, 2.0) / -4.0, -1.0, 0.0, 0.5);
    expectVector(-vector(1.0, 0.0, 2.0), -1.0, 0.0, 2.0);
}

TEST(PlaneGeometryTest, VectorSumsAreRebuiltFromComponents)
{
    expectVector(vector(3.0, 0.0) + vector(0.0, 4.0), 0.6, 0.8, 5.0);
    expectVector(vector(3.0, 0.0) - vector(3.0, 0.0), 0.0, 1.0, 0.0);
    expectVector(location(4, 5) - location(1, 1), 0.6, 0.8, 5.0);
}

TEST(PlaneGeometryTest, AnglesInDegreesLieInZeroTo360)
{
    EXPECT_DOUBLE_EQ(vector(0.0, -1.0).angleDeg(), 270.0);
    EXPECT_DOUBLE_EQ(vector(-1.0, 0.0).angleRad(), std::numbers::pi);

    vector a(0.0, 0.0, 2.0);
    vector b(0.0, 0.0, 2.0);
    a.setAngleDeg(-90.0);
    b.setAngleDeg(270.0);
    EXPECT_EQ(a, b);
    EXPECT_DOUBLE_EQ(a.getVectorLength(), 2.0);
    EXPECT_NEAR(a.vGety(), -1.0, 1e-15);

    vector c;
    c.setAngleDeg(720.0);
    EXPECT_DOUBLE_EQ(c.vGetx(), 1.0);
}

TEST(PlaneGeometryTest, HugeAndInfiniteAnglesDoNotHang)
{
    vector v;
    v.setAngleDeg(1e20); // a step of 360 no longer changes this value
    EXPECT_TRUE(std::isfinite(v.vGetx()));
    v.setAngleDeg(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(v.vGetx()));
}

TEST(PlaneGeometryTest, AxisTestsUseAFixedToleranceOnTheStoredDirection)
{
    EXPECT_TRUE(vector(1.0, 1e-15, 1.0).isHorizontal());
    EXPECT_FALSE(vector(1.0, 1e-13, 1.0).isHorizontal());
    EXPECT_TRUE(vector(-1e-15, 1.0, 1.0).isVertical());
    EXPECT_FALSE(vector(1e-13, 1.0, 1.0).isVertical());
}

TEST(PlaneGeometryTest, DirectionComparisons)
{
    const vector east(1.0, 0.0, 1.0);
    EXPECT_TRUE(east.perpenTo(vector(0.0, 1.0, 1.0), 1e-9));
    EXPECT_TRUE(east.perpenTo(vector(0.0, -1.0, 1.0), 1e-9));
    EXPECT_FALSE(east.perpenTo(vector(1.0, 0.0, 1.0), 1e-9));

    EXPECT_TRUE(east.parallelTo(vector(-1.0, 0.0, 1.0), 1e-9));
    EXPECT_FALSE(east.sameAngleAs(vector(-1.0, 0.0, 1.0), 1e-9));
    EXPECT_TRUE(east.sameAngleAs(vector(1.0, 0.0, 7.0), 1e-9));

    EXPECT_EQ(east.tanwith(vector(0.0, 1.0, 1.0)), 0.0);
    EXPECT_DOUBLE_EQ(east.tanwith(vector(0.6, 0.8, 1.0)), 0.8 / 0.6);
    EXPECT_DOUBLE_EQ(vector(1.0, 0.0, 2.0).dot(vector(0.6, 0.8, 5.0)), 6.0);
    EXPECT_DOUBLE_EQ(vector(1.0, 0.0, 2.0).cross(vector(0.6, 0.8, 5.0)), 8.0);
}

TEST(PlaneGeometryTest, ProjectionTakesThisDirectionAndTheOtherLength)
{
    const vector east(1.0, 0.0, 99.0);
    expectVector(east.project(vector(0.6, 0.8, 5.0)), 1.0, 0.0, 3.0);
    expectVector(east.project(vector(-0.6, 0.8, 5.0)), -1.0, 0.0, 3.0);
}

TEST(PlaneGeometryTest, RotationAndReflectionKeepTheLength)
{
    vector v(1.0, 0.0, 2.0);
    v.rotateDeg(90.0);
    EXPECT_NEAR(v.vGetx(), 0.0, 1e-15);
    EXPECT_NEAR(v.vGety(), 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(v.getVectorLength(), 2.0);

    vector w(1.0, 0.0, 2.0);
    w.reflect(vector(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 1.0)); // about the diagonal
    EXPECT_NEAR(w.vGetx(), 0.0, 1e-15);
    EXPECT_NEAR(w.vGety(), 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(w.getVectorLength(), 2.0);

    expectVector(vector(0.6, 0.8, 5.0).unitVectLeft(), -0.8, 0.6, 1.0);
    expectVector(vector(0.6, 0.8, 5.0).unitVectRight(), 0.8, -0.6, 1.0);
}

// ---------------------------------------------------------------------------------------------------------
// location

TEST(PlaneGeometryTest, LocationCloseness)
{
    EXPECT_TRUE(location(1e10, 0).isCloseTo(location(1e10 + 1e-7, 0), 1000));
    EXPECT_FALSE(location(1e10, 0).isCloseTo(location(1e10 + 1, 0), 1000));
    EXPECT_TRUE(location(0, 0).isCloseTo(location(1e-14, 0), 1000));
    EXPECT_FALSE(location(0, 0) == location(1e-14, 0));
}

TEST(PlaneGeometryTest, LocationMeasuresAndDerivedPoints)
{
    const location a(1, 2);
    const location b(4, 6);
    EXPECT_DOUBLE_EQ(a.DistToLoc(b), 5.0);
    EXPECT_DOUBLE_EQ(a.distSquare(b), 25.0);
    EXPECT_DOUBLE_EQ(a.RoughDist(b), 7.0);
    EXPECT_EQ(a.DistToLoc(a), 0.0);
    EXPECT_EQ(a.between(b), location(2.5, 4));
    EXPECT_EQ(a.reflect(b), location(-2, -2));
    EXPECT_EQ(a + vector(0.6, 0.8, 5.0), b);
    EXPECT_EQ(b - vector(0.6, 0.8, 5.0), a);
}

TEST(PlaneGeometryTest, RoundingFollowsTheCurrentModeTiesToEven)
{
    EXPECT_EQ(location(2.5, -2.5).pGetxRound(), 2);
    EXPECT_EQ(location(2.5, -2.5).pGetyRound(), -2);
    EXPECT_EQ(location(3.5, 3.49).pGetxRound(), 4);
    EXPECT_EQ(location(3.5, 3.49).pGetyRound(), 3);
}

TEST(PlaneGeometryTest, LocationResizeAndMirror)
{
    location p(3, 5);
    p.vresize(location(1, 1), 2.0, 0.0); // fy = 0: uniform
    EXPECT_EQ(p, location(5, 9));
    p.vresize(location(1, 1), 1.0, 0.5);
    EXPECT_EQ(p, location(5, 5));

    location q(2, 3);
    q.vreflect(segment(0, 1, 10, 1)); // across the line y = 1
    expectLocation(q, 2, -1);
}

TEST(PlaneGeometryTest, RectangleTestsIncludeTheEdges)
{
    const tRect<double> device{0, 0, 10, 5};
    EXPECT_TRUE(location(10, 5).isInDrect(device));
    EXPECT_FALSE(location(10, 5.1).isInDrect(device));
    const tRect<double> plan{0, 5, 10, 0};
    EXPECT_EQ(location(0, 0).isInFrect(plan), 1);
    EXPECT_EQ(location(0, -0.1).isInFrect(plan), 0);
    EXPECT_FALSE(location(5, 2).isInDrect(plan));
}

TEST(PlaneGeometryTest, ClosestPointPrefersTheFirstOfEqualDistances)
{
    const std::vector<location> none;
    EXPECT_EQ(location(3, 3).getClosest(none), location(0, 0));

    const std::vector<location> points{location(1, 0), location(-1, 0), location(0, 0.5)};
    const std::vector<location> ties(points.begin(), points.begin() + 2);
    EXPECT_EQ(&location(0, 0).getClosest(ties), &ties[0]);
    EXPECT_EQ(&location(0, 0).getClosest(points), &points[2]);
}

// ---------------------------------------------------------------------------------------------------------
// pvector

TEST(PlaneGeometryTest, SegmentAccessAndMeasures)
{
    const pvector s = segment(0, 0, 10, 0);
    EXPECT_EQ(s.getLoc(ENDV), location(10, 0));
    EXPECT_EQ(s.getLoc(STARTV), location(0, 0));
    EXPECT_EQ(s.getLoc(7), location(10, 0));
    EXPECT_EQ(s.getMidPt(), location(5, 0));
    EXPECT_DOUBLE_EQ(s.distanceAlong(location(3, 4)), 3.0);
    EXPECT_DOUBLE_EQ(s.distAlong(ENDV, location(3, 4)), 7.0);
    EXPECT_DOUBLE_EQ(s.distanceToSide(location(3, -4)), 4.0); // right of an eastward line is positive
    EXPECT_EQ(s.XsideOf(location(3, -4)), 1);
    EXPECT_EQ(s.XsideOf(location(3, 4)), 0);
    EXPECT_EQ(s.locAlong(2, ENDV), location(8, 0));
    EXPECT_EQ(s.locAlongCC(2, 1, STARTV, 1), location(2, -1));
    EXPECT_EQ(s.locAlongCC(2, 1, STARTV, 0), location(2, 0));
    EXPECT_EQ(s.projectOntoPvect(location(3, 4)), location(3, 0));
    expectVector(s.unitVector(ENDV), -1.0, 0.0, 1.0);
    expectVector(s.unitVector(2), 1.0, 0.0, 1.0);

    std::vector<location> attach;
    s.getAttachPoints(attach);
    EXPECT_EQ(attach, (std::vector<location>{location(5, 0), location(0, 0), location(10, 0)}));
}

TEST(PlaneGeometryTest, LineEquationsFailOnlyForExactlyAxisParallelLines)
{
    double y = 42.0;
    EXPECT_FALSE(segment(1, 0, 1, 5).yAlongAtX(3, y));
    EXPECT_EQ(y, 42.0);
    EXPECT_TRUE(segment(0, 0, 2, 1).yAlongAtX(4, y));
    EXPECT_DOUBLE_EQ(y, 2.0);
    double x = 0.0;
    EXPECT_FALSE(segment(0, 1, 5, 1).xAlongAtY(3, x));
    EXPECT_TRUE(segment(0, 0, 2, 1).xAlongAtY(2, x));
    EXPECT_DOUBLE_EQ(x, 4.0);
}

TEST(PlaneGeometryTest, CrossingOfLines)
{
    int16_t flag = 7;
    EXPECT_EQ(segment(0, 0, 10, 0).cross(segment(5, -5, 5, 5), flag, 0.01), location(5, 0));
    EXPECT_EQ(flag, 0);

    EXPECT_EQ(segment(0, 0, 10, 0).cross(segment(0, 3, 10, 3), flag, 0.01), location(-100, -100));
    EXPECT_EQ(flag, 1);

    // 0.0005 radians apart: nearly parallel by the caller's tolerance, yet still crossing.
    pvector tilted(location(0, 1), vector(std::cos(0.0005), std::sin(0.0005), 10.0));
    const location crossing = segment(0, 0, 10, 0).cross(tilted, flag, 0.001);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(crossing.pGetx(), -1.0 / std::tan(0.0005), 1e-6);
    EXPECT_NEAR(crossing.pGety(), 0.0, 1e-12);

    // A short segment with no sound direction cannot cross anything.
    const pvector degenerate(location(1, 1), vector());
    EXPECT_EQ(degenerate.cross(segment(5, -5, 5, 5), flag, 0.01), location(-100, -100));
    EXPECT_EQ(flag, 1);
    // A short segment with the computed zero direction (0, 1) is a vertical line.
    EXPECT_EQ(segment(1, 1, 1, 1).cross(segment(0, 0, 10, 0), flag, 0.01), location(1, 0));
    EXPECT_EQ(flag, 0);
}

TEST(PlaneGeometryTest, NearnessToASegment)
{
    const pvector s = segment(0, 0, 10, 0);
    double out = -1.0;
    EXPECT_TRUE(s.isNear(location(10.9, 0.9), 1.0, out));
    EXPECT_EQ(out, -1.0); // the end is about 1.27 away: out keeps its value
    EXPECT_TRUE(s.isNear(location(10.5, 0.5), 1.0, out));
    EXPECT_DOUBLE_EQ(out, std::sqrt(0.5));
    EXPECT_TRUE(s.isNear(location(5, -0.25), 1.0, out));
    EXPECT_DOUBLE_EQ(out, 0.25);
    out = -1.0;
    EXPECT_FALSE(s.isNear(location(12, 0.5), 1.0, out));
    EXPECT_FALSE(s.isNear(location(5, 1.0), 1.0, out));
    EXPECT_EQ(out, -1.0);
}

TEST(PlaneGeometryTest, DistanceBeyondTheNearerEnd)
{
    struct Case {
        location p;
        int16_t which;
        double result;
    };
    const Case cases[] = {
        {location(12, 3), 1, 2.0},
        {location(7, 0), 1, -3.0},
        {location(-1, 0), 0, 1.0},
        {location(5, 0), 1, -5.0},
    };
    const pvector s = segment(0, 0, 10, 0);
    for (Case const& c : cases) {
        int16_t which = -1;
        EXPECT_DOUBLE_EQ(s.distAlong2(which, c.p), c.result) << c.p.pGetx();
        EXPECT_EQ(which, c.which) << c.p.pGetx();
    }
    int16_t which = -1;
    EXPECT_DOUBLE_EQ(segment(2, 2, 2, 2).distAlong2(which, location(2, 5)), 3.0);
    EXPECT_TRUE(segment(0, 0, 10, 0).locInPvect(location(10.000005, 3)));
    EXPECT_FALSE(segment(0, 0, 10, 0).locInPvect(location(-0.00002, 0)));
    EXPECT_EQ(segment(0, 0, 10, 0).closer(location(5, 0)), 1);
    EXPECT_EQ(segment(0, 0, 10, 0).closer(location(4, 0)), 0);
}

TEST(PlaneGeometryTest, OverlapsAlongASegment)
{
    const pvector s = segment(0, 0, 10, 0);
    EXPECT_EQ(s.overlapLength(segment(12, 0, 15, 0)), 0.0);
    EXPECT_EQ(s.deprecatedOverlapLength(segment(12, 0, 15, 0)), -2.0);
    EXPECT_EQ(s.overlapLength(segment(15, 0, 5, 0)), 5.0);
    EXPECT_EQ(s.deprecatedOverlapLength(segment(15, 0, 5, 0)), 5.0);
    EXPECT_EQ(s.overlap(segment(15, 0, 5, 0)), segment(5, 0, 10, 0));

    double first = 0.0;
    double second = 0.0;
    s.overlapDistances(segment(12, 0, 15, 0), first, second); // no overlap: both at the nearer limit
    EXPECT_EQ(first, 12.0);
    EXPECT_EQ(second, 12.0);
    EXPECT_EQ(s.overlap(segment(12, 0, 15, 0)), pvector(location(12, 0), vector(0.0, 0.0)));

    EXPECT_EQ(s.pvOr(segment(-2, 1, 4, 1)), segment(-2, 0, 10, 0));
}

TEST(PlaneGeometryTest, MakeContainGrowsOnlyWhenNeeded)
{
    pvector s = segment(0, 0, 10, 0);
    EXPECT_EQ(s.makeContain(segment(-2, 0, 12, 0)), 1);
    EXPECT_EQ(s, segment(-2, 0, 12, 0));

    pvector t = segment(0, 0, 10, 0);
    EXPECT_EQ(t.makeContain(segment(1, 0, 9, 0)), 0);
    EXPECT_EQ(t, segment(0, 0, 10, 0));

    pvector u = segment(0, 0, 10, 0);
    EXPECT_EQ(u.makeContain(segment(0, 0, 10.00005, 0)), 0); // grown, but not by more than 0.0001
    EXPECT_DOUBLE_EQ(u.vec.getVectorLength(), 10.00005);
}

TEST(PlaneGeometryTest, EndEdits)
{
    pvector s = segment(0, 0, 10, 0);
    s.extendEnd(STARTV, 2);
    EXPECT_EQ(s, segment(-2, 0, 10, 0));

    pvector t = segment(0, 0, 10, 0);
    t.extendEnd(ENDV, -15); // shortened past the start: flips
    EXPECT_EQ(t.start, location(0, 0));
    expectVector(t.vec, -1.0, 0.0, 5.0);

    pvector u = segment(0, 0, 10, 0);
    u.extendToLoc(STARTV, location(3, 7));
    EXPECT_EQ(u, segment(3, 0, 10, 0));
    u.extendToLoc(ENDV, location(12, -1));
    EXPECT_EQ(u, segment(3, 0, 12, 0));

    pvector v = segment(0, 0, 10, 0);
    v.extendAlong(STARTV, vector(3.0, 4.0));
    EXPECT_EQ(v, segment(3, 0, 10, 0));
    v.extendAlong(ENDV, vector(-3.0, 4.0));
    EXPECT_EQ(v, segment(3, 0, 7, 0));

    pvector w = segment(0, 0, 10, 0);
    w.setLoc(STARTV, location(0, 10));
    expectLocation(w.getLoc(ENDV), 10, 0);
    EXPECT_EQ(w.start, location(0, 10));
    w.moveEnd(ENDV, location(0, 0));
    EXPECT_EQ(w, segment(0, 10, 0, 0));
}

TEST(PlaneGeometryTest, ReversingAndMoving)
{
    pvector s = segment(1, 1, 4, 5);
    EXPECT_EQ(s.reverse(), 1);
    EXPECT_EQ(s.start, location(4, 5));
    expectVector(s.vec, -0.6, -0.8, 5.0);
    EXPECT_EQ(-s, segment(1, 1, 4, 5));
    EXPECT_EQ(s.getEdge(0), s);
    EXPECT_EQ(s.getSide(1), -s);

    pvector t = segment(1, 1, 4, 5);
    EXPECT_TRUE(t.reverseObject());
    EXPECT_EQ(t, segment(4, 5, 1, 1));

    pvector u = segment(0, 0, 10, 0);
    u.moveRight(2);
    EXPECT_EQ(u, segment(0, -2, 10, -2));
    u.moveEdge(5, -2);
    EXPECT_EQ(u, segment(0, 0, 10, 0));
}

TEST(PlaneGeometryTest, SegmentResizeAndMirror)
{
    pvector s = segment(1, 0, 3, 0);
    s.vresize(location(0, 0), -2.0, 0.0); // fy = 0: the length is scaled, a negative factor reverses
    EXPECT_EQ(s.start, location(-2, 0));
    expectVector(s.vec, -1.0, 0.0, 4.0);

    pvector t = segment(1, 1, 3, 1);
    t.vresize(location(0, 0), 2.0, 3.0);
    EXPECT_EQ(t, segment(2, 3, 6, 3));

    pvector u = segment(0, 2, 3, 5);
    u.vreflect(segment(0, 0, 10, 0)); // across the x axis
    expectLocation(u.start, 0, -2);
    expectLocation(u.getLoc(ENDV), 3, -5);
    expectLocation(segment(0, 0, 10, 0).reflect(location(3, 5)), 3, -5);
}

TEST(PlaneGeometryTest, ExtendToCrossMovesTheNearerEndOntoTheOtherLine)
{
    pvector s = segment(0, 0, 4, 0);
    EXPECT_EQ(s.extendToCross(segment(7, -5, 7, 5)), ENDV);
    EXPECT_EQ(s, segment(0, 0, 7, 0));

    pvector t = segment(2, 0, 8, 0);
    EXPECT_EQ(t.extendToCross(segment(-1, -5, -1, 5)), STARTV);
    EXPECT_EQ(t, segment(-1, 0, 8, 0));
}

TEST(PlaneGeometryTest, ExtendToCrossLeavesASegmentParallelToTheOtherLineUnchanged)
{
    pvector s = segment(0, 0, 4, 0);
    s.extendToCross(segment(0, 3, 10, 3));
    EXPECT_EQ(s, segment(0, 0, 4, 0));
}

TEST(PlaneGeometryTest, ChordOfACircle)
{
    const pvector s = segment(0, 0, 10, 0);
    const pvector chord = s.circleInt(location(5, 3), 5);
    EXPECT_EQ(chord, segment(1, 0, 9, 0));

    const pvector miss = s.circleInt(location(5, 3), 2);
    EXPECT_EQ(miss.start, location(5, 0));
    expectVector(miss.vec, -1.0, 0.0, 0.0);
}

TEST(PlaneGeometryTest, BrokenAssumptionsAreReportedAndChangeNothing)
{
    pvector s = segment(0, 0, 10, 0);
    {
        error::LocalBehavioralChange throwing(error::BehaviorThrow);
        try {
            s.setLoc(2, location(5, 5));
            ADD_FAILURE() << "no assertion reported";
        } catch (std::logic_error const& report) {
            const std::string text = report.what();
            EXPECT_NE(text.find("ZKCommon\\Geometry\\pvector(67)"), std::string::npos) << text;
            EXPECT_NE(text.find("which == STARTV || which == ENDV"), std::string::npos) << text;
        }
        double out = 0.0;
        try {
            s.isNear(location(1, 1), -1.0, out);
            ADD_FAILURE() << "no assertion reported";
        } catch (std::logic_error const& report) {
            EXPECT_NE(std::string(report.what()).find("pvector(163)"), std::string::npos) << report.what();
        }
    }
    error::LocalBehavioralChange ignoring(error::BehaviorIgnore);
    s.setLoc(-1, location(5, 5));
    EXPECT_EQ(s, segment(0, 0, 10, 0));
    double out = 9.0;
    EXPECT_FALSE(s.isNear(location(1, 1), -1.0, out)); // goes on with the given value
}

// ---------------------------------------------------------------------------------------------------------
// Stream layouts

TEST(PlaneGeometryTest, WrittenLayouts)
{
    EXPECT_EQ(writtenBytes(location(1.5, -2.0)), ByteBuilder().f64(1.5).f64(-2.0).bytes());
    EXPECT_EQ(writtenBytes(vector(0.6, -0.8, 5.0)), ByteBuilder().f64(0.6).f64(-0.8).f64(5.0).bytes());
    EXPECT_EQ(writtenBytes(segment(1, 1, 4, 5)),
              ByteBuilder().f64(1).f64(1).f64(0.6).f64(0.8).f64(5).bytes());
    EXPECT_EQ(writtenBytes(location()).size(), 16u);
    EXPECT_EQ(writtenBytes(vector()).size(), 24u);
    EXPECT_EQ(writtenBytes(pvector()).size(), 40u);
}

TEST(PlaneGeometryTest, VectorReadSkipsTheBytesOfOlderVersions)
{
    struct Case {
        int version;
        std::vector<uint8_t> bytes;
    };
    const auto numbers = ByteBuilder().f64(0.6).f64(0.8).f64(5.0).bytes();
    const auto oldTail = ByteBuilder().u8(0xAB).u8(0xCD).bytes();
    const auto oldHead = ByteBuilder().u32(0xDEADBEEF).bytes();
    const Case cases[] = {
        {currentStreamVersion, ByteBuilder().raw(numbers).bytes()},
        {916, ByteBuilder().raw(numbers).bytes()},
        {899, ByteBuilder().raw(numbers).raw(oldTail).bytes()},
        {300, ByteBuilder().raw(numbers).raw(oldTail).bytes()},
        {299, ByteBuilder().raw(oldHead).raw(numbers).raw(oldTail).bytes()},
    };
    for (Case const& c : cases) {
        vector v;
        auto bytes = c.bytes;
        bytes.push_back(0x77); // the next value must not be consumed
        EXPECT_EQ(readFromBytes(bytes, c.version, v), c.bytes.size()) << c.version;
        EXPECT_EQ(v, vector(0.6, 0.8, 5.0)) << c.version;
    }
}

TEST(PlaneGeometryTest, LocationAndSegmentReadSkipTheHeaderOfVersionsBefore300)
{
    location p;
    EXPECT_EQ(readFromBytes(ByteBuilder().u32(0).f64(1.5).f64(2.5).bytes(), 299, p), 20u);
    EXPECT_EQ(p, location(1.5, 2.5));
    EXPECT_EQ(readFromBytes(ByteBuilder().f64(3.5).f64(4.5).bytes(), 300, p), 16u);
    EXPECT_EQ(p, location(3.5, 4.5));

    pvector s;
    const auto old = ByteBuilder().u32(0).f64(1).f64(1).u32(0).f64(0.6).f64(0.8).f64(5).u16(0).bytes();
    EXPECT_EQ(readFromBytes(old, 250, s), 50u);
    EXPECT_EQ(s, segment(1, 1, 4, 5));
}

TEST(PlaneGeometryTest, VectorReadRepairsNaNAndNegativeLengths)
{
    vector v;
    readFromBytes(ByteBuilder().f64(0.6).f64(0.8).f64(std::nan("")).bytes(), currentStreamVersion, v);
    expectVector(v, 0.6, 0.8, 1.0);
    readFromBytes(ByteBuilder().f64(0.6).f64(0.8).f64(-2.0).bytes(), currentStreamVersion, v);
    expectVector(v, -0.6, -0.8, 2.0);
}

TEST(PlaneGeometryTest, ShortStreamThrowsAndKeepsWhatWasRead)
{
    vector v(1.0, 0.0, 3.0);
    try {
        readFromBytes(ByteBuilder().f64(0.0).f64(1.0).bytes(), currentStreamVersion, v);
        ADD_FAILURE() << "no exception";
    } catch (baseIOStream::exception e) {
        EXPECT_EQ(e, baseIOStream::endOfData);
    }
    expectVector(v, 0.0, 1.0, 3.0);
}

} // namespace plane_geometry_test
