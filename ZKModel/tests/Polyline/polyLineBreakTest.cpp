// Breaking an outline at the edge under the cursor: a joint inside an edge, or a complete break that opens a
// closed outline or cuts an open one, inside an edge or at a corner. The edge itself does the breaking.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/BreakObjectParameters.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_break_test {

using polyline_test_support::expectCorners;
using polyline_test_support::outline;

class polyLineBreakTest : public ::testing::Test
{
protected:
    void SetUp() override { ApplicationStates::setSnapDistance(1.0); }
    void TearDown() override { ApplicationStates::setSnapDistance(savedSnapDistance); }

    // The square (0, 0) - (100, 100), closed, or open without its left side; in the plan's drawing.
    polyLine& addSquare(bool closed)
    {
        polyLine* made = outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, closed).release();
        plan.drawing.addA(made, -1, false);
        return *made;
    }

    double savedSnapDistance = ApplicationStates::getSnapDistance();
    edit_test_support::FakeEdit edit;
    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan{document};
};

TEST_F(polyLineBreakTest, TheHitEdgeBreaksTheOutlineInsideAnEdgeOrAtACorner)
{
    struct Case
    {
        std::string name;
        bool closed;
        location at;
        bool completeBreak;
        // The start of the edge answered, when one is.
        std::optional<location> answer;
        bool closedAfter;
        std::vector<location> corners;
    };
    const location inside(100, 30);
    const location corner(100, 0);
    const std::vector<Case> cases = {
        {"joint inside an edge of a closed outline", true, inside, false, inside, true,
         {{0, 0}, {100, 0}, {100, 30}, {100, 100}, {0, 100}}},
        {"complete break inside an edge opens the closed outline there", true, inside, true, inside, false,
         {{100, 30}, {100, 100}, {0, 100}, {0, 0}, {100, 0}}},
        {"joint at a corner: the corner is there already", true, corner, false, std::nullopt, true,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {"complete break at a corner opens the closed outline at that corner", true, corner, true, corner, false,
         {{100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"joint inside an edge of an open outline", false, inside, false, inside, false,
         {{0, 0}, {100, 0}, {100, 30}, {100, 100}}},
        {"joint at an inner corner of an open outline", false, corner, false, std::nullopt, false,
         {{0, 0}, {100, 0}, {100, 100}}},
        {"complete break at the free end of an open outline cuts nothing", false, location(0, 0), true,
         location(0, 0), false, {{0, 0}, {100, 0}, {100, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        polyLine& target = addSquare(c.closed);
        BreakObjectParameters parameters(edit, c.at);
        parameters.mBreakChain = c.completeBreak;

        auto* piece = dynamic_cast<Line*>(target.breakObject(parameters));

        ASSERT_EQ(piece != nullptr, c.answer.has_value());
        if (piece != nullptr) {
            EXPECT_EQ(piece->getPolyLinePtr(), &target) << "the answer is an edge of the outline";
            EXPECT_NEAR(piece->getLoc(STARTV).DistToLoc(*c.answer), 0.0, 1e-9);
        }
        EXPECT_EQ(target.isClosed(), c.closedAfter);
        expectCorners(target, c.corners);
        EXPECT_FALSE(parameters.mPolylineDeleted);
    }
}

TEST_F(polyLineBreakTest, ACompleteBreakOfAnOpenOutlineCutsItIntoTwo)
{
    polyLine& target = addSquare(false);
    BreakObjectParameters parameters(edit, location(100, 30));
    parameters.mBreakChain = true;

    auto* piece = dynamic_cast<Line*>(target.breakObject(parameters));

    ASSERT_NE(piece, nullptr);
    polyLine* rest = piece->getPolyLinePtr();
    ASSERT_NE(rest, nullptr);
    EXPECT_NE(rest, &target);
    expectCorners(target, {{0, 0}, {100, 0}});
    expectCorners(*rest, {{100, 30}, {100, 100}});
    EXPECT_EQ(rest->getPicture(), &plan.drawing);
}

TEST_F(polyLineBreakTest, ACompleteBreakAtTheFirstInnerCornerLeavesTheFirstEdgeAlone)
{
    polyLine& target = addSquare(false);
    Line* first = target.getEdgePtr(0);
    BreakObjectParameters parameters(edit, location(100, 0));
    parameters.mBreakChain = true;

    auto* piece = dynamic_cast<Line*>(target.breakObject(parameters));

    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getPolyLinePtr(), &target) << "the answer is the edge after the corner";
    EXPECT_NEAR(piece->getLoc(STARTV).DistToLoc(location(100, 0)), 0.0, 1e-9);
    expectCorners(target, {{100, 0}, {100, 100}});
    EXPECT_EQ(first->getPolyLinePtr(), nullptr);
    EXPECT_EQ(first->getPicture(), &plan.drawing) << "the cut-off edge stays in the drawing as a line";
}

} // namespace polyline_break_test
