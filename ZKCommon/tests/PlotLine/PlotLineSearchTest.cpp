#include "ZKCommon/PlotLine/PlotLineArray.h"
#include "ZKCommon/PlotLine/PlotLineGrid.h"

#include <limits>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/PlotLineTestSupport.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/location.h"

using plot_line_test::lineOf;

// Plot, device and logical coordinates coincide: identity transform, scale 1, no offsets.
class PlotLineSearchTest : public ::testing::Test
{
protected:
    bool nearest(double x, double y, double tolerance, int& index)
    {
        return array.findNearest(location(x, y), tolerance, trans, 1.0, 0.0, 0.0, index);
    }
    std::set<int> within(double x, double y, double tolerance, unsigned maxCount)
    {
        std::set<int> found;
        array.findSetWithin(location(x, y), tolerance, maxCount, trans, 1.0, 0.0, 0.0, found);
        return found;
    }

    PlotLineArray array;
    devTrans trans;
};

TEST_F(PlotLineSearchTest, EmptyArrayFindsNothingAndBuildsNoGrid)
{
    int index = 7;
    EXPECT_FALSE(nearest(0, 0, 1, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(within(0, 0, 1, 10).empty());
    EXPECT_FALSE(array.getGrid().isBuilt());
}

TEST_F(PlotLineSearchTest, NearestLineWinsAndTheFirstOfIdenticalLinesIsReported)
{
    for (int i = 0; i < 10; ++i)
        array.addLine(lineOf(0, i * 10, 100, i * 10));
    array.setLine(lineOf(0, 41, 100, 41), 4);
    array.setLine(lineOf(0, 41, 100, 41), 9);
    int index = -1;
    ASSERT_TRUE(nearest(50, 41.5, 2, index));
    EXPECT_EQ(index, 4);
    ASSERT_TRUE(nearest(50, 21, 2, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(nearest(50, 45, 2, index));
    EXPECT_EQ(index, -1);
}

TEST_F(PlotLineSearchTest, SetWithinCollectsNearLinesUpToTheMaximum)
{
    array.addLine(lineOf(0, 0, 100, 0));
    array.addLine(lineOf(0, 1, 100, 1));
    array.addLine(lineOf(0, 50, 100, 50));
    EXPECT_EQ(within(50, 0.5, 1, 10), (std::set<int>{0, 1}));
    EXPECT_EQ(within(50, 0.5, 1, 1).size(), 1u);
}

TEST_F(PlotLineSearchTest, MaximumZeroStopsAfterTheFirstVisitedLine)
{
    // The first line visited is far from the point, so nothing is collected.
    array.addLine(lineOf(0, 0, 100, 100));
    array.addLine(lineOf(0, 2, 100, 2));
    EXPECT_TRUE(within(1, 2, 0.5, 0).empty());
    EXPECT_EQ(within(1, 2, 0.5, 5), (std::set<int>{1}));
}

TEST_F(PlotLineSearchTest, LinesOnOneHorizontalGetANarrowGridRange)
{
    array.addLine(lineOf(0, 5, 10, 5));
    array.addLine(lineOf(20, 5, 30, 5));
    int index = -1;
    ASSERT_TRUE(nearest(25, 5, 0.1, index));
    EXPECT_EQ(index, 1);
    const double epsilon = 10000 * std::numeric_limits<double>::epsilon();
    EXPECT_EQ(array.getGrid().getRange(1).first, 5 - epsilon);
    EXPECT_EQ(array.getGrid().getRange(1).second, 5 + epsilon);
    EXPECT_EQ(array.getGrid().getRange(0).second, 30);
}

TEST_F(PlotLineSearchTest, LineCrossingCellsIsHeldByEachAndFoundFromEither)
{
    array.addLine(lineOf(0, 0, 100, 100));
    array.addLine(lineOf(0, 1, 10, 1));
    int index = -1;
    ASSERT_TRUE(nearest(9, 1, 0.1, index));
    EXPECT_EQ(index, 1);
    const PlotLineGrid& grid = array.getGrid();
    EXPECT_EQ(grid.countHolders(&array.getLine(1)), 2u); // the cells of columns 0 and 1 in row 0
    ASSERT_TRUE(nearest(2, 1, 0.1, index));
    EXPECT_EQ(index, 1);
}

TEST_F(PlotLineSearchTest, SetLineKeepsTheBuiltGridCurrent)
{
    for (int i = 0; i < 5; ++i)
        array.addLine(lineOf(0, i * 10, 100, i * 10));
    int index = -1;
    ASSERT_TRUE(nearest(50, 30, 1, index));
    EXPECT_EQ(index, 3);
    array.setLine(lineOf(500, 500, 600, 500), 3);
    EXPECT_TRUE(array.getGrid().isBuilt());
    EXPECT_FALSE(nearest(50, 30, 1, index));
    ASSERT_TRUE(nearest(550, 500, 1, index));
    EXPECT_EQ(index, 3);
}

TEST_F(PlotLineSearchTest, StructuralChangesEmptyTheGrid)
{
    array.addLine(lineOf(0, 0, 10, 0));
    array.addLine(lineOf(0, 5, 10, 5));
    int index = -1;
    ASSERT_TRUE(nearest(5, 0, 1, index));
    ASSERT_TRUE(array.getGrid().isBuilt());
    array.addLine(lineOf(0, 9, 10, 9));
    EXPECT_FALSE(array.getGrid().isBuilt());
    ASSERT_TRUE(nearest(5, 9, 1, index));
    array.setLine(lineOf(0, std::numeric_limits<double>::quiet_NaN(), 10, 9), 0);
    array.removeBadLines();
    EXPECT_FALSE(array.getGrid().isBuilt());
    ASSERT_TRUE(nearest(5, 9, 1, index));
    EXPECT_EQ(index, 1);
}
