#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace room_wall_section_materials_test {

using room_test_support::FakeRoom;
using room_test_support::FakeSectionWall;

constexpr std::int16_t kNone = -32768;

// A wall that both the room sections and the wall room objects can ask.
class MaterialWall : public FakeSectionWall, public wall_test_support::FakeWall
{
public:
    MaterialWall() : FakeSectionWall(location(0, 0), location(100, 0)), FakeWall(location(0, 0), location(100, 0)) {}
};

using material_test_support::DefaultsPlanInfo;
using material_test_support::layersOf;

TEST(RoomWallSectionMaterialsTest, TheSurfaceFacingTheRoomAndThePonyWallsLowerPart)
{
    struct Case
    {
        std::string name;
        std::function<void(MaterialWall&, FakeRoom&)> set;
        std::int16_t direction;
        std::set<std::int16_t> materials;
    };
    const std::vector<Case> cases{
        {"the last layer faces a room on side 1", [](MaterialWall&, FakeRoom&) {}, 0, {31}},
        {"the first layer faces a room on side 0", [](MaterialWall&, FakeRoom&) {}, 1, {30}},
        {"the wall's own surface material", [](MaterialWall& w, FakeRoom&) { w.surfaceMaterials[1] = 12; }, 0, {12}},
        {"the pony wall's lower part adds its layer", [](MaterialWall& w, FakeRoom&) { w.ponyLowerType = 4; }, 0,
         {31, 51}},
        {"a railing showing its surfaces",
         [](MaterialWall& w, FakeRoom&) {
             w.railing = true;
             w.railingOptions = 4;
         },
         0, {31}},
        {"a railing hiding its surfaces",
         [](MaterialWall& w, FakeRoom&) {
             w.railing = true;
             w.railingOptions = 3;
         },
         0, {}},
        {"outside a floor plan", [](MaterialWall& w, FakeRoom&) { w.planInformation = nullptr; }, 0, {}},
    };
    material_test_support::FakePlanInfoResolver resolver;
    DefaultsPlanInfo information;
    // Two layers each (three lines).
    std::map<short, MaterialLayers> wallTypes{{1, layersOf({30, 31, 32})}, {4, layersOf({50, 51, 52})}};
    for (const Case& c : cases) {
        MaterialWall wall;
        wall.wallTypes = &wallTypes;
        wall.wallType = 1;
        wall.planInformation = information.info();
        FakeRoom room(16);
        room.material = kNone;
        const auto section = c.direction == 0 ? room.addSection(wall, 0, 10, 90) : room.addSection(wall, 1, 90, 10);
        c.set(wall, room);
        EXPECT_EQ(section->getMaterials(), c.materials) << c.name;
    }
}

TEST(RoomWallSectionMaterialsTest, ASectionWithoutARoomOrWithoutAWallOfTheProgramHasNone)
{
    FakeSectionWall plainWall(location(0, 0), location(100, 0));
    FakeRoom room;
    EXPECT_TRUE(room.addSection(plainWall, 0, 10, 90)->getMaterials().empty());
    RoomWallSection roomless;
    MaterialWall wall;
    roomless.setup(&wall, 0, wall.vertexAt(10), wall.vertexAt(90));
    EXPECT_TRUE(roomless.getMaterials().empty());
}

class Covering : public WallCovering
{
public:
    Covering(std::uint8_t bits, std::set<std::int16_t> shown) : mBits(bits), mShown(std::move(shown)) {}
    std::uint8_t getSideBits() const override { return mBits; }
    std::set<std::int16_t> getMaterials(const genPlanInfo&) const override { return mShown; }

private:
    std::uint8_t mBits;
    std::set<std::int16_t> mShown;
};

// A room that keeps wall coverings.
class CoveredRoom : public FakeRoom, public RoomWallCoverings
{
public:
    bool standsInFloorPlan() const override { return inFloorPlan; }
    const genPlanInfo* getPlanInformation() const override { return information; }
    std::vector<const WallCovering*> getWallCoverings() const override { return coverings; }

    bool inFloorPlan = true;
    const genPlanInfo* information = nullptr;
    std::vector<const WallCovering*> coverings;
};

TEST(RoomWallSectionMaterialsTest, CoveringsOfTheRoomAndOfTheWallOnTheRoomsSide)
{
    int informationTag = 0;
    const genPlanInfo* const information = reinterpret_cast<const genPlanInfo*>(&informationTag);
    const Covering roomCovering(0, {5});
    const Covering sideOne(1, {6, 7});
    const Covering sideZero(2, {8});
    const Covering both(3, {9});
    for (std::int16_t direction : {0, 1}) {
        FakeSectionWall wall(location(0, 0), location(100, 0));
        wall.planInformation = information;
        wall.coverings = {&sideOne, &sideZero, &both, nullptr};
        CoveredRoom room;
        room.information = information;
        room.coverings = {&roomCovering};
        const auto section = direction == 0 ? room.addSection(wall, 0, 10, 90) : room.addSection(wall, 1, 90, 10);
        EXPECT_EQ(section->getWallcoveringMaterials(),
                  direction == 0 ? (std::set<std::int16_t>{5, 6, 7, 9}) : (std::set<std::int16_t>{5, 8, 9}));
    }
}

TEST(RoomWallSectionMaterialsTest, CoveringsNeedFloorPlansWithPlanInformation)
{
    int informationTag = 0;
    const genPlanInfo* const information = reinterpret_cast<const genPlanInfo*>(&informationTag);
    const std::vector<std::function<void(FakeSectionWall&, CoveredRoom&)>> faults{
        [](FakeSectionWall&, CoveredRoom& room) { room.inFloorPlan = false; },
        [](FakeSectionWall&, CoveredRoom& room) { room.information = nullptr; },
        [](FakeSectionWall& wall, CoveredRoom&) { wall.inFloorPlan = false; },
        [](FakeSectionWall& wall, CoveredRoom&) { wall.planInformation = nullptr; },
    };
    for (const auto& fault : faults) {
        FakeSectionWall wall(location(0, 0), location(100, 0));
        wall.planInformation = information;
        CoveredRoom room;
        room.information = information;
        const auto section = room.addSection(wall, 0, 10, 90);
        fault(wall, room);
        EXPECT_THROW(section->getWallcoveringMaterials(), ArtException);
    }
}

} // namespace room_wall_section_materials_test
