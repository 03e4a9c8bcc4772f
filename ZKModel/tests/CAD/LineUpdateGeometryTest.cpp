#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_update_geometry_test {

using polyline_test_support::expectCorners;

// An outline whose edges, when one takes a new segment, move the rest of the chain along.
class RigidOutline : public polyLine
{
public:
    bool wantsRigidMoves() const override { return true; }
};

void setNoNeighbourAdjustment(bool on)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefNoNeighbourAdjustment, "No neighbour adjustment", std::any(on)));
}

class LineUpdateGeometry : public ::testing::Test
{
protected:
    void TearDown() override { setNoNeighbourAdjustment(false); }

    // The middle edge of a four-edge chain (0,0) (1,0) (2,0) (3,0) (4,0) takes the segment (1,1)-(2,1).
    static std::vector<location> moveSecondEdge(polyLine& chain, bool close)
    {
        chain.createFrom({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, false, close);
        chain.getEdgePtr(1)->updateGeometry(Line(pvector(location(1, 1), location(2, 1))));
        std::vector<location> ends;
        for (long i = 0; i < chain.numEdges(); ++i) {
            ends.push_back(chain.getEdgePtr(i)->getLoc(STARTV));
            ends.push_back(chain.getEdgePtr(i)->getLoc(ENDV));
        }
        return ends;
    }
};

TEST_F(LineUpdateGeometry, NeighboursFollowTheEndsOrTheChainMovesRigidly)
{
    polyLine stretching;
    EXPECT_EQ(moveSecondEdge(stretching, false),
              (std::vector<location>{{0, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {3, 0}, {3, 0}, {4, 0}}));
    RigidOutline rigid;
    EXPECT_EQ(moveSecondEdge(rigid, false),
              (std::vector<location>{{0, 1}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {3, 1}, {3, 1}, {4, 1}}));
    RigidOutline closedRigid;
    const std::vector<location> closed = moveSecondEdge(closedRigid, true);
    EXPECT_EQ(closed[0], location(0, 0));
    EXPECT_EQ(closed[1], location(1, 1));
    EXPECT_EQ(closed[4], location(2, 1));
    EXPECT_EQ(closed[5], location(3, 0));
}

TEST_F(LineUpdateGeometry, ThePreferenceLeavesTheNeighboursInPlace)
{
    setNoNeighbourAdjustment(true);
    polyLine chain;
    EXPECT_EQ(moveSecondEdge(chain, false),
              (std::vector<location>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 0}, {4, 0}}));
}

TEST(LineMoveSide, SidesZeroAndOneMoveTheEdgeSidewaysThroughItsOwner)
{
    for (short side : {0, 1}) {
        polyLine chain;
        chain.createFrom({{0, 0}, {0, 2}, {2, 2}, {2, 0}}, false, true);
        chain.getEdgePtr(1)->moveSide(side, -1.0, false);
        expectCorners(chain, {{0, 0}, {0, 3}, {2, 3}, {2, 0}});
    }
    Line alone(pvector(location(0, 0), location(2, 0)));
    alone.moveSide(0, 1.0, false);
    EXPECT_EQ(alone.getPvector(), pvector(location(0, 0), location(2, 0)));
}

} // namespace line_update_geometry_test
