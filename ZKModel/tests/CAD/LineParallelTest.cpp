// Turning a line parallel to a direction: which end stays, how the neighbours follow, and when nothing happens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_parallel_test {

using polyline_test_support::outline;

void expectAt(const location& actual, const location& expected, const std::string& what)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9) << what;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9) << what;
}

TEST(LineParallel, AStandAloneLineKeepsTheEndItIsAnchoredAtAndItsSense)
{
    const double c = std::cos(0.1), s = std::sin(0.1);
    struct Case
    {
        const char* name;
        vector direction;
        short mode;
        location start, end;
    };
    const Case cases[] = {
        {"start kept", vector(c, s), 0, location(0, 0), location(100 * c, 100 * s)},
        {"end kept", vector(c, s), 1, location(100 - 100 * c, -100 * s), location(100, 0)},
        {"middle kept", vector(c, s), 2, location(50 - 50 * c, -50 * s), location(50 + 50 * c, 50 * s)},
        {"reversed direction keeps the sense", vector(-c, -s), 0, location(0, 0), location(100 * c, 100 * s)},
    };
    for (const Case& test : cases) {
        Line line(pvector(location(0, 0), location(100, 0)));
        EXPECT_TRUE(line.makeParallel(test.direction, test.mode, nullptr, false, true)) << test.name;
        expectAt(line.getLoc(STARTV), test.start, std::string(test.name) + " start");
        expectAt(line.getLoc(ENDV), test.end, std::string(test.name) + " end");
    }
}

TEST(LineParallel, ADirectionSixtyDegreesOffChangesNothingUnlessForced)
{
    const vector sixty(std::cos(M_PI / 3), std::sin(M_PI / 3));
    Line line(pvector(location(0, 0), location(100, 0)));
    EXPECT_FALSE(line.makeParallel(sixty, 0, nullptr, false, true));
    expectAt(line.getLoc(ENDV), location(100, 0), "unforced");
    EXPECT_TRUE(line.makeParallel(sixty, 0, nullptr, true, true));
    expectAt(line.getLoc(ENDV), location(50, 100 * std::sin(M_PI / 3)), "forced");
}

TEST(LineParallel, TheNeighboursAreExtendedOrCutToTheTurnedLine)
{
    auto chain = outline({{0, 0}, {0, 100}, {100, 110}, {100, 0}}, false);
    Line& middle = *chain->getEdgePtr(1);
    ASSERT_TRUE(middle.makeParallel(vector(1, 0), 2, nullptr, false, true));
    expectAt(middle.getLoc(STARTV), location(0, 105), "middle start");
    expectAt(middle.getLoc(ENDV), location(100, 105), "middle end");
    expectAt(chain->getEdgePtr(0)->getLoc(ENDV), location(0, 105), "previous edge");
    expectAt(chain->getEdgePtr(2)->getLoc(STARTV), location(100, 105), "next edge");

    const location through(30, 90);
    ASSERT_TRUE(middle.makeParallel(vector(1, 0), 0, &through, false, true));
    expectAt(middle.getLoc(STARTV), location(0, 90), "through point: start");
    expectAt(chain->getEdgePtr(2)->getLoc(STARTV), location(100, 90), "through point: next edge");
}

TEST(LineParallel, NeighboursThatCannotMeetTheTurnedLineLeaveItUnchangedAndAreReported)
{
    struct Case
    {
        const char* name;
        bool withThroughPoint;
        long message;
    };
    const Case cases[] = {{"anchored", false, 272011644}, {"through a point", true, 272011649}};
    for (const Case& test : cases) {
        model_test_support::ShownMessages shown;
        auto chain = outline({{-100, 0}, {0, 0}, {10, 100}, {110, 100}}, false);
        Line& middle = *chain->getEdgePtr(1);
        const location through(5, 50);
        EXPECT_FALSE(middle.makeParallel(vector(1, 0), 2, test.withThroughPoint ? &through : nullptr, true, true))
            << test.name;
        expectAt(middle.getLoc(STARTV), location(0, 0), test.name);
        expectAt(middle.getLoc(ENDV), location(10, 100), test.name);
        EXPECT_EQ(shown.ids(), std::vector<long>{test.message}) << test.name;
    }
    model_test_support::ShownMessages quiet;
    auto chain = outline({{-100, 0}, {0, 0}, {10, 100}, {110, 100}}, false);
    EXPECT_FALSE(chain->getEdgePtr(1)->makeParallel(vector(1, 0), 2, nullptr, true, false));
    EXPECT_TRUE(quiet.ids().empty());
}

TEST(LineParallel, AMiddleAnchorRetriesAtTheEndWhoseNeighbourStoppedIt)
{
    // The next edge is too short to reach the middle-anchored line, so the line turns about its end instead.
    auto chain = outline({{0, 0}, {0, 100}, {100, 120}, {100, 119}}, false);
    Line& middle = *chain->getEdgePtr(1);
    ASSERT_TRUE(middle.makeParallel(vector(1, 0), 2, nullptr, false, true));
    expectAt(middle.getLoc(ENDV), location(100, 120), "the stopped end stays");
    expectAt(middle.getLoc(STARTV), location(0, 120), "the other end meets its neighbour");
    expectAt(chain->getEdgePtr(0)->getLoc(ENDV), location(0, 120), "previous edge");
}

} // namespace line_parallel_test
