// Moving an outline edge that lies on one layer line of a wall onto another layer line of the same wall.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/WallTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_wall_layer_test {

// A wall along the x axis whose side distances are positive to its right, with layer k's line 2 + k from the
// centre line (side 0 to the left, side 1 to the right).
class LayeredWall : public wall_test_support::FakeWall
{
public:
    LayeredWall() : FakeWall(location(0, 0), location(100, 0)) {}
    double distanceToSide(const location& p) const override { return pvector(start, end).distanceToSide(p); }
    double getLayerSideOffset(short side, short layer, short) const override
    {
        const double offset = 2.0 + layer;
        return side == 0 ? -offset : offset;
    }
};

class WallPlan : public model_test_support::TestPlan, public PlanDLLInterface
{
public:
    using TestPlan::TestPlan;
    std::vector<WallDLLInterface*> findWallsAt(const location&) const override { return walls; }
    std::vector<WallDLLInterface*> walls;
};

TEST(LineWallLayer, AnEdgeOnOneLayerLineMovesOntoTheOther)
{
    struct Case
    {
        std::string name;
        double y;         // where the edge lies, across the wall
        bool reversed;    // the edge runs against the wall
        bool side;
        short layerB;
        bool otherSide;
        bool found;
        double newY;
    };
    const std::vector<Case> cases = {
        {"onto layer 3 on the same side", -3, false, false, 3, false, true, -5},
        {"onto layer 3 on the other side", -3, false, false, 3, true, true, 5},
        {"an edge running against the wall", -3, true, true, 3, false, true, -5},
        {"no second layer: found, not moved", -3, false, false, -1, false, true, -3},
        {"not on the layer line", -4, false, false, 3, false, false, -4},
        {"on the layer line of the other side", 3, false, false, 3, false, false, 3},
    };
    model_test_support::TestDocument document;
    LayeredWall wall;
    for (const Case& c : cases) {
        WallPlan plan(document);
        plan.walls = {&wall};
        const double far = c.y < 0 ? c.y - 40 : c.y + 40;
        auto box = c.reversed ? polyline_test_support::outline({{80, c.y}, {20, c.y}, {20, far}, {80, far}})
                              : polyline_test_support::outline({{20, c.y}, {80, c.y}, {80, far}, {20, far}});
        Line& edge = *box->getEdgePtr(0);
        WallDLLInterface* found = edge.adjustToWallLayer(plan, c.side, 1, c.layerB, c.otherSide);
        EXPECT_EQ(found, c.found ? &wall : nullptr) << c.name;
        EXPECT_NEAR(edge.getLoc(STARTV).pGety(), c.newY, 1e-9) << c.name;
        EXPECT_NEAR(edge.getLoc(ENDV).pGety(), c.newY, 1e-9) << c.name;
    }
}

TEST(LineWallLayer, NoWallUnderTheLineOrNoProgramPlanFindsNothing)
{
    model_test_support::TestDocument document;
    LayeredWall farWall;
    farWall.start = location(0, 20);
    farWall.end = location(100, 20);
    WallPlan plan(document);
    plan.walls = {&farWall};
    Line line(pvector(location(20, -3), location(80, -3)));
    EXPECT_EQ(line.adjustToWallLayer(plan, false, 1, 3, false), nullptr) << "the wall is more than 6 inches away";
    model_test_support::TestPlan plain(document);
    EXPECT_EQ(line.adjustToWallLayer(plain, false, 1, 3, false), nullptr) << "a plan that is no program plan";
}

} // namespace line_wall_layer_test
