#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Room/RoomWallSection.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace room_wall_section_test {

using material_test_support::reported;
using model_test_support::ShownMessages;
using room_test_support::FakeCabinet;
using room_test_support::FakeRoom;
using room_test_support::FakeSectionWall;
using SectionPtr = std::shared_ptr<RoomWallSection>;

void expectNear(const location& actual, const location& expected, const std::string& what)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9) << what;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9) << what;
}

// ---- Neighbours and limits

TEST(RoomWallSectionTest, NeighboursWrapAroundTheRoomAndALoneSectionIsItsOwn)
{
    FakeSectionWall wall(location(0, 0), location(100, 0));
    FakeRoom room;
    const SectionPtr first = room.addSection(wall, 0, 0, 30);
    const SectionPtr second = room.addSection(wall, 0, 30, 60);
    const SectionPtr third = room.addSection(wall, 0, 60, 100);
    const std::vector<std::tuple<RoomWallSection*, RoomWallSection*, RoomWallSection*>> cases{
        {first.get(), third.get(), second.get()},
        {second.get(), first.get(), third.get()},
        {third.get(), second.get(), first.get()},
    };
    for (const auto& [section, previous, next] : cases) {
        EXPECT_EQ(section->getPrev(), previous);
        EXPECT_EQ(section->getNext(), next);
    }
    RoomWallSection outsider;
    outsider.setup(&wall, 0, wall.vertexAt(0), wall.vertexAt(10));
    outsider.setRoom(&room);
    EXPECT_EQ(outsider.getPrev(), &outsider);
    EXPECT_EQ(outsider.getNext(), &outsider);

    EXPECT_EQ(RoomWallSection::getPrev(room, 0), 2u);
    EXPECT_EQ(RoomWallSection::getPrev(room, 2), 1u);
    EXPECT_EQ(RoomWallSection::getNext(room, 2), 0u);
    EXPECT_EQ(RoomWallSection::getNext(room, 0), 1u);
}

TEST(RoomWallSectionTest, StartStopGivesTheLimitsFromTheWallStartInEitherDirection)
{
    FakeSectionWall wall(location(0, 0), location(100, 0));
    for (std::int16_t direction : {0, 1}) {
        FakeRoom room;
        const SectionPtr section = direction == 0 ? room.addSection(wall, 0, 20, 70) : room.addSection(wall, 1, 70, 20);
        double limits[2] = {-1, -1};
        EXPECT_EQ(section->startStop(limits), 0);
        EXPECT_DOUBLE_EQ(limits[0], 20) << direction;
        EXPECT_DOUBLE_EQ(limits[1], 70) << direction;
    }
    RoomWallSection missing;
    missing.setup(&wall, 1, wall.vertexAt(70), nullptr);
    double limits[2] = {-1, -1};
    EXPECT_EQ(missing.startStop(limits), 1);
    EXPECT_EQ(limits[1], 70);
    EXPECT_EQ(limits[0], -1);

    ShownMessages shown;
    const pvector vertexToVertex = missing.roomEpVC();
    EXPECT_EQ(reported(shown), std::vector<std::string>{"false"});
    expectNear(vertexToVertex.start, location(70, 0), "the vertex there");
    expectNear(vertexToVertex.getLoc(1), location(0, 0), "the origin for the missing one");
}

// A square room inside four walls 6 thick, their lines on the square (0, 0)-(120, 120), traced clockwise so
// that the room lies to the right of each section.
struct SquareRoom
{
    FakeSectionWall left{location(0, 0), location(0, 120)};
    FakeSectionWall top{location(0, 120), location(120, 120)};
    FakeSectionWall right{location(120, 120), location(120, 0)};
    FakeSectionWall bottom{location(0, 0), location(120, 0)};
    FakeRoom room;
    std::array<SectionPtr, 4> sections{room.addSection(left, 0, 0, 120), room.addSection(top, 0, 0, 120),
                                       room.addSection(right, 0, 0, 120), room.addSection(bottom, 1, 120, 0)};
};

