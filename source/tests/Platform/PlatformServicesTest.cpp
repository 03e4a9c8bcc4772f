// Floor levels from the floors below, room height shifts, the floor or ceiling height at a point, detaching
// a platform from the walls' height entries, and the thin-spot list.
#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/tests/support/DrawingContextCommonTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"
#include "source/tests/support/PlatformTestSupport.h"

namespace platform_services_test {

using namespace platform_test_support;

// A floor or ceiling structure of a thickness.
class Structure : public PlatformDLLInterface
{
public:
    explicit Structure(double thickness) : thickness(thickness) {}
    double getThickness() const override { return thickness; }
    RoomDLLInterface* getRoom() const override { return nullptr; }
    double thickness;
};

class FloorElevationsTest : public ::testing::Test
{
protected:
    TestFloorPlan& addFloor(int number)
    {
        TestFloorPlan& floor = floors.addFloor(number);
        floor.defaultRoom.ceilingHeight = 96;
        floor.defaultRoom.floorStructure = &floorStructure;
        floor.defaultRoom.ceilingStructure = &ceilingStructure;
        return floor;
    }
    double level(int number) { return floors.floor(number).defaultRoom.getFloorElevation(); }

    Structure floorStructure{12};
    Structure ceilingStructure{8};
    TestFloors floors;
};

TEST_F(FloorElevationsTest, eachFloorStandsOnTheFloorBelowAndItsFloorStructure)
{
    for (int number : {1, 2, 3})
        addFloor(number);
    EXPECT_FALSE(updateFloorElevations(floors));
    EXPECT_EQ(level(1), 0);
    EXPECT_EQ(level(2), 108);
    EXPECT_EQ(level(3), 216);
    EXPECT_TRUE(floors.floor(1).defaultRoom.isFloorLevelExplicit());
}

TEST_F(FloorElevationsTest, aMissingFloorIsReportedAndSkipped)
{
    addFloor(1);
    addFloor(3);
    floors.count = 4;
    EXPECT_TRUE(updateFloorElevations(floors));
    EXPECT_EQ(level(3), 108);
}

TEST_F(FloorElevationsTest, atticAndFoundationFloors)
{
    addFloor(0);
    addFloor(1);
    addFloor(2);
    addFloor(3).attic = true;
    updateFloorElevations(floors);
    EXPECT_EQ(level(3), 108 + 96 + 8);
    EXPECT_EQ(level(0), -96 - 12);
    floors.floor(1).defaultRoom.option7 = true;
    updateFloorElevations(floors);
    EXPECT_EQ(level(0), -96);
    // Without plan information the default thicknesses hold.
    floors.planInformation = false;
    floors.floor(1).defaultRoom.option7 = false;
    floorStructure.thickness = 20;
    updateFloorElevations(floors);
    EXPECT_EQ(level(2), 96 + 12 * sm_in);
    EXPECT_EQ(level(3), level(2) + 96 + 6 * sm_in);
}

// Floor 1 missing with plan information present: floor 0 lies a default floor structure below level 0.
TEST_F(FloorElevationsTest, foundationWithoutFirstFloor)
{
    addFloor(0);
    updateFloorElevations(floors);
    EXPECT_EQ(level(0), -96 - 12 * sm_in);
}

TEST_F(FloorElevationsTest, roomHeightsShiftWithTheFloors)
{
    std::vector<std::unique_ptr<TestRoom>> rooms;
    for (int number : {0, 1, 2, 3}) {
        TestFloorPlan& floor = addFloor(number);
        rooms.push_back(std::make_unique<TestRoom>(floors.document));
        rooms.back()->setFloorLevel(100);
        rooms.back()->setCeilingHeight(90);
        floor.rooms.push_back(rooms.back().get());
    }
    auto implicit = std::make_unique<TestRoom>(floors.document);
    implicit->floorElevation = 50;
    floors.floor(2).rooms.push_back(implicit.get());
    shiftRoomHeights(floors, 1, 10, 2);
    EXPECT_EQ(rooms[0]->getFloorElevation(), 100);
    EXPECT_EQ(rooms[1]->getFloorElevation(), 90);
    EXPECT_EQ(rooms[2]->getFloorElevation(), 88);
    EXPECT_EQ(rooms[3]->getFloorElevation(), 86);
    EXPECT_EQ(rooms[3]->getCeilingHeight(), 76);
    EXPECT_EQ(implicit->getFloorElevation(), 50);
    shiftRoomHeights(floors, 0, 5, 2);
    EXPECT_EQ(rooms[0]->getFloorElevation(), 95);
    EXPECT_EQ(rooms[1]->getFloorElevation(), 90);
}

class PlatformHeightTest : public ::testing::Test
{
protected:
    std::shared_ptr<Platform> add(TestFloorPlan& plan, double size, int kind, double elevation)
    {
        auto platform = platformAt(0, 0, size, size, kind, elevation);
        platform->setLayers({layerOf(10)});
        plan.platforms.addPlatform(platform);
        return platform;
    }

