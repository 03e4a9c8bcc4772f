// Turning candidate marks into the marks of a line: merging close candidates, pairs on walls, the side limit,
// the fixed proximity, pruning, and trimming the candidates around one object.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace dimen_line_locate_test {

using dimension_test_support::MarkedObject;

// A wall whose two faces lie at the distances of mark kinds 0 and 1.
class TwoFacedWall : public dimension_test_support::MarkedWall
{
public:

    double dimenLoc(const dimenLine& line, const DimenMarkType& type) const override
    {
        const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(&type);
        return legacy != nullptr && legacy->getKind() == 0 ? face : MarkedObject::dimenLoc(line, type);
    }

    double face = 0.0;
};

std::vector<double> distancesOf(const dimenLine& line)
{
    std::vector<double> distances;
    for (const dimenMark& mark : line.dMark)
        distances.push_back(mark.getDistance());
    return distances;
}

// A listed manual line from (0, 0) to (100, 0) with a side limit of 100.
class dimenLineLocateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLimit = dimenLine::fDimenLimit;
        dimenLine::setDimenLimit(100.0);
        line = new dimenLine(Vector3(0, 1, 0), Location3(0, 0, 0), Location3(100, 0, 0), 12.0, &plan, view,
                             dimenLine::kManual);
    }
    void TearDown() override
    {
        plan.clearDimList();
        dimenLine::setDimenLimit(savedLimit);
    }

    // Offers a candidate on the object at the distance along and beside the line.
    void offer(MarkedObject& object, double along, double beside = 5.0)
    {
        object.along = along;
        object.beside = beside;
        ASSERT_TRUE(line->setDimenMarkInfo(0.0, &object, type));
    }
    // Offers the wall's face of kind 0.
    void offerFace(TwoFacedWall& w, double along)
    {
        w.face = along;
        w.beside = 5.0;
        ASSERT_TRUE(line->setDimenMarkInfo(0.0, &w, LegacyDimenMarkType(0)));
    }
    MarkedObject& object()
    {
        objects.push_back(std::make_unique<MarkedObject>());
        return *objects.back();
    }
    TwoFacedWall& wall()
    {
        walls.push_back(std::make_unique<TwoFacedWall>());
        return *walls.back();
    }
    std::vector<double> candidateDistances() const
    {
        std::vector<double> distances;
        for (const auto& info : line->markTemp)
            distances.push_back(info->getLocation().pGetx());
        return distances;
    }

    double savedLimit = 0.0;
    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
    LegacyDimenMarkType type{1};
    std::vector<std::unique_ptr<MarkedObject>> objects;
    std::vector<std::unique_ptr<TwoFacedWall>> walls;
    dimenLine* line = nullptr;
};

TEST_F(dimenLineLocateTest, ACabinetCloseBehindAWallMarkGivesWay)
{
    const double in = sm_in;
    TwoFacedWall& w = wall();
    MarkedObject& cabinet = object();
    offer(object(), 0);
    offer(cabinet, 10.3 * in);
    offer(w, 10 * in);
    offer(object(), 40 * in);
    ASSERT_TRUE(line->processMarks(view, 0));
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{0, 10 * in, 40 * in}));
    EXPECT_EQ(line->dMark[1].getMarkedObject(), &w);
    EXPECT_TRUE(line->tempMarksEmpty());
}

TEST_F(dimenLineLocateTest, InModeOneCloseCandidatesAreAllKept)
{
    const double in = sm_in;
    offer(object(), 0);
    offer(wall(), 10 * in);
    offer(object(), 10.3 * in);
    offer(object(), 40 * in);
    ASSERT_TRUE(line->processMarks(view, 1));
    EXPECT_EQ(line->dMark.size(), 4u);
}