TEST(RoomWallSectionTest, CornersOfAConvexRoomTurnTheSameWay)
{
    SquareRoom square;
    for (std::size_t i = 0; i < 4; ++i) {
        const RoomWallSection& section = *square.sections[i];
        EXPECT_NEAR(section.cornerType(*square.sections[(i + 1) % 4]), -1.0, 1e-12) << i;
        double dist[2];
        std::int16_t kind[2];
        square.sections[i]->setDist(dist, kind);
        EXPECT_EQ(kind[0], 0) << i;
        EXPECT_EQ(kind[1], 0) << i;
        EXPECT_NEAR(dist[0], 3, 1e-9) << i;
        EXPECT_NEAR(dist[1], 117, 1e-9) << i;
    }
    EXPECT_NEAR(square.sections[0]->getAlong(10), 13, 1e-9);
    EXPECT_NEAR(square.sections[3]->getAlong(10), 107, 1e-9);
}

TEST(RoomWallSectionTest, TheRoomSideEdgeRunsBetweenTheInnerFaceCorners)
{
    SquareRoom square;
    const std::vector<std::pair<location, location>> expected{
        {location(3, 3), location(3, 117)},
        {location(3, 117), location(117, 117)},
        {location(117, 117), location(117, 3)},
        {location(117, 3), location(3, 3)},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const pvector edge = square.sections[i]->roomEpV();
        expectNear(edge.start, expected[i].first, "start " + std::to_string(i));
        expectNear(edge.getLoc(1), expected[i].second, "end " + std::to_string(i));
        const std::unique_ptr<CADObject> line = square.sections[i]->roomEpVL();
        ASSERT_EQ(line->which(), Line().which());
        expectNear(line->getObjectPVector().start, expected[i].first, "line start " + std::to_string(i));
    }
    expectNear(square.sections[0]->roomEpVC().getLoc(1), location(0, 120), "vertex to vertex");
}

TEST(RoomWallSectionTest, SectionsOnOneWallMeetAtTheOffsetVertex)
{
    FakeSectionWall wall(location(0, 0), location(100, 0));
    FakeRoom room;
    const SectionPtr alone = room.addSection(wall, 0, 10, 90);
    pvector edge = alone->roomEpV();
    expectNear(edge.start, location(10, -3), "alone start");
    expectNear(edge.getLoc(1), location(90, -3), "alone end");

    const SectionPtr second = room.addSection(wall, 1, 90, 10);
    edge = second->roomEpV();
    expectNear(edge.start, location(90, 3), "other side start");
    expectNear(edge.getLoc(1), location(10, 3), "other side end");
}

TEST(RoomWallSectionTest, AnArcEdgeReversedByLessThanThreeTenthsOfTheWallTurnsTheOtherWay)
{
    const std::vector<std::tuple<double, double, std::int16_t, short>> cases{
        {20, 80, 0, 1}, {60, 40, 0, 0}, {80, 20, 0, 1}, {80, 20, 1, 0}, {40, 60, 1, 1},
    };
    for (const auto& [from, to, direction, side] : cases) {
        FakeSectionWall wall(location(0, 0), location(100, 0));
        wall.arc = true;
        wall.arcDirection = 1;
        wall.arcCentre = location(50, -200);
        FakeRoom room;
        const SectionPtr section = room.addSection(wall, direction, from, to);
        const std::unique_ptr<CADObject> edge = section->roomEpVL();
        const auto* const arc = dynamic_cast<const cirArc*>(edge.get());
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->getSide(), side) << from << " to " << to << " direction " << direction;
    }
}

// ---- The other side of the wall

// A wall from (0, 0) to (100, 0); the section looked at runs over [10, 90] on side 1 of it.
class OppositeTest : public ::testing::Test
{
protected:
    SectionPtr addOpposite(FakeRoom& room, double from, double to) { return room.addSection(wall, 1, from, to); }

    std::vector<std::tuple<RoomWallSection*, double, double>> opposite(std::int16_t capacity = 24) const
    {
        std::vector<oppositeEntry> entries(static_cast<std::size_t>(capacity));
        const std::int16_t count = section->getOpposite(entries.data(), capacity);
        std::vector<std::tuple<RoomWallSection*, double, double>> found;
        for (std::int16_t i = 0; i < count; ++i)
            found.emplace_back(entries[static_cast<std::size_t>(i)].section, entries[static_cast<std::size_t>(i)].start,
                               entries[static_cast<std::size_t>(i)].end);
        return found;
    }

