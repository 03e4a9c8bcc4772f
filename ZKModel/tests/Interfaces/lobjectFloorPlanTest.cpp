// What a plan object asks of the floor plan it stands in: the room number at a location and whether it may
// move to another floor. The floor plan is the program's class; here a plan that is a PlanDLLInterface.

#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace lobject_floor_plan_test {

using model_test_support::TestDocument;
using model_test_support::TestObject;
using model_test_support::TestPlan;

// A floor plan with room 12 right of the y axis and no room elsewhere.
class FloorPlan : public TestPlan, public PlanDLLInterface
{
public:
    using TestPlan::TestPlan;
    std::vector<WallDLLInterface*> findWallsAt(const location&) const override { return {}; }
    long getRoomNumberAt(const location& at) const override { return at.pGetx() > 0.0 ? 12 : -1; }
};

// An object whose reference point is at (5, 5).
class PlacedObject : public TestObject
{
public:
    location getReferenceLocation() const override { return location(5.0, 5.0); }
};

class lobjectFloorPlanTest : public ::testing::Test
{
protected:
    void TearDown() override { PlanDLLInterface::setFloorPlanResolver(mSavedResolver); }

    // The program's floor plan pointer of the test floor plan: a token that only the installed resolver
    // turns back into the plan.
    plan* installFloorPlanToken()
    {
        plan* const token = reinterpret_cast<plan*>(&floor);
        mSavedResolver = PlanDLLInterface::setFloorPlanResolver(
            [this, token](plan* asked) { return asked == token ? static_cast<PlanDLLInterface*>(&floor) : nullptr; });
        return token;
    }

    TestDocument document;
    FloorPlan floor{document};
    TestPlan otherPlan{document};
    PlacedObject object;

private:
    PlanDLLInterface::FloorPlanResolver mSavedResolver;
};

TEST_F(lobjectFloorPlanTest, OnlyObjectsOfAFloorPlanMayMoveBetweenFloors)
{
    EXPECT_FALSE(object.canMoveBetweenFloors()) << "without a plan";
    object.plan = &otherPlan;
    EXPECT_FALSE(object.canMoveBetweenFloors());
    object.plan = &floor;
    EXPECT_TRUE(object.canMoveBetweenFloors());
}

TEST_F(lobjectFloorPlanTest, WithoutAGivenPlanTheObjectsOwnFloorPlanIsAsked)
{
    EXPECT_EQ(object.getRoomNumber(nullptr), -1) << "without a plan";
    object.plan = &otherPlan;
    EXPECT_EQ(object.getRoomNumber(nullptr), -1) << "not a floor plan";
    object.plan = &floor;
    EXPECT_EQ(object.getRoomNumber(nullptr), 12);
    EXPECT_EQ(object.getRoomNumberFrom(location(-1.0, 0.0), nullptr), -1);
}

TEST_F(lobjectFloorPlanTest, AGivenFloorPlanIsAskedInsteadOfTheObjectsOwn)
{
    object.plan = &otherPlan;
    plan* const token = installFloorPlanToken();
    EXPECT_EQ(object.getRoomNumber(token), 12);
    EXPECT_EQ(object.getRoomNumberFrom(location(-3.0, 0.0), token), -1);
    PlanDLLInterface::setFloorPlanResolver(nullptr);
    EXPECT_EQ(object.getRoomNumber(token), -1) << "no resolver installed";
}

} // namespace lobject_floor_plan_test
