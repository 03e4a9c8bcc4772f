// Dimension lines following the objects they mark: re-measuring, merging, dead lines, CAD-plan kinds, the order
// check of the dimension tools and the fixed distance to a proximity-fixed mark.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_update_test {

using dimension_test_support::MarkedObject;
using dimension_test_support::markAt;

using dimension_test_support::MarkedWall;

class dimenLineUpdateTest : public ::testing::Test
{
protected:
    void TearDown() override { plan.clearDimList(); }

    // A listed manual line from (0, 0) to the end, each mark on an object of its own at the distance.
    dimenLine* listedLine(const std::vector<double>& distances, const Location3& end = Location3(100, 0, 0),
                          basePlan* in = nullptr)
    {
        auto* line = new dimenLine(Vector3(0.0, 1.0, 0.0), Location3(0, 0, 0), end, 12.0, in ? in : &plan, view,
                                   dimenLine::kManual);
        for (double d : distances) {
            objects.push_back(std::make_unique<MarkedObject>());
            objects.back()->along = d;
            line->dMark.push_back(markAt(d, 0.0, objects.back().get()));
        }
        return line;
    }

    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
    std::vector<std::unique_ptr<MarkedObject>> objects;
};

TEST_F(dimenLineUpdateTest, MarksFollowTheirObjectsAndMarksOnOnePointMerge)
{
    dimenLine* line = listedLine({10, 40, 70});
    objects[1]->along = 90;
    objects[0]->along = 20;
    EXPECT_EQ(line->updateDimenLine(false, false), 0);
    ASSERT_EQ(line->dMark.size(), 3u);
    EXPECT_EQ(line->dMark[0].getMarkedObject(), objects[0].get()) << "in order along the line";
    EXPECT_EQ(line->dMark[2].getMarkedObject(), objects[1].get());
    EXPECT_NEAR(line->dMark[0].getDistance(), 0.0, 1e-9) << "the line now starts at its first mark";
    EXPECT_NEAR(line->getLine().getLoc(0).getX(), 20.0, 1e-9);

    objects[2]->along = 90 - 20 + 1e-12; // onto the last mark
    objects[0]->along = 0;
    objects[1]->along = 70;
    EXPECT_EQ(line->updateDimenLine(false, false), 0);
    EXPECT_EQ(line->dMark.size(), 2u);
}

TEST_F(dimenLineUpdateTest, ALineWhoseMarksMergeIsDeadAndLeavesItsList)
{
    dimenLine* dying = listedLine({10, 40});
    dimenLine* living = listedLine({10, 40});
    objects[1]->along = 10;
    std::list<dimenLine*> lines{dying, living};
    dimenLine::updateDimenList(lines);
    EXPECT_EQ(lines, std::list<dimenLine*>{living});
    EXPECT_EQ(plan.getDimList(), std::list<dimenLine*>{living}) << "deleted, out of the plan too";

    objects[3]->along = 10;
    EXPECT_EQ(living->updateDimenDrv(), 1);
    EXPECT_EQ(living->getType(), dimenLine::kDead);
}

TEST_F(dimenLineUpdateTest, OrphanedMarksAreDroppedWithoutAnchoring)
{
    dimenLine* line = listedLine({10, 40, 70});
    line->dMark[1].setMarkedObject(nullptr);
    EXPECT_EQ(line->updateDimenLine(false, false), 0);
    EXPECT_EQ(line->dMark.size(), 2u);
}

TEST_F(dimenLineUpdateTest, InACadPlanANearlyLevelLineBecomesAnElevationLine)
{
    model_test_support::EmptyCadPlan cad(document);
    struct Case
    {
        double degrees;
        dimenLine::dimensionType kind;
    };
    for (const Case& c : {Case{0.5, dimenLine::kElevationHorizontal}, Case{5.0, dimenLine::kManual},
                          Case{89.5, dimenLine::kElevationVertical}}) {
        SCOPED_TRACE(c.degrees);
        const double a = c.degrees * M_PI / 180.0;
        dimenLine* line = listedLine({0, 50}, Location3(100 * std::cos(a), 100 * std::sin(a), 0), &cad);
        line->updateDimenLine(false, false);
        EXPECT_EQ(line->getType(), c.kind);
    }
    cad.clearDimList();
}

