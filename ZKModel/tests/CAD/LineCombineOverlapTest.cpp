#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_combine_overlap_test {

using polyline_test_support::expectCorners;
using polyline_test_support::outline;

constexpr double kPi = 3.14159265358979323846;

// The outline of a roof section: its edges come in pairs that run the same way.
class RoofSectionOutline : public polyLine
{
public:
    std::int16_t which() const override { return 53; }
};

TEST(LineCombine, TheSurvivorMeetsItsNextNeighbourAtTheirCrossing)
{
    auto chain = outline({{0, 0}, {3, 0}, {4, 0.1}, {4, 2}}, false);
    Line* first = chain->getEdgePtr(0);
    EXPECT_EQ(Line::combineLines(first, chain->getEdgePtr(1)), first);
    ASSERT_EQ(chain->numEdges(), 2);
    expectCorners(*chain, {{0, 0}, {4, 0}});
    EXPECT_EQ(chain->getEdgePtr(1)->getLoc(ENDV), location(4, 2));
}

TEST(LineCombine, AParallelNeighbourLeavesTheSurvivorRunningToItsJoint)
{
    auto chain = outline({{0, 0}, {3, 0}, {3.2, 0.5}, {6, 0.5}}, false);
    Line* first = chain->getEdgePtr(0);
    EXPECT_EQ(Line::combineLines(first, chain->getEdgePtr(1)), first);
    ASSERT_EQ(chain->numEdges(), 2);
    expectCorners(*chain, {{0, 0}, {3.2, 0.5}});
    EXPECT_EQ(first->getLoc(ENDV), location(3.2, 0.5));
}

TEST(LineCombine, InARoofSectionTheEdgeOnTheNegativeSideSurvives)
{
    RoofSectionOutline section;
    section.createFrom({{0, 0}, {4, 0}, {4, 1}, {6, 1}}, false, false);
    Line* longer = section.getEdgePtr(0);
    Line* sameWay = section.getEdgePtr(2);
    EXPECT_EQ(Line::combineLines(longer, sameWay), sameWay);
    ASSERT_EQ(section.numEdges(), 2);
    EXPECT_EQ(sameWay->getLoc(STARTV), location(0, 1));
    EXPECT_EQ(sameWay->getLoc(ENDV), location(6, 1));
}

TEST(LineCombine, EdgesOfDifferentOutlinesAreNotCombined)
{
    auto one = outline({{0, 0}, {1, 0}, {2, 0}}, false);
    auto other = outline({{0, 1}, {1, 1}, {2, 1}}, false);
    EXPECT_EQ(Line::combineLines(one->getEdgePtr(0), other->getEdgePtr(0)), nullptr);
    EXPECT_EQ(Line::combineLines(one->getEdgePtr(0), nullptr), nullptr);
    EXPECT_EQ(one->numEdges(), 2);
}

double lowX(const pvector& segment)
{
    return std::min(segment.getLoc(STARTV).pGetx(), segment.getLoc(ENDV).pGetx());
}

double highX(const pvector& segment)
{
    return std::max(segment.getLoc(STARTV).pGetx(), segment.getLoc(ENDV).pGetx());
}

TEST(LineGenOverlap, StraightLinesOverlapOnlyWhenFacingEachOther)
{
    struct Case
    {
        const char* name;
        pvector other;
        double width;
        short fail;
        double low;
        double high;
    };
    const Case cases[] = {
        {"facing within the width", pvector(location(12, 0.5), location(2, 0.5)), 1.0, 0, 2, 10},
        {"facing beyond the width", pvector(location(12, 0.5), location(2, 0.5)), 0.4, 1, 2, 10},
        {"running the same way", pvector(location(2, 0.5), location(12, 0.5)), 1.0, 1, 0, 0},
        {"width longer than a line", pvector(location(12, 0.5), location(2, 0.5)), 11.0, 1, 0, 0},
    };
    const Line line(pvector(location(0, 0), location(10, 0)));
    for (const Case& test : cases) {
        short fail = -1;
        const pvector common = line.genOverlap(Line(test.other), test.width, fail);
        EXPECT_EQ(fail, test.fail) << test.name;
        EXPECT_NEAR(lowX(common), test.low, 1e-9) << test.name;
        EXPECT_NEAR(highX(common), test.high, 1e-9) << test.name;
    }
}

TEST(LineGenOverlap, AnArcAndALineCrossingFlatOverlapWhereTheGapReachesTheWidth)
{
    // The top of a circle of radius 100 about (0, -100), cut by a line 0.05 below its top running the way the
    // arc turns there: the gap along the radius grows to 1 about 8.3 degrees either side of the top.
    const cirArc arc(location(0, -100), 100.0, 80.0 * kPi / 180.0, 100.0 * kPi / 180.0, false);
    const Line line(pvector(location(20, -0.05), location(-20, -0.05)));
    short fail = 1;
    const pvector common = arc.genOverlap(line, 1.0, fail);
    ASSERT_EQ(fail, 0);
    for (short end = 0; end < 2; ++end) {
        const location found = common.getLoc(end);
        EXPECT_NEAR(found.DistToLoc(location(0, -100)), 100.0, 1e-6);
        const double gap = 100.0 - 99.95 / ((found.pGety() + 100.0) / 100.0);
        EXPECT_NEAR(std::fabs(gap), 1.0, 0.05);
    }
    EXPECT_LT(lowX(common), -10.0);
    EXPECT_GT(highX(common), 10.0);
}

TEST(LineGenOverlap, ConcentricArcsGiveTheirCommonStretchButNoSuccess)
{
    const cirArc inner(location(0, 0), 5.0, 0.0, kPi / 2, false);
    const cirArc outer(location(0, 0), 5.5, 0.0, kPi / 2, false);
    short fail = 0;
    const pvector common = inner.genOverlap(outer, 1.0, fail);
    EXPECT_EQ(fail, 1);
    EXPECT_GT(common.vec.getVectorLength(), 1.0);
}

} // namespace line_combine_overlap_test