    FakeSectionWall wall{location(0, 0), location(100, 0)};
    FakeRoom room{8};
    FakeRoom across{16};
    FakeRoom farther{16};
    SectionPtr section = room.addSection(wall, 0, 10, 90);
};

using Entries = std::vector<std::tuple<RoomWallSection*, double, double>>;

TEST_F(OppositeTest, WithNoRoomOppositeThereIsOneGap)
{
    EXPECT_EQ(opposite(), (Entries{{nullptr, 10, 90}}));
    EXPECT_EQ(section->oppRoomE(), nullptr);
}

TEST_F(OppositeTest, StretchesComeInOrderWithTheGapsBetween)
{
    const SectionPtr high = addOpposite(across, 100, 50);
    const SectionPtr low = addOpposite(farther, 40, 0);
    EXPECT_EQ(opposite(), (Entries{{low.get(), 10, 40}, {nullptr, 40, 50}, {high.get(), 50, 90}}));
    EXPECT_EQ(section->oppRoomE(), low.get());
}

TEST_F(OppositeTest, ALeadingGapIsPassedOver)
{
    const SectionPtr middle = addOpposite(across, 70, 30);
    EXPECT_EQ(opposite(), (Entries{{nullptr, 10, 30}, {middle.get(), 30, 70}, {nullptr, 70, 90}}));
    EXPECT_EQ(section->oppRoomE(), middle.get());
}

TEST_F(OppositeTest, SectionsThatOnlyTouchTheEndsWithinAHundredthAreLeftOut)
{
    addOpposite(across, 100, 89.995);
    addOpposite(farther, 10.005, 0);
    EXPECT_EQ(opposite(), (Entries{{nullptr, 10, 90}}));
}

TEST_F(OppositeTest, OrdinaryRoomsNeverSeeInternalRooms)
{
    FakeRoom internal(200);
    FakeRoom other(201);
    addOpposite(internal, 100, 50);
    addOpposite(other, 50, 0);
    EXPECT_EQ(opposite(), (Entries{{nullptr, 10, 90}}));
}

TEST_F(OppositeTest, AnInternalRoomSeesOnlyItsOwnTypeAndLivingAreas)
{
    room.type = 200;
    FakeRoom sameType(200);
    FakeRoom living(0);
    FakeRoom otherInternal(201);
    const SectionPtr first = addOpposite(sameType, 100, 70);
    addOpposite(otherInternal, 70, 50);
    const SectionPtr third = addOpposite(living, 50, 30);
    addOpposite(across, 30, 0);
    EXPECT_EQ(opposite(),
              (Entries{{nullptr, 10, 30}, {third.get(), 30, 50}, {nullptr, 50, 70}, {first.get(), 70, 90}}));
}

TEST_F(OppositeTest, RunningOutOfSlotsIsReportedAndKeepsWhatFits)
{
    const SectionPtr high = addOpposite(across, 100, 50);
    addOpposite(farther, 40, 0);
    ShownMessages shown;
    EXPECT_EQ(opposite(2), (Entries{{nullptr, 40, 50}, {high.get(), 50, 90}}));
    EXPECT_EQ(reported(shown), std::vector<std::string>{"314010034"});

    FakeSectionWall plain(location(0, 0), location(100, 0));
    FakeRoom alone;
    const SectionPtr lone = alone.addSection(plain, 0, 10, 90);
    oppositeEntry none[1];
    EXPECT_EQ(lone->getOpposite(none, 0), 0);
    EXPECT_EQ(reported(shown), (std::vector<std::string>{"314010034", "314010034"}));
}

TEST_F(OppositeTest, AnInternalRoomLooksAcrossAGapAsAnOrdinaryRoomAndKeepsItsType)
{
    room.type = 201;
    const SectionPtr ordinary = addOpposite(across, 100, 0);
    EXPECT_EQ(section->oppRoomE(), ordinary.get());
    EXPECT_EQ(room.type, 201);
    EXPECT_EQ(room.typesSet, (std::vector<int>{10, 201}));
}

