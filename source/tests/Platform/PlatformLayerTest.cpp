// Platform layers: their depths in the stack, which layers build a solid, and the surface codes of their faces.
#include <gtest/gtest.h>

#include <cmath>

#include <TopoDS_Shape.hxx>

#include "ZKCommon/Face/Face.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"
#include "source/tests/support/PlatformTestSupport.h"

namespace platform_layer_test {

using namespace platform_test_support;

TEST(PlatformLayerTest, facesAreTaggedByKindAndNormal)
{
    const double up = 1.0;
    const double down = -1.0;
    const double slightlyTilted = std::cos(0.9 * M_PI / 180.0);
    const double moreTilted = std::cos(1.1 * M_PI / 180.0);
    struct Case
    {
        int kind;
        double normalZ;
        FaceEnums::Type code;
    };
    const Case cases[] = {
        {Platform::kFloorKind, up, FaceEnums::PlatformFloor},
        {Platform::kCeilingBelowKind, up, FaceEnums::CPlatformFloor},
        {Platform::kTopCeilingKind, up, FaceEnums::CPlatformFloor},
        {Platform::kFloorKind, down, FaceEnums::PlatformCeiling},
        {Platform::kCeilingBelowKind, down, FaceEnums::CPlatformCeiling},
        {Platform::kTopCeilingKind, down, FaceEnums::CPlatformCeiling},
        {Platform::kFloorKind, 0.0, FaceEnums::PlatformRim},
        {Platform::kCeilingBelowKind, 0.0, FaceEnums::PlatformRim},
        {Platform::kTopCeilingKind, 0.0, FaceEnums::CPlatformRim},
        {Platform::kFloorKind, slightlyTilted, FaceEnums::PlatformFloor},
        {Platform::kFloorKind, -slightlyTilted, FaceEnums::PlatformCeiling},
        {Platform::kFloorKind, moreTilted, FaceEnums::PlatformRim},
    };
    for (const Case& item : cases)
        EXPECT_EQ(platformFaceCode(item.kind, item.normalZ), item.code) << item.kind << " " << item.normalZ;
}

TEST(PlatformLayerTest, layerDepthsFollowTheStack)
{
    auto platform = platformAt(0, 0, 10, 10, Platform::kFloorKind, 100);
    platform->setLayers({layerOf(1), layerOf(2), layerOf(9)});
    const auto& layers = platform->getLayers();
    EXPECT_EQ(layerTopOffset(layers[0]), 0);
    EXPECT_EQ(layerBottomOffset(layers[0]), -1);
    EXPECT_EQ(layerTopOffset(layers[2]), -3);
    EXPECT_EQ(layerBottomOffset(layers[2]), -12);
    EXPECT_EQ(layers[0].getNextLayer(), &layers[1]);
    EXPECT_EQ(layers[2].getNextLayer(), nullptr);
    EXPECT_DOUBLE_EQ(layers[1].getArea(nullptr), 100);
    EXPECT_EQ(layers[1].getMaterialCategory(), 5);
}

class PlatformLayerSolidTest : public ::testing::Test
{
protected:
    static bool hasSolid(const PlatformLayer& layer) { return !layer.getSolid().getShape().IsNull(); }

    std::shared_ptr<Platform> floorPlatform(TestFloorPlan& plan, std::vector<PlatformLayer> layers)
    {
        auto platform = platformAt(0, 0, 100, 100, Platform::kFloorKind, 0);
        platform->setPlatformFloor(static_cast<std::int16_t>(plan.number));
        platform->setLayers(layers);
        plan.platforms.addPlatform(platform);
        return platform;
    }

