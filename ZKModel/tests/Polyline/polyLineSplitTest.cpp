// Splitting outlines at a self-crossing and along a vertical line, and snipping out a tiny edge.

#include <gtest/gtest.h>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_split_test {

using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

void expectPoints(const std::vector<location>& actual, const std::vector<location>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(actual[i].DistToLoc(expected[i]), 1e-9)
            << "point " << i << ": (" << actual[i].pGetx() << ", " << actual[i].pGety() << ")";
}

// Every edge ends where the next one starts, the last one where the first starts.
void expectClosedChain(const polyLine& poly)
{
    EXPECT_TRUE(poly.isClosed());
    const long n = poly.numEdges();
    for (long i = 0; i < n; ++i)
        EXPECT_LT(poly.getEdgePtr(i)->getLoc(1).DistToLoc(poly.getEdgePtr((i + 1) % n)->getLoc(0)), 1e-9)
            << "joint " << i;
}

struct SplitAtXCase
{
    const char* name;
    double x;
    std::vector<location> expected;
};

void PrintTo(const SplitAtXCase& c, std::ostream* os)
{
    *os << c.name;
}

class polyLineSplitAtX : public ::testing::TestWithParam<SplitAtXCase>
{
};

TEST_P(polyLineSplitAtX, InsertsCornersStrictlyInsideEdges)
{
    auto poly = square(0, 0, 10);
    poly->splitAtX(GetParam().x);
    expectPoints(starts(*poly), GetParam().expected);
    expectClosedChain(*poly);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, polyLineSplitAtX,
    ::testing::Values(SplitAtXCase{"AtAVertex", 0.0, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
                      SplitAtXCase{"Outside", 12.0, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
                      SplitAtXCase{"AtTheMiddle", 5.0, {{0, 0}, {0, 10}, {5, 10}, {10, 10}, {10, 0}, {5, 0}}}),
    [](const ::testing::TestParamInfo<SplitAtXCase>& info) { return std::string(info.param.name); });

TEST(polyLineSplit, SplitOffAtXMovesTheLeftHalfAndClosesBoth)
{
    auto poly = square(0, 0, 10);
    polyLine left;
    Line* closing = poly->splitOffAtX(5.0, true, left);
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->getLoc(0), location(5, 0));
    EXPECT_EQ(closing->getLoc(1), location(5, 10));
    expectPoints(starts(*poly), {{5, 0}, {5, 10}, {10, 10}, {10, 0}});
    expectClosedChain(*poly);
    expectPoints(starts(left), {{0, 0}, {0, 10}, {5, 10}, {5, 0}});
    expectClosedChain(left);
    EXPECT_NEAR(poly->getArea(), 50.0, 1e-9);
    EXPECT_NEAR(left.getArea(), 50.0, 1e-9);
}

TEST(polyLineSplit, SplitOffAtXMovingTheRightHalf)
{
    auto poly = square(0, 0, 10);
    polyLine right;
    ASSERT_NE(poly->splitOffAtX(5.0, false, right), nullptr);
    expectClosedChain(*poly);
    expectClosedChain(right);
    EXPECT_NEAR(poly->getArea(), 50.0, 1e-9);
    EXPECT_NEAR(right.getArea(), 50.0, 1e-9);
    for (const location& p : starts(right))
        EXPECT_GE(p.pGetx(), 5.0);
}

TEST(polyLineSplit, FigureEightSplitsIntoTwoLoops)
{
    auto eight = outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    std::unique_ptr<polyLine> loop(eight->split(eight->getEdgePtr(0), eight->getEdgePtr(2), location(5, 5)));
    ASSERT_NE(loop, nullptr);
    expectPoints(starts(*loop), {{5, 5}, {10, 10}, {10, 0}});
    expectClosedChain(*loop);
    expectPoints(starts(*eight), {{0, 0}, {5, 5}, {0, 10}});
    expectClosedChain(*eight);

    auto other = square(20, 20, 5);
    EXPECT_EQ(eight->split(eight->getEdgePtr(0), other->getEdgePtr(0), location(5, 5)), nullptr);
}

TEST(polyLineSplit, SimpleSnip)
{
    auto triangle = outline({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_EQ(triangle->simpleSnip(), 0);

    // The top edge overshoots the corner (10, 10) and a tiny edge leads back to the right side.
    auto bowTie = outline({{0, 0}, {0, 10}, {10.1, 10}, {10, 10.1}, {10, 0}});
    EXPECT_EQ(bowTie->simpleSnip(), 1);
    expectPoints(starts(*bowTie), {{0, 0}, {0, 10}, {10, 10}, {10, 0}});

    auto plain = square(0, 0, 10);
    EXPECT_EQ(plain->simpleSnip(), 0);
}

} // namespace poly_split_test