TEST_F(OppositeTest, TheInternalTypeComesBackWhenTheLookAcrossFails)
{
    room.type = 200;
    addOpposite(across, 100, 0);
    // The room across can be read while it is filtered out, but not once this room looks as an ordinary one.
    across.onTypeRead = [this] {
        if (room.type == 10)
            throw std::runtime_error("unreadable");
    };
    EXPECT_THROW(section->oppRoomE(), std::runtime_error);
    EXPECT_EQ(room.type, 200);
}

TEST_F(OppositeTest, AnInternalRoomFacingSeveralTypedStretchesIsReported)
{
    room.type = 200;
    FakeRoom sameType(200);
    const SectionPtr typed = addOpposite(sameType, 50, 0);
    ShownMessages shown;
    EXPECT_EQ(section->oppRoomE(), typed.get());
    EXPECT_EQ(reported(shown), std::vector<std::string>{"314000292"});
}

TEST_F(OppositeTest, LengthOutCountsTheOtherGroupingSigned)
{
    FakeRoom livingArea(0);
    FakeRoom court(2);
    FakeRoom internal(200);
    addOpposite(livingArea, 100, 80);
    addOpposite(court, 80, 60);
    addOpposite(across, 60, 40);
    addOpposite(internal, 40, 0);
    struct Case
    {
        int myType;
        std::optional<std::array<double, 2>> range;
        double length;
    };
    const std::vector<Case> cases{
        {8, std::nullopt, 30},          // a bedroom-like room: the living-area kind (type 0 and the court) counts
        {8, std::array<double, 2>{85, 200}, 5},
        {0, std::nullopt, 10 - 20},     // a living area: type 0 adds, other kinds subtract, its own kind is left out
        {0, std::array<double, 2>{0, 50}, -10},
    };
    for (const Case& c : cases) {
        room.type = c.myType;
        EXPECT_NEAR(section->lengthOutOpposite(c.range), c.length, 1e-9) << c.myType;
    }
}

// ---- Structure edges

// Which side a structure follows between a room and the room across the wall.
class StructureSideTest : public OppositeTest
{
protected:
    SectionPtr acrossSection = addOpposite(across, 100, 0);
};

