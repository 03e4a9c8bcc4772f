// The wall surface seen from a room: which material it shows and where that comes from, pony walls, and the
// refusal to copy such stand-in objects.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>

#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/WallRoomObject.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"

namespace wall_room_object_test {

using wall_test_support::FakeWall;

constexpr std::int16_t kNone = -32768;

// A room of a set kind, whatever its type.
class FakeRoom : public room_test_support::FakeRoom
{
public:
    FakeRoom() : room_test_support::FakeRoom(0)
    {
        ceilingElevation = 109.125;
        roof = false;
    }
    int getRoomKind() const override { return kind; }

    int kind = 0;
};

using material_test_support::DefaultsPlanInfo;
using material_test_support::layersOf;

class WallRoomObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wallTypes[1] = layersOf({30, 31});
        wallTypes[2] = layersOf({40, 41, 42, 43});
        wallTypes[3] = layersOf({kNone, kNone});
        wallTypes[4] = layersOf({50, 51});
        wall.wallTypes = &wallTypes;
        wall.wallType = 1;
    }

    material_test_support::FakePlanInfoResolver resolver;
    DefaultsPlanInfo plan;
    std::map<short, MaterialLayers> wallTypes;
    FakeWall wall{location(0, 0), location(100, 0)};
    FakeRoom room;
};

TEST_F(WallRoomObjectTest, SetupChoosesSideAndWallType)
{
    wallRoomObject object;
    EXPECT_EQ(4, object.getSide());
    object.setup(&wall, &room, 3, 7);
    EXPECT_EQ(0, object.getSide()) << "side 7 without a face";
    EXPECT_EQ(3, object.getWallTypeIndex());

    wall.ponyLowerType = 4;
    wall.thirdType = 2;
    struct Case
    {
        const char* name;
        WallFaceFacts face;
        short side;
        short expectedSide;
        short expectedType;
    } const cases[] = {
        {"side flag set", {0, 0, true}, 7, 1, 1},
        {"side flag clear", {0, 0, false}, 7, 0, 1},
        {"pony lower face", {wallRoomObject::kPonyLowerFaceKind, 0, false}, 1, 1, 4},
        {"third definition face", {wallRoomObject::kThirdDefinitionFaceKind, 0, false}, 0, 0, 2},
    };
    for (Case const& c : cases) {
        object.setup(c.face, &wall, &room, c.side);
        EXPECT_EQ(c.expectedSide, object.getSide()) << c.name;
        EXPECT_EQ(c.expectedType, object.getWallTypeIndex()) << c.name;
    }
    wall.ponyLowerType.reset();
    object.setup(WallFaceFacts{wallRoomObject::kPonyLowerFaceKind, 0, false}, &wall, &room, 0);
    EXPECT_EQ(1, object.getWallTypeIndex()) << "no pony definition: the wall's own type";
    object.setup(WallFaceFacts{}, nullptr, &room, 0);
    EXPECT_EQ(0, object.getWallTypeIndex());
}

