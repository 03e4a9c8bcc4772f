#include "ZKCommon/Face/Face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/tests/support/FaceTestSupport.h"

namespace face_geometry_test {

using face_test_support::makeFace;
using face_test_support::makeRectangle;

TEST(FaceGeometryTest, TwistMeasuresHowFarTheLoopLeavesItsPlane)
{
    auto quad = makeRectangle(0, 0, 2, 2);
    EXPECT_DOUBLE_EQ(quad->checkTwist(), 0.0);
    // The normal points down, so lifting along it lowers z.
    quad->setVertex(2, Location3(2, 2, -0.5));
    EXPECT_DOUBLE_EQ(quad->checkTwist(), 0.5);
    EXPECT_DOUBLE_EQ(makeFace({{0, 0, 0}, {1, 0, 5}, {0, 1, 0}})->checkTwist(), 0.0);
}

TEST(FaceGeometryTest, SignificanceNeedsThreeNonCollinearVertices)
{
    EXPECT_FALSE(makeFace({})->isFaceSignificant());
    EXPECT_FALSE(makeFace({{0, 0, 0}, {1, 0, 0}})->isFaceSignificant());
    EXPECT_FALSE(makeFace({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})->isFaceSignificant());
    EXPECT_TRUE(makeFace({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}})->isFaceSignificant());
}

TEST(FaceGeometryTest, SplittingConditionComparesLongestAndShortestEdges)
{
    struct Case {
        double width;
        bool wellConditioned;
    };
    for (Case c : {Case{1, true}, Case{10, true}, Case{10.01, false}, Case{20, false}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(makeRectangle(0, 0, c.width, 1)->isFaceWellConditionedForSplitting(), c.wellConditioned);
    }
    EXPECT_TRUE(makeFace({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}})->isFaceWellConditionedForSplitting());
}

TEST(FaceGeometryTest, MovedVersionsAreFoundWhateverVertexTheLoopStartsAt)
{
    auto face = makeRectangle(0, 0, 4, 3);
    auto shifted = makeFace({{4, 3, 0}, {0, 3, 0}, {0, 0, 0}, {4, 0, 0}});
    EXPECT_FALSE(face->isSplitSignificantlyDifferent(*shifted));
    shifted->setVertex(1, Location3(0, 3.001, 0));
    EXPECT_TRUE(face->isSplitSignificantlyDifferent(*shifted));
    EXPECT_TRUE(face->isSplitSignificantlyDifferent(*makeFace({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}})));
}

TEST(FaceGeometryTest, SidesLinesAndNormals)
{
    auto floor = makeRectangle(0, 0, 3, 4); // normal down
    EXPECT_TRUE(floor->isBehind(Location3(1, 1, 1)));
    EXPECT_FALSE(floor->isBehind(Location3(1, 1, -1)));
    EXPECT_TRUE(floor->isParallel(pvector3f(Location3(), vector3f(1, 1, 0))));
    EXPECT_FALSE(floor->isParallel(pvector3f(Location3(), vector3f(0, 0.1, 1))));
    EXPECT_DOUBLE_EQ(floor->perimeter(), 14.0);
    EXPECT_FALSE(floor->areNormalsSignificantlyDifferent(*makeRectangle(5, 5, 6, 6, 2)));
    auto ceiling = makeRectangle(0, 0, 3, 4);
    ceiling->reverseSurface();
    EXPECT_TRUE(floor->areNormalsSignificantlyDifferent(*ceiling));
}

TEST(FaceGeometryTest, PlanVectorSkipsVerticesAboveEachOther)
{
    auto wall = makeFace({{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}});
    const vector3f v = wall->makePlanVect();
    EXPECT_DOUBLE_EQ(v.getDX(), 2.0);
    EXPECT_DOUBLE_EQ(v.getDY(), 0.0);
    EXPECT_FALSE(v.getNormalized());
    const vector3f none = makeFace({{1, 1, 0}, {1, 1, 5}, {1, 1, 9}})->makePlanVect();
    EXPECT_DOUBLE_EQ(none.getDX(), 0.0);
    EXPECT_DOUBLE_EQ(none.getDY(), 0.0);
}

TEST(FaceGeometryTest, RaysHitConvexFacesFromEitherSideButNotBehindTheStart)
{
    auto square = makeRectangle(0, 0, 2, 2);
    struct Case {
        Location3 start;
        vector3f direction;
        bool hits;
    };
    const Case cases[] = {
        {{1, 1, 5}, vector3f(0, 0, -1), true},   // down through the centre
        {{1, 1, -3}, vector3f(0, 0, 2), true},   // up from below
        {{3, 3, 5}, vector3f(0, 0, -1), false},  // beside the face
        {{1, 1, 5}, vector3f(0, 0, 1), false},   // pointing away
        {{0, 0, 5}, vector3f(1, 0, 0), false},   // parallel to the plane
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start));
        double distance = -1;
        Location3 hit;
        EXPECT_EQ(square->rayIntersect(pvector3f(c.start, c.direction), &distance, &hit), c.hits);
        if (c.hits) {
            EXPECT_DOUBLE_EQ(distance, std::fabs(c.start.getZ()));
            EXPECT_EQ(hit, Location3(1, 1, 0));
        }
    }
}

