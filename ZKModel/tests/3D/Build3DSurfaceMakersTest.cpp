#include "ZKModel/3D/Build3D.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"

namespace {

using build3d_test_support::MemoryFaceStore;

class Build3DSurfaceMakersTest : public ::testing::Test
{
protected:
    MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
};

TEST_F(Build3DSurfaceMakersTest, EdgeFlagsStayWithTheirEdgesWhenReversed)
{
    Location3 const points[] = {Location3(0, 0, 0), Location3(1, 0, 0), Location3(1, 1, 0), Location3(0, 1, 0)};
    // Edge 0 (point 0 to 1) and the closing edge 3 are drawn.
    std::int16_t const flags[] = {1, 0, 0, 1};
    struct Case {
        bool reverse;
        const std::int16_t* flags;
        std::uint32_t expectedBits;
        Location3 firstVertex;
    };
    // Reversed, vertex i is point 3 - i: point 1 to 0 is edge 2, point 0 to 3 stays the closing edge 3.
    Case const cases[] = {{false, flags, 0b1001, points[0]}, {true, flags, 0b1100, points[3]},
                          {true, nullptr, 0b1111, points[3]}};
    for (Case const& c : cases) {
        Face* face = builder.makeGenSurf(points, c.flags, 4, c.reverse, 5, FaceEnums::Fixture, 2, nullptr, false);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getVisibleEdges(), c.expectedBits) << c.reverse;
        EXPECT_EQ(face->getVertex(0), c.firstVertex);
        EXPECT_EQ(face->getOwnerNumber(), 5);
        EXPECT_EQ(face->getOwnerPart(), 2);
        EXPECT_EQ(face->getMaterial(), -32768); // not coloured
    }
}

TEST_F(Build3DSurfaceMakersTest, FacesBeyondThirtyTwoEdgesKeepTheFirstThirtyTwoBits)
{
    std::vector<Location3> points;
    for (int i = 0; i < 40; ++i)
        points.emplace_back(i, i * i, 0.0);
    Face* face = builder.makeGenSurf(points.data(), nullptr, 40, false, 1, FaceEnums::Fixture, 0, nullptr, false);
    EXPECT_EQ(face->getVisibleEdges(), 0xFFFFFFFFu);
    EXPECT_TRUE(face->isEdgeVisible(39));
}

TEST_F(Build3DSurfaceMakersTest, SlopedCapRisesByTheSlopeLineLengthPerUnitOfRun)
{
    location const points[] = {location(0, 0), location(4, 0), location(4, 2)};
    pvector const slope(location(0, 0), vector(0.5, 0.0));
    Face* face = builder.makeHorizSurface(points, 10.0, 3, false, 1, FaceEnums::SlabSurface, 0, &slope, nullptr);
    EXPECT_DOUBLE_EQ(face->getVertex(0).getZ(), 10.0);
    EXPECT_DOUBLE_EQ(face->getVertex(1).getZ(), 12.0);
    EXPECT_DOUBLE_EQ(face->getVertex(2).getZ(), 12.0);
    EXPECT_EQ(face->getVisibleEdges(), 0b111u);
}

TEST_F(Build3DSurfaceMakersTest, CapsOfMoreThanEightyPointsAreCutWithAMessage)
{
    model_test_support::ShownMessages shown;
    std::vector<location> points;
    for (int i = 0; i < 85; ++i)
        points.emplace_back(i, i * i);
    Face* face = builder.makeHorizSurface(points.data(), 0.0, 85, false, 1, FaceEnums::SlabSurface, 0, nullptr, nullptr);
    EXPECT_EQ(face->getVertexCount(), 80u);
    // Shown as an internal error that names the message id and the builder's source.
    ASSERT_EQ(shown.ids(), std::vector<long>{272000001});
    EXPECT_NE(shown.all()[0].mMessage.find("314001121"), std::string::npos);
    EXPECT_EQ(shown.all()[0].mFile, "ZKModel/3D/Build3D");
}

TEST_F(Build3DSurfaceMakersTest, VerticalSidesAndCapsTakeSurfaceIdsInOrder)
{
    location const points[] = {location(0, 0), location(2, 0), location(2, 3)};
    std::int32_t const ids[] = {11, 12, 13, 14, 15};
    builder.polyVertSurface(points, 3, 1.0, 4.0, true, 1 | 2 | 4, 8, FaceEnums::Fixture, ids, false, nullptr,
                            nullptr);
    ASSERT_EQ(store.table.size(), 5u); // two sides, the closing side, bottom, top
    std::vector<std::int32_t> surfaceIds;
    for (Face* face : store.table)
        surfaceIds.push_back(face->getOwnerPart());
    EXPECT_EQ(surfaceIds, (std::vector<std::int32_t>{11, 12, 13, 14, 15}));

    Face const& firstSide = *store.table[0];
    EXPECT_EQ(firstSide.getVertex(0), Location3(0, 0, 4));
    EXPECT_EQ(firstSide.getVertex(1), Location3(0, 0, 1));
    EXPECT_EQ(firstSide.getVertex(2), Location3(2, 0, 1));
    EXPECT_TRUE(firstSide.getRotateTexture());
    EXPECT_EQ(firstSide.getMoldingIndex(), -1);
    EXPECT_EQ(firstSide.getMaterial(), 1012); // sides are coloured

    // The closing side runs the other way round; the bottom cap is reversed, the top is not.
    EXPECT_EQ(store.table[2]->getVertex(0), Location3(2, 3, 4));
    EXPECT_EQ(store.table[3]->getVertex(0), Location3(2, 3, 1));
    EXPECT_EQ(store.table[4]->getVertex(0), Location3(0, 0, 4));
    EXPECT_EQ(store.table[4]->getMaterial(), 1012);
    EXPECT_EQ(store.table[4]->getMoldingIndex(), -1);
}

TEST_F(Build3DSurfaceMakersTest, TopCapSharesTheNextSurfaceIdWithoutABottom)
{
    location const points[] = {location(0, 0), location(2, 0), location(2, 3)};
    std::int32_t const ids[] = {21, 22, 23};
    pvector const slope(location(0, 0), vector(1.0, 0.0));
    builder.polyVertSurface(points, 3, 0.0, 1.0, false, 2 | 0x20, 8, FaceEnums::Fixture, ids, false, &slope, nullptr);
    ASSERT_EQ(store.table.size(), 3u);
    EXPECT_EQ(store.table[2]->getOwnerPart(), 23);
    // Only the top is sloped: at x = 2 the side's top is 3 while its bottom stays 0.
    EXPECT_EQ(store.table[0]->getVertex(3), Location3(2, 0, 3));
    EXPECT_EQ(store.table[0]->getVertex(2), Location3(2, 0, 0));
}

} // namespace