TEST_F(WallRoomObjectTest, MaterialAndItsSource)
{
    enum Source { kWall, kRoom, kNoSource };
    struct Case
    {
        const char* name;
        short wallType;
        std::int16_t surfaces[2];
        std::int16_t roomMaterial;
        int roomKind;
        bool foundation;
        bool withWall;
        short side;
        std::int16_t expected;
        Source source;
    } const cases[] = {
        {"single layer, side 1 surface", 1, {11, 12}, 20, 0, false, true, 1, 12, kWall},
        {"single layer, side 0 surface", 1, {11, 12}, 20, 0, false, true, 0, 11, kWall},
        {"room material", 1, {kNone, kNone}, 20, 0, false, true, 0, 20, kRoom},
        {"layer material, living room", 1, {kNone, kNone}, kNone, 0, false, true, 0, 30, kWall},
        {"layer material, other room kind", 1, {kNone, kNone}, kNone, 5, false, true, 0, 30, kRoom},
        {"side 1 takes the last layer", 2, {kNone, kNone}, kNone, 0, false, true, 1, 42, kWall},
        {"plan default 0", 3, {kNone, kNone}, kNone, 5, false, true, 0, 1000, kRoom},
        {"plan default 7 for a foundation", 3, {kNone, kNone}, kNone, 0, true, true, 0, 1007, kWall},
        {"plan default 32 for a living room", 3, {kNone, kNone}, kNone, 0, false, true, 0, 1032, kWall},
        {"no wall, living room", 3, {kNone, kNone}, 20, 0, false, false, 0, 1032, kNoSource},
        {"no wall, other room", 3, {kNone, kNone}, 20, 5, false, false, 0, 1000, kRoom},
    };
    for (Case const& c : cases) {
        wall.surfaceMaterials[0] = c.surfaces[0];
        wall.surfaceMaterials[1] = c.surfaces[1];
        wall.foundation = c.foundation;
        room.material = c.roomMaterial;
        room.kind = c.roomKind;
        wallRoomObject object;
        object.setup(c.withWall ? &wall : nullptr, &room, c.wallType, c.side);
        const auto [material, source] = object.getMaterialAndSource(plan.info(), 0);
        EXPECT_EQ(c.expected, material) << c.name;
        EXPECT_EQ(c.source == kWall ? &wall : nullptr, source.wall) << c.name;
        EXPECT_EQ(c.source == kRoom ? &room : nullptr, source.room) << c.name;
    }
}

TEST_F(WallRoomObjectTest, InteriorLayerSkipsSurfaceAndRoomMaterials)
{
    wall.surfaceMaterials[0] = 11;
    room.material = 20;
    wall.wallType = 2;
    wallRoomObject object;
    object.setup(WallFaceFacts{0, 1, false}, &wall, &room, 0);
    EXPECT_EQ(41, object.getMaterialAndSource(plan.info(), 0).first);
}

TEST_F(WallRoomObjectTest, NonZeroIndexIsReportedAndAnswered)
{
    model_test_support::ShownMessages shown;
    wall.surfaceMaterials[0] = 11;
    wallRoomObject object;
    object.setup(&wall, &room, 1, 0);
    EXPECT_EQ(11, object.getMaterial(plan.info(), 0, false, false));
    EXPECT_TRUE(shown.all().empty());
    EXPECT_EQ(11, object.getMaterial(plan.info(), 2, false, false));
    ASSERT_EQ(1U, shown.all().size());
    EXPECT_NE(std::string::npos, shown.all()[0].mMessage.find("314007431")) << shown.all()[0].mMessage;
}

TEST_F(WallRoomObjectTest, PonyWallMaterialDifference)
{
    struct Case
    {
        const char* name;
        std::optional<short> ponyLower;
        double lowerFacePosition;
        std::int16_t wallOwnMaterial;
        std::int16_t roomMaterial;
        bool expected;
    } const cases[] = {
        {"not a pony wall", std::nullopt, 9.0, kNone, kNone, false},
        {"same position and surfaces", 1, 3.0, kNone, kNone, false},
        {"other face position", 1, 3.5, kNone, kNone, true},
        {"other surface material", 4, 3.0, kNone, kNone, true},
        {"wall material set", 4, 3.5, 15, kNone, false},
        {"room material set", 4, 3.5, kNone, 20, false},
    };
    for (Case const& c : cases) {
        wall.ponyLowerType = c.ponyLower;
        wall.facePositions = {{{1, 1}, 3.0}, {{2, 1}, c.lowerFacePosition}};
        wall.ownMaterials[0] = c.wallOwnMaterial;
        room.material = c.roomMaterial;
        wallRoomObject object;
        object.setup(&wall, &room, 1, 0);
        EXPECT_EQ(c.expected, object.isPonyMaterialDifferent()) << c.name;
    }
}

TEST_F(WallRoomObjectTest, CopiesAreRefused)
{
    model_test_support::ShownMessages shown;
    wallRoomObject object;
    EXPECT_EQ(wallRoomObject::kTypeCode, object.which());
    EXPECT_EQ(nullptr, object.makeCopy());
    ASSERT_EQ(1U, shown.all().size());
    EXPECT_EQ(-1, shown.all()[0].mId);
    EXPECT_NE(std::string::npos, shown.all()[0].mMessage.find("false")) << shown.all()[0].mMessage;
}

} // namespace wall_room_object_test
