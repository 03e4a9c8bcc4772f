#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKCommon/Geometry/xyzCoord.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace space_geometry_test {

using geometry_test_support::readFromBytes;
using geometry_test_support::writtenBytes;
using testsupport::ByteBuilder;

void expectNear(Vector3 const& actual, Vector3 const& expected)
{
    EXPECT_NEAR(actual.getDX(), expected.getDX(), 1e-12) << "dx";
    EXPECT_NEAR(actual.getDY(), expected.getDY(), 1e-12) << "dy";
    EXPECT_NEAR(actual.getDZ(), expected.getDZ(), 1e-12) << "dz";
}

void expectNear(Location3 const& actual, Location3 const& expected)
{
    expectNear(actual.toVector3(), expected.toVector3());
}

PVector3 segment3(Location3 const& from, Location3 const& to)
{
    return PVector3(from, to);
}

// ---------------------------------------------------------------------------------------------------------
// Points and vectors

TEST(SpaceGeometryTest, PointsAndVectorsConvertToAndFromThePlan)
{
    const Location3 p(location(1, 2), 3);
    EXPECT_EQ(p, Location3(1, 2, 3));
    double z = 0;
    EXPECT_EQ(p.getPlanLoc(z), location(1, 2));
    EXPECT_EQ(z, 3);
    EXPECT_EQ(p + vector(0.6, 0.8, 5.0), Location3(4, 6, 3));

    const vector plan = Vector3(3, 4, 12).tovector();
    EXPECT_DOUBLE_EQ(plan.vGetx(), 0.6);
    EXPECT_DOUBLE_EQ(plan.vGety(), 0.8);
    EXPECT_DOUBLE_EQ(plan.getVectorLength(), 5.0);
    EXPECT_EQ(Vector3(0, 0, 7).tovector(), vector(0.0, 1.0, 0.0));
    EXPECT_EQ(Vector3(vector(0.6, 0.8, 5.0), 2), Vector3(3, 4, 2));

    const PVector3 s(pvector(location(1, 1), location(4, 5)), 7);
    EXPECT_EQ(s, PVector3(Location3(1, 1, 7), Vector3(3, 4, 0)));
    EXPECT_EQ(s.topvector(), pvector(location(1, 1), location(4, 5)));
}

TEST(SpaceGeometryTest, CoordinatesByIndex)
{
    Location3 p(1, 2, 3);
    p.setCoord(2, 9);
    p[0] = 7;
    EXPECT_EQ(p, Location3(7, 2, 9));
    EXPECT_EQ(p.getCoord(1), 2);
    Vector3 v(1, 2, 3);
    v[1] = 5;
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[2], 3);
}

TEST(SpaceGeometryTest, UnitVectorsOfZeroAndReversedVectors)
{
    EXPECT_EQ(Vector3().unitVector(), Vector3());
    EXPECT_EQ(Vector3(0, 0, 2).unitVector(1), Vector3(0, 0, -1));
    EXPECT_EQ(Vector3(0, 0, 2).unitVector(0), Vector3(0, 0, 1));

    Vector3 v(0, 3, 4);
    v.setLength(-10);
    EXPECT_EQ(v, Vector3(0, -6, -8));
    Vector3 zero;
    zero.setLength(5);
    EXPECT_EQ(zero, Vector3());
}

TEST(SpaceGeometryTest, ToleranceTests)
{
    EXPECT_TRUE(Vector3(0.6, 0.8, 0).isUnitVector());
    EXPECT_FALSE(Vector3(0.6, 0.8, 1e-6).isUnitVector());
    EXPECT_TRUE(Vector3(1e-17, -1e-17, 0).isNearZeroLength());
    EXPECT_FALSE(Vector3(1e-15, 0, 0).isNearZeroLength());
    EXPECT_TRUE(Vector3(1, 2, 3).equalWithin(Vector3(1, 2, 3), 0));
    EXPECT_FALSE(Vector3(1, 2, 3).equalWithin(Vector3(1, 2, 3 + 4.5e-16), 0));
    EXPECT_TRUE(Vector3(1, 2, 3).equalWithin(Vector3(1, 2, 3 + 4.5e-16), 10));
    EXPECT_FALSE(areCollinear(Location3(), Location3(1, 0, 0), Location3(2, 0, 0), 0.0));
    EXPECT_TRUE(areCollinear(Location3(), Location3(1, 0, 0), Location3(2, 0, 0), 1e-12));
    EXPECT_FALSE(areCollinear(Location3(), Location3(1, 0, 0), Location3(2, 1, 0), 0.5));
}

