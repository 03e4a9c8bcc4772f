#include <gtest/gtest.h>

#include <vector>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/tests/support/SpaceTransformTestSupport.h"

namespace plan_to_space_mapping_test {

using space_transform_test_support::ReportsFrom;

constexpr const char* kTwoThreeTransPath = "ZKCommon\\Geometry\\TwoThreeTrans";

// The parameter types keep a 3-D transform out of the plan slot; a transform that reports the other kind
// stands for one that got there all the same.
class PlanTransformOfTheOtherKind : public devTrans
{
public:
    std::int16_t which() const override { return spaceTypeCode; }
};

class SpaceTransformOfTheOtherKind : public devTrans3
{
public:
    std::int16_t which() const override { return planTypeCode; }
};

TEST(PlanToSpaceMappingTest, TheDefiningTransformDecidesTheKindOfThePass)
{
    ReportsFrom reports(kTwoThreeTransPath);
    const devTrans plan(400, 300, 200, 150);
    const devTrans3 space(400, 300);

    const twoThreeTrans planPass(&plan, &plan, &space);
    EXPECT_TRUE(planPass.is2D());
    EXPECT_EQ(planPass.get2DTrans(), &plan);
    EXPECT_EQ(planPass.get3DTrans(), &space);

    const twoThreeTrans spacePass(&space, &plan, &space);
    EXPECT_FALSE(spacePass.is2D());
    EXPECT_EQ(spacePass.getDefTrans(), &space);

    const twoThreeTrans planOnly(&plan, &plan, nullptr);
    const twoThreeTrans spaceOnly(&space, nullptr, &space);
    EXPECT_TRUE(planOnly.is2D());
    EXPECT_FALSE(spaceOnly.is2D());
    EXPECT_TRUE(reports.all().empty());
}

TEST(PlanToSpaceMappingTest, TransformsOfTheWrongKindAreReportedAndKept)
{
    ReportsFrom reports(kTwoThreeTransPath);
    const PlanTransformOfTheOtherKind notPlan;
    const SpaceTransformOfTheOtherKind notSpace;
    const twoThreeTrans mapping(&notPlan, &notPlan, &notSpace);
    ASSERT_EQ(reports.lines(), (std::vector<int>{36, 39}));
    EXPECT_TRUE(reports.says(0, "t2d->is2D()"));
    EXPECT_TRUE(reports.says(1, "!t3d->is2D()"));
    EXPECT_EQ(mapping.get2DTrans(), &notPlan);
    EXPECT_EQ(mapping.get3DTrans(), &notSpace);
}

TEST(PlanToSpaceMappingTest, NoDefiningTransformIsReportedAndCountsAsNoPlanPass)
{
    ReportsFrom reports(kTwoThreeTransPath);
    twoThreeTrans empty;
    EXPECT_FALSE(empty.is2D());
    ASSERT_EQ(reports.lines(), std::vector<int>{44});
    EXPECT_TRUE(reports.says(0, "defTrans != NULL"));
    EXPECT_EQ(empty.get2DTrans(), nullptr);

    EXPECT_FALSE(empty.getForFillScreen());
    EXPECT_FALSE(empty.getSupressAdjustRect());
    empty.setForFillScreen(true);
    empty.setSupressAdjustRect(true);
    EXPECT_TRUE(empty.getForFillScreen());
    EXPECT_TRUE(empty.getSupressAdjustRect());
}

} // namespace plan_to_space_mapping_test