    TestFloors floors;
    TestFloorPlan& first = floors.addFloor(1);
    TestFloorPlan& second = floors.addFloor(2);
    const location point{5, 5};
    int status = -1;
};

TEST_F(PlatformHeightTest, theSmallestPlatformAtThePointWins)
{
    add(first, 100, Platform::kFloorKind, 2);
    add(first, 50, Platform::kFloorKind, 4);
    EXPECT_EQ(platformHeightAt(first, point, Platform::kFloorKind, false, status), 4);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(platformHeightAt(first, location(500, 5), Platform::kFloorKind, false, status), 0);
    EXPECT_EQ(status, 1);
}

TEST_F(PlatformHeightTest, ceilingsAnswerTheirUnderside)
{
    add(second, 100, Platform::kCeilingBelowKind, 108);
    add(second, 100, Platform::kTopCeilingKind, 220);
    EXPECT_EQ(platformHeightAt(first, point, Platform::kCeilingBelowKind, false, status), 98);
    // The top floor: its own top ceiling.
    EXPECT_EQ(platformHeightAt(second, point, Platform::kCeilingBelowKind, false, status), 210);
    TestFloorPlan& attic = floors.addFloor(3);
    attic.attic = true;
    EXPECT_EQ(platformHeightAt(attic, point, Platform::kFloorKind, false, status), 220);
}

TEST_F(PlatformHeightTest, hiddenPlatformsArePassedOverWithTheirOwnStatus)
{
    auto hidden = add(first, 100, Platform::kFloorKind, 2);
    hidden->setFlag(Platform::noRoomSurface, true);
    EXPECT_EQ(platformHeightAt(first, point, Platform::kFloorKind, true, status), 0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(platformHeightAt(first, point, Platform::kFloorKind, false, status), 2);
}

TEST_F(PlatformHeightTest, aPlanWithoutDocumentIsReported)
{
    stream_test_support::ReportRecorder reports;
    TestFloorPlan loose(floors.document, nullptr, 1);
    EXPECT_EQ(platformHeightAt(loose, point, Platform::kFloorKind, false, status), 0);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("cMa != NULL"), std::string::npos);
}

TEST_F(PlatformHeightTest, removingAPlatformFromTheWallsKeepsTheOtherEntries)
{
    using wall_test_support::FakeWall;
    FakeWall wall(location(0, 0), location(100, 0));
    second.walls = {&wall};
    auto platform = add(first, 100, Platform::kFloorKind, 0);
    auto other = add(first, 50, Platform::kFloorKind, 0);
    WallHighList& heights = second.getWallHeights(wall);
    for (polyLine* object : {static_cast<polyLine*>(platform.get()), static_cast<polyLine*>(other.get()),
                             static_cast<polyLine*>(platform.get())}) {
        heights.push_back(WallHigh::makeWallHigh(WallHigh::kTop, 96, 0, 0, 10));
        heights.back().setWallHighObject(object);
    }
    removeWallHighsOf(*platform, &floors);
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_EQ(heights[0].getWallHighObject(), other.get());

    stream_test_support::ReportRecorder reports;
    removeWallHighsOf(*other, nullptr);
    EXPECT_EQ(heights.size(), 1u);
    EXPECT_EQ(reports.assertionTexts().size(), 1u);
}

// Lines of the floor below marked as platform lines cross the platform where a point near an end or the middle
// lies in it, and not in a hole.
TEST_F(PlatformHeightTest, platformLinesAreTheMarkedLinesOfTheFloorBelowThatCrossIt)
{
    auto platform = platformAt(0, 0, 100, 100, Platform::kFloorKind, 0);
    platform->setPlatformFloor(2);
    auto* hole = new Platform(*rectangle(40, 40, 20, 20));
    hole->reversePoly(false);
    platform->setContained(hole);
    hole->setContainer(*platform);
    second.platforms.addPlatform(platform);
    auto lineOf = [](location from, location to, std::uint8_t marks) {
        auto line = std::make_unique<Line>(pvector(from, to));
        line->setLineMarks(marks);
        return line;
    };
    auto crossing = lineOf({-50, 10}, {20, 10}, 0x04);
    auto unmarked = lineOf({10, 20}, {90, 20}, 0x00);
    auto outside = lineOf({200, 0}, {300, 0}, 0x04);
    auto throughHole = lineOf({30, 50}, {70, 50}, 0x04);
    auto foundation = lineOf({10, 30}, {90, 30}, 0x14);
    auto inside = lineOf({10, 80}, {90, 80}, 0x04);
    first.objects = {crossing.get(), unmarked.get(), outside.get(), throughHole.get(), foundation.get(), inside.get()};
    std::vector<Line*> lines;
    EXPECT_EQ(collectPlatformLines(*platform, lines, 10, false), 2);
    EXPECT_EQ(lines, (std::vector<Line*>{crossing.get(), inside.get()}));
    lines.clear();
    EXPECT_EQ(collectPlatformLines(*platform, lines, 10, true), 1) << "only the middle is tested";
    lines.clear();
    EXPECT_EQ(collectPlatformLines(*platform, lines, 1, false), 1);
}

TEST_F(PlatformHeightTest, theWallOfAnEdgeIsTheOneItsRecordNames)
{
    class ManagedWall : public ManagedObject, public wall_test_support::FakeWall
    {
    public:
        explicit ManagedWall(managedDocument& document)
            : ManagedObject(document), FakeWall(location(0, 0), location(100, 0))
        {
        }
    };
    ManagedWall wall(floors.document);
    auto platform = platformAt(0, 0, 100, 100, Platform::kFloorKind, 0);
    dynamic_cast<platEd*>(platform->getEdgePtr(0)->getUtilPtr())->getWall().setID(wall);
    EXPECT_EQ(wallOfEdgeAt(*platform, 0), &wall);
    for (long index : {-1L, 1L, 4L})
        EXPECT_EQ(wallOfEdgeAt(*platform, index), nullptr) << index;
}

class ThinSpotTest : public ::testing::Test
{
protected:
    ~ThinSpotTest() override { clearThinSpots(); }
};

TEST_F(ThinSpotTest, spotsCloserThanTheirRadiusAreKeptOnce)
{
    const location points[] = {{0, 0}, {0, 0}, {30, 0}, {10, 10}};
    addThinSpot(4, points);
    ASSERT_EQ(getThinSpots().size(), 2u);
    EXPECT_EQ(getThinSpots()[1].x, 30);
    EXPECT_EQ(getThinSpots()[0].radius, 24 * sm_inch);
    clearThinSpots();
    EXPECT_TRUE(getThinSpots().empty());
}

// Records the circles drawn.
class CircleContext : public dc_common_test_support::QuietContext
{
public:
    void drawCircle(const location& centre, double radius, short, RGBColor, short, short, short,
                    unsigned short) override
    {
        circles.emplace_back(centre, radius);
    }
    void drawLine(const location&, const location&) override {}
    bool hasDevice() override { return false; }
    std::vector<std::pair<location, double>> circles;
};

TEST_F(ThinSpotTest, everySpotIsDrawnAsACircleOfItsRadius)
{
    const location points[] = {{0, 0}, {100, 0}};
    addThinSpot(2, points);
    CircleContext dc;
    drawThinSpots(dc);
    using Circle = std::pair<location, double>;
    EXPECT_EQ(dc.circles, (std::vector<Circle>{{location(0, 0), 24.0}, {location(100, 0), 24.0}}));
}

} // namespace platform_services_test
