// Repairing the built lines of an extrusion before its faces are made: lines without length at the ends of an
// open path are lengthened, other collapsed lines are bridged by their longer neighbours.
#include "ZKModel/CAD3D/Extrusion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZKModel/3D/Build3D.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"
#include "ZKModel/tests/support/ExtrusionTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace extrusion_line_repair_test {

struct Segment
{
    Location3 from;
    Location3 to;
};

class ExtrusionLineRepairTest : public extrusion_test_support::ExtrusionFixture
{
protected:
    // An extrusion built along the path, whose lines of profile point 0 are then replaced by the given ones.
    void buildWithFirstPointLines(std::vector<Location3> pathPoints, std::vector<Segment> const& lines)
    {
        setClosedProfile(extrusion, {0, 0, 0.5, 0, 0.5, 0.5});
        setPath(extrusion, std::move(pathPoints));
        extrusion.build();
        ASSERT_EQ(extrusion.getBuiltSegmentCount(), static_cast<std::int32_t>(lines.size()));
        for (std::size_t i = 0; i < lines.size(); ++i)
            extrusion.segments[i][0] = pvector3f(lines[i].from, lines[i].to);
    }

    void expectLine(std::int32_t segment, Location3 const& from, Location3 const& to, std::string const& what)
    {
        pvector3f const& line = extrusion.getProfileLine(segment, 0);
        for (auto [actual, expected] : {std::pair{line.getLoc(0), from}, std::pair{line.getLoc(1), to}}) {
            EXPECT_NEAR(actual.getX(), expected.getX(), 1e-5) << what << " segment " << segment;
            EXPECT_NEAR(actual.getY(), expected.getY(), 1e-5) << what << " segment " << segment;
            EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-5) << what << " segment " << segment;
        }
    }

    Extrusion extrusion;
};

TEST_F(ExtrusionLineRepairTest, ACollapsedLineIsBridgedByItsNeighboursMeeting)
{
    buildWithFirstPointLines({Location3(0, 0, 0), Location3(10, 0, 0), Location3(10, 0.5, 0), Location3(10, 10, 0)},
                             {{Location3(0, 0, 0), Location3(9, 0, 0)},
                              {Location3(9.5, 0.5, 0), Location3(9.50001, 0.5, 0)},
                              {Location3(10, 1, 0), Location3(10, 10, 0)}});
    extrusion.repairDegenerateLines();
    expectLine(0, Location3(0, 0, 0), Location3(10, 0, 0), "the line before");
    expectLine(1, Location3(10, 0, 0), Location3(10, 0, 0), "the collapsed line");
    expectLine(2, Location3(10, 0, 0), Location3(10, 10, 0), "the line after");
}

TEST_F(ExtrusionLineRepairTest, OnAClosedPathTheBridgeReachesAcrossTheJoint)
{
    buildWithFirstPointLines({Location3(0, 0, 0), Location3(0.5, 0, 0), Location3(10, 0, 0), Location3(10, 10, 0),
                              Location3(0, 0.5, 0)},
                             {{Location3(0, 0, 0), Location3(0.00002, 0, 0)},
                              {Location3(1, 0, 0), Location3(9, 0, 0)},
                              {Location3(10, 1, 0), Location3(10, 9, 0)},
                              {Location3(9.5, 10, 0), Location3(0, 0.5, 0)}});
    extrusion.repairDegenerateLines();
    expectLine(3, Location3(9.5, 10, 0), Location3(-0.5, 0, 0), "the last line");
    expectLine(0, Location3(-0.5, 0, 0), Location3(-0.5, 0, 0), "the collapsed first line");
    expectLine(1, Location3(-0.5, 0, 0), Location3(9, 0, 0), "the second line");
    expectLine(2, Location3(10, 1, 0), Location3(10, 9, 0), "an untouched line");
}

TEST_F(ExtrusionLineRepairTest, OnAnOpenPathLinesWithoutLengthAtTheEndsAreLengthened)
{
    buildWithFirstPointLines({Location3(0, 0, 0), Location3(10, 0, 0), Location3(10, 10, 0), Location3(10, 10, 7)},
                             {{Location3(0, 0, 0), Location3(0, 0, 0)},
                              {Location3(0, 0, 0), Location3(10, 0, 0)},
                              {Location3(10, 10, 7), Location3(10, 10, 7)}});
    extrusion.repairDegenerateLines();
    expectLine(0, Location3(0, 0, 0), Location3(0.0001, 0, 0), "the first line, along the first segment");
    expectLine(1, Location3(0, 0, 0), Location3(10, 0, 0), "a line with length");
    expectLine(2, Location3(10, 10, 7), Location3(10, 10, 7.0001), "the last line, along the last segment");
}

