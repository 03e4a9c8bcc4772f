#include <gtest/gtest.h>

#include <cmath>

#include "ZKModel/Polyline/polyMerge.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_merge_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

polyMerge record(Line* first, std::int16_t end0, Line* second, std::int16_t end1, std::int16_t kind,
                 location at = location())
{
    polyMerge result;
    result.loc = at;
    result.plin[0] = first;
    result.plin[1] = second;
    result.end[0] = end0;
    result.end[1] = end1;
    result.kind = kind;
    return result;
}

TEST(polyMerge, DefaultRecordAndCopyCarryEveryField)
{
    const polyMerge empty;
    EXPECT_EQ(empty.plin[0], nullptr);
    EXPECT_EQ(empty.kind, 0);
    Line a;
    polyMerge copy;
    copy = record(&a, 1, nullptr, 2, -1, location(3, 4));
    copy.dist = 2.5;
    polyMerge second;
    second = copy;
    EXPECT_EQ(second.loc, location(3, 4));
    EXPECT_EQ(second.dist, 2.5);
    EXPECT_EQ(second.plin[0], &a);
    EXPECT_EQ(second.end[0], 1);
    EXPECT_EQ(second.end[1], 2);
    EXPECT_EQ(second.kind, -1);
}

TEST(polyMerge, EquivalenceOfPlacesAndSides)
{
    auto square = polyline_test_support::square(0, 0, 2);
    Line* e0 = square->getEdgePtr(0);
    Line* e1 = square->getEdgePtr(1);
    Line* e2 = square->getEdgePtr(2);
    struct Case
    {
        polyMerge a;
        polyMerge b;
        bool equivalent;
    };
    const Case cases[] = {
        {record(e0, 2, e2, 2, 1), record(e2, 2, e0, 2, 1), true},     // swapped edge order
        {record(e0, 2, e2, 2, 1), record(e0, 2, e2, 2, -1), false},   // other sign class
        {record(e0, 2, e2, 2, 1), record(e0, 2, e2, 2, 2), true},     // same sign class
        {record(e0, 1, e2, 2, 1), record(e1, 0, e2, 2, 1), true},     // end of e0 is start of e1
        {record(e0, 0, e2, 2, 1), record(e1, 0, e2, 2, 1), false},    // start of e0 is not start of e1
        {record(e0, 2, e2, 2, 1), record(e1, 2, e2, 2, 1), false},    // inside: only the same edge
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.a.isEquivalent(test.b), test.equivalent);
}

TEST(polyMerge, HittingSameEdgesComparesTheSetsOfEdges)
{
    Line a, b, c;
    const std::vector<polyMerge> ab{record(&a, 2, &b, 2, 1), record(&b, 2, &a, 2, -1)};
    const std::vector<polyMerge> ba{record(&b, 2, &a, 2, 1), record(&a, 2, &b, 2, 1)};
    const std::vector<polyMerge> ac{record(&a, 2, &c, 2, 1), record(&c, 2, &a, 2, 1)};
    EXPECT_TRUE(polyMerge::hittingSameEdges(ab, ba));
    EXPECT_FALSE(polyMerge::hittingSameEdges(ab, ac));
    EXPECT_FALSE(polyMerge::hittingSameEdges(ab, {ab[0]}));
}

TEST(polyMerge, UnionRangeCoversEveryCrossing)
{
    const std::vector<polyMerge> one{record(nullptr, 2, nullptr, 2, 1, location(1, 1))};
    const std::vector<polyMerge> far{record(nullptr, 2, nullptr, 2, 1, location(9, 1))};
    const pvector zero = polyMerge::unionRange(one, far);
    EXPECT_EQ(zero.start, location(0, 0));
    EXPECT_EQ(zero.vec.getVectorLength(), 0.0);

    const std::vector<polyMerge> a{record(nullptr, 2, nullptr, 2, 1, location(1, 0)),
                                   record(nullptr, 2, nullptr, 2, 1, location(2, 0)),
                                   record(nullptr, 2, nullptr, 2, 1, location(-1, 3))};
    const pvector range = polyMerge::unionRange(a, far);
    EXPECT_NEAR(range.start.pGetx(), -1.0, 1e-12);
    EXPECT_NEAR(range.start.pGety(), 0.0, 1e-12);
    EXPECT_NEAR(range.eGetx(), 9.0, 1e-12);
    EXPECT_NEAR(range.eGety(), 0.0, 1e-12);
}

TEST(polyMerge, DeletePolyTwistLeavesASimpleOutline)
{
    auto bowTie = outline({{0, 0}, {4, 2}, {4, 0}, {0, 2}});
    polyMerge twist = record(bowTie->getEdgePtr(0), 2, bowTie->getEdgePtr(2), 2, 1, location(2, 1));
    twist.deletePolyTwist();
    ASSERT_EQ(bowTie->numEdges(), 3);
    const std::vector<location> corners = starts(*bowTie);
    EXPECT_EQ(corners, (std::vector<location>{{2, 1}, {4, 2}, {4, 0}}));
    EXPECT_NEAR(std::fabs(bowTie->calcArea()), 2.0, 1e-9);
}

TEST(polyMerge, DeletePolyTwistDropsAnEdgeThatShrinksToNothing)
{
    auto bowTie = outline({{0, 0}, {4, 2}, {4, 0}, {0, 2}});
    polyMerge twist = record(bowTie->getEdgePtr(0), 2, bowTie->getEdgePtr(2), 2, 1, location(4, 2));
    twist.deletePolyTwist();
    ASSERT_EQ(bowTie->numEdges(), 2);
    for (Line* edge : bowTie->getLines())
        EXPECT_GT(edge->getLineLength(), 0.0001);
}

} // namespace poly_merge_test