TEST(SpaceGeometryTest, PointMeasures)
{
    const Location3 a(1, 2, 3);
    const Location3 b(4, 6, 15);
    EXPECT_DOUBLE_EQ(a.distanceTo(b), 13.0);
    EXPECT_DOUBLE_EQ(a.DistToLoc(b), 13.0);
    EXPECT_DOUBLE_EQ(a.distSquare(b), 169.0);
    EXPECT_DOUBLE_EQ(a.distanceXY(b), 5.0);
    EXPECT_DOUBLE_EQ(a.RoughDist(b), 19.0);
    EXPECT_TRUE(a.isFinite());
    EXPECT_FALSE(Location3(1, NAN, 0).isFinite());

    Location3 high = a;
    high.boundingRectangleAdd(Location3(0, 5, 3));
    EXPECT_EQ(high, Location3(1, 5, 3));
    Location3 low = a;
    low.boundingRectangleSub(Location3(0, 5, 3));
    EXPECT_EQ(low, Location3(0, 2, 3));
}

TEST(SpaceGeometryTest, VectorDirectionQueries)
{
    EXPECT_DOUBLE_EQ(Vector3(2, 0, 0).diffAlong(Location3(1, 1, 1), Location3(4, 0, 0)), 3.0);
    EXPECT_DOUBLE_EQ(Vector3(2, 0, 0).roughDiff(Vector3(0, 0, 5)), 2.0);
    EXPECT_EQ(Vector3(3, 4, 0).perpTo(Vector3(5, 0, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3(0, 4, 0).perpendicularTo(Vector3(5, 0, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3(3, 4, 0).perpendicularTo(Vector3(5, 0, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3(3, 4, 0).crossProd(Vector3(0, 0, 1)), Vector3(4, -3, 0));
    EXPECT_DOUBLE_EQ(dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0);

    expectNear(Vector3(0, 0, 3).unitVectPerpendicular(), Vector3(0, 1, 0)); // z x x
    expectNear(Vector3(-2, 0, 0).unitVectPerpendicular(), Vector3(0, 0, -1)); // along x: -x x y
}

TEST(SpaceGeometryTest, RotationAboutAnAxisIsRightHanded)
{
    expectNear(Vector3(2, 0, 0).rotVect(Vector3(0, 0, 5), std::numbers::pi / 2), Vector3(0, 2, 0));
    expectNear(Vector3(1, 0, 1).rotVect(Vector3(0, 0, 1), std::numbers::pi), Vector3(-1, 0, 1));
}

TEST(SpaceGeometryTest, OrthonormalFrames)
{
    Vector3 a, b, c;
    Vector3::makeOrthoNormal(a, b, c);
    EXPECT_EQ(a, Vector3(1, 0, 0));
    EXPECT_EQ(b, Vector3(0, 1, 0));
    EXPECT_EQ(c, Vector3(0, 0, 1));

    a = Vector3(2, 0, 0);
    b = Vector3(1, 1, 0);
    c = Vector3();
    Vector3::makeOrthoNormal(a, b, c);
    EXPECT_EQ(a, Vector3(1, 0, 0));
    EXPECT_EQ(b, Vector3(0, 1, 0));
    EXPECT_EQ(c, Vector3(0, 0, 1));

    // A given first vector keeps its direction; the second is straightened within their plane.
    a = Vector3(0, 3, 0);
    b = Vector3(1, 1, 0);
    c = Vector3(0, 0, -1);
    Vector3::makeOrthoNormal(a, b, c);
    expectNear(a, Vector3(0, 1, 0));
    expectNear(b, Vector3(1, 0, 0));
    expectNear(c, Vector3(0, 0, -1));

    // A missing first vector is rebuilt from the other two.
    a = Vector3();
    b = Vector3(0, 1, 0);
    c = Vector3(0, 0, 1);
    Vector3::makeOrthoNormal(a, b, c);
    expectNear(a, Vector3(1, 0, 0));
    expectNear(b, Vector3(0, 1, 0));
    expectNear(c, Vector3(0, 0, 1));
}

TEST(SpaceGeometryTest, OrthonormalFrameFromTheThirdVectorAlone)
{
    struct Case {
        Vector3 c;
    };
    const Case cases[] = {{Vector3(0, 0, 4)}, {Vector3(3, 0, 0)}, {Vector3(1, -2, 2)}};
    for (Case const& item : cases) {
        Vector3 a, b;
        Vector3 c = item.c;
        Vector3::makeOrthoNormal(a, b, c);
        expectNear(c, item.c.unitVector());
        EXPECT_TRUE(a.isUnitVector() && b.isUnitVector());
        EXPECT_NEAR(dot(a, c), 0.0, 1e-12);
        expectNear(cross(a, b), c); // right-handed
    }
    Vector3 a, b;
    Vector3 c(0, 0, 4);
    Vector3::makeOrthoNormal(a, b, c);
    expectNear(a, Vector3(1, 0, 0)); // the z axis alone gives the identity frame
    expectNear(b, Vector3(0, 1, 0));
}

TEST(SpaceGeometryTest, ResizeAndMirror)
{
    Location3 p(3, 3, 3);
    p.resize3(Location3(1, 1, 1), Vector3(2, 3, 0));
    EXPECT_EQ(p, Location3(5, 7, 1));

    const PVector3 floorPlane(Location3(0, 0, 2), Vector3(0, 0, 10));
    Location3 q(1, 2, 5);
    q.reflect3(floorPlane);
    EXPECT_EQ(q, Location3(1, 2, -1));
    Vector3 v(1, 2, 3);
    v.reflect3(floorPlane);
    EXPECT_EQ(v, Vector3(1, 2, -3));

    PVector3 s(Location3(1, 1, 1), Vector3(1, 1, 1));
    s.resize3(Location3(), Vector3(2, 2, 2));
    EXPECT_EQ(s, PVector3(Location3(2, 2, 2), Vector3(2, 2, 2)));

    Location3 r(2, 3, 8);
    r.vreflect(pvector(location(0, 1), location(10, 1)));
    expectNear(r, Location3(2, -1, 8));
}

TEST(SpaceGeometryTest, NormalizeDegrees)
{
    EXPECT_EQ(normalizeDegrees(-30), 330);
    EXPECT_EQ(normalizeDegrees(720), 0);
    EXPECT_EQ(normalizeDegrees(359.5), 359.5);
    EXPECT_EQ(normalizeDegrees(-720), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Segments

TEST(SpaceGeometryTest, SegmentPointsAndMeasures)
{
    const PVector3 s = segment3(Location3(0, 0, 0), Location3(10, 0, 0));
    EXPECT_EQ(s.locAlong(1, 2), Location3(1, 0, 0));
    EXPECT_EQ(s.locAlong(1, -1), Location3(1, 0, 0));
    EXPECT_EQ(s.locAlong(1, 1), Location3(9, 0, 0));
    EXPECT_EQ(s.getLoc(0), Location3());
    EXPECT_EQ(s.getLoc(3), Location3(10, 0, 0));
    EXPECT_EQ(s.getCenter(), Location3(5, 0, 0));
    EXPECT_EQ(s.unitPVector(), PVector3(Location3(), Vector3(1, 0, 0)));
    EXPECT_EQ(s.reverseEndPoints(), segment3(Location3(10, 0, 0), Location3()));
    EXPECT_EQ(-s, s.reverseEndPoints());
    EXPECT_DOUBLE_EQ(s.distanceAlong(Location3(3, 4, 0)), 3.0);
    EXPECT_DOUBLE_EQ(s.distAlong3(Location3(3, 4, 0), 1), 7.0);
    EXPECT_DOUBLE_EQ(s.distanceTo(Location3(3, 4, 0)), 4.0);
    EXPECT_DOUBLE_EQ(s.distanceToSide(Location3(3, 0, -4)), 4.0);

    const PVector3 point(Location3(1, 1, 1), Vector3());
    EXPECT_DOUBLE_EQ(point.distanceTo(Location3(1, 4, 5)), 5.0);
    EXPECT_EQ(point.distanceToSide(Location3(1, 4, 5)), 0.0);
}

TEST(SpaceGeometryTest, SegmentOverlaps)
{
    const PVector3 s = segment3(Location3(), Location3(10, 0, 0));
    const PVector3 beyond = segment3(Location3(12, 0, 0), Location3(15, 0, 0));
    EXPECT_EQ(s.overlapLength(beyond), 0.0);
    EXPECT_EQ(s.deprecatedOverlapLength(beyond), -2.0);
    EXPECT_EQ(s.overlap(beyond), PVector3(Location3(12, 0, 0), Vector3()));

    const PVector3 reversed = segment3(Location3(15, 0, 0), Location3(5, 0, 0));
    EXPECT_EQ(s.overlap(reversed), segment3(Location3(5, 0, 0), Location3(10, 0, 0)));
    EXPECT_EQ(s.overlapLength(reversed), 5.0);
    EXPECT_EQ(s.deprecatedOverlapLength(reversed), 5.0);
}

TEST(SpaceGeometryTest, ExtendingSegments)
{
    PVector3 s = segment3(Location3(), Location3(10, 0, 0));
    s.extendEnd(0, 2);
    EXPECT_EQ(s, segment3(Location3(-2, 0, 0), Location3(10, 0, 0)));
    s.extendEnd(1, -4);
    EXPECT_EQ(s, segment3(Location3(-2, 0, 0), Location3(6, 0, 0)));

    PVector3 t = segment3(Location3(), Location3(10, 0, 0));
    t.extendToLoc(0, Location3(3, 5, 5));
    EXPECT_EQ(t, segment3(Location3(3, 0, 0), Location3(10, 0, 0)));

    bool reversed = false;
    PVector3 u = segment3(Location3(), Location3(10, 0, 0));
    u.extendToLoc(1, Location3(-4, 1, 0), reversed);
    EXPECT_TRUE(reversed);
    EXPECT_EQ(u, PVector3(Location3(), Vector3(-4, 0, 0)));

    reversed = true;
    PVector3 v = segment3(Location3(), Location3(10, 0, 0));
    v.extendToLoc(1, Location3(4, 1, 0), reversed);
    EXPECT_TRUE(reversed); // left as the caller set it
    reversed = false;
    v.extendToLoc(1, Location3(6, 1, 0), reversed);
    EXPECT_FALSE(reversed);
    EXPECT_EQ(v, segment3(Location3(), Location3(6, 0, 0)));
}

TEST(SpaceGeometryTest, AveragesMovesAndEdges)
{
    const PVector3 a(Location3(0, 0, 0), Vector3(2, 0, 0));
    const PVector3 b(Location3(2, 2, 2), Vector3(0, 2, 0));
    EXPECT_EQ(PVector3::averagePVect(a, b), PVector3(Location3(1, 1, 1), Vector3(1, 1, 0)));

    PVector3 moved = a;
    moved.move3(Vector3(1, 1, 1));
    moved -= Vector3(0, 0, 1);
    EXPECT_EQ(moved, PVector3(Location3(1, 1, 0), Vector3(2, 0, 0)));

    // Edge along +x in a face with normal +z: the inward side is -(z x x) = -y.
    Vector3 inward;
    const PVector3 edge = segment3(Location3(), Location3(10, 0, 0));
    EXPECT_DOUBLE_EQ(edge.distFromEdge(Vector3(0, 0, 1), Location3(3, -2, 0), inward), 2.0);
    EXPECT_EQ(inward, Vector3(0, -1, 0));
    // A short edge measures with its direction at unit length.
    const PVector3 shortEdge(Location3(), Vector3(0.01, 0, 0));
    EXPECT_DOUBLE_EQ(shortEdge.distFromEdge(Vector3(0, 0, 1), Location3(3, 2, 0), inward), -2.0);
}

// ---------------------------------------------------------------------------------------------------------
// Intersections

TEST(SpaceGeometryTest, LinesAndPlanes)
{
    bool parallel = true;
    const PVector3 plane(Location3(0, 0, 5), Vector3(0, 0, 2));
    const PVector3 line = segment3(Location3(1, 1, 0), Location3(1, 1, 1));
    EXPECT_EQ(plane.planeLineIntersect(line, parallel), Location3(1, 1, 5));
    EXPECT_FALSE(parallel);
    EXPECT_EQ(plane.planeLineIntersect(segment3(Location3(), Location3(1, 0, 0)), parallel), Location3(0, 0, 5));
    EXPECT_TRUE(parallel);

    short flag = 7;
    EXPECT_EQ(line.piercePlane(Vector3(0, 0, 2), 5, flag), Location3(1, 1, 5));
    EXPECT_EQ(flag, 0);
    const PVector3 flat = segment3(Location3(1, 2, 3), Location3(4, 2, 3));
    EXPECT_EQ(flat.piercePlane(Vector3(0, 0, 2), 5, flag), Location3(1, 2, 3));
    EXPECT_EQ(flag, 1);
}

TEST(SpaceGeometryTest, LineCommonToTwoPlanes)
{
    const PVector3 line = crossPlane(Vector3(0, 0, 1), 3, Vector3(1, 0, 0), 2);
    EXPECT_EQ(line.getLocation3(), Location3(2, 0, 3));
    EXPECT_EQ(line.getVector3(), Vector3(0, 1, 0));

    EXPECT_EQ(crossPlane(Vector3(0, 0, 1), 3, Vector3(0, 0, -5), 2), PVector3());
    EXPECT_EQ(crossPlane(Vector3(), 3, Vector3(0, 0, 1), 2), PVector3());

    // A general pair: the start lies on both planes.
    const Vector3 nA(1, 2, 2);
    const Vector3 nB(0, 1, -1);
    const PVector3 general = crossPlane(nA, 4, nB, 1);
    EXPECT_NEAR(dot(nA.unitVector(), general.getLocation3().toVector3()), 4.0, 1e-12);
    EXPECT_NEAR(dot(nB.unitVector(), general.getLocation3().toVector3()), 1.0, 1e-12);
    EXPECT_TRUE(general.getVector3().isUnitVector());
}

TEST(SpaceGeometryTest, CrossingOfTwoLines)
{
    short fail = 7;
    const PVector3 a = segment3(Location3(0, 0, 0), Location3(10, 0, 0));
    const PVector3 b = segment3(Location3(4, -3, 0), Location3(4, 3, 0));
    expectNear(a.cross3D(b, fail), Location3(4, 0, 0));
    EXPECT_EQ(fail, 0);

    // Skew lines: the point is on this line.
    const PVector3 skew = segment3(Location3(6, -3, 5), Location3(6, 3, 5));
    expectNear(a.cross3D(skew, fail), Location3(6, 0, 0));
    EXPECT_EQ(fail, 0);

    EXPECT_EQ(a.cross3D(segment3(Location3(0, 1, 0), Location3(5, 1, 0)), fail), Location3());
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(a.cross3D(PVector3(Location3(1, 1, 1), Vector3()), fail), Location3());
    EXPECT_EQ(fail, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Stream layouts and xyzCoord

TEST(SpaceGeometryTest, StreamLayoutsIgnoreTheVersion)
{
    const PVector3 s(Location3(1, 2, 3), Vector3(4, 5, 6));
    const auto expected = ByteBuilder().f64(4).f64(5).f64(6).f64(1).f64(2).f64(3).bytes();
    EXPECT_EQ(writtenBytes(s), expected);
    EXPECT_EQ(writtenBytes(Location3(1, 2, 3)), ByteBuilder().f64(1).f64(2).f64(3).bytes());
    EXPECT_EQ(writtenBytes(Vector3(4, 5, 6)), ByteBuilder().f64(4).f64(5).f64(6).bytes());

    for (int version : {100, 299, 915, currentStreamVersion}) {
        PVector3 read;
        EXPECT_EQ(readFromBytes(expected, version, read), 48u) << version;
        EXPECT_EQ(read, s) << version;
    }
}

TEST(SpaceGeometryTest, FloatPointsNarrowAndWiden)
{
    const xyzCoord p(Location3(1.5, -2.25, 1e-40));
    EXPECT_EQ(p, xyzCoord(1.5f, -2.25f, 1e-40f));
    EXPECT_EQ(p.toLocation3(), Location3(1.5, -2.25, static_cast<double>(1e-40f)));
    EXPECT_NE(p, xyzCoord());
    EXPECT_EQ(xyzCoord(Location3(0.1, 0, 0)).x, 0.1f);
}

} // namespace space_geometry_test
