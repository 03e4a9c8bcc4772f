// Which platform lies under or over a point, the platform of a plan at a point, wall coverage of an edge and
// the drawing of trimmed outlines.
#include <gtest/gtest.h>

#include "ZKModel/tests/support/WallTestSupport.h"
#include "source/Platform/PlatformQueries.h"
#include "source/tests/support/PlatformTestSupport.h"

namespace platform_queries_test {

using namespace platform_test_support;

class PlatformQueriesTest : public ::testing::Test
{
protected:
    std::shared_ptr<Platform> add(TestFloorPlan& plan, int kind, double elevation, double size = 100)
    {
        auto platform = platformAt(0, 0, size, size, kind, elevation);
        plan.platforms.addPlatform(platform);
        return platform;
    }
    void addHole(Platform& platform)
    {
        auto* hole = new Platform(*rectangle(40, 40, 20, 20));
        hole->reversePoly(false);
        platform.setContained(hole);
        hole->setContainer(platform);
    }

    TestFloors floors;
    TestFloorPlan& first = floors.addFloor(1);
    TestFloorPlan& second = floors.addFloor(2);
    const location inHole{50, 50};
    const location solid{10, 10};
};

TEST_F(PlatformQueriesTest, floorSearchTakesTheLowestOrWithReverseTheHighest)
{
    auto low = add(first, Platform::kFloorKind, 96);
    auto high = add(first, Platform::kFloorKind, 100);
    EXPECT_EQ(Platform::findAtPoint(&first, solid, Platform::kFindFloor, false, false), low);
    EXPECT_EQ(Platform::findAtPoint(&first, solid, Platform::kFindFloor, true, false), high);
    EXPECT_EQ(Platform::findAtPoint(&first, location(500, 500), Platform::kFindFloor, false, false), nullptr);
    EXPECT_EQ(Platform::findAtPoint(nullptr, solid, Platform::kFindFloor, false, false), nullptr);
}

TEST_F(PlatformQueriesTest, aPlatformWithAHoleAtThePointYieldsOrIsSkipped)
{
    auto holed = add(first, Platform::kFloorKind, 90);
    addHole(*holed);
    EXPECT_EQ(Platform::findAtPoint(&first, inHole, Platform::kFindFloor, false, true), nullptr);
    EXPECT_EQ(Platform::findAtPoint(&first, inHole, Platform::kFindFloor, false, false), holed);
    auto whole = add(first, Platform::kFloorKind, 120);
    EXPECT_EQ(Platform::findAtPoint(&first, inHole, Platform::kFindFloor, false, false), whole);
    EXPECT_EQ(Platform::findAtPoint(&first, solid, Platform::kFindFloor, false, false), holed);
    EXPECT_EQ(findPlatformInPlan(first, inHole, Platform::kFloorKind), whole.get());
}

TEST_F(PlatformQueriesTest, ceilingSearchLooksInTheFloorAboveOrAtTheTopCeiling)
{
    auto ceilingBelow = add(second, Platform::kCeilingBelowKind, 108);
    auto floorAbove = add(second, Platform::kFloorKind, 110);
    auto topCeiling = add(second, Platform::kTopCeilingKind, 210);
    EXPECT_EQ(Platform::findAtPoint(&first, solid, Platform::kFindCeiling, false, false), floorAbove);
    EXPECT_EQ(Platform::findAtPoint(&first, solid, Platform::kFindCeiling, true, false), ceilingBelow);
    // The second floor is the top floor: its own top ceiling.
    EXPECT_EQ(Platform::findAtPoint(&second, solid, Platform::kFindCeiling, false, false), topCeiling);

    TestFloorPlan& attic = floors.addFloor(3);
    attic.attic = true;
    add(attic, Platform::kFloorKind, 220);
    // Below the attic floor the second floor is searched as the top floor.
    EXPECT_EQ(Platform::findAtPoint(&second, solid, Platform::kFindCeiling, false, false), topCeiling);
    EXPECT_EQ(Platform::findAtPoint(&attic, solid, Platform::kFindCeiling, false, false), nullptr);
    EXPECT_EQ(Platform::findAtPoint(&attic, solid, Platform::kFindFloor, false, false), topCeiling);
}

TEST_F(PlatformQueriesTest, platformInPlanTakesTheHighestCeilingAndTheLowestFloor)
{
    auto lowCeiling = add(second, Platform::kCeilingBelowKind, 100);
    auto highCeiling = add(second, Platform::kTopCeilingKind, 200);
    auto lowFloor = add(second, Platform::kFloorKind, 96);
    add(second, Platform::kFloorKind, 98);
    EXPECT_EQ(findPlatformInPlan(second, solid, Platform::kCeilingBelowKind), highCeiling.get());
    EXPECT_EQ(findPlatformInPlan(second, solid, Platform::kTopCeilingKind), lowCeiling.get());
    EXPECT_EQ(findPlatformInPlan(second, solid, Platform::kFloorKind), lowFloor.get());
}

TEST_F(PlatformQueriesTest, aPlatformNotTrimmedToRoofsHasAnEmptyOutlineCache)
{
    auto platform = add(first, Platform::kFloorKind, 0);
    EXPECT_TRUE(platform->getOutlineCache().empty());
    EXPECT_TRUE(platform->isOutlineCacheValid());
}

// Walls along an edge cover their overlap widened by their thickness; the edge is covered once no gap is left.
TEST_F(PlatformQueriesTest, anEdgeIsCoveredWhenWallsLeaveNoGap)
{
    using wall_test_support::FakeWall;
    const Line edge(pvector(location(0, 0), location(100, 0)));
    FakeWall left(location(0, 2), location(40, 2));
    FakeWall right(location(100, -2), location(62, -2));
    FakeWall farAway(location(40, 20), location(60, 20));
    FakeWall across(location(50, -10), location(50, 10));
    first.walls = {&left, &farAway, &across};
    EXPECT_FALSE(isEdgeCoveredByWalls(edge, first));
    first.walls.push_back(&right);
    EXPECT_FALSE(isEdgeCoveredByWalls(edge, first)) << "a gap of 10 is left between 46 and 56";
    FakeWall middle(location(45, 0), location(50, 0));
    first.walls.push_back(&middle);
    EXPECT_TRUE(isEdgeCoveredByWalls(edge, first));
}

} // namespace platform_queries_test
