// Searching inside block instances: pick distances with scaled tolerances, the two closest items carried back
// into the plan with their path, crossings with a plan line, and blocks that are missing or nest themselves.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <memory>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/tests/support/BlockTestSupport.h"

namespace cad_block_inst_search_test {

using block_test_support::makeBlock;
using block_test_support::placeInstance;

constexpr double kFar = std::numeric_limits<double>::max();

// An item that answers a fixed distance and notes what the search looked like when it was asked.
class ProbeItem : public CADObject
{
public:
    struct Seen
    {
        location at;
        double tolerance = 0.0;
        double snapDistance = 0.0;
    };

    explicit ProbeItem(double distance) : mDistance(distance) {}
    lobject* makeCopy() const override { return new ProbeItem(*this); }
    std::int16_t which() const override { return 701; }
    const pvector& getObjectPVector() const override { return mSegment; }
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override
    {
        seen.push_back({parameters.mLocation, parameters.mCloseDistance, ApplicationStates::getSnapDistance()});
        result.mDistance = mDistance;
    }

    mutable std::vector<Seen> seen;

private:
    double mDistance;
    pvector mSegment;
};

class CadBlockInstSearchTest : public ::testing::Test
{
protected:
    cadBlockInst instance;
    double savedSnapDistance = ApplicationStates::getSnapDistance();

    void TearDown() override { ApplicationStates::setSnapDistance(savedSnapDistance); }
    // The instance at (5, 7), upright, scaled (xs, ys) over a block 10 x 4 with the items.
    std::unique_ptr<cadBlock> blockWith(std::vector<CADObject*> items, double xs = 1.0, double ys = 1.0)
    {
        auto block = makeBlock(10.0, 4.0, std::move(items));
        instance.setBlock(block.get(), false);
        placeInstance(instance, location(5.0, 7.0), 0.0, 1.0, 10.0 * ys, 4.0 * xs);
        return block;
    }
};

TEST_F(CadBlockInstSearchTest, ScaleAboveTwoDividesToleranceAndSnapDistanceAndMultipliesTheDistance)
{
    const struct
    {
        double scale;
        double tolerance;
        double snap;
    } cases[] = {{3.0, 0.2, 1.0}, {1.5, 0.6, 3.0}};
    for (const auto& c : cases) {
        auto* probe = new ProbeItem(0.25);
        auto block = blockWith({probe}, c.scale, c.scale);
        ApplicationStates::setSnapDistance(3.0);
        FindInfoParameters parameters(0.6);
        parameters.mLocation = instance.instanceTran(location(1.0, 2.0));

        EXPECT_DOUBLE_EQ(instance.distanceToBlockItems(parameters), 0.25 * c.scale) << c.scale;
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_NEAR(probe->seen[0].at.pGetx(), 1.0, 1e-9);
        EXPECT_NEAR(probe->seen[0].at.pGety(), 2.0, 1e-9);
        EXPECT_DOUBLE_EQ(probe->seen[0].tolerance, c.tolerance) << c.scale;
        EXPECT_DOUBLE_EQ(probe->seen[0].snapDistance, c.snap) << c.scale;
        EXPECT_DOUBLE_EQ(ApplicationStates::getSnapDistance(), 3.0) << "snap distance put back";
    }
}

TEST_F(CadBlockInstSearchTest, NestedInstancesAreSearchedInTheirOwnCoordinates)
{
    auto* probe = new ProbeItem(0.5);
    auto inner = makeBlock(2.0, 2.0, {probe});
    auto* nested = new cadBlockInst;
    nested->setBlock(inner.get(), false);
    placeInstance(*nested, location(1.0, 1.0), 0.0, 1.0, 4.0, 4.0);
    auto block = blockWith({nested, new ProbeItem(-0.75)});

    FindInfoParameters parameters(0.6);
    parameters.mLocation = location(8.0, 12.0);
    EXPECT_DOUBLE_EQ(instance.distanceToBlockItems(parameters), -0.75) << "the nearer wins, sign kept";
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_NEAR(probe->seen[0].at.pGetx(), 1.0, 1e-9) << "(3, 5) in the outer block, (1, 2) in the inner";
    EXPECT_NEAR(probe->seen[0].at.pGety(), 2.0, 1e-9);
}

// A block line that counts how often it is measured.
class CountingLine : public Line
{
public:
    using Line::Line;
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override
    {
        ++measured;
        Line::findObject(parameters, result);
    }

    mutable int measured = 0;
};

TEST_F(CadBlockInstSearchTest, SpatialIndexLimitsTheItemsMeasured)
{
    std::vector<CountingLine*> lines;
    std::vector<CADObject*> items;
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 16; ++row) {
            const location start(column * 10.0, row * 10.0);
            lines.push_back(new CountingLine(pvector(start, location(start.pGetx() + 1.0, start.pGety()))));
            items.push_back(lines.back());
        }
    auto block = blockWith(items);
    FindInfoParameters parameters(0.5);
    parameters.mLocation = instance.instanceTran(location(0.5, 0.2));
    auto measuredCount = [&] {
        int count = 0;
        for (CountingLine* line : lines)
            count += std::exchange(line->measured, 0);
        return count;
    };

