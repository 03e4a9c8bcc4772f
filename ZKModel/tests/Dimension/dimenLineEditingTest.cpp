// What the edit tools and the model do to whole dimension lines: cutting segments out, removing the marks of a
// deleted object, finishing temporary lines, moving, stretching and resizing, and whether a line shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_editing_test {

using dimension_test_support::MarkedObject;
using dimension_test_support::markAt;

using dimension_test_support::MarkedWall;

std::vector<double> distancesOf(const dimenLine& line)
{
    std::vector<double> distances;
    for (const dimenMark& mark : line.dMark)
        distances.push_back(mark.getDistance());
    return distances;
}

class dimenLineEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefShowTemporaryDimensions, "Show Temporary Dimensions", std::any(true)));
    }
    void TearDown() override { plan.clearDimList(); }

    // A listed line along +x from (0, 0), with marks at the distances on the given objects (or none).
    dimenLine* listedLine(const std::vector<double>& distances, const std::vector<lobject*>& on = {},
                          dimenLine::dimensionType kind = dimenLine::kManual)
    {
        auto* line = new dimenLine(Vector3(0.0, 1.0, 0.0), Location3(0, 0, 0), Location3(100, 0, 0), 12.0, &plan,
                                   view, kind);
        line->setType(kind);
        for (std::size_t i = 0; i < distances.size(); ++i)
            line->dMark.push_back(markAt(distances[i], 0.0, i < on.size() ? on[i] : nullptr));
        return line;
    }

    static void showTemporaryDimensions(bool shown)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue(prefShowTemporaryDimensions, shown);
    }

    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
};

TEST_F(dimenLineEditingTest, CuttingTheFirstOrLastSegmentShortensTheLine)
{
    dimenLine* line = listedLine({0, 10, 30, 60});
    EXPECT_EQ(line->delSection(0), nullptr);
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{10, 30, 60})) << "mark 0 gone, nothing else";

    EXPECT_EQ(line->delSection(1), nullptr) << "segment n - 2 is the last";
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{0, 20}));
    EXPECT_EQ(plan.getDimList().size(), 1u);
}

TEST_F(dimenLineEditingTest, CuttingAMiddleSegmentSplitsTheString)
{
    dimenLine* line = listedLine({0, 10, 30, 60, 100});
    dimenLine* part = line->delSection(1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{0, 10}));
    EXPECT_EQ(distancesOf(*part), (std::vector<double>{0, 30, 70}));
    EXPECT_NEAR(part->getLine().getLoc(0).getX(), 30.0, 1e-9);
    EXPECT_NEAR(part->getLine().getLoc(1).getX(), 100.0, 1e-9);
    EXPECT_EQ(plan.getDimList().front(), part);

    dimenLine unplaced;
    unplaced.dMark = {markAt(0), markAt(10), markAt(20), markAt(30)};
    EXPECT_THROW(unplaced.delSection(1), ArtException);
}

TEST_F(dimenLineEditingTest, WallPairsAreCutOutOfTheString)
{
    MarkedWall wall;
    MarkedObject cabinet;
    dimenLine* line = listedLine({0, 10, 20, 30, 36, 50}, {&cabinet, &wall, &cabinet, &wall, &wall, &cabinet});
    line->openDimClean();
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{0, 10, 20}));
    ASSERT_EQ(plan.getDimList().size(), 2u);
    EXPECT_EQ(distancesOf(*plan.getDimList().front()), (std::vector<double>{0, 14})) << "after the wall pair";

    dimenLine* startsOnWall = listedLine({0, 10, 40}, {&cabinet, &wall, &cabinet});
    startsOnWall->openDimClean();
    EXPECT_EQ(distancesOf(*startsOnWall), (std::vector<double>{10, 40})) << "mark 1 on a wall cuts segment 0";
}