TEST_F(StructureSideTest, TheSideRuleDecidesBetweenTheRoomAndTheOneAcross)
{
    struct Case
    {
        std::string name;
        short kind;
        std::function<void(FakeRoom& here, FakeRoom& there)> set;
        std::int16_t flag;
    };
    const std::vector<Case> cases{
        {"a living area keeps its own side", 2, [](FakeRoom& r, FakeRoom&) { r.type = 0; }, 1},
        {"across a living area the far side", 2, [](FakeRoom&, FakeRoom& o) { o.type = 0; }, 0},
        {"only here without a roof: near", 1, [](FakeRoom& r, FakeRoom&) { r.roof = false; }, 1},
        {"only across without a ceiling: far", 3, [](FakeRoom&, FakeRoom& o) { o.ceiling = false; }, 0},
        {"the lower ceiling is near", 1, [](FakeRoom& r, FakeRoom&) { r.ceilingElevation = 90; }, 1},
        {"equal ceilings: far", 1, [](FakeRoom&, FakeRoom&) {}, 0},
        {"option 8 here: far", 2, [](FakeRoom& r, FakeRoom&) { r.option8 = true; }, 0},
        {"option 8 across: near", 4, [](FakeRoom&, FakeRoom& o) { o.option8 = true; }, 1},
        {"a slab here: near", 2, [](FakeRoom& r, FakeRoom&) { r.monolithicSlab = true; }, 1},
        {"a slab here across from a deck platform: by elevation", 2,
         [](FakeRoom& r, FakeRoom& o) {
             r.monolithicSlab = true;
             o.onDeck = true;
         },
         0},
        {"a slab across: far", 2, [](FakeRoom&, FakeRoom& o) { o.monolithicSlab = true; }, 0},
        {"option 7 here: near", 2, [](FakeRoom& r, FakeRoom&) { r.option7 = true; }, 1},
        {"option 7 across: far", 2, [](FakeRoom&, FakeRoom& o) { o.option7 = true; }, 0},
        {"a floor only across: near", 2, [](FakeRoom& r, FakeRoom&) { r.floor = false; }, 1},
        {"a floor only here: far", 2, [](FakeRoom&, FakeRoom& o) { o.floor = false; }, 0},
        {"the higher floor is near", 2, [](FakeRoom& r, FakeRoom&) { r.floorElevation = 12; }, 1},
        {"the lower floor is far", 2, [](FakeRoom&, FakeRoom& o) { o.floorElevation = 12; }, 0},
        {"the higher floor with option 8 on both is far", 2,
         [](FakeRoom& r, FakeRoom& o) {
             r.floorElevation = 12;
             r.option8 = o.option8 = true;
         },
         0},
        {"equal floors: the lower platform stands higher", 2,
         [](FakeRoom& r, FakeRoom& o) {
             r.platformElevation = -6;
             o.platformElevation = 0;
         },
         1},
        {"equal floors and platforms: the greater level key", 2,
         [](FakeRoom& r, FakeRoom& o) {
             r.levelKey = {1, 2};
             o.levelKey = {1, 1, 5};
         },
         1},
        {"equal in everything: far", 2, [](FakeRoom&, FakeRoom&) {}, 0},
    };
    for (const Case& c : cases) {
        FakeRoom& here = room;
        FakeRoom& there = across;
        here = FakeRoom(8);
        there = FakeRoom(16);
        here.sections = {section};
        there.sections = {acrossSection};
        c.set(here, there);
        std::int16_t flag = -1;
        const std::int16_t side = section->sRoomESide(c.kind, flag);
        EXPECT_EQ(flag, c.flag) << c.name;
        EXPECT_EQ(side, c.flag == 1 ? 1 : 0) << c.name;
    }
}

TEST_F(StructureSideTest, OtherKindsKeepTheFlagTheyAreGiven)
{
    for (std::int16_t given : {0, 1}) {
        std::int16_t flag = given;
        EXPECT_EQ(section->sRoomESide(7, flag), given == 0 ? 0 : 1);
        EXPECT_EQ(flag, given);
    }
}

TEST_F(StructureSideTest, AStructureEdgeOfALoneSectionFollowsTheChosenFace)
{
    wall.sideZeroLayer = 2;
    across.floorElevation = 12;
    const pvector farEdge = section->sRoomEpV(2);
    expectNear(farEdge.start, location(10, 5), "far face, layer 2");
    expectNear(farEdge.getLoc(1), location(90, 5), "far face end");

    room.floorElevation = 24;
    const pvector nearEdge = section->sRoomEpV(2);
    expectNear(nearEdge.start, location(10, -3), "near face");
    const std::unique_ptr<CADObject> line = section->sRoomEpVL(2);
    expectNear(line->getObjectPVector().getLoc(1), location(90, -3), "near face as a line");
}

// A room R below two walls in line along y = 0 (from x = 0 to 100 and 100 to 200); across the first wall
// room P1 and across the second room P2, which a wall at x = 100 divides. Every wall is 6 thick.
struct RoomsAcrossTwoWalls
{
    FakeSectionWall first{location(0, 0), location(100, 0)};
    FakeSectionWall second{location(100, 0), location(200, 0)};
    FakeSectionWall right{location(200, 0), location(200, -100)};
    FakeSectionWall bottom{location(0, -100), location(200, -100)};
    FakeSectionWall left{location(0, -100), location(0, 0)};
    FakeSectionWall divider{location(100, 0), location(100, 100)};
    FakeSectionWall upper{location(100, 100), location(200, 100)};
    FakeSectionWall outer{location(200, 100), location(200, 0)};
    FakeRoom below{8};
    FakeRoom acrossFirst{16};
    FakeRoom acrossSecond{16};
    SectionPtr belowLeft = below.addSection(left, 0, 0, 100);
    SectionPtr belowFirst = below.addSection(first, 0, 0, 100);
    SectionPtr belowSecond = below.addSection(second, 0, 0, 100);
    SectionPtr belowRight = below.addSection(right, 0, 0, 100);
    SectionPtr belowBottom = below.addSection(bottom, 1, 200, 0);
    SectionPtr firstAcross = acrossFirst.addSection(first, 1, 100, 0);
    SectionPtr firstDivider = acrossFirst.addSection(divider, 1, 100, 0);
    SectionPtr secondAcross = acrossSecond.addSection(second, 1, 100, 0);
    SectionPtr secondDivider = acrossSecond.addSection(divider, 0, 0, 100);
    SectionPtr secondUpper = acrossSecond.addSection(upper, 0, 0, 100);
    SectionPtr secondOuter = acrossSecond.addSection(outer, 0, 0, 100);
};

