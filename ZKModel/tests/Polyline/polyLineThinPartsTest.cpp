#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using polyline_test_support::outline;
using polyline_test_support::starts;

// A 100 x 50 rectangle (clockwise) with a slot 2 wide and 30 deep cut into the top side.
std::unique_ptr<polyLine> rectangleWithTopSlot()
{
    return outline({{0, 0}, {0, 50}, {49, 50}, {49, 20}, {51, 20}, {51, 50}, {100, 50}, {100, 0}});
}

// The same rectangle with the slot cut into the right side, its sides running horizontally.
std::unique_ptr<polyLine> rectangleWithSideSlot()
{
    return outline({{0, 0}, {0, 50}, {100, 50}, {100, 26}, {70, 26}, {70, 24}, {100, 24}, {100, 0}});
}

// The rectangle with a wedge notch in its right side: two sides 40 long meeting at 2 degrees.
std::unique_ptr<polyLine> rectangleWithSliver()
{
    const double drop = 40.0 * std::tan(2.0 * M_PI / 180.0);
    return outline({{0, 0}, {0, 50}, {100, 50}, {100, 30}, {60, 30}, {100, 30 - drop}, {100, 0}});
}

bool hasCornerWithY(const polyLine& p, double y)
{
    const std::vector<location> corners = starts(p);
    return std::any_of(corners.begin(), corners.end(),
                       [y](const location& c) { return std::fabs(c.pGety() - y) < 1e-9; });
}

struct ThinCase
{
    const char* name;
    std::unique_ptr<polyLine> (*make)();
    double width;
    short mode;
    double areaAfter;
    short result;
};

class CombineThinTable : public ::testing::TestWithParam<int>
{
};

const double kSliverArea = 5000.0 - 0.5 * 40.0 * 40.0 * std::tan(2.0 * M_PI / 180.0);

const ThinCase kThinCases[] = {
    {"slot zipped at width 3", rectangleWithTopSlot, 3.0, 0, 5000.0, 1},
    {"slot kept at width 1", rectangleWithTopSlot, 1.0, 0, 4940.0, 0},
    {"vertical slot kept with horizontal-only mode", rectangleWithTopSlot, 3.0, 1, 4940.0, 0},
    {"horizontal slot zipped with horizontal-only mode", rectangleWithSideSlot, 3.0, 1, 5000.0, 1},
    {"sliver kept without sliver mode", rectangleWithSliver, 3.0, 0, kSliverArea, 0},
    {"sliver zipped with sliver mode", rectangleWithSliver, 3.0, 2, 5000.0, 1},
};

