#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyMerge.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_crossings_test {

using polyline_test_support::outline;

Line segment(double x0, double y0, double x1, double y1)
{
    return Line(pvector(location(x0, y0), location(x1, y1)));
}

TEST(LineCrossings, EdgesCrossingInTheirInteriorsGiveOneRecordSignedByTheirAngle)
{
    struct Case
    {
        Line other;
        std::int16_t kind;
    };
    Case cases[] = {{segment(2, 0, 2, 4), 1}, {segment(2, 4, 2, 0), -1}};
    for (Case& test : cases) {
        Line edge = segment(0, 1, 4, 1);
        std::vector<polyMerge> merges;
        edge.intersect(test.other, merges);
        ASSERT_EQ(merges.size(), 1u);
        const polyMerge& record = merges[0];
        EXPECT_EQ(record.loc, location(2, 1));
        EXPECT_DOUBLE_EQ(record.dist, 2.0);
        EXPECT_EQ(record.plin[0], &edge);
        EXPECT_EQ(record.plin[1], &test.other);
        EXPECT_EQ(record.end[0], polyMerge::kInside);
        EXPECT_EQ(record.end[1], polyMerge::kInside);
        EXPECT_EQ(record.kind, test.kind);
    }
}

TEST(LineCrossings, CrossingsFarBeyondAnEndAreNotRecorded)
{
    Line shortEdge = segment(0, 1, 1, 1);
    Line other = segment(2, 0, 2, 4);
    std::vector<polyMerge> merges;
    shortEdge.intersect(other, merges);
    EXPECT_TRUE(merges.empty());
}

TEST(LineCrossings, SineBetweenPlainLinesIsTheSineOfTheirDirections)
{
    const Line a = segment(0, 0, 1, 0);
    EXPECT_NEAR(a.sinewith2(segment(5, 5, 5, 9), location()), 1.0, 1e-12);
    EXPECT_NEAR(a.sinewith2(segment(0, 0, -1, -1), location()), -std::sqrt(0.5), 1e-12);
}

TEST(LineCrossings, IntersectCheckSkipsNeighboursAlsoThroughAZeroLengthEdge)
{
    auto chain = outline({{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, -1}}, false);
    ASSERT_EQ(chain->numEdges(), 4);
    Line* first = chain->getEdgePtr(0);
    Line* afterEmpty = chain->getEdgePtr(2);
    Line* last = chain->getEdgePtr(3);
    std::vector<polyMerge> merges;
    first->intersectCheck(*chain->getEdgePtr(1), merges);
    first->intersectCheck(*afterEmpty, merges);
    afterEmpty->intersectCheck(*first, merges);
    EXPECT_TRUE(merges.empty());
    // The last edge is no neighbour of the first and crosses it.
    first->intersectCheck(*last, merges);
    EXPECT_EQ(merges.size(), 1u);
}

TEST(LineCrossings, SplitPoly2CutsASquareAlongADiagonal)
{
    auto square = polyline_test_support::square(0, 0, 2);
    Line* first = square->getEdgePtr(0);
    std::unique_ptr<polyLine> half(first->splitPoly2(square->getEdgePtr(2), true, false));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(square->numEdges(), 3);
    EXPECT_EQ(half->numEdges(), 3);
    EXPECT_NEAR(std::fabs(square->calcArea()), 2.0, 1e-9);
    EXPECT_NEAR(std::fabs(half->calcArea()), 2.0, 1e-9);
    EXPECT_TRUE(square->getEdgePtr(1)->getShowLength());
    EXPECT_EQ(square->getEdgePtr(1)->getLoc(STARTV), location(0, 2));
    EXPECT_EQ(square->getEdgePtr(1)->getLoc(ENDV), location(2, 0));
}

TEST(LineCrossings, SplitPoly2WithAnEmptyHalfReturnsNullAndKeepsTheArea)
{
    auto square = polyline_test_support::square(0, 0, 2);
    Line* first = square->getEdgePtr(0);
    EXPECT_EQ(first->splitPoly2(square->getEdgePtr(1), false, false), nullptr);
    EXPECT_NEAR(std::fabs(square->calcArea()), 4.0, 1e-9);
}

TEST(LineCrossings, SplitPoly2RefusesEdgesOfDifferentPolylines)
{
    stream_test_support::ReportRecorder reports;
    auto a = polyline_test_support::square(0, 0, 2);
    auto b = polyline_test_support::square(5, 5, 2);
    EXPECT_EQ(a->getEdgePtr(0)->splitPoly2(b->getEdgePtr(2), false, false), nullptr);
    EXPECT_EQ(a->numEdges(), 4);
    EXPECT_EQ(b->numEdges(), 4);
    const std::vector<std::string> texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("cline->getPolyLinePtr() == cline2->getPolyLinePtr()"), std::string::npos);
}

} // namespace line_crossings_test