TEST(RoomWallSectionStructureTest, FloorsOfDifferentSidesMeetWhereTheRoomsAcrossAreDivided)
{
    struct Case
    {
        std::string name;
        double secondFloor;
        location firstEnd;
        location secondStart;
    };
    // The room below is lower than the room across the first wall (its floor follows the far face there).
    const std::vector<Case> cases{
        {"the second room across is lower: the edges step at the divider", -12, location(97, 3), location(97, -3)},
        {"both rooms across are higher: one straight edge", 12, location(100, 3), location(100, 3)},
    };
    for (const Case& c : cases) {
        RoomsAcrossTwoWalls rooms;
        rooms.acrossFirst.floorElevation = 12;
        rooms.acrossSecond.floorElevation = c.secondFloor;
        const pvector firstEdge = rooms.belowFirst->sRoomEpV(RoomWallSection::kFloorStructure);
        const pvector secondEdge = rooms.belowSecond->sRoomEpV(RoomWallSection::kFloorStructure);
        expectNear(firstEdge.getLoc(1), c.firstEnd, c.name + ": first end");
        expectNear(secondEdge.start, c.secondStart, c.name + ": second start");
        const std::unique_ptr<CADObject> firstLine = rooms.belowFirst->sRoomEpVL(RoomWallSection::kFloorStructure);
        const std::unique_ptr<CADObject> secondLine = rooms.belowSecond->sRoomEpVL(RoomWallSection::kFloorStructure);
        expectNear(firstLine->getObjectPVector().getLoc(1), c.firstEnd, c.name + ": first line end");
        expectNear(secondLine->getObjectPVector().start, c.secondStart, c.name + ": second line start");
    }
}

// ---- Runs

TEST(RoomWallSectionRunsTest, DoorsAndDoorLikeOpeningsInTheRangeMakeRuns)
{
    FakeSectionWall wall(location(0, 0), location(200, 0));
    FakeRoom room;
    const SectionPtr section = room.addSection(wall, 0, 0, 200);
    int door = 0;
    int window = 0;
    int cutout = 0;
    wall.openings = {{reinterpret_cast<lobject*>(&door), true, 20, 50, 30},
                     {reinterpret_cast<lobject*>(&window), false, 20, 100, 30},
                     {reinterpret_cast<lobject*>(&cutout), false, 13, 150, 20}};
    const std::vector<std::tuple<short, std::array<double, 2>, std::vector<std::pair<double, double>>>> cases{
        {0, {0, 200}, {{35, 65}, {140, 160}}},
        {0, {60, 200}, {{80, 100}}},
        {1, {0, 200}, {{135, 165}, {40, 60}}},
        {0, {51, 149}, {}},
    };
    for (const auto& [end, range, expected] : cases) {
        RoomWallSection::RunList runs;
        RoomWallSection::RunPointers ptrs;
        section->openRuns(runs, ptrs, range.data(), end, 1000);
        std::vector<std::pair<double, double>> found;
        for (const wlStruct* run : ptrs) {
            found.emplace_back(run->start, run->end);
            EXPECT_EQ(run->pos, 1000 + run->start);
            EXPECT_EQ(run->section, section.get());
        }
        EXPECT_EQ(found, expected) << "end " << end << " from " << range[0];
    }
}

