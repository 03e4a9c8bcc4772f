#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_drawing_test {

using polyline_test_support::outline;

class LinePicking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSnapDistance = ApplicationStates::getSnapDistance();
        ApplicationStates::setSnapDistance(1.0);
    }
    void TearDown() override { ApplicationStates::setSnapDistance(mSnapDistance); }

private:
    double mSnapDistance = 1.0;
};

TEST_F(LinePicking, PointsAlongAndBesideAStandAloneLine)
{
    const Line line(pvector(location(0, 0), location(10, 0)));
    struct Case
    {
        location point;
        double distance;
        short part;
    };
    const Case cases[] = {
        {{5, -0.5}, 0.5, 2},                                 // beside the middle
        {{0.5, -0.5}, 0.5, 0},                               // near the start
        {{9.5, 0.5}, -0.5, 1},                               // near the end, other side
        {{5, -3}, 3, 2},                                     // too far to the side
        {{-0.5, 0}, std::nextafter(0.5, 1.0), 0},            // just beyond the start
        {{13, -4}, std::nextafter(5.0, 6.0), 3},             // far beyond the end
    };
    for (const Case& test : cases) {
        short part = -1;
        EXPECT_DOUBLE_EQ(line.findLineArcDistance(test.point, part), test.distance);
        EXPECT_EQ(part, test.part);
    }
}

TEST_F(LinePicking, PointBeyondAFoldedBackCornerPicksNeither)
{
    auto folded = outline({{0, 0}, {2, 0}, {0.5, 0}}, false);
    short part = -1;
    EXPECT_EQ(folded->getEdgePtr(0)->findLineArcDistance(location(3, 0.5), part),
              std::numeric_limits<double>::lowest());
}

TEST_F(LinePicking, PointBeyondARightAngledCornerMeasuresToTheCorner)
{
    auto corner = outline({{0, 0}, {2, 0}, {2, 2}}, false);
    short part = -1;
    EXPECT_DOUBLE_EQ(corner->getEdgePtr(0)->findLineArcDistance(location(3, -1), part), std::sqrt(2.0));
    EXPECT_EQ(part, 3);
}

TEST(LineArrowHeads, AnArrowAlongAChainGetsHeadsOnlyAtTheFreeEnds)
{
    auto chain = outline({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false);
    for (Line* edge : chain->getLines()) {
        edge->setFlagA(CADObject::kArrow, true);
        edge->setArrowBothEnds(true);
    }
    const bool expected[3][2] = {{true, false}, {false, false}, {false, true}};
    for (int index = 0; index < 3; ++index)
        for (short end = 0; end < 2; ++end)
            EXPECT_EQ(chain->getEdgePtr(index)->drawsArrowHeadAt(end), expected[index][end]) << index << end;

    Line alone(pvector(location(0, 0), location(1, 0)));
    alone.setFlagA(CADObject::kArrow, true);
    EXPECT_TRUE(alone.drawsArrowHeadAt(ENDV));
    EXPECT_FALSE(alone.drawsArrowHeadAt(STARTV));
}

} // namespace line_drawing_test
