#include <gtest/gtest.h>

#include <cmath>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_editing_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

constexpr double kPi = 3.14159265358979323846;

Line segment(double x0, double y0, double x1, double y1)
{
    return Line(pvector(location(x0, y0), location(x1, y1)));
}

TEST(LineEditing, SplitOfAnOwnedEdgeLeavesTwoEdgesMeetingAtThePoint)
{
    auto square = polyline_test_support::square(0, 0, 2);
    Line* first = square->getEdgePtr(0);
    Line* second = first->split(location(0, 0.5));
    ASSERT_EQ(square->numEdges(), 5);
    EXPECT_EQ(square->getEdgePtr(1), second);
    EXPECT_EQ(first->getLoc(ENDV), location(0, 0.5));
    EXPECT_EQ(second->getLoc(STARTV), location(0, 0.5));
    EXPECT_EQ(second->getLoc(ENDV), location(0, 2));
}

TEST(LineEditing, SplitWithAZeroLengthMarkerBetweenThePieces)
{
    auto chain = outline({{0, 0}, {4, 0}}, false);
    Line* second = chain->getEdgePtr(0)->splitAndAddZeroLengthLine(location(1, 0), -1);
    ASSERT_EQ(chain->numEdges(), 3);
    const Line* marker = chain->getEdgePtr(1);
    EXPECT_EQ(chain->getEdgePtr(2), second);
    EXPECT_EQ(marker->getLoc(STARTV), location(1, 0));
    EXPECT_EQ(marker->getLineLength(), 0.0);
    EXPECT_NEAR(marker->getPvector().vec.vGety(), 1.0, 1e-12); // the left of +x
}

TEST(LineEditing, OverlapLengthsMeasureTheProjection)
{
    const Line base = segment(0, 0, 4, 0);
    struct Case
    {
        Line other;
        double length;
    };
    const Case cases[] = {
        {segment(4, 0, 7, 0), 0.0},   // touches end to start
        {segment(0, 0, 4, 0), 4.0},   // itself
        {segment(4, 0, 0, 0), 4.0},   // reversed copy
        {segment(1, 3, 2, 5), 1.0},   // not collinear: the projection
        {segment(-2, 0, 1, 0), 1.0},  // clamped at the start
    };
    for (const Case& test : cases)
        EXPECT_DOUBLE_EQ(base.overlapLength(test.other), test.length);
    const pvector covered = base.overlap(pvector(location(3, 1), location(1, 1)));
    EXPECT_EQ(covered.start, location(1, 0));
    EXPECT_EQ(covered.getLoc(ENDV), location(3, 0));
}

TEST(LineEditing, FilletRadiusAtARightAngledCorner)
{
    auto corner = outline({{0, -2}, {0, 0}, {4, 0}}, false);
    const Line* second = corner->getEdgePtr(1);
    double setback = -1.0;
    EXPECT_DOUBLE_EQ(second->getFilletRad(setback, 0.5, false), 0.5);
    EXPECT_DOUBLE_EQ(setback, 0.5);
    EXPECT_DOUBLE_EQ(second->getFilletRad(setback, -0.5, false), -0.5);
    EXPECT_DOUBLE_EQ(setback, 0.5);
    // Limited by half the shorter edge (2 and 4): the setback is 1 and the radius lowered to match.
    EXPECT_DOUBLE_EQ(second->getFilletRad(setback, 3.0, true), 1.0);
    EXPECT_DOUBLE_EQ(setback, 1.0);
    EXPECT_DOUBLE_EQ(corner->getEdgePtr(0)->getFilletRad(setback, 3.0, true), 3.0);
    EXPECT_DOUBLE_EQ(setback, 0.0);
}

TEST(LineEditing, FilletChamferRoundsCutsOrLeavesTheCorner)
{
    struct Case
    {
        double r;
        long edges;
        bool arc;
    };
    const Case cases[] = {{0.0, 2, false}, {1.0, 3, true}, {-1.0, 3, false}};
    for (const Case& test : cases) {
        auto corner = outline({{0, -2}, {0, 0}, {4, 0}}, false);
        corner->getEdgePtr(1)->filletChamfer(test.r);
        ASSERT_EQ(corner->numEdges(), test.edges) << test.r;
        if (test.edges == 2)
            continue;
        EXPECT_EQ(starts(*corner), (std::vector<location>{{0, -2}, {0, -1}, {1, 0}}));
        const Line* inserted = corner->getEdgePtr(1);
        EXPECT_EQ(inserted->isCurved(), test.arc);
        EXPECT_EQ(inserted->getLoc(ENDV), location(1, 0));
        if (test.arc) {
            EXPECT_NEAR(inserted->getLineLength(), kPi / 2.0, 1e-9);
        }
    }
}

TEST(LineEditing, FilletWithoutAPreviousEdgeIsReported)
{
    stream_test_support::ReportRecorder reports;
    Line alone = segment(0, 0, 1, 0);
    alone.filletChamfer(1.0);
    EXPECT_EQ(alone.getLoc(STARTV), location(0, 0));
    const std::vector<std::string> texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("cline != NULL"), std::string::npos);
}

TEST(LineEditing, MoveSideOkRefusesUsingUpANeighbour)
{
    // Two perpendicular neighbours of length 1 rise from the ends of a line along +x; the line's right is -y.
    auto u = outline({{0, 1}, {0, 0}, {2, 0}, {2, 1}}, false);
    const Line* middle = u->getEdgePtr(1);
    struct Case
    {
        double d;
        bool ok;
    };
    const Case cases[] = {{-1.0, false}, {-1.5, false}, {-0.5, true}, {0.5, true}, {5.0, true}};
    for (const Case& test : cases)
        EXPECT_EQ(middle->moveSideOK(test.d), test.ok) << test.d;
}

TEST(LineEditing, MakeLinesMeetExtendsBothNeighbours)
{
    auto chain = outline({{0, 0}, {2, 0}, {3, 1}}, false);
    Line* first = chain->getEdgePtr(0);
    Line* second = chain->getEdgePtr(1);
    first->setPvector(pvector(location(0, 0), location(1, 0)));
    EXPECT_EQ(first->makeLinesMeet(*second), 1);
    EXPECT_EQ(first->getLoc(ENDV), location(2, 0));
    EXPECT_EQ(second->getLoc(STARTV), location(2, 0));
    Line stranger = segment(5, 5, 6, 6);
    EXPECT_EQ(first->makeLinesMeet(stranger), 0);
}

TEST(LineEditing, MoveSideAlongTheLineAndScale)
{
    Line line = segment(1, 1, 3, 1);
    line.moveSide(2, 0.5, false);
    EXPECT_EQ(line.getLoc(STARTV), location(0.5, 1));
    line.moveSide(3, -1.0, false);
    EXPECT_EQ(line.getLoc(ENDV), location(2, 1));

    line.scaleLine(1.0, 2.0, 10.0);
    EXPECT_EQ(line.getLoc(STARTV), location(9, 1));
    EXPECT_EQ(line.getLoc(ENDV), location(12, 1));

    cirArc arc(location(0, 0), 1.0, 0.0, kPi, false);
    Line& asLine = arc;
    asLine.scaleLine(0.0, 1.0, 5.0);
    EXPECT_NEAR(arc.getCenter().pGetx(), 5.0, 1e-12);
}

} // namespace line_editing_test
