#include <gtest/gtest.h>

#include <functional>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKModel/Polyline/GeneratePolylineEngine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace generate_polyline_test {

using polyline_test_support::segment;
using polyline_test_support::starts;
using Result = std::vector<std::shared_ptr<polyLine>>;

Line* line(double x0, double y0, double x1, double y1)
{
    return new Line(segment(x0, y0, x1, y1));
}

// A closed triangle of three loose lines, starting at x.
std::vector<Line*> triangle(double x)
{
    return {line(x, 0, x + 1, 0), line(x + 1, 0, x, 1), line(x, 1, x, 0)};
}

TEST(GeneratePolylineEngine, EndsJoinOnlyWhenStrictlyCloserThanTheTolerance)
{
    struct Case
    {
        double gap;
        std::size_t polylines;
    };
    for (const Case c : {Case{0.00009, 1}, Case{0.00011, 2}}) {
        std::vector<Line*> lines{line(0, 0, 1, 0), line(1 + c.gap, 0, 2, 0)};
        const Result result = GeneratePolylineEngine::makePolylinesFromLines(lines, false, false, false);
        EXPECT_TRUE(lines.empty());
        ASSERT_EQ(result.size(), c.polylines) << c.gap;
        EXPECT_FALSE(result[0]->isClosed());
        EXPECT_EQ(result[0]->numEdges(), c.polylines == 1 ? 2 : 1);
    }
}

TEST(GeneratePolylineEngine, LinesOfDifferentAttributesNeverJoin)
{
    const std::function<void(Line&)> changes[] = {
        [](Line& l) { l.setRawLayerIndex(LayerID(7)); },
        [](Line& l) { l.setColorInfo(ColorInfo(RGBColor(200, 0, 0), false)); },
        [](Line& l) { l.setRawLineWeight(3); },
        [](Line& l) { l.setRawLineType(4); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        std::vector<Line*> lines = triangle(0);
        changes[i](*lines[1]);
        const Result result = GeneratePolylineEngine::makePolylinesFromLines(lines, false, false, false);
        EXPECT_EQ(result.size(), 2u) << "change " << i; // the changed line stands alone
    }
    std::vector<Line*> same = triangle(0);
    for (Line* l : same)
        l->setRawLineWeight(3);
    const Result joined = GeneratePolylineEngine::makePolylinesFromLines(same, false, false, false);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(joined[0]->isClosed());
    EXPECT_EQ(joined[0]->getRawLineWeight(), 3);
}

TEST(GeneratePolylineEngine, ClosedOnlyDropsOrClosesOpenChains)
{
    struct Case
    {
        bool closeOpen;
        std::function<std::vector<Line*>()> lines;
        long edges; // 0: nothing comes back
    };
    const auto chain = [] { return std::vector<Line*>{line(0, 0, 2, 0), line(2, 0, 2, 2)}; };
    const auto single = [] { return std::vector<Line*>{line(0, 0, 2, 0)}; };
    const auto closed = [] { return triangle(0); };
    const Case cases[] = {
        {false, chain, 0}, {true, chain, 3}, {true, single, 0}, {false, closed, 3}, {true, closed, 3},
    };
    for (const Case& c : cases) {
        std::vector<Line*> lines = c.lines();
        const Result result = GeneratePolylineEngine::makePolylinesFromLines(lines, c.closeOpen, true, false);
        EXPECT_TRUE(lines.empty());
        if (c.edges == 0) {
            EXPECT_TRUE(result.empty());
            continue;
        }
        ASSERT_EQ(result.size(), 1u);
        EXPECT_TRUE(result[0]->isClosed());
        EXPECT_EQ(result[0]->numEdges(), c.edges);
        EXPECT_GT(result[0]->getArea(), 0.0); // made clockwise
    }
}

TEST(GeneratePolylineEngine, ResultsComeInTheOrderOfTheirLowestLineIndex)
{
    for (bool triangleFirst : {true, false}) {
        std::vector<Line*> tri = triangle(10);
        Line* lone = line(0, 5, 1, 5);
        std::vector<Line*> lines = triangleFirst ? std::vector<Line*>{tri[0], lone, tri[1], tri[2]}
                                                 : std::vector<Line*>{lone, tri[2], tri[0], tri[1]};
        const Result result = GeneratePolylineEngine::makePolylinesFromLines(lines, false, false, false);
        ASSERT_EQ(result.size(), 2u);
        EXPECT_EQ(result[triangleFirst ? 0 : 1]->numEdges(), 3);
        EXPECT_EQ(result[triangleFirst ? 1 : 0]->numEdges(), 1);
    }
}

TEST(GeneratePolylineEngine, CollinearEdgesAreCombinedOnRequest)
{
    for (bool combine : {false, true}) {
        std::vector<Line*> lines{line(0, 0, 1, 0), line(1, 0, 2, 0), line(2, 0, 0, 1), line(0, 1, 0, 0)};
        const Result result = GeneratePolylineEngine::makePolylinesFromLines(lines, false, false, combine);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0]->numEdges(), combine ? 3 : 4);
        EXPECT_NEAR(result[0]->getArea(), 1.0, 1e-12);
    }
}

} // namespace generate_polyline_test
