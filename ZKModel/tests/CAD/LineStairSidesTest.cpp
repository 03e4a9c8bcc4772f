#include <gtest/gtest.h>

#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Utility/utility.h"
#include "ZKModel/tests/support/StairRecordTestSupport.h"

namespace line_stair_sides_test {

// A flight of width 2 along its edges.
using stair_record_test_support::FakePath;

TEST(LineStairSides, AnEdgeOfAStairsPathHasItsSideLinesAndEndCapsAsEdges)
{
    FakePath path;
    path.createFrom({{0, 0}, {4, 0}, {4, 3}}, false, false);
    Line& edge = *path.getEdgePtr(0);
    edge.setUtilPtr(new lineBox());
    const std::vector<pvector> expected{
        pvector(location(0, 1), location(4, 1)),
        pvector(location(4, 1), location(4, -1)),
        pvector(location(4, -1), location(0, -1)),
        pvector(location(0, -1), location(0, 1)),
    };
    for (long n = 0; n < 4; ++n) {
        const pvector found = edge.getEdge(n);
        EXPECT_NEAR(found.getLoc(STARTV).DistToLoc(expected[n].getLoc(STARTV)), 0.0, 1e-12) << n;
        EXPECT_NEAR(found.getLoc(ENDV).DistToLoc(expected[n].getLoc(ENDV)), 0.0, 1e-12) << n;
    }
    EXPECT_EQ(edge.getSide(1), edge.getEdge(2));
    Line cap;
    ASSERT_EQ(edge.getSideN(3, &cap, nullptr, 2.0), &cap);
    EXPECT_NEAR(cap.getLineLength(), 4.0, 1e-12);
}

TEST(LineStairSides, OtherLinesHaveTheirSegmentBothWays)
{
    FakePath path;
    path.createFrom({{0, 0}, {4, 0}, {4, 3}}, false, false);
    const pvector segment(location(0, 0), location(4, 0));
    for (Line* line : {path.getEdgePtr(0), new Line(segment)}) {
        EXPECT_EQ(line->getEdge(0), segment);
        EXPECT_EQ(line->getEdge(1), pvector(location(4, 0), location(0, 0)));
        EXPECT_EQ(line->getSide(3), segment.getSide(1));
        if (line->getPolyLinePtr() == nullptr)
            delete line;
    }
}

TEST(LineStairSides, SidesWithoutOwnerOrBeyondThreeAreReported)
{
    stream_test_support::ReportRecorder reports;
    Line alone(pvector(location(0, 0), location(4, 0)));
    EXPECT_EQ(alone.getSideN(0, nullptr, nullptr, 0.0), nullptr);
    FakePath path;
    path.createFrom({{0, 0}, {4, 0}, {4, 3}}, false, false);
    EXPECT_EQ(path.getEdgePtr(0)->getSideN(4, nullptr, nullptr, 0.0), nullptr);
    EXPECT_EQ(reports.ids(), (std::vector<long>{314004888, 314005825}));
}

} // namespace line_stair_sides_test
