#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/WallTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_wall_check_test {

using polyline_test_support::outline;
using wall_test_support::FakeWall;

// A 6-inch wall along the x axis from 0 to 100 whose outermost layer line lies 3.5 inches off its line
// (a finish beyond the framing face at 3 inches).
class FinishedWall : public FakeWall
{
public:
    FinishedWall() : FakeWall({0, 0}, {100, 0}, 6.0) {}
    double getLayerSideOffset(short side, short, short) const override { return side == 0 ? -3.5 : 3.5; }
};

// Finds the walls whose band (the thickness plus an inch each side) holds the point.
class WallsPlan : public PlanDLLInterface
{
public:
    std::vector<WallDLLInterface*> walls;
    std::vector<WallDLLInterface*> findWallsAt(const location& at) const override
    {
        std::vector<WallDLLInterface*> found;
        for (WallDLLInterface* wall : walls) {
            const double along = wall->distAlong(0, at);
            if (along >= 0.0 && along <= wall->getLength() &&
                std::fabs(wall->distanceToSide(at)) <= wall->getThickness() / 2.0 + 1.0)
                found.push_back(wall);
        }
        return found;
    }
};

struct WallCheckCase
{
    std::string name;
    location from;
    location to;
    int kind;
    bool against;
};

void PrintTo(const WallCheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class PolyLineWallCheck : public ::testing::TestWithParam<WallCheckCase>
{
};

TEST_P(PolyLineWallCheck, MarksEdgesAlongTheChosenFace)
{
    const WallCheckCase& c = GetParam();
    FinishedWall wall;
    WallsPlan plan;
    plan.walls.push_back(&wall);
    auto poly = outline({c.from, c.to}, false);
    poly->getEdgePtr(0)->setLineMark(polyLine::kAgainstWallMark, !c.against);
    poly->polyWallCheck(plan, c.kind);
    EXPECT_EQ(poly->getEdgePtr(0)->hasLineMark(polyLine::kAgainstWallMark), c.against);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PolyLineWallCheck,
    ::testing::Values(WallCheckCase{"FramingFaceKind0", {10, 3}, {50, 3}, 0, false},
                      WallCheckCase{"FramingFaceKind1", {10, 3}, {50, 3}, 1, true},
                      WallCheckCase{"FramingFaceKind2", {10, 3}, {50, 3}, 2, true},
                      WallCheckCase{"FinishFaceKind0", {10, 3.5}, {50, 3.5}, 0, true},
                      WallCheckCase{"FinishFaceKind1", {10, 3.5}, {50, 3.5}, 1, false},
                      WallCheckCase{"FinishFaceKind2", {50, 3.5}, {10, 3.5}, 2, true},
                      WallCheckCase{"OtherSideReversed", {50, -3}, {10, -3}, 1, true},
                      WallCheckCase{"BetweenBothFaces", {10, 3.25}, {50, 3.25}, 0, true},
                      WallCheckCase{"BeyondTolerance", {10, 3.9}, {50, 3.9}, 0, false},
                      WallCheckCase{"Slanted", {10, 2.5}, {50, 3.5}, 2, false},
                      WallCheckCase{"OnTheWallLine", {10, 0}, {50, 0}, 2, false},
                      WallCheckCase{"NoWallAtTheMiddle", {110, 3}, {150, 3}, 2, false}),
    [](const ::testing::TestParamInfo<WallCheckCase>& info) { return info.param.name; });

TEST(PolyLineWallCheckFilter, InvisibleWallsAreNotFaces)
{
    FinishedWall wall;
    wall.setInvisible(true);
    WallsPlan plan;
    plan.walls.push_back(&wall);
    auto poly = outline({{10, 3}, {50, 3}}, false);
    poly->polyWallCheck(plan, 2);
    EXPECT_FALSE(poly->getEdgePtr(0)->hasLineMark(polyLine::kAgainstWallMark));
}

TEST(PolyLineWallCheckFilter, EachEdgeOfAnOutlineIsJudgedOnItsOwn)
{
    FinishedWall wall;
    WallsPlan plan;
    plan.walls.push_back(&wall);
    // A counter lying against the wall with its back edge: only that edge is marked.
    auto poly = outline({{10, 3}, {10, 30}, {50, 30}, {50, 3}});
    poly->polyWallCheck(plan, 1);
    std::vector<bool> marks;
    for (const Line* edge : poly->occupiedEdges())
        marks.push_back(edge->hasLineMark(polyLine::kAgainstWallMark));
    EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true}));
}

} // namespace poly_wall_check_test