TEST(FaceGeometryTest, RayTestTakesAConcaveFaceCrossedFourTimesAsAMiss)
{
    // A C shape: the line x = 2 crosses its outline at y = 0, 1, 2 and 3.
    auto shape = makeFace({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 2, 0}, {3, 2, 0}, {3, 3, 0}, {0, 3, 0}});
    EXPECT_FALSE(shape->rayIntersect(pvector3f(Location3(2, 0.5, 4), vector3f(0, 0, -1)), nullptr, nullptr));
    EXPECT_TRUE(shape->rayIntersect(pvector3f(Location3(0.5, 1.5, 4), vector3f(0, 0, -1)), nullptr, nullptr));
}

TEST(FaceGeometryTest, PlaneCutsTheBoundaryAtVerticesOrEdges)
{
    auto square = makeRectangle(0, 0, 2, 2);
    Location3 first;
    Location3 second;
    EXPECT_TRUE(square->planeIntersect(pvector3f(Location3(), vector3f(1, -1, 0)), &first, &second));
    EXPECT_EQ(first, Location3(0, 0, 0));
    EXPECT_EQ(second, Location3(2, 2, 0));
    EXPECT_TRUE(square->planeIntersect(pvector3f(Location3(1, 0, 0), vector3f(1, 0, 0)), &first, &second));
    EXPECT_EQ(first, Location3(1, 0, 0));
    EXPECT_EQ(second, Location3(1, 2, 0));
    EXPECT_FALSE(square->planeIntersect(pvector3f(Location3(0, 0, 1), vector3f(0, 0, 1)), &first, &second));
    EXPECT_FALSE(square->planeIntersect(pvector3f(Location3(5, 0, 0), vector3f(1, 0, 0)), &first, &second));
}

TEST(FaceGeometryTest, ConcentricResizeGrowsAboutTheSameCentre)
{
    auto square = makeRectangle(0, 0, 10, 10);
    square->concentricResize3D(1);
    const Location3 expected[] = {{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_NEAR(square->getVertex(i).getX(), expected[i].getX(), 1e-12);
        EXPECT_NEAR(square->getVertex(i).getY(), expected[i].getY(), 1e-12);
    }
}

TEST(FaceGeometryTest, MovesAndRotationsInPlace)
{
    auto square = makeRectangle(0, 0, 1, 1);
    square->moveUp(2); // along the downward normal
    EXPECT_EQ(square->getVertex(0), Location3(0, 0, -2));
    square->rotateSurf(pvector3f(Location3(), vector3f(0, 0, 1)), 90);
    EXPECT_NEAR(square->getVertex(1).getX(), 0.0, 1e-12);
    EXPECT_NEAR(square->getVertex(1).getY(), 1.0, 1e-12);
    EXPECT_NEAR(square->getModelMax().getY(), 8.0, 1e-9); // extents refreshed
}

TEST(FaceGeometryTest, CameraFacingRotationTurnsInPlaceOrIntoACleanCopy)
{
    auto wall = face_test_support::makeWallAlongX(0, 2, 0, 0, 1, false); // normal -y
    wall->setSurfaceId(7);
    wall->setDeviceStamp(3);
    wall->setAdjacentSurface(0, 4);
    wall->setPatternCalculated(true);
    const pvector towardsPlusX(location(0, 0), vector(1, 0));

    std::unique_ptr<Face> copy(wall->rotateSurface(towardsPlusX, 1));
    ASSERT_NE(copy.get(), wall.get());
    EXPECT_NEAR(copy->getNormal().getDX(), 1.0, 1e-12);
    EXPECT_NEAR(copy->getVertex(0).getX(), 1.0, 1e-12); // turned about the plan centre (1, 0)
    EXPECT_EQ(copy->getSurfaceId(), -1);
    EXPECT_EQ(copy->getDeviceStamp(), 0);
    EXPECT_EQ(copy->getAdjacentSurfaces()[0], -1);
    EXPECT_FALSE(copy->getPatternCalculated());
    EXPECT_NEAR(wall->getNormal().getDY(), -1.0, 1e-12); // the original is untouched

    EXPECT_EQ(wall->rotateSurface(towardsPlusX, 2), wall.get());
    EXPECT_NEAR(wall->getNormal().getDX(), 1.0, 1e-12);
    EXPECT_EQ(wall->getSurfaceId(), 7);
    EXPECT_FALSE(wall->getPatternCalculated());
}

} // namespace face_geometry_test