TEST_F(dimenLineEditingTest, MarksOfADeletedObjectLeaveTheLinesThatCanSpareThem)
{
    MarkedObject deleted;
    MarkedObject other;
    struct Case
    {
        const char* name;
        dimenLine::dimensionType kind;
        std::vector<lobject*> on;
        std::size_t marksLeft; // 0: the line is deleted
    };
    const Case cases[] = {
        {"two of three on a manual line", dimenLine::kManual, {&deleted, &other, &deleted}, 0},
        {"one of three on a manual line", dimenLine::kManual, {&other, &deleted, &other}, 2},
        {"one of three on an automatic line", dimenLine::kAutomatic, {&other, &deleted, &other}, 0},
        {"one of four on an automatic line", dimenLine::kAutomatic, {&other, &deleted, &other, &other}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> distances;
        for (std::size_t i = 0; i < c.on.size(); ++i)
            distances.push_back(10.0 * i);
        dimenLine* line = listedLine(distances, c.on, c.kind);
        dimenLine::delDimen(false, &deleted, &plan);
        if (c.marksLeft == 0) {
            EXPECT_TRUE(plan.getDimList().empty());
        } else {
            ASSERT_EQ(plan.getDimList().size(), 1u);
            EXPECT_EQ(line->dMark.size(), c.marksLeft);
        }
        plan.clearDimList();
    }
    dimenLine* old = listedLine({0, 10, 20}, {&deleted, &deleted, &deleted});
    old->setFlags(dimenLine::kFlagOldFile);
    dimenLine::delDimen(false, &deleted, &plan);
    EXPECT_EQ(old->dMark.size(), 3u) << "lines of old files keep their marks";
    dimenLine::delDimen(false, &deleted, nullptr);
}

TEST_F(dimenLineEditingTest, FinishingTemporaryLinesDeletesThemAndSettlesTheOthers)
{
    dimenLine* temporary = listedLine({0, 10}, {}, dimenLine::kTemporary);
    dimenLine* manual = listedLine({5, 10});
    manual->dMark[0].setMoving(true);
    std::list<dimenLine*> lines{temporary, manual};
    dimenLine::eraseDimen(&view, lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(plan.getDimList(), std::list<dimenLine*>{manual});
    EXPECT_FALSE(manual->dMark[0].isMoving());
    EXPECT_EQ(distancesOf(*manual), (std::vector<double>{0, 5})) << "fitted to its marks";
    std::list<dimenLine*> none;
    EXPECT_THROW(dimenLine::eraseDimen(nullptr, none), ArtException);
}

TEST_F(dimenLineEditingTest, TemporaryLinesShowOnlyWhileTemporaryDimensionsAreShown)
{
    dimenLine temporary;
    temporary.setType(dimenLine::kTemporary);
    dimenLine manual;
    manual.setType(dimenLine::kManual);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        showTemporaryDimensions(shown);
        EXPECT_EQ(temporary.hidden(), !shown);
        EXPECT_EQ(temporary.alwaysDisplayed(), shown);
        EXPECT_FALSE(manual.hidden());
        EXPECT_FALSE(manual.alwaysDisplayed());
        EXPECT_EQ(temporary.isDimDisp(nullptr), shown ? 1 : 0) << "no plan";
    }
    showTemporaryDimensions(true);
    manual.setType(dimenLine::kDead);
    EXPECT_EQ(manual.isDimDisp(nullptr), 0);
    dimenLine* listed = listedLine({0, 10});
    EXPECT_EQ(listed->isDimDisp(&plan), 0) << "the plan has no picture";
}

TEST_F(dimenLineEditingTest, StretchingAndResizingKeepTheMarksOnTheLine)
{
    MarkedObject a;
    MarkedObject b;
    a.along = 0;
    b.along = 40;
    dimenLine* line = listedLine({0, 40}, {&a, &b});
    line->moveEnd(Surface(), 1, location(70, 0));
    EXPECT_NEAR(line->getLine().getLoc(1).getX(), 40.0, 1e-9) << "refitted to the marks";
    line->vresize(location(0, 0), 2.0, 1.0);
    EXPECT_NEAR(line->getLine().getLoc(1).getX(), 80.0, 1e-9);
    EXPECT_NEAR(line->dMark[1].getDistance(), 80.0, 1e-9);
}

} // namespace dimen_line_editing_test