    TestFloors floors;
    TestFloorPlan& first = floors.addFloor(1);
};

TEST_F(PlatformLayerSolidTest, aLayerWithThicknessBuildsItsSliceOnce)
{
    auto platform = floorPlatform(first, {layerOf(0), layerOf(6)});
    const auto& layers = platform->getLayers();
    EXPECT_FALSE(hasSolid(layers[0]));
    EXPECT_TRUE(layers[0].solidValid());
    EXPECT_TRUE(hasSolid(layers[1]));
    platform->setFlag(Platform::noSurface, true);
    EXPECT_TRUE(hasSolid(layers[1])) << "built once until invalidated";
    platform->invalidateLayerSolids();
    EXPECT_FALSE(hasSolid(layers[1]));
}

TEST_F(PlatformLayerSolidTest, theDeckPlankingLayerBuildsNoSolid)
{
    TestRoom deck(floors.document, 4);
    auto platform = floorPlatform(first, {layerOf(1), layerOf(6)});
    platform->addRoom(deck);
    EXPECT_TRUE(platform->isOnDeckRoom());
    EXPECT_FALSE(hasSolid(platform->getLayers()[0]));
    EXPECT_TRUE(hasSolid(platform->getLayers()[1]));
}

TEST_F(PlatformLayerSolidTest, aSlabOnTheFoundationIsBuiltOnlyOnTheLowestFloor)
{
    auto slab = floorPlatform(first, {layerOf(4)});
    slab->setFlag(Platform::slabFoundation, true);
    EXPECT_TRUE(hasSolid(slab->getLayers()[0]));
    floors.addFloor(0);
    slab->invalidateLayerSolids();
    EXPECT_FALSE(hasSolid(slab->getLayers()[0]));
}

// The faces of a ceiling slice: top and bottom by their normals, the sides with the nearest outline edge, all
// with the layer's material and index and the platform's sequence as object number.
TEST_F(PlatformLayerSolidTest, theFacesOfALayerAreTaggedAndTextured)
{
    auto platform = platformAt(0, 0, 100, 50, Platform::kTopCeilingKind, 120);
    platform->setLayers({layerOf(1), layerOf(6)});
    std::vector<PlatformLayer> layers = platform->getLayers();
    layers[1].setMaterialIndex(12);
    platform->setLayers(layers);
    first.platforms.addPlatform(platform);
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    buildLayerFaces(platform->getLayers()[1], builder);
    std::map<int, int> codes;
    for (Face* face : store.table) {
        ASSERT_NE(face, nullptr);
        ++codes[face->getFaceType()];
        EXPECT_EQ(face->getMaterial(), 12);
        EXPECT_EQ(face->getComponentLayer(), 1);
        EXPECT_EQ(face->getOwnerNumber(), platform->getSequence());
        EXPECT_EQ(face->getOwner(), platform.get());
        if (face->getFaceType() == FaceEnums::CPlatformRim) {
            const double y = face->getVertex(0).getY() + face->getVertex(1).getY() + face->getVertex(2).getY();
            if (std::fabs(y) < 1e-9) {
                EXPECT_EQ(face->getOwnerPart(), 0) << "the side along the first edge";
            }
        } else {
            EXPECT_EQ(face->getOwnerPart(), -1);
        }
    }
    EXPECT_GT(codes[FaceEnums::CPlatformFloor], 0);
    EXPECT_GT(codes[FaceEnums::CPlatformCeiling], 0);
    EXPECT_GT(codes[FaceEnums::CPlatformRim], 0);
    EXPECT_EQ(codes.size(), 3u);
}

// A floor's top face shows the finish of its room's floor structure when that structure adds no thickness.
TEST_F(PlatformLayerSolidTest, theTopFaceOfAFloorTakesTheRoomsFinish)
{
    TestRoom room(floors.document);
    first.rooms = {&room};
    Platform finish;
    std::vector<PlatformLayer> finishLayers{layerOf(0)};
    finishLayers[0].setMaterialIndex(33);
    finish.setLayers(finishLayers);
    room.floorStructure = &finish;
    struct Case
    {
        double finishThickness;
        std::int16_t topMaterial;
    };
    for (const Case& item : {Case{0.0, 33}, Case{0.04, 33}, Case{1.0, 12}}) {
        finishLayers[0].setThickness(item.finishThickness);
        finish.setLayers(finishLayers);
        auto platform = floorPlatform(first, {layerOf(6)});
        std::vector<PlatformLayer> layers = platform->getLayers();
        layers[0].setMaterialIndex(12);
        platform->setLayers(layers);
        platform->addRoom(room);
        build3d_test_support::MemoryFaceStore store;
        Plan3DGuard guard{store};
        Build3D builder{guard};
        buildLayerFaces(platform->getLayers()[0], builder);
        for (Face* face : store.table) {
            const bool top = face->getFaceType() == FaceEnums::PlatformFloor;
            EXPECT_EQ(face->getMaterial(), top ? item.topMaterial : 12) << item.finishThickness;
            if (top) {
                EXPECT_EQ(face->getOwnerPart(), 0) << "the room's index in the plan";
            }
        }
    }
}

} // namespace platform_layer_test