TEST_F(dimenLineLocateTest, APairsLineTakesPairsOfMarksOnOneObject)
{
    line->setType(dimenLine::kSuppressedA);
    std::vector<TwoFacedWall*> threeWalls;
    for (double at : {10.0, 40.0, 70.0}) {
        TwoFacedWall& w = wall();
        w.face = at;
        offerFace(w, at);
        offer(w, at + 6.0);
        threeWalls.push_back(&w);
    }
    ASSERT_TRUE(line->processMarks(view, 0));
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{16, 40, 46, 70}));

    offerFace(*threeWalls[0], 10.0);
    offer(*threeWalls[0], 16.0);
    offer(object(), 30.0);
    for (TwoFacedWall* w : {threeWalls[1], threeWalls[2]}) {
        offerFace(*w, w->face);
        offer(*w, w->face + 6.0);
    }
    EXPECT_FALSE(line->processMarks(view, 0)) << "a lone mark between the pairs";
}

TEST_F(dimenLineLocateTest, CandidatesBeyondTheSideLimitNeverBecomeMarks)
{
    dimenLine::setDimenLimit(10.0);
    offer(object(), 0);
    offer(object(), 20, 30.0);
    offer(object(), 40);
    ASSERT_TRUE(line->processMarks(view, 0));
    EXPECT_EQ(distancesOf(*line), (std::vector<double>{0, 40}));
}

TEST_F(dimenLineLocateTest, WithFixedProximityOnlyTheFirstMarkIsFixed)
{
    defaults.current->fixProximity = true;
    offer(object(), 0, 7.0);
    offer(object(), 20, 3.0);
    offer(object(), 40, 9.0);
    ASSERT_TRUE(line->processMarks(view, 0));
    ASSERT_EQ(line->dMark.size(), 3u);
    EXPECT_TRUE(line->dMark[0].getProximityFixed());
    EXPECT_FALSE(line->dMark[1].getProximityFixed());
    EXPECT_FALSE(line->dMark[2].getProximityFixed());
    EXPECT_DOUBLE_EQ(line->getDistToFixedMark(), line->dMark[0].getDistToMark());
}

TEST_F(dimenLineLocateTest, TooFewCandidatesMakeNoLine)
{
    offer(object(), 20);
    EXPECT_FALSE(line->processMarks(view, 0));
}

TEST_F(dimenLineLocateTest, PruningKeepsTheNearerHalfAndNeedsMoreThanTwo)
{
    for (double beside : {50.0, 10.0, 40.0, 20.0, 30.0})
        offer(object(), 10, beside);
    dimenLine::pruneExcessMarks(*line, line->markTemp);
    ASSERT_EQ(line->markTemp.size(), 2u);
    EXPECT_NEAR(line->markTemp[0]->getLocation().pGety(), -10.0, 1e-9);
    EXPECT_NEAR(line->markTemp[1]->getLocation().pGety(), -20.0, 1e-9);
    try {
        dimenLine::pruneExcessMarks(*line, line->markTemp);
        FAIL() << "two candidates cannot be pruned";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("dimenMarks.size() > 2"), std::string::npos);
    }
}

TEST_F(dimenLineLocateTest, TrimmingKeepsTheCandidatesAroundTheObject)
{
    MarkedObject& moved = object();
    offer(object(), 0);
    offer(object(), 10);
    offer(moved, 20);
    offer(moved, 26);
    offer(object(), 26.01, 8.0); // on the moved object's point, farther from the line
    offer(object(), 40);
    offer(object(), 50);
    offer(object(), 60);
    line->trimToNearest(moved, nullptr, false);
    EXPECT_EQ(candidateDistances(), (std::vector<double>{10, 20, 26, 40, 50}));

    MarkedObject& edge = object();
    line->markTemp.clear();
    for (double at : {0.0, 10.0})
        offer(object(), at);
    offer(moved, 20);
    offer(object(), 30);
    offer(edge, 35);
    offer(object(), 40);
    offer(object(), 50);
    line->trimToNearest(moved, &edge, true);
    EXPECT_EQ(candidateDistances(), (std::vector<double>{10, 20, 30, 35})) << "up to the other object's edge";
}

} // namespace dimen_line_locate_test