TEST_F(ExtrusionLineRepairTest, ParallelNeighboursOnAnOpenPathLeaveTheLineAsItIs)
{
    buildWithFirstPointLines({Location3(0, 0, 0), Location3(10, 0, 0), Location3(10.5, 0, 0), Location3(20, 0, 0)},
                             {{Location3(0, 0, 0), Location3(10, 0, 0)},
                              {Location3(10, 1, 0), Location3(10, 1.00001, 0)},
                              {Location3(10.5, 0, 0), Location3(20.5, 0, 0)}});
    extrusion.repairDegenerateLines();
    expectLine(0, Location3(0, 0, 0), Location3(10, 0, 0), "the line before");
    expectLine(1, Location3(10, 1, 0), Location3(10, 1.00001, 0), "the collapsed line");
    expectLine(2, Location3(10.5, 0, 0), Location3(20.5, 0, 0), "the line after");
}

// ---- End trims

TEST_F(ExtrusionLineRepairTest, ATrimmedEndReachesTheFarthestEdgeAheadAndLosesItsCap)
{
    using polyline_test_support::outline;
    struct Case
    {
        std::string name;
        std::vector<std::vector<location>> outlines;
        // The x where a line at height y in the plan ends.
        std::function<double(double)> endX;
    };
    const std::vector<Case> cases{
        {"a slanted edge", {{location(13, -5), location(15, 5)}}, [](double y) { return 14 + y / 5; }},
        {"the farther of two edges",
         {{location(13, -5), location(15, 5)}, {location(20, -5), location(20, 5)}},
         [](double) { return 20.0; }},
        {"edges along the lines or missed are passed over",
         {{location(12, -5), location(18, -5)}, {location(16, 6), location(16, 9)}},
         [](double) { return 10.0; }},
        {"an edge behind the end is passed over", {{location(5, -5), location(5, 5)}}, [](double) { return 10.0; }},
    };
    for (const Case& c : cases) {
        build3d_test_support::MemoryFaceStore store;
        Plan3DGuard guard{store};
        Build3D builder{guard};
        std::vector<std::unique_ptr<polyLine>> owned;
        Extrusion trimmed;
        setClosedProfile(trimmed, {0, 0, 0.5, 0, 0.5, 0.5});
        setPath(trimmed, {Location3(0, 0, 0), Location3(10, 0, 0)});
        trimmed.endCap = 1;
        trimmed.startCap = 1;
        Extrusion::EndTrim& trim = trimmed.endTrims[1];
        trim.active = true;
        trim.xAxis = Vector3(1, 0, 0);
        trim.yAxis = Vector3(0, 1, 0);
        for (const std::vector<location>& points : c.outlines) {
            owned.push_back(outline(points, false));
            trim.outlines.push_back(owned.back().get());
        }
        trimmed.build3D(&builder);
        EXPECT_EQ(trimmed.endCap, 0) << c.name;
        EXPECT_EQ(trimmed.startCap, 1) << c.name;
        for (std::int32_t point = 0; point < 3; ++point) {
            pvector3f const& line = trimmed.getProfileLine(0, point);
            EXPECT_NEAR(line.getLoc(0).getX(), 0.0, 1e-5) << c.name << " point " << point;
            EXPECT_NEAR(line.getLoc(1).getX(), c.endX(line.getLoc(1).getY()), 1e-4) << c.name << " point " << point;
        }
    }
}

TEST_F(ExtrusionLineRepairTest, ATrimmedStartIsLengthenedBackwards)
{
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    setClosedProfile(extrusion, {0, 0, 0.5, 0, 0.5, 0.5});
    setPath(extrusion, {Location3(0, 0, 0), Location3(10, 0, 0)});
    extrusion.startCap = 1;
    std::unique_ptr<polyLine> wall = polyline_test_support::outline({location(-3, -5), location(-3, 5)}, false);
    Extrusion::EndTrim& trim = extrusion.endTrims[0];
    trim.active = true;
    trim.origin = Location3(0, 0, 0);
    trim.xAxis = Vector3(1, 0, 0);
    trim.yAxis = Vector3(0, 1, 0);
    trim.outlines = {wall.get()};
    extrusion.build3D(&builder);
    EXPECT_EQ(extrusion.startCap, 0);
    for (std::int32_t point = 0; point < 3; ++point) {
        EXPECT_NEAR(extrusion.getProfileLine(0, point).getLoc(0).getX(), -3.0, 1e-5) << point;
        EXPECT_NEAR(extrusion.getProfileLine(0, point).getLoc(1).getX(), 10.0, 1e-5) << point;
    }
}

} // namespace extrusion_line_repair_test
