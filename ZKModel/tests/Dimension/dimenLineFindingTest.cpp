// The nearest walls on either side of a line through a point, as temporary dimensions of a moved object use
// them.

#include <gtest/gtest.h>

#include <array>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"

namespace dimen_line_finding_test {

// A plan that is also the floor of its walls.
class WallPlan : public model_test_support::TestPlan, public wall_test_support::FakeFloor
{
public:
    using TestPlan::TestPlan;
};

void expectNear(const location& actual, double x, double y)
{
    EXPECT_NEAR(actual.pGetx(), x, 1e-9);
    EXPECT_NEAR(actual.pGety(), y, 1e-9);
}

class dimenLineFindingTest : public ::testing::Test
{
protected:
    void SetUp() override { view.setBasePlanShared(std::shared_ptr<basePlan>(&plan, [](basePlan*) {})); }

    // The walls found from (50, 0) for a line along +x: out[0] on its left (+y), out[1] on its right.
    std::array<location, 2> search(const lobject* exclude = nullptr)
    {
        std::array<location, 2> out;
        dimenLine::findNearestWallLocs(location(50, 0), vector(1.0, 0.0, 1.0), view, exclude, out);
        return out;
    }

    model_test_support::TestDocument document;
    WallPlan plan{document};
    dimension_test_support::PlainView view;
};

TEST_F(dimenLineFindingTest, TheNearerOfTwoParallelWallsOnASideWins)
{
    plan.add(location(0, 30), location(100, 30));
    plan.add(location(0, 20), location(100, 20));
    plan.add(location(0, -40), location(100, -40));
    plan.add(location(40, -10), location(40, 10)); // across the line: not parallel
    const auto out = search();
    expectNear(out[0], 50, 20);
    expectNear(out[1], 50, -40);
}

TEST_F(dimenLineFindingTest, AWallOnTheLineFillsTheEmptySide)
{
    plan.add(location(0, 0), location(100, 0));
    plan.add(location(0, 20), location(100, 20));
    const auto out = search();
    expectNear(out[0], 50, 20);
    expectNear(out[1], 50, 0);
}

TEST_F(dimenLineFindingTest, AWallFarBeyondThePointAlongItsLengthIsIgnored)
{
    const double in = sm_in;
    plan.add(location(50 + 14 * in, 20), location(50 + 100 * in, 20));
    plan.add(location(50 + 10 * in, -20), location(50 + 100 * in, -20)); // within 12 in (and a little) of its start
    const auto out = search();
    {
        SCOPED_TRACE("no wall on the left");
        expectNear(out[0], 50, 0);
    }
    expectNear(out[1], 50, -20);
}

TEST_F(dimenLineFindingTest, SkippedWallsCountOnlyWhenNoOtherWallQualifies)
{
    wall_test_support::FakeWall& skipped = plan.add(location(0, 20), location(100, 20));
    skipped.skip = true;
    {
        SCOPED_TRACE("only skipped walls: the second pass takes them");
        expectNear(search()[0], 50, 20);
    }
    plan.add(location(0, -30), location(100, -30));
    const auto out = search();
    {
        SCOPED_TRACE("another wall qualifies: the skipped one stays out");
        expectNear(out[0], 50, 0);
    }
    expectNear(out[1], 50, -30);
}

TEST_F(dimenLineFindingTest, NoWallOrNoPlanAnswersThePointOnBothSides)
{
    const auto out = search();
    expectNear(out[0], 50, 0);
    expectNear(out[1], 50, 0);

    messaging_test_support::RecordingScene messages;
    dimension_test_support::PlainView planless;
    std::array<location, 2> none;
    dimenLine::findNearestWallLocs(location(5, 5), vector(1.0, 0.0, 1.0), planless, nullptr, none);
    expectNear(none[0], 5, 5);
    expectNear(none[1], 5, 5);
    EXPECT_FALSE(messages.debugOutput().empty() && messages.shown().empty() && messages.log().empty())
        << "the missing plan is reported";
}

} // namespace dimen_line_finding_test
