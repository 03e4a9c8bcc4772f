// The tread layout of stair sections: counts under the locks, positions of the tread edges over the whole walk
// line or edge by edge, the line boxes' counts and depths, and depths that cannot be divided by.

#include "source/Stairs/stairSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Stairs/lineBox.h"
#include "source/tests/support/PathSectionTestSupport.h"

namespace stair_section_treads_test {

class stairSectionTreadsTest : public ::testing::Test
{
protected:
    // A straight section whose path runs through the points along the x axis, in inches.
    std::unique_ptr<stairSection> section(const std::vector<double>& xs)
    {
        auto made = std::make_unique<stairSection>();
        made->getEdgePtr(0)->setPvector(pvector(location(xs[0], 0), location(xs[1], 0)));
        for (std::size_t i = 2; i < xs.size(); ++i) {
            Line* const edge = lineBox::newLineBox();
            edge->setPvector(pvector(location(xs[i - 1], 0), location(xs[i], 0)));
            made->pAdd(edge);
        }
        return made;
    }

    Units::UnitModeKeeper units;
    path_section_test_support::SymbolFactory factory;
};

TEST_F(stairSectionTreadsTest, CountsUnderTheLocksAndHints)
{
    const struct
    {
        const char* name;
        std::vector<double> path;
        std::vector<int> options;
        std::int16_t lockedCount;
        double desiredDepth;
        std::int16_t treads;
    } cases[] = {
        {"depth locked", {0, 120}, {stairSection::kTreadDepthLockedOption}, 0, 9.0, 11},
        {"count locked, even", {0, 120}, {stairSection::kTreadCountLockedOption, stairSection::kEvenTreadsOption}, 7,
         11.0, 7},
        {"short flight", {0, 5}, {}, 0, 11.0, 1},
        {"long flight, small depth", {0, 500}, {}, 0, 1.0, 400},
        {"long flight, even", {0, 500}, {stairSection::kEvenTreadsOption}, 0, 1.0, 400},
        {"no usable desired depth", {0, 120}, {}, 0, 0.0, 11},
    };
    for (const auto& c : cases) {
        Units::changeUnits(false);
        const auto flight = section(c.path);
        for (const int option : c.options)
            flight->setOption(option, true);
        flight->setNumTreads(c.lockedCount);
        EXPECT_EQ(flight->computeTreads(nullptr, c.desiredDepth, true, 0), c.treads) << c.name;
        EXPECT_EQ(flight->getNumTreads(), c.treads) << c.name;
        EXPECT_DOUBLE_EQ(flight->getTreadDepth(), (c.path[1] - c.path[0]) / c.treads) << c.name;
    }
}

TEST_F(stairSectionTreadsTest, EdgeByEdgeAndEvenLayoutsGiveTheSamePositionsOnAStraightPath)
{
    for (const bool even : {false, true}) {
        const auto flight = section({0, 44, 77});
        flight->setOption(stairSection::kEvenTreadsOption, even);
        stairSection::TreadPositions positions{};
        EXPECT_EQ(flight->computeTreads(&positions, 11.0, true, 0), 7) << even;
        for (int i = 0; i <= 7; ++i)
            EXPECT_NEAR(positions[i], 11.0 * i, 1e-9) << even << " entry " << i;
        if (!even) {
            EXPECT_EQ(flight->getEdgePtr(0)->getLineBox()->getTreadCount(), 4);
            EXPECT_EQ(flight->getEdgePtr(1)->getLineBox()->getTreadCount(), 3);
            EXPECT_DOUBLE_EQ(flight->getLineTreadDepth(flight->getEdgePtr(1)), 11.0);
        }
        stairSection::TreadPositions stored{};
        EXPECT_EQ(flight->treadEdgePositions(stored), 8) << even;
        EXPECT_NEAR(stored[7], 77.0, 1e-9) << even;
    }
}

TEST_F(stairSectionTreadsTest, AnEdgeShorterThanItsLockedDepthHoldsNoTreads)
{
    const auto flight = section({0, 44, 48});
    flight->setOption(stairSection::kTreadDepthLockedOption, true);
    flight->getEdgePtr(0)->getLineBox()->setTreadRun(11.0);
    flight->getEdgePtr(1)->getLineBox()->setTreadRun(11.0);
    stairSection::TreadPositions positions{};
    EXPECT_EQ(flight->computeTreads(&positions, 11.0, true, 0), 4);
    EXPECT_EQ(flight->getEdgePtr(1)->getLineBox()->getTreadCount(), 0);
    EXPECT_NEAR(positions[4], 44.0, 1e-9) << "the short last edge gives only the top edge";
}

TEST_F(stairSectionTreadsTest, TreadCountsAreRefreshedFromTheLineBoxes)
{
    const auto flight = section({0, 44, 77});
    flight->getEdgePtr(0)->getLineBox()->setTreadCount(4);
    flight->refreshTreadCounts();
    EXPECT_EQ(flight->getNumTreads(), 5) << "an edge holds at least one tread";
    EXPECT_DOUBLE_EQ(flight->getTreadDepth(), 77.0 / 5);
    EXPECT_DOUBLE_EQ(flight->getLineTreadDepth(flight->getEdgePtr(1)), 33.0);
    flight->setOption(stairSection::kEvenTreadsOption, true);
    EXPECT_DOUBLE_EQ(flight->getLineTreadDepth(flight->getEdgePtr(1)), 77.0 / 5);
}

} // namespace stair_section_treads_test
