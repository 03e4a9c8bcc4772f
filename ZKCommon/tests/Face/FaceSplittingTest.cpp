#include "ZKCommon/Face/Face.h"

#include <gtest/gtest.h>

#include <memory>

#include "ZKCommon/Face/SurfPatUtil.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Face/bboxsurfAlist.h"
#include "ZKCommon/Face/textureTransform.h"
#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/tests/support/FaceTestSupport.h"

namespace face_splitting_test {

using face_test_support::makeFace;
using face_test_support::makeRectangle;

// The vertical plane x = at, as a face.
std::unique_ptr<Face> cutterAtX(double at)
{
    return makeFace({{at, -10, -10}, {at, 10, -10}, {at, 10, 10}, {at, -10, 10}});
}

TEST(FaceSplittingTest, CutThroughTheMiddleGivesTwoRectanglesWithUndrawnCutEdges)
{
    auto square = makeRectangle(0, 0, 2, 2);
    square->setVisibleEdges(0xF);
    splitLocs points[4];
    ASSERT_EQ(square->getSplitLocs(*cutterAtX(1), points, 4), 2);
    EXPECT_EQ(points[0].kind, splitLocs::CrossesEdge);
    EXPECT_EQ(points[1].kind, splitLocs::CrossesEdge);
    Face* second = nullptr;
    short side = -1;
    std::unique_ptr<Face> first(square->clipSurfacePart(*cutterAtX(1), &second, side, 0));
    std::unique_ptr<Face> other(second);
    ASSERT_TRUE(first && other);
    for (Face* piece : {first.get(), other.get()}) {
        ASSERT_EQ(piece->getVertexCount(), 4u);
        EXPECT_DOUBLE_EQ(piece->perimeter(), 6.0);
        EXPECT_EQ(__builtin_popcount(piece->getVisibleEdges() & 0xF), 3); // the edge along the cut is not drawn
    }
}

TEST(FaceSplittingTest, CutThroughOppositeCornersGivesTwoTriangles)
{
    auto square = makeRectangle(0, 0, 2, 2);
    auto diagonal = makeFace({{0, 0, -5}, {2, 2, -5}, {2, 2, 5}, {0, 0, 5}});
    splitLocs points[4];
    ASSERT_EQ(square->getSplitLocs(*diagonal, points, 4), 2);
    EXPECT_EQ(points[0].kind, splitLocs::ThroughVertex);
    EXPECT_EQ(points[1].kind, splitLocs::ThroughVertex);
    Face* second = nullptr;
    short side = 0;
    std::unique_ptr<Face> first(square->clipSurfacePart(*diagonal, &second, side, 0));
    std::unique_ptr<Face> other(second);
    ASSERT_TRUE(first && other);
    EXPECT_EQ(first->getVertexCount(), 3u);
    EXPECT_EQ(other->getVertexCount(), 3u);
}

TEST(FaceSplittingTest, TouchingOrCoplanarPlanesDoNotCut)
{
    auto square = makeRectangle(0, 0, 2, 2);
    auto touching = makeFace({{2, 0, -5}, {4, 2, -5}, {4, 2, 5}, {2, 0, 5}});
    splitLocs points[4];
    EXPECT_EQ(square->getSplitLocs(*touching, points, 4), 0);
    Face* second = nullptr;
    short side = 0;
    EXPECT_EQ(square->clipSurfacePart(*touching, &second, side, 0), nullptr);
    EXPECT_EQ(square->getSplitLocs(*makeRectangle(5, 5, 6, 6), points, 4), 0);
    // Too little room for the points: reported, and nothing is written.
    face_test_support::ReportCounter reports;
    EXPECT_EQ(square->getSplitLocs(*cutterAtX(1), points, 1), 0);
    EXPECT_TRUE(reports.mentions("1 < asize"));
}

TEST(FaceSplittingTest, ClippingAgainstAPlaneKeepsThePositiveSide)
{
    auto square = makeRectangle(0, 0, 2, 2);
    EXPECT_TRUE(square->clipSurfaceAgainstPlane(Plane(Location3(-1, 0, 0), Vector3(1, 0, 0))));
    EXPECT_EQ(square->getVertexCount(), 4u);
    EXPECT_DOUBLE_EQ(square->perimeter(), 8.0);
    EXPECT_FALSE(square->clipSurfaceAgainstPlane(Plane(Location3(3, 0, 0), Vector3(1, 0, 0))));
    EXPECT_TRUE(square->clipSurfaceAgainstPlane(Plane(Location3(1, 0, 0), Vector3(1, 0, 0))));
    EXPECT_DOUBLE_EQ(square->perimeter(), 6.0);
    EXPECT_GE(square->getModelMin().getX(), 8.0 - 1e-9);
}

TEST(FaceSplittingTest, PiecesCarryInterpolatedTextureCoordinates)
{
    auto square = makeRectangle(0, 0, 2, 2);
    square->setUVCoordinates({location(0, 0), location(2, 0), location(2, 2), location(0, 2)});
    Face* second = nullptr;
    short side = 0;
    std::unique_ptr<Face> first(square->clipSurfacePart(*cutterAtX(1), &second, side, 0));
    std::unique_ptr<Face> other(second);
    ASSERT_TRUE(first && first->getAdjacencyMaterialInformation());
    for (unsigned i = 0; i < first->getVertexCount(); ++i) {
        const tPoint<double> uv = first->getAdjacencyMaterialInformation()->getTextureCoordinatePair(i);
        EXPECT_DOUBLE_EQ(uv.x, first->getVertex(i).getX());
        EXPECT_DOUBLE_EQ(uv.y, first->getVertex(i).getY());
    }
}

TEST(FaceTextureTransformTest, AxesAndFlipsByFacing)
{
    auto floor = makeRectangle(0, 0, 1, 1);
    floor->reverseSurface(); // normal up
    textureTransform t;
    t.setup_transform(floor.get(), 0, 0, 0);
    EXPECT_EQ(t.get_uv(1).x, 1.0); // vertex (1, 1) after the reversal
    EXPECT_EQ(t.get_uv(1).y, 1.0);
    EXPECT_FALSE(t.getFlipU() || t.getFlipV());
    auto ceiling = makeRectangle(0, 0, 1, 1);
    t.setup_transform(ceiling.get(), 0, 0, 0);
    EXPECT_TRUE(t.getFlipV());
    auto wallPlusY = face_test_support::makeWallAlongX(0, 48, 0, 0, 96, true);
    t.setup_transform(wallPlusY.get(), 0, 0, 0);
    EXPECT_TRUE(t.getFlipU());
    EXPECT_EQ(t.getUAxis(), 0);
    EXPECT_EQ(t.getVAxis(), 2);
    t.setup_limits(0, 0);
    EXPECT_DOUBLE_EQ(t.getUmax() - t.getUmin(), 48.0);
    EXPECT_DOUBLE_EQ(t.getVmin(), 0.0);
    EXPECT_DOUBLE_EQ(t.getVmax(), 96.0);
    t.setup_transform(wallPlusY.get(), 0, 0, 0);
    t.setup_limits(12, 12);
    EXPECT_DOUBLE_EQ(t.get_uv(0, 0, 12).y, 1.0);
}

TEST(FaceSurfaceBoxTest, AdjoiningWallsOfOneMaterialContinueThePattern)
{
    auto left = face_test_support::makeWallAlongX(0, 4, 0, 0, 3, false);
    auto right = face_test_support::makeWallAlongX(4, 9, 0, 0, 3, false);
    for (Face* face : {left.get(), right.get()}) {
        face->setMaterial(5);
        face->setContinuePattern(true);
    }
    std::vector<Face*> faces{left.get(), right.get()};
    left->setAdjacentSurface(0, 1);
    std::int16_t axis1 = 0, axis2 = 0, useTransform = 0;
    transform3 t;
    bool mirrored = true;
    getSurfaceBox(&faces, left.get(), axis1, axis2, &t, useTransform, mirrored, nullptr);
    EXPECT_EQ(axis1, 0);
    EXPECT_EQ(axis2, 2);
    EXPECT_FALSE(mirrored);
    ASSERT_TRUE(right->getPatternCalculated());
    EXPECT_EQ(box_calc_depth, 0);
}

TEST(FaceBoxListTest, BoxesPerOwnerAndCategory)
{
    auto doorA = makeRectangle(0, 0, 1, 1);
    auto doorB = makeRectangle(5, 5, 6, 6);
    auto cabinetA = makeRectangle(0, 0, 1, 1, 2);
    auto cabinetB = makeRectangle(3, 3, 4, 4, 3);
    for (Face* f : {doorA.get(), doorB.get()}) {
        f->setFaceType(FaceEnums::DoorSurface);
        f->setOwnerNumber(1);
    }
    doorB->setOwnerPart(2);
    for (Face* f : {cabinetA.get(), cabinetB.get()}) {
        f->setFaceType(FaceEnums::CabinetDoor);
        f->setOwnerNumber(1);
        f->setOwnerPart(7 + f->getOwnerPart());
    }
    cabinetB->setOwnerPart(3);
    bboxsurfAlist list({doorA.get(), doorB.get(), cabinetA.get(), cabinetB.get(), nullptr});
    list.setUseBoundingBoxes(true);
    ASSERT_EQ(list.getBoundingBoxes(false).size(), 3u);
    EXPECT_DOUBLE_EQ(list.getBoundingBoxes(false).back()->zmax, 3.0);
    EXPECT_FALSE(doorA->getNeedsObjectBox());
    list.setUseBoundingBoxes(true);
    EXPECT_EQ(list.getBoundingBoxes(false).size(), 3u);
}

} // namespace face_splitting_test