    EXPECT_NEAR(std::fabs(instance.distanceToBlockItems(parameters)), 0.2, 1e-9);
    EXPECT_EQ(measuredCount(), 256) << "without the index every item";
    const block_test_support::BooleanPreference useIndex(prefUseSpacePartition, true);
    EXPECT_NEAR(std::fabs(instance.distanceToBlockItems(parameters)), 0.2, 1e-9);
    const int near = measuredCount();
    EXPECT_GE(near, 1);
    EXPECT_LT(near, 256) << "with the index only items near the point";
}

TEST_F(CadBlockInstSearchTest, MissingBlockMakesThePickDistanceFar)
{
    stream_test_support::ReportRecorder reports;
    FindInfoParameters parameters(0.6);
    EXPECT_THROW(instance.distanceToBlockItems(parameters), NullCadBlockException);
    EXPECT_EQ(instance.safeDistanceToBlockItems(parameters), kFar);
    EXPECT_EQ(instance.closestTextOrDimension(nullptr, location(0, 0)), kFar);
}

TEST_F(CadBlockInstSearchTest, PickTakesTheInsertionPointWhenItIsNearer)
{
    auto block = blockWith({new ProbeItem(2.0)});
    FindInfoParameters parameters(0.6);
    parameters.mLocation = location(5.0, 12.5);
    FindInfoResult result(&instance);
    instance.findObject(parameters, result);
    EXPECT_DOUBLE_EQ(result.mDistance, 0.5) << "the base-line midpoint (5, 12) is nearer than the item";
}

TEST_F(CadBlockInstSearchTest, ClosestItemsComeBackAsPlanCopiesNearerFirst)
{
    auto* far = new Line(pvector(location(-1.0, 3.0), location(1.0, 3.0)));
    auto* near = new Line(pvector(location(-1.0, 1.0), location(1.0, 1.0)));
    auto block = blockWith({far, near});
    FindInfoParameters parameters(5.0);
    parameters.mLocation = instance.instanceTran(location(0.0, 0.5));

    std::array<CADObject*, 2> objs{};
    std::array<double, 2> dists{};
    std::vector<long> path;
    ASSERT_EQ(instance.closestInBlock(objs, dists, parameters, &path), 2);
    ASSERT_NE(objs[0], nullptr);
    ASSERT_NE(objs[1], nullptr);
    EXPECT_NE(objs[0], objs[1]);
    EXPECT_NEAR(std::fabs(dists[0]), 0.5, 1e-9);
    EXPECT_NEAR(std::fabs(dists[1]), 2.5, 1e-9);
    const pvector nearInPlan = objs[0]->getObjectPVector();
    EXPECT_NEAR(nearInPlan.start.pGetx(), 4.0, 1e-9);
    EXPECT_NEAR(nearInPlan.start.pGety(), 8.0, 1e-9);
    EXPECT_EQ(path, std::vector<long>{1});
    EXPECT_EQ(near->getObjectPVector().start.pGety(), 1.0) << "the block's own item is untouched";
    cadBlockInst::cadItemDestroy();
}

TEST_F(CadBlockInstSearchTest, PathLeadsThroughNestedInstances)
{
    auto inner = makeBlock(2.0, 2.0, {new Line(pvector(location(-1.0, 0.0), location(1.0, 0.0)))});
    auto* nested = new cadBlockInst;
    nested->setBlock(inner.get(), false);
    placeInstance(*nested, location(0.0, 0.0), 0.0, 1.0, 2.0, 2.0);
    auto block = blockWith({new Line(pvector(location(-1.0, 4.0), location(1.0, 4.0))), nested});
    FindInfoParameters parameters(5.0);
    parameters.mLocation = instance.instanceTran(location(0.0, 0.25));

    std::array<CADObject*, 2> objs{};
    std::array<double, 2> dists{};
    std::vector<long> path;
    EXPECT_EQ(instance.closestInBlock(objs, dists, parameters, &path), 2);
    EXPECT_EQ(path, (std::vector<long>{1, 0}));
    ASSERT_NE(objs[0], nullptr);
    EXPECT_NEAR(objs[0]->getObjectPVector().start.pGety(), 7.0, 1e-9) << "carried out through both maps";
    cadBlockInst::cadItemDestroy();
}

TEST_F(CadBlockInstSearchTest, CrossingWhereTwoBlockLinesMeetIsReportedOnce)
{
    auto block = blockWith({new Line(pvector(location(-2.0, 0.0), location(2.0, 4.0))),
                            new Line(pvector(location(2.0, 0.0), location(-2.0, 4.0)))});
    const Line planLine(pvector(instance.instanceTran(location(-2.0, 2.0)), instance.instanceTran(location(2.0, 2.0))));
    std::vector<location> crossings;
    instance.genCrossSupport(&planLine, crossings);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_NEAR(crossings[0].pGetx(), 5.0, 1e-9);
    EXPECT_NEAR(crossings[0].pGety(), 9.0, 1e-9);
}

} // namespace cad_block_inst_search_test
