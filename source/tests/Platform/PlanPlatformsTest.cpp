// The platform list of a floor plan: slots are sequence numbers, and the plan is the base plan of what it holds.
#include <gtest/gtest.h>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "source/tests/support/PlatformTestSupport.h"

namespace plan_platforms_test {

using namespace platform_test_support;

class PlanPlatformsTest : public ::testing::Test
{
protected:
    std::shared_ptr<Platform> newPlatform() { return platformAt(0, 0, 10, 10, Platform::kFloorKind, 0); }
    std::vector<long> sequences(const std::vector<std::shared_ptr<Platform>>& platforms)
    {
        std::vector<long> found;
        for (const auto& platform : platforms)
            found.push_back(platform->getSequence());
        return found;
    }

    TestFloors floors;
    TestFloorPlan& plan = floors.addFloor(1);
    PlanPlatforms& list = plan.platforms;
};

TEST_F(PlanPlatformsTest, appendedPlatformsTakeTheFirstFreeSlot)
{
    std::vector<std::shared_ptr<Platform>> platforms{newPlatform(), newPlatform(), newPlatform()};
    for (const auto& platform : platforms)
        list.addPlatform(platform);
    EXPECT_EQ(sequences(platforms), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(platforms[1]->getPlatformPlan(), &plan);

    EXPECT_EQ(list.removePlatform(platforms[1]), 1);
    EXPECT_EQ(list.getAt(1), nullptr);
    EXPECT_EQ(list.getCount(), 3);
    EXPECT_EQ(platforms[1]->getSequence(), -1);
    EXPECT_EQ(platforms[1]->getPlatformPlan(), nullptr);

    auto next = newPlatform();
    list.addPlatform(next);
    EXPECT_EQ(next->getSequence(), 1);
    EXPECT_EQ(list.getAt(1), next);
}

TEST_F(PlanPlatformsTest, insertingIntoATakenSlotRenumbersTheList)
{
    std::vector<std::shared_ptr<Platform>> platforms{newPlatform(), newPlatform()};
    for (const auto& platform : platforms)
        list.addPlatform(platform);
    auto first = newPlatform();
    list.addPlatform(first, 0);
    EXPECT_EQ(first->getSequence(), 0);
    EXPECT_EQ(sequences(platforms), (std::vector<long>{1, 2}));
    EXPECT_EQ(list.getAt(2), platforms[1]);
    // Past the end the array grows.
    auto far = newPlatform();
    list.addPlatform(far, 5);
    EXPECT_EQ(far->getSequence(), 5);
    EXPECT_EQ(list.getCount(), 6);
}

TEST_F(PlanPlatformsTest, removingAPlatformWhoseSlotHoldsAnotherClearsOnlyItsPlan)
{
    auto held = newPlatform();
    list.addPlatform(held);
    auto stranger = newPlatform();
    stranger->setSequence(0);
    stranger->setBasePlanPtr(&plan);
    EXPECT_EQ(list.removePlatform(stranger), -1);
    EXPECT_EQ(stranger->getPlatformPlan(), nullptr);
    EXPECT_EQ(list.getAt(0), held);
    EXPECT_EQ(held->getPlatformPlan(), &plan);
}

TEST_F(PlanPlatformsTest, faultyAddsAreReportedAndChangeNothing)
{
    stream_test_support::ReportRecorder reports;
    list.addPlatform(nullptr);
    // A platform of another list keeps its slot and plan.
    TestFloorPlan& other = floors.addFloor(2);
    auto elsewhere = newPlatform();
    other.platforms.addPlatform(elsewhere);
    list.addPlatform(elsewhere);
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(elsewhere->getPlatformPlan(), &other);
    const auto texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("plat != NULL && plat->isNotContained()"), std::string::npos);
    EXPECT_EQ(list.removePlatform(nullptr), -1);
}

TEST_F(PlanPlatformsTest, thePlanReachesTheHolesOfAContainer)
{
    auto platform = newPlatform();
    auto* hole = new Platform(*rectangle(2, 2, 2, 2));
    platform->setContained(hole);
    hole->setContainer(*platform);
    list.addPlatform(platform);
    EXPECT_EQ(hole->getPlatformPlan(), &plan);
    list.clearPlatforms();
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(list.getList().getFirstFree(), 0);
    EXPECT_EQ(platform->getSequence(), 0);
    EXPECT_EQ(platform->getPlatformPlan(), &plan);
}

} // namespace plan_platforms_test
