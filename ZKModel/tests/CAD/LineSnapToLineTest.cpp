#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Utility/utility.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_snap_to_line_test {

using polyline_test_support::outline;
using polyline_test_support::starts;


class LineSnapToLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSnapDistance = ApplicationStates::getSnapDistance();
        ApplicationStates::setSnapDistance(1.0);
    }
    void TearDown() override { ApplicationStates::setSnapDistance(mSnapDistance); }

    struct Outcome
    {
        CADObject* result = nullptr;
        Line* line = nullptr;
        short end = 0;
        short changed = -1;
        std::vector<polyLine*> deleted;
    };

    static Outcome snap(Line& self, short end, Line& target, short targetEnd, bool merge)
    {
        Outcome out;
        out.end = end;
        out.result = self.snapLineToLine(nullptr, &target, targetEnd, self.getLoc(end), out.line, out.end,
                                         out.changed, merge, &out.deleted);
        return out;
    }

private:
    double mSnapDistance = 1.0;
};

TEST_F(LineSnapToLine, LinesMeetAtTheirCrossingWithinTheMaximumSnapDistance)
{
    auto* self = new Line(pvector(location(0, 0), location(10, 0)));
    auto* target = new Line(pvector(location(11, -5), location(11, -0.5)));
    Outcome out = snap(*self, ENDV, *target, ENDV, false);
    std::unique_ptr<CADObject> holder(out.result);
    auto* chain = dynamic_cast<polyLine*>(out.result);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(out.changed, 3);
    EXPECT_EQ(out.line, self);
    EXPECT_EQ(self->getPolyLinePtr(), chain);
    EXPECT_EQ(starts(*chain), (std::vector<location>{{11, -5}, {11, 0}}));
    EXPECT_EQ(chain->getEdgePtr(1)->getLoc(ENDV), location(0, 0));
}

TEST_F(LineSnapToLine, ACrossingBeyondTheReachOfTheEndJoinsNothing)
{
    struct Case
    {
        const char* name;
        pvector self;
        pvector target;
    };
    // Twice the snap distance is 2; half the first line's length also limits the reach.
    const Case cases[] = {
        {"three snap distances away", pvector(location(0, 0), location(10, 0)),
         pvector(location(13, -5), location(13, -0.5))},
        {"beyond half the line", pvector(location(0, 0), location(2, 0)),
         pvector(location(3.5, -5), location(3.5, -0.5))},
    };
    for (const Case& test : cases) {
        Line self(test.self);
        Line target(test.target);
        Outcome out = snap(self, ENDV, target, ENDV, false);
        EXPECT_EQ(out.changed, 0) << test.name;
        EXPECT_EQ(out.result, &self) << test.name;
        EXPECT_EQ(self.getPvector(), test.self) << test.name;
        EXPECT_EQ(target.getPvector(), test.target) << test.name;
        EXPECT_EQ(self.getPolyLinePtr(), nullptr) << test.name;
    }
}

TEST_F(LineSnapToLine, ACollinearTargetReachesOverTheLineWhichIsDeleted)
{
    Line target(pvector(location(-4, 0), location(-0.5, 0)));
    auto* self = new Line(pvector(location(0, 0), location(5, 0)));
    Outcome out = snap(*self, STARTV, target, ENDV, false);
    EXPECT_EQ(out.changed, 2);
    EXPECT_EQ(out.line, &target);
    EXPECT_EQ(out.end, STARTV);
    EXPECT_EQ(out.result, &target);
    EXPECT_EQ(target.getLoc(STARTV), location(-4, 0));
    EXPECT_EQ(target.getLoc(ENDV), location(5, 0));
}

TEST_F(LineSnapToLine, TheMergedTargetJoinsTheNeighbourTheDeletedLineHad)
{
    polyLine* chain = outline({{0, 0}, {5, 0}, {5, 3}}, false).release();
    std::unique_ptr<Line> upright(chain->getEdgePtr(1));
    auto* target = new Line(pvector(location(-4, 0), location(-0.5, 0)));
    Outcome out = snap(*chain->getEdgePtr(0), STARTV, *target, ENDV, false);
    upright.release();
    std::unique_ptr<CADObject> holder(out.result);
    auto* joined = dynamic_cast<polyLine*>(out.result);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(out.changed, 2);
    EXPECT_EQ(out.line, target);
    EXPECT_EQ(out.deleted.size(), 1u);
    EXPECT_EQ(starts(*joined), (std::vector<location>{{-4, 0}, {5, 0}}));
    EXPECT_EQ(joined->getEdgePtr(1)->getLoc(ENDV), location(5, 3));
}

TEST_F(LineSnapToLine, FoldingBackOverAShorterLineDeletesBothOnlyWithMerge)
{
    const pvector drawn(location(0, 0), location(5, 0));
    const pvector shorter(location(5, 0), location(2, 0));
    {
        Line self(drawn);
        Line target(shorter);
        Outcome out = snap(self, ENDV, target, STARTV, false);
        EXPECT_EQ(out.changed, 0);
        EXPECT_EQ(out.result, &self);
        EXPECT_EQ(self.getPvector(), drawn);
        EXPECT_EQ(target.getPvector(), shorter);
    }
    auto* self = new Line(drawn);
    auto* target = new Line(shorter);
    Outcome out = snap(*self, ENDV, *target, STARTV, true);
    EXPECT_EQ(out.changed, 1);
    EXPECT_EQ(out.result, nullptr);
    EXPECT_EQ(out.line, nullptr);
}

TEST_F(LineSnapToLine, AStairBoxLineMovesOntoTheTargetsLineBeforeJoining)
{
    auto* self = new Line(pvector(location(0, 0.5), location(5, 0.5)));
    self->setUtilPtr(new lineBox());
    auto* target = new Line(pvector(location(-4, 0), location(0, 0)));
    Outcome out = snap(*self, STARTV, *target, ENDV, false);
    std::unique_ptr<CADObject> holder(out.result);
    auto* chain = dynamic_cast<polyLine*>(out.result);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(out.changed, 3);
    EXPECT_EQ(starts(*chain), (std::vector<location>{{-4, 0}, {0, 0}}));
    EXPECT_EQ(chain->getEdgePtr(1)->getLoc(ENDV), location(5, 0));
}

} // namespace line_snap_to_line_test