TEST(RoomWallSectionRunsTest, CloseCabinetRunsOfOneClassMergeAndSpecialOnesStayApart)
{
    struct CabinetAt
    {
        double centre;
        int cabinetClass;
        std::optional<int> special;
    };
    struct Case
    {
        std::string name;
        std::vector<CabinetAt> cabinets;
        std::vector<std::pair<double, double>> runs;
    };
    // Cabinets 24 wide along a wall from (0, 0), in the room on its side 1.
    const std::vector<Case> cases{
        {"touching", {{12, 0, {}}, {36, 0, {}}}, {{0, 48}}},
        {"8 inches apart", {{12, 0, {}}, {44, 0, {}}}, {{0, 56}}},
        {"9 inches apart", {{12, 0, {}}, {45, 0, {}}}, {{0, 24}, {33, 57}}},
        {"another class", {{12, 0, {}}, {36, 1, {}}}, {{0, 24}, {24, 48}}},
        {"a special kind", {{12, 0, {}}, {36, 0, 3}}, {{0, 24}, {24, 48}}},
        {"a class beyond 1 makes no run", {{12, 2, {}}, {36, 0, {}}}, {{24, 48}}},
        {"a special kind of 100 or more makes no run", {{12, 0, 100}, {36, 0, {}}}, {{24, 48}}},
        {"sorted first", {{80, 0, {}}, {12, 0, {}}, {36, 0, {}}}, {{0, 48}, {68, 92}}},
    };
    for (const Case& c : cases) {
        FakeSectionWall wall(location(0, 0), location(200, 0));
        FakeRoom room;
        const SectionPtr section = room.addSection(wall, 0, 0, 200);
        std::vector<FakeCabinet> cabinets(c.cabinets.size());
        for (std::size_t i = 0; i < cabinets.size(); ++i) {
            cabinets[i].at = location(c.cabinets[i].centre, 0);
            cabinets[i].cabinetClass = c.cabinets[i].cabinetClass;
            cabinets[i].specialKind = c.cabinets[i].special;
            wall.cabinets[1].push_back(&cabinets[i]);
        }
        wall.cabinets[1].push_back(nullptr);
        RoomWallSection::RunList runs;
        RoomWallSection::RunPointers ptrs;
        const double range[2] = {0, 200};
        section->cabRuns(runs, ptrs, range, 0, 0);
        std::vector<std::pair<double, double>> found;
        for (const wlStruct* run : ptrs)
            found.emplace_back(run->start, run->end);
        EXPECT_EQ(found, c.runs) << c.name;
    }
}

TEST(RoomWallSectionRunsTest, TheLastRunTellsOfANeighbourAndBathCabinetsMakeABath)
{
    FakeSectionWall wall(location(0, 0), location(200, 0));
    FakeRoom room(255);
    const SectionPtr section = room.addSection(wall, 0, 0, 200);
    FakeCabinet placed;
    placed.side2Wall = &wall;
    placed.placementStart = location(100, 0);
    placed.storedWidth = 24 * 16;
    placed.specialKind = 6;
    placed.neighbourOnSide1 = true;
    FakeCabinet plain;
    plain.at = location(20, 0);
    wall.cabinets[1] = {&placed, &plain};
    RoomWallSection::RunList runs;
    RoomWallSection::RunPointers ptrs;
    const double range[2] = {0, 200};
    section->cabRuns(runs, ptrs, range, 0, 0);
    ASSERT_EQ(ptrs.size(), 2u);
    EXPECT_EQ(ptrs[1]->start, 88);
    EXPECT_EQ(ptrs[1]->lastFlag, 1);
    EXPECT_EQ(ptrs[0]->lastFlag, 0);
    EXPECT_EQ(room.type, 13);

    FakeRoom kitchen(11);
    const SectionPtr other = kitchen.addSection(wall, 0, 0, 200);
    RoomWallSection::RunList moreRuns;
    RoomWallSection::RunPointers morePtrs;
    other->cabRuns(moreRuns, morePtrs, range, 0, 0);
    EXPECT_EQ(kitchen.type, 11);
}

} // namespace room_wall_section_test
