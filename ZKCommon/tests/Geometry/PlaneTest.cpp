#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"

namespace plane_test {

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

const Location3 origin(0.0, 0.0, 0.0);

TEST(PlaneTest, CalcPlaneTakesTheUnitCrossProduct)
{
    const Plane plane = Plane::calcPlane(Vector3(1, 0, 0), Vector3(0, 1, 0), Location3(4, 5, 6));
    EXPECT_EQ(plane.normal(), Vector3(0, 0, 1));
    EXPECT_EQ(plane.point(), Location3(4, 5, 6));
    EXPECT_EQ(Plane::calcPlane(Vector3(1, 0, 0), Vector3(3, 0, 0), origin).normal(), Vector3());
}

TEST(PlaneTest, CalcPlaneBetweenMirrorsOneDirectionOntoTheOther)
{
    const double half = std::sqrt(0.5);
    expectNear(Plane::calcPlaneBetween(Vector3(1, 0, 0), Vector3(0, 1, 0), origin).normal(), Vector3(half, -half, 0));
    expectNear(Plane::calcPlaneBetween(Vector3(1, 0, 0), Vector3(2, 0, 0), origin).normal(), Vector3(1, 0, 0));
    // Exactly opposite directions leave no plane; nearly opposite ones still mirror one onto the other.
    EXPECT_EQ(Plane::calcPlaneBetween(Vector3(1, 0, 0), Vector3(-1, 0, 0), origin).normal(), Vector3());
    const Vector3 mirror = Plane::calcPlaneBetween(Vector3(1, 0, 0), Vector3(-1, 1e-6, 0), origin).normal();
    EXPECT_NEAR(mirror.getDX(), 1.0, 1e-9);
    EXPECT_NEAR(mirror.getDY(), 0.0, 1e-6);
}

TEST(PlaneTest, FlipPlaneTowardPutsThePointOnThePositiveSide)
{
    Plane plane(origin, Vector3(0, 0, 1));
    plane.flipPlaneToward(Location3(3, 3, -2));
    EXPECT_EQ(plane.normal(), Vector3(0, 0, -1));
    plane.flipPlaneToward(Location3(3, 3, -2));
    EXPECT_EQ(plane.normal(), Vector3(0, 0, -1));
    plane.flipPlaneToward(Location3(3, 3, 0));
    EXPECT_EQ(plane.normal(), Vector3(0, 0, -1));
}

TEST(PlaneTest, RepresentativeFaceIsAUnitTriangleFacingAlongTheNormal)
{
    const std::unique_ptr<Face> face = Plane(origin, Vector3(0, 0, 2)).calcRepresentativeFace();
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->getVertexCount(), 3u);
    // Made as (0,0,0), (0,1,0), (-1,0,0); the face's own normal convention turns that loop over.
    EXPECT_EQ(face->getVertex(0), Location3(-1, 0, 0));
    EXPECT_EQ(face->getVertex(1), Location3(0, 1, 0));
    EXPECT_EQ(face->getVertex(2), Location3(0, 0, 0));
    EXPECT_NEAR(face->getNormal().getDZ(), 1.0, 1e-12);

    EXPECT_EQ(Plane(origin, Vector3()).calcRepresentativeFace(), nullptr);
}

TEST(PlaneTest, ThreePlanesMeetInOnePointOrNone)
{
    const Location3 p(1, 2, 3);
    expectNear(intersectThreePlanes(p, Vector3(1, 0, 0), p, Vector3(0, 1, 0), p, Vector3(0, 0, 1)), p);
    const Location3 skewed = intersectThreePlanes(origin, Vector3(0, 0, 1), Location3(2, 0, 0), Vector3(1, 1, 0),
                                                  Location3(0, 5, 0), Vector3(0, 1, 1));
    expectNear(skewed, Location3(-3, 5, 0));
    EXPECT_FALSE(intersectThreePlanes(p, Vector3(1, 0, 0), p, Vector3(2, 0, 0), p, Vector3(0, 0, 1)).isFinite());
}

TEST(PlaneTest, TransformBetweenParallelPlanesOnlyLowersThePoint)
{
    const Plane from(Location3(0, 0, 5), Vector3(0, 0, 1));
    const transform3 expected = transform3::makeTranslation(Vector3(0, 0, -5));
    EXPECT_EQ(transformBetweenPlanes(from, Plane(Location3(7, 7, 7), Vector3(0, 0, 1))), expected);
    EXPECT_EQ(transformBetweenPlanes(from, Plane(origin, Vector3(0, 0, -1))), expected);
}

TEST(PlaneTest, TransformBetweenPlanesTurnsTheNormal)
{
    const Plane from(Location3(0, 0, 5), Vector3(0, 0, 1));
    const transform3 t = transformBetweenPlanes(from, Plane(origin, Vector3(1, 0, 0)));
    expectNear(t * Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_NEAR((t * from.point()).getZ(), 0.0, 1e-12);
}

TEST(PlaneTest, TransformTimesPlaneKeepsTheNormalAcrossTheMovedPlane)
{
    const Plane plane(Location3(0, 0, 1), Vector3(0, 0, 1));
    const transform3 stretch = transform3::makeTranslation(Vector3(1, 2, 3)) * transform3::makeResize(Vector3(2, 1, 4));
    const Plane moved = stretch * plane;
    expectNear(moved.point(), Location3(1, 2, 7));
    expectNear(moved.normal().unitVector(), Vector3(0, 0, 1));
    const Plane tilted(origin, Vector3(1, 1, 0));
    const Plane squeezed = transform3::makeResize(Vector3(2, 1, 1)) * tilted;
    // The image of a direction lying in the plane stays across the image normal.
    EXPECT_NEAR(dot(squeezed.normal(), transform3::makeResize(Vector3(2, 1, 1)) * Vector3(1, -1, 0)), 0.0, 1e-12);
}

} // namespace plane_test
