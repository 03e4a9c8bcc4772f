#include "ZKCommon/Face/Face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/tests/support/FaceTestSupport.h"

namespace face_projection_test {

using face_test_support::makeFace;
using face_test_support::makeRectangle;

constexpr double kLargest = std::numeric_limits<double>::max();

// A face whose device loop is its model loop.
std::unique_ptr<Face> projected(std::unique_ptr<Face> face)
{
    face->transSurface(devTrans3(), transform3());
    return face;
}

// A perspective view looking down -z from the origin, with a fresh stamp.
devTrans3 perspectiveView()
{
    devTrans3 view;
    view.setModelTransform(transform3());
    view.setPersepectiveTransform(makePerspectiveTransformation(60.0, 1.0, 1.0, 100.0));
    view.setPerspective(true);
    view.setTransformID(devTrans3::nextTransformID());
    return view;
}

TEST(FaceProjectionTest, PointsStrictlyInsideTheProjectedLoop)
{
    auto square = projected(makeRectangle(0, 0, 1, 1));
    struct Case {
        Location3 point;
        bool inside;
    };
    for (Case c : {Case{{0.5, 0.5, 0}, true}, Case{{0, 0.5, 0}, false}, Case{{-0.1, 0.5, 0}, false},
                   Case{{0.99, 0.01, 0}, true}, Case{{1.5, 0.5, 0}, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(square->isLoc3In(c.point), c.inside);
    }
    // The loop running the other way round gives the same answers.
    auto reversed = projected(makeFace({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
    EXPECT_TRUE(reversed->isLoc3In(Location3(0.5, 0.5, 0)));
    EXPECT_FALSE(reversed->isLoc3In(Location3(1, 0.5, 0)));
}

TEST(FaceProjectionTest, VerticesBehindTheEyeMakeTheBoxUnboundedOrEmpty)
{
    const devTrans3 view = perspectiveView();
    auto straddling = makeFace({{-1, -1, -5}, {1, -1, -5}, {1, 1, 5}});
    straddling->computeDeviceExtents(view);
    EXPECT_EQ(straddling->getDeviceMin(), Location3(-kLargest, -kLargest, -kLargest));
    EXPECT_EQ(straddling->getDeviceMax(), Location3(kLargest, kLargest, kLargest));

    auto behind = makeFace({{-1, -1, 5}, {1, -1, 5}, {1, 1, 5}});
    behind->computeDeviceExtents(view);
    EXPECT_EQ(behind->getDeviceMin(), Location3(kLargest, kLargest, kLargest));
    EXPECT_FALSE(behind->isFaceInDeviceRect(tRect<double>{-1e9, -1e9, 1e9, 1e9}, 0.0));

    auto inFront = makeFace({{-1, -1, -5}, {1, -1, -5}, {1, 1, -5}});
    inFront->computeDeviceExtents(view);
    EXPECT_LT(inFront->getDeviceMin().getX(), inFront->getDeviceMax().getX());
    EXPECT_EQ(inFront->getDeviceStamp(), view.getTransformID());
}

TEST(FaceProjectionTest, SameStampKeepsTheCachedProjection)
{
    const devTrans3 view = perspectiveView();
    auto face = makeFace({{-1, -1, -5}, {1, -1, -5}, {1, 1, -5}});
    face->computeDeviceExtents(view);
    const Location3 before = face->getDeviceVertices()[0];
    face->setVertex(0, Location3(-3, -3, -5));
    face->computeDeviceExtents(view);
    EXPECT_EQ(face->getDeviceVertices()[0], before);
    face->setDeviceStamp(0);
    face->computeDeviceExtents(view);
    EXPECT_NE(face->getDeviceVertices()[0], before);
}

TEST(FaceProjectionTest, ContainedRectangleAndArea)
{
    tRect<double> r;
    auto rectangle = projected(makeRectangle(1, 2, 4, 6));
    EXPECT_DOUBLE_EQ(rectangle->getContainedRect(r), 12.0);
    EXPECT_EQ(r.left, 1.0);
    EXPECT_EQ(r.top, 2.0);
    EXPECT_EQ(r.right, 4.0);
    EXPECT_EQ(r.bottom, 6.0);

    auto diamond = projected(makeFace({{0, 1, 0}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}}));
    EXPECT_DOUBLE_EQ(diamond->getContainedRect(r), 0.0);
    EXPECT_EQ(r.left, 0.0);
    EXPECT_EQ(r.top, 1.0);
    EXPECT_EQ(r.right, 1.0);
    EXPECT_EQ(r.bottom, 1.0);

    EXPECT_DOUBLE_EQ(projected(makeRectangle(1, 1, 2, 2))->projectedArea(), 1.0);
    EXPECT_DOUBLE_EQ(projected(makeFace({{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}))->projectedArea(), -1.0);
}

TEST(FaceProjectionTest, RectangleTests)
{
    auto square = projected(makeRectangle(2, 2, 4, 4));
    EXPECT_TRUE(square->isHiddenByRect({2, 2, 4, 4}));
    EXPECT_FALSE(square->isHiddenByRect({2, 2, 3.9, 4}));
    EXPECT_TRUE(square->isClippedByRect({3, 3, 10, 10}));
    EXPECT_FALSE(square->isClippedByRect({2.5, 2.5, 3.5, 3.5})); // inside the face, but no edge crosses it
    EXPECT_TRUE(square->isFaceInDeviceRect({4.5, 0, 10, 10}, 0.5));
    EXPECT_FALSE(square->isFaceInDeviceRect({4.5, 0, 10, 10}, 0.4));
    EXPECT_TRUE(square->trivialRejectDevLocation(Location3(1, 3, 0)));
    EXPECT_FALSE(square->trivialRejectDevLocation(Location3(4, 4, 0)));
}

TEST(FaceProjectionTest, DevicePlanePointsAndEdgeOnFaces)
{
    auto sloped = projected(makeFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}));
    EXPECT_NEAR(sloped->devPointOnFace(location(0.5, 0.25)).getZ(), 0.25, 1e-12);
    auto edgeOn = projected(makeFace({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}));
    EXPECT_TRUE(std::isnan(edgeOn->devPointOnFace(location(0.5, 0)).getZ()));
}

TEST(FaceProjectionTest, HiddenOnlyWhenInsideAndBehindANearerFace)
{
    // The nearer face at z = 1, its model normal towards the viewer (+z).
    auto nearer = projected(makeFace({{0, 0, 1}, {0, 4, 1}, {4, 4, 1}, {4, 0, 1}}));
    auto inside = projected(makeRectangle(1, 1, 3, 3, 0));
    auto sameOutline = projected(makeRectangle(0, 0, 4, 4, 0));
    auto poking = projected(makeRectangle(1, 1, 5, 3, 0));
    auto inFront = projected(makeRectangle(1, 1, 3, 3, 2));
    EXPECT_TRUE(inside->isHiddenBySurface(*nearer));
    EXPECT_FALSE(sameOutline->isHiddenBySurface(*nearer));
    EXPECT_FALSE(poking->isHiddenBySurface(*nearer));
    EXPECT_FALSE(inFront->isHiddenBySurface(*nearer));
    EXPECT_FALSE(nearer->isHiddenBySurface(*nearer));
}

} // namespace face_projection_test
