// Breaking lines: inside a stand-alone line, inside an edge of a chain (cutting the chain or leaving a
// zero-length edge), and at the ends of a line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/BreakObjectParameters.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_break_test {

using polyline_test_support::outline;

class LineBreakTest : public ::testing::Test
{
protected:
    void SetUp() override { ApplicationStates::setSnapDistance(1.0); }
    void TearDown() override { ApplicationStates::setSnapDistance(savedSnapDistance); }

    BreakObjectParameters at(const location& point, bool breakChain)
    {
        BreakObjectParameters parameters(edit, point);
        parameters.mBreakChain = breakChain;
        return parameters;
    }

    double savedSnapDistance = ApplicationStates::getSnapDistance();
    edit_test_support::FakeEdit edit;
    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan{document};
};

TEST_F(LineBreakTest, AtTheEndsOfAStandAloneLineOnlyTheChainFlagAnswers)
{
    struct Case
    {
        const char* name;
        location point;
        bool breakChain;
        bool answersItself;
    };
    const Case cases[] = {
        {"start without the flag", location(0, 0), false, false},
        {"end without the flag", location(100, 0), false, false},
        {"start with the flag", location(0, 0), true, true},
        {"end with the flag", location(100, 0), true, false},
    };
    for (const Case& c : cases) {
        Line line(pvector(location(0, 0), location(100, 0)));
        // The command never says which end was clicked; the line finds it itself.
        BreakObjectParameters parameters = at(c.point, c.breakChain);
        EXPECT_EQ(line.breakObject(parameters), c.answersItself ? &line : nullptr) << c.name;
        EXPECT_EQ(line.getLoc(ENDV), location(100, 0)) << c.name;
    }
}

TEST_F(LineBreakTest, AStandAloneLineBrokenInsideBecomesATwoEdgeOutlineInItsPlace)
{
    auto* line = new Line(pvector(location(0, 0), location(100, 0)), plan.drawing);
    line->setArrowPresent(&plan, true);
    const long place = line->getSequence();
    BreakObjectParameters parameters = at(location(40, 0.5), false);
    auto* second = dynamic_cast<Line*>(line->breakObject(parameters));
    ASSERT_NE(second, nullptr);
    polyLine* owner = line->getPolyLinePtr();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(second->getPolyLinePtr(), owner);
    EXPECT_EQ(owner->numEdges(), 2);
    EXPECT_EQ(plan.drawing.getCADList().at(place), owner) << "the outline takes the line's place";
    EXPECT_FALSE(owner->hasFlagA(CADObject::kArrow)) << "the outline does not take the arrow";
    EXPECT_FALSE(owner->hasArrowData());
    EXPECT_EQ(line->getLoc(ENDV), location(40, 0));
    EXPECT_TRUE(second->hasLineMark(Line::kNoCombine));
    EXPECT_NEAR(parameters.mFindResult.mDistance, -0.5, 1e-12);
}

TEST_F(LineBreakTest, ABreakBeyondTheSnapDistanceOrPastAnEndBreaksNothing)
{
    Line line(pvector(location(0, 0), location(100, 0)));
    BreakObjectParameters far = at(location(50, 3), true);
    EXPECT_EQ(line.breakObject(far), nullptr);
    BreakObjectParameters beyond = at(location(100.5, 0), true);
    beyond.mHitTested = true;
    EXPECT_EQ(line.breakObject(beyond), nullptr);
    EXPECT_EQ(line.getLoc(ENDV), location(100, 0));
}

TEST_F(LineBreakTest, BreakingAChainInsideAnEdgeCutsItThere)
{
    polyLine* chain = outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false).release();
    plan.drawing.addA(chain, -1, false);
    BreakObjectParameters parameters = at(location(100, 30), true);
    auto* second = dynamic_cast<Line*>(chain->getEdgePtr(1)->breakObject(parameters));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(chain->numEdges(), 2);
    EXPECT_EQ(chain->getEdgePtr(1)->getLoc(ENDV), location(100, 30));
    polyLine* rest = second->getPolyLinePtr();
    ASSERT_NE(rest, nullptr);
    EXPECT_NE(rest, chain);
    EXPECT_EQ(rest->numEdges(), 2);
    EXPECT_EQ(rest->getEdgePtr(0), second);
    EXPECT_EQ(rest->getPicture(), &plan.drawing);
    EXPECT_FALSE(parameters.mPolylineDeleted);
}

// An outline that cannot be cut into pieces, as a hole's container cannot.
class UnbreakableOutline : public polyLine
{
public:
    bool canBreakPoly() const override { return false; }
};

TEST_F(LineBreakTest, AChainThatCannotBeCutKeepsAZeroLengthEdgeBetweenThePieces)
{
    UnbreakableOutline chain;
    chain.createFrom({{0, 0}, {100, 0}, {100, 100}}, false, false);
    BreakObjectParameters parameters = at(location(30, 0), true);
    auto* second = dynamic_cast<Line*>(chain.getEdgePtr(0)->breakObject(parameters));
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(chain.numEdges(), 4);
    const Line& marker = *chain.getEdgePtr(1);
    EXPECT_EQ(chain.getEdgePtr(2), second);
    EXPECT_NEAR(marker.chordLength(), 0.0, 1e-12);
    EXPECT_TRUE(marker.hasLineMark(Line::kZeroLengthBreak));
    EXPECT_EQ(marker.getLoc(STARTV), location(30, 0));

    BreakObjectParameters atAnEnd = at(location(100, 0), true);
    EXPECT_EQ(chain.getEdgePtr(2)->breakObject(atAnEnd), nullptr) << "no cut at an end either";
}

} // namespace line_break_test