TEST_F(dimenLineUpdateTest, UpdatingTheObjectMakesAnAutomaticLineManualAndLeavesTemporaryLinesMarks)
{
    messaging_test_support::RecordingScene messages;
    model_test_support::EmptyCadPlan cad(document);
    dimenLine* line = listedLine({0, 50, 80}, Location3(100, 0, 0), &cad);
    line->setType(dimenLine::kAutomatic);
    EXPECT_EQ(line->updateObject(2), 0);
    EXPECT_EQ(line->getType(), dimenLine::kElevationHorizontal) << "made manual, then levelled in the CAD plan";

    dimenLine* temporary = listedLine({0, 50}, Location3(100, 0, 0), &cad);
    temporary->setType(dimenLine::kTemporary);
    objects[4]->rawLayer = LayerID(9);
    temporary->updateObject(0);
    error::MessagingSystem::control().processDelayedErrors();
    EXPECT_TRUE(messages.shownIds().empty()) << "the marks of temporary lines are not anchored";
    EXPECT_EQ(temporary->dMark[1].getMarkedObject(), objects[4].get());
    cad.clearDimList();
}

TEST_F(dimenLineUpdateTest, TheOrderCheckFoldsCloseMarksKeepsWallsAndCountsChanges)
{
    const double in = sm_in;
    MarkedWall wall;
    MarkedObject cabinet;
    dimenLine line(Vector3(0, 1, 0), Location3(10 * in, 10 * in, 0), Location3(100 * in, 10 * in, 0), 12.0, &plan,
                   view, dimenLine::kManual);
    plan.remDimList(&line);

    line.dMark = {markAt(0), markAt(0.01 * in)};
    EXPECT_EQ(line.checkDimen(), 1) << "two marks 0.01 in apart";

    line.dMark = {markAt(0, 0, &cabinet), markAt(10 * in, 0, &wall), markAt(10.01 * in, 0, &cabinet), markAt(30 * in)};
    EXPECT_EQ(line.checkDimen(), 2) << "a mark moved down";
    ASSERT_EQ(line.dMark.size(), 3u);
    EXPECT_EQ(line.dMark[1].getMarkedObject(), &wall) << "the wall mark is kept";

    line.dMark = {markAt(0, 0, &wall), markAt(10 * in), markAt(30 * in)};
    EXPECT_EQ(line.checkDimen(), 0);

    dimenLine atOrigin(Vector3(0, 1, 0), Location3(0, 0, 0), Location3(100 * in, 0, 0), 12.0, &plan, view,
                       dimenLine::kManual);
    plan.remDimList(&atOrigin);
    atOrigin.dMark = {markAt(0), markAt(10 * in)};
    EXPECT_EQ(atOrigin.checkDimen(), 1) << "a line starting at the plane's origin";
}

TEST_F(dimenLineUpdateTest, AProximityFixedMarkKeepsTheLineAtItsDistance)
{
    dimenLine* line = listedLine({0, 40, 80});
    for (std::size_t i = 0; i < 3; ++i) {
        objects[i]->beside = 10.0 + 5.0 * i;
        line->dMark[i].setDistToMark(objects[i]->beside);
    }
    line->dMark[0].setProximityFixed(true);
    line->setDistToFixedMark(10.0);
    objects[0]->beside = 12.0; // the object moved 2 away from the line
    objects[1]->beside = 17.0;
    objects[2]->beside = 22.0;
    ASSERT_EQ(line->updateDimenLine(false, false), 0);
    EXPECT_NEAR(line->getLine().getLoc(0).getY(), -2.0, 1e-9) << "moved 2 to its right";
    EXPECT_NEAR(line->dMark[0].getDistToMark(), 10.0, 1e-9);
    EXPECT_NEAR(line->dMark[1].getDistToMark(), 15.0, 1e-9);
    EXPECT_NEAR(line->dMark[2].getDistToMark(), 20.0, 1e-9);
}

TEST_F(dimenLineUpdateTest, WithTwoFixedMarksTheFirstMovesTheLineAndTheNearestIsFixed)
{
    dimenLine* line = listedLine({0, 40});
    line->dMark[0].setDistToMark(-14.0);
    line->dMark[1].setDistToMark(30.0);
    line->dMark[0].setProximityFixed(true);
    line->dMark[1].setProximityFixed(true);
    line->setDistToFixedMark(10.0);
    line->checkForFixedProximity();
    EXPECT_NEAR(line->dMark[0].getDistToMark(), -10.0, 1e-9);
    EXPECT_NEAR(line->dMark[1].getDistToMark(), 34.0, 1e-9);
    EXPECT_NEAR(line->getLine().getLoc(0).getY(), 4.0, 1e-9) << "moved 4 to its left";
    EXPECT_EQ(int(line->dMark[0].getProximityFixed()) + int(line->dMark[1].getProximityFixed()), 1);
}

} // namespace dimen_line_update_test