TEST_P(CombineThinTable, AreaAndMarkCount)
{
    const ThinCase& c = kThinCases[GetParam()];
    auto poly = c.make();
    location marks[10];
    EXPECT_EQ(c.result, poly->combineThin(c.width, marks, c.mode)) << c.name;
    EXPECT_NEAR(c.areaAfter, poly->getArea(), 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Outlines, CombineThinTable, ::testing::Range(0, 6));

TEST(CombineThin, ZippedSlotLeavesTheTopSideAcrossTheMouthAndMarksTheRemovedSide)
{
    auto poly = rectangleWithTopSlot();
    location marks[10];
    ASSERT_EQ(1, poly->combineThin(3.0, marks, 0));
    EXPECT_FALSE(hasCornerWithY(*poly, 20.0)) << "the slot's bottom corners are gone";
    EXPECT_NEAR(51.0, marks[0].pGetx(), 1e-9);
    EXPECT_NEAR(35.0, marks[0].pGety(), 1e-9);
    for (long i = 0; i < poly->numEdges(); ++i) {
        const Line* edge = poly->getEdgePtr(i);
        const Line* following = poly->getEdgePtr((i + 1) % poly->numEdges());
        EXPECT_LT(edge->getLoc(ENDV).DistToLoc(following->getLoc(STARTV)), 1e-9) << "joint " << i;
    }
}

TEST(CombineThin, CountsMarksWithoutAnOutputArray)
{
    auto poly = rectangleWithTopSlot();
    EXPECT_EQ(1, poly->combineThin(3.0, nullptr, 0));
}

TEST(CombineThin, OutlineThinnerThanWidthEverywhereCollapses)
{
    auto strip = outline({{0, 0}, {0, 1}, {100, 1}, {100, 0}});
    EXPECT_EQ(-1, strip->combineThin(5.0, nullptr, 0));
}

// Two 10 x 10 squares joined by a corridor of no width running from (10, 5) to (30, 5) and back.
std::unique_ptr<polyLine> figureEight()
{
    return outline({{0, 0}, {0, 10}, {10, 10}, {10, 5}, {30, 5}, {30, 10}, {40, 10}, {40, 0}, {30, 0}, {30, 5},
                    {10, 5}, {10, 0}});
}

using polyline_test_support::deleteAll;

TEST(ElimStringConnect, FigureEightFallsApartIntoTwoSquares)
{
    std::vector<polyLine*> out;
    figureEight().release()->elimStringConnect2(out, 1.0, 0.01, false);
    ASSERT_EQ(2u, out.size());
    for (polyLine* p : out) {
        EXPECT_NEAR(100.0, p->getArea(), 1e-9);
        EXPECT_EQ(4, p->numEdges());
    }
    deleteAll(out);
}

TEST(ElimStringConnect, CorridorShorterThanWidthIsNotCut)
{
    std::vector<polyLine*> out;
    figureEight().release()->elimStringConnect(out, 25.0, 0.01, false);
    ASSERT_EQ(1u, out.size());
    EXPECT_NEAR(200.0, out[0]->getArea(), 1e-9);
    EXPECT_EQ(12, out[0]->numEdges());
    deleteAll(out);
}

TEST(ElimStringConnect, ThirdFormReplacesTheEntryAndAppendsThePieces)
{
    std::vector<polyLine*> list{figureEight().release()};
    polyLine::elimStringConnect3(list, 0, 1.0, 0.01, false);
    ASSERT_EQ(2u, list.size());
    EXPECT_NE(nullptr, list[0]);
    EXPECT_NEAR(200.0, list[0]->getArea() + list[1]->getArea(), 1e-9);
    deleteAll(list);
}

TEST(ElimStringConnect, ConstFormLeavesTheOriginalAlone)
{
    auto eight = figureEight();
    std::vector<polyLine*> out;
    eight->elimStringConnect2Const(out, 1.0, 0.01, false);
    EXPECT_EQ(2u, out.size());
    EXPECT_EQ(12, eight->numEdges());
    deleteAll(out);
}

// A 40 x 40 square whose hole (a 10 x 10 square) touches the outline's bottom side along its own bottom
// side: the two sides lie back to back along 10.
struct TouchingHole : ::testing::Test
{
    void SetUp() override
    {
        outer = outline({{0, 0}, {0, 40}, {40, 40}, {40, 0}}).release();
        polyLine* hole = outline({{15, 0}, {25, 0}, {25, 10}, {15, 10}}).release();
        outer->connectPoly(hole, 1);
    }
    polyLine* outer = nullptr;
};

TEST_F(TouchingHole, MergedIntoTheOutlineOnlyWithAllHoles)
{
    std::vector<polyLine*> kept;
    outer->elimStringConnect(kept, 1.0, 0.01, false);
    ASSERT_EQ(1u, kept.size());
    EXPECT_EQ(1u, kept[0]->getNumHoles());
    deleteAll(kept);

    SetUp();
    std::vector<polyLine*> merged;
    outer->elimStringConnect(merged, 1.0, 0.01, true);
    ASSERT_EQ(1u, merged.size());
    EXPECT_EQ(0u, merged[0]->getNumHoles());
    EXPECT_NEAR(1500.0, merged[0]->getArea(), 1e-9) << "the hole became a notch";
    deleteAll(merged);
}

} // namespace
