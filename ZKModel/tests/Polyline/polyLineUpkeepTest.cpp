// Upkeep of outlines: walking to the next edge with length, dropping no-combine marks that no longer matter,
// and the update after a change.

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_upkeep_test {

using polyline_test_support::outline;
using polyline_test_support::square;
using stream_test_support::ReportRecorder;

TEST(polyLineUpkeep, FindNextNon0SkipsShortEdgesAndWraps)
{
    // Edge 1 has no length; the chain is open, so the walk after the last edge goes on at slot 0.
    auto chain = outline({{0, 0}, {10, 0}, {10, 0}, {10, 10}}, false);
    const Line* e0 = chain->getEdgePtr(0);
    const Line* e2 = chain->getEdgePtr(2);
    EXPECT_EQ(chain->findNextNon0(e0, 1e-6), e2);
    EXPECT_EQ(chain->findNextNon0(e2, 1e-6), e0);
    EXPECT_EQ(chain->findNextNon0(nullptr, 1e-6), e0);
    EXPECT_EQ(chain->findNextNon0(e0, 100.0), e0) << "no edge long enough: the walk comes back to its start";
}

TEST(polyLineUpkeep, NoCombineMarkIsKeptOnlyWhileANeighbourCouldCombine)
{
    struct Case
    {
        const char* name;
        std::vector<location> corners;
        bool keepShortNext;
        bool marked;
    };
    const Case cases[] = {
        {"corners on both sides", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, false, false},
        {"next edge continues the line", {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, false, true},
        {"next edge kept short", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true, true},
        {"the line continues beyond a point-sized edge", {{0, 0}, {0, 5}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline(c.corners);
        Line* first = poly->getEdgePtr(0);
        first->setLineMark(Line::kNoCombine, true);
        poly->getEdgePtr(1)->setKeepShort(c.keepShortNext);
        poly->clearDontCombineIfNotNeeded();
        EXPECT_EQ(first->hasLineMark(Line::kNoCombine), c.marked);
    }
}

TEST(polyLineUpkeep, UpdateDropsEmptyEdgesAndClosesGaps)
{
    auto poly = std::make_unique<polyLine>();
    poly->pAdd(new Line(pvector(location(0, 0), location(0, 9.5))));
    poly->pAdd(new Line(pvector(location(0, 10), location(10, 10))));
    poly->pAdd(new Line(pvector(location(10, 10), location(10, 10))));
    poly->pAdd(new Line(pvector(location(10, 10), location(10, 0))));
    poly->pAdd(new Line(pvector(location(10, 0), location(0, 0))));
    poly->closePoly(true);
    EXPECT_EQ(poly->updateObject(0), 0);
    polyline_test_support::expectCorners(*poly, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
}

TEST(polyLineUpkeep, UpdateOfAHoleCrossingAnotherWarns)
{
    auto container = square(0, 0, 100);
    polyLine* first = outline({{10, 10}, {20, 10}, {20, 20}, {10, 20}}).release();
    polyLine* second = outline({{15, 5}, {15, 25}, {35, 25}, {35, 5}}).release();
    second->reversePoly(false);
    container->connectPoly(first, 1);
    container->connectPoly(second, 1);
    first->setIsHole(true);

    ReportRecorder reports;
    EXPECT_EQ(container->updateObject(0), 0);
    EXPECT_TRUE(reports.ids().empty());
    EXPECT_EQ(first->updateObject(0), 0);
    EXPECT_EQ(reports.ids(), std::vector<long>{polyLine::kHoleIntersectWarning});
}

} // namespace polyline_upkeep_test
