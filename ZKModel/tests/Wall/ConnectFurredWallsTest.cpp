// Automatic invisible walls between furring walls and the walls behind them, made before rooms are traced,
// and the marking of such walls in older files.

#include <gtest/gtest.h>

#include <vector>

#include "ZKModel/Wall/ConnectFurredWallsForRoomDefinition.h"
#include "ZKModel/tests/support/WallTestSupport.h"

namespace connect_furred_walls_test {

using wall_test_support::FakeFloor;
using wall_test_support::FakeWall;

// A main wall along y = 0, a furring wall lining its face at y = 4, and a room-defining wall running down
// to the furring wall at x = reachX.
struct FurredFloor
{
    explicit FurredFloor(double reachX)
        : main(floor.add(location(0, 0), location(200, 0), 6.0)),
          furring(floor.add(location(0, 4), location(200, 4), 2.0)),
          roomWall(floor.add(location(reachX, 100), location(reachX, 4), 4.0))
    {
        furring.furred = true;
        furring.furredBases = {&main};
        roomWall.wallType = 7;
        joinEndToFurring();
        floor.furredConnection = true;
    }

    // The room-defining wall's end becomes a joint of the furring wall.
    void joinEndToFurring()
    {
        const std::shared_ptr<WallVertex> joint = roomWall.getVertex(1);
        if (std::shared_ptr<WallVertex> own = furring.findCloseVertex(joint)) {
            WallVertex::mergeVertices(joint, own);
            return;
        }
        furring.insertVertex(joint);
    }

    std::vector<FakeWall*> automaticWalls() const
    {
        std::vector<FakeWall*> found;
        for (FakeWall* wall : floor.standing())
            if (wall->automatic)
                found.push_back(wall);
        return found;
    }

    FakeFloor floor;
    FakeWall& main;
    FakeWall& furring;
    FakeWall& roomWall;
};

TEST(ConnectFurredWallsTest, RoomWallAtFurringGetsOnePerpendicularWallToTheMainWall)
{
    FurredFloor setup(100.0);
    for (int rebuild = 1; rebuild <= 2; ++rebuild) {
        setup.floor.furredConnection = true;
        ConnectFurredWallsForRoomDefinition connect(setup.floor);
        EXPECT_FALSE(setup.floor.furredConnection) << "rebuild " << rebuild;
        const std::vector<FakeWall*> made = setup.automaticWalls();
        ASSERT_EQ(1U, made.size()) << "rebuild " << rebuild;
        FakeWall const& wall = *made.front();
        EXPECT_TRUE(wall.invisible);
        EXPECT_EQ(location(100, 4), wall.start);
        EXPECT_EQ(location(100, 0), wall.end) << "the foot of the perpendicular on the main wall";
        EXPECT_EQ(7, wall.wallType) << "the room-defining wall's type";
        EXPECT_TRUE(setup.roomWall.getVertex(1)->hasWall(wall)) << "joined at the room wall's end";
        EXPECT_TRUE(wall.getVertex(1)->hasWall(setup.main)) << "joined into the main wall";
        EXPECT_EQ(4U, setup.floor.standing().size());
    }
}

TEST(ConnectFurredWallsTest, FlagClearLeavesTheFloorUntouched)
{
    FurredFloor setup(100.0);
    ConnectFurredWallsForRoomDefinition first(setup.floor);
    ASSERT_EQ(1U, setup.automaticWalls().size());
    FakeWall* const made = setup.automaticWalls().front();
    setup.furring.furredBases.clear();
    ConnectFurredWallsForRoomDefinition second(setup.floor);
    ASSERT_EQ(1U, setup.automaticWalls().size());
    EXPECT_EQ(made, setup.automaticWalls().front()) << "the automatic wall is kept as it was";
}

TEST(ConnectFurredWallsTest, CasesThatMakeNoWall)
{
    struct Case
    {
        const char* name;
        double reachX;
        bool jointAtMainStart;
        bool roomWallJoinedToMain;
        bool roomWallDefinesRooms;
        std::size_t expected;
    } const cases[] = {
        {"middle of the furring wall", 100.0, false, false, true, 1},
        {"projection at the main wall's free end", 0.0, false, false, true, 0},
        {"projection at a joined end of the main wall", 0.0, true, false, true, 1},
        {"main wall joined to the room wall already", 100.0, false, true, true, 0},
        {"only furring and non-room walls at the vertex", 100.0, false, false, false, 0},
    };
    for (Case const& c : cases) {
        FurredFloor setup(c.reachX);
        if (c.jointAtMainStart) {
            FakeWall& other = setup.floor.add(location(0, 0), location(0, -100));
            WallVertex::mergeVertices(setup.main.getVertex(0), other.getVertex(0));
        }
        if (c.roomWallJoinedToMain)
            setup.main.insertVertex(setup.roomWall.getVertex(0));
        setup.roomWall.noRoomDefinition = !c.roomWallDefinesRooms;
        ConnectFurredWallsForRoomDefinition connect(setup.floor);
        EXPECT_EQ(c.expected, setup.automaticWalls().size()) << c.name;
    }
}

TEST(ConnectFurredWallsTest, OldAutomaticWallsAreMarked)
{
    struct Document : FurredWallDocumentInterface
    {
        int getNumberOfFloors() const override { return static_cast<int>(floors.size()); }
        WallFloorInterface* getFloorPlan(int number) override { return floors[static_cast<std::size_t>(number)]; }
        std::vector<FakeFloor*> floors;
    };
    FurredFloor setup(100.0);
    setup.floor.furredConnection = false;
    // An invisible wall across the gap at x, joined to both walls.
    auto invisibleWall = [&setup](double x) -> FakeWall& {
        setup.furring.attachVertex(std::make_shared<WallVertex>(location(x, 4)));
        setup.main.attachVertex(std::make_shared<WallVertex>(location(x, 0)));
        FakeWall& wall = setup.floor.add(location(x, 4), location(x, 0), 0.0);
        wall.invisible = true;
        WallVertex::mergeVertices(setup.furring.findCloseVertex(wall.getVertex(0)), wall.getVertex(0));
        WallVertex::mergeVertices(setup.main.findCloseVertex(wall.getVertex(1)), wall.getVertex(1));
        return wall;
    };
    FakeWall& old = invisibleWall(100.0);
    FakeWall& threeVertices = invisibleWall(150.0);
    threeVertices.insertVertex(std::make_shared<WallVertex>(location(150, 2)));
    FakeWall& visible = invisibleWall(170.0);
    visible.invisible = false;
    FakeFloor emptyFloor;
    Document document;
    document.floors = {&setup.floor, nullptr, &emptyFloor};

    ConnectFurredWallsForRoomDefinition::convertOldAutomaticInvisibleWalls(document);
    EXPECT_TRUE(old.automatic);
    EXPECT_FALSE(threeVertices.automatic) << "three or more vertices";
    EXPECT_FALSE(visible.automatic);
    EXPECT_TRUE(setup.floor.furredConnection);
    EXPECT_TRUE(emptyFloor.furredConnection);

    old.kind = 99;
    ConnectFurredWallsForRoomDefinition rebuild(setup.floor);
    for (FakeWall* wall : setup.floor.standing())
        EXPECT_NE(99, wall->kind) << "the marked wall is replaced";
    EXPECT_EQ(1U, setup.automaticWalls().size());
}

} // namespace connect_furred_walls_test
