// Crossing lists of two outlines and spans of lines inside an outline.

#include <gtest/gtest.h>

#include <cmath>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_merge_crossings_test {

using polyline_test_support::outline;
using polyline_test_support::square;

bool near(const location& a, const location& b)
{
    return a.DistToLoc(b) < 1e-6;
}

TEST(polyLineMergeCrossings, DisjointSquaresHaveNoCrossings)
{
    auto a = square(0, 0, 10);
    auto b = square(20, 20, 10);
    std::vector<polyMerge> out{polyMerge{}};
    a->mergePoly(b.get(), out);
    EXPECT_TRUE(out.empty());
}

TEST(polyLineMergeCrossings, OverlappingSquaresGiveEntryThenExit)
{
    auto a = square(0, 0, 10);
    auto b = square(5, 5, 10);
    std::vector<polyMerge> out;
    a->mergePoly(b.get(), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, 1);
    EXPECT_EQ(out[1].kind, -1);
    EXPECT_TRUE(near(out[0].loc, location(5, 10)));
    EXPECT_TRUE(near(out[1].loc, location(10, 5)));
    EXPECT_EQ(out[0].plin[0], a->getEdgePtr(1));
    EXPECT_EQ(out[0].plin[1], b->getEdgePtr(0));
    EXPECT_NEAR(out[0].dist, 5.0, 1e-9);
    EXPECT_EQ(markTwistLoc.kind, polyMerge::kNoRecord);
}

TEST(polyLineMergeCrossings, SelfCrossingIsFoundOnceForEachEdgeOrder)
{
    // A figure eight: the first and third edges cross at (5, 5).
    auto eight = outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    std::vector<polyMerge> raw;
    eight->rawIntersect(*eight, raw);
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0].plin[0], raw[1].plin[1]);
    EXPECT_EQ(raw[0].plin[1], raw[1].plin[0]);
    EXPECT_EQ(raw[0].kind, -raw[1].kind);
    EXPECT_TRUE(near(raw[0].loc, location(5, 5)));

    auto plain = square(0, 0, 10);
    plain->rawIntersect(*plain, raw);
    EXPECT_TRUE(raw.empty());
}

TEST(polyLineMergeCrossings, CrossingAtACornerOfTheOtherOutlineIsKeptOnce)
{
    auto b = square(0, 0, 10);
    // The first edge enters the square exactly through its corner (10, 10).
    auto a = outline({{12, 12}, {4, 4}, {12, 4}});
    std::vector<polyMerge> out;
    a->mergePoly(b.get(), out);
    ASSERT_EQ(out.size(), 2u);
    const auto atCorner = std::count_if(out.begin(), out.end(), [](const polyMerge& r) { return near(r.loc, location(10, 10)); });
    EXPECT_EQ(atCorner, 1);
}

TEST(polyLineMergeCrossings, BufferFormCutsAtCapacityAndReports)
{
    auto a = square(0, 0, 10);
    auto strip = outline({{3, -5}, {3, 15}, {7, 15}, {7, -5}});
    std::vector<polyMerge> all;
    a->mergePoly(strip.get(), all);
    ASSERT_EQ(all.size(), 4u);

    // The internal error is shown only where internal errors are displayed; the cut is checked here.
    polyMerge buffer[3];
    buffer[2].kind = 77;
    EXPECT_EQ(a->mergePoly(strip.get(), buffer, 2), 2u);
    EXPECT_EQ(buffer[2].kind, 77);
    EXPECT_TRUE(near(buffer[0].loc, all[0].loc));
}

TEST(polyLineMergeCrossings, NullOtherIsReportedAndGivesNothing)
{
    stream_test_support::ReportRecorder reports;
    auto a = square(0, 0, 10);
    std::vector<polyMerge> out{polyMerge{}};
    a->mergePoly(nullptr, out);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("rS2 != NULL"), std::string::npos);
}

// ---- Spans

struct SpanCase
{
    const char* name;
    location from;
    location to;
    double extend;
    std::vector<std::pair<int, double>> expected; // kind and dist of every record
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class polyLineSpans : public ::testing::TestWithParam<SpanCase>
{
};

// The L: a 20 x 20 square without its top right 10 x 10 quarter.
std::unique_ptr<polyLine> lShape()
{
    return outline({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}});
}

TEST_P(polyLineSpans, LineSpansInsideTheL)
{
    const SpanCase& c = GetParam();
    auto room = lShape();
    const Line wall(pvector(c.from, c.to));
    std::vector<polyMerge> out;
    room->crossAt(&wall, out, c.extend);
    ASSERT_EQ(out.size(), c.expected.size());
    const double length = c.from.DistToLoc(c.to);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].kind, c.expected[i].first) << "record " << i;
        EXPECT_NEAR(out[i].dist, c.expected[i].second, 1e-6) << "record " << i;
        EXPECT_EQ(out[i].plin[0], &wall);
        EXPECT_GE(out[i].dist, -c.extend - 1e-9);
        EXPECT_LE(out[i].dist, length + c.extend + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, polyLineSpans,
    ::testing::Values(
        SpanCase{"ThroughTheFoot", {-5, 5}, {25, 5}, 100.0, {{1, 5.0}, {-1, 25.0}}},
        SpanCase{"DownTheArmFromInside", {5, 15}, {5, -5}, 100.0, {{1, -5.0}, {-1, 15.0}}},
        SpanCase{"DiagonalThroughTheNotch", {2, 22}, {22, 2}, 100.0,
                 {{1, 2.0 * M_SQRT2}, {-1, 8.0 * M_SQRT2}, {1, 12.0 * M_SQRT2}, {-1, 18.0 * M_SQRT2}}},
        SpanCase{"AcrossTheNotch", {-5, 15}, {35, 15}, 100.0, {{1, 5.0}, {-1, 15.0}}},
        SpanCase{"StartsInsideExtendZero", {5, 5}, {25, 5}, 0.0, {{1, 0.0}, {-1, 15.0}}},
        SpanCase{"EndsInsideExtendZero", {-5, 5}, {15, 5}, 0.0, {{1, 5.0}, {-1, 20.0}}},
        SpanCase{"Outside", {30, 30}, {40, 30}, 100.0, {}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

TEST(polyLineSpansNotch, LineThroughTheNotchLeavesAndEntersAgain)
{
    // A U: the notch between the arms runs from x = 5 to x = 15 above y = 10.
    auto u = outline({{0, 0}, {0, 20}, {5, 20}, {5, 10}, {15, 10}, {15, 20}, {20, 20}, {20, 0}});
    const Line wall(pvector(location(-5, 15), location(25, 15)));
    std::vector<polyMerge> out;
    u->crossAt(&wall, out, 100.0);
    ASSERT_EQ(out.size(), 4u);
    const double expected[] = {5.0, 10.0, 20.0, 25.0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].kind, i % 2 == 0 ? 1 : -1);
        EXPECT_NEAR(out[i].dist, expected[i], 1e-6);
    }
}

TEST(polyLineSpansHoles, HolesAreExcluded)
{
    auto room = square(0, 0, 30);
    auto hole = outline({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    room->connectPoly(hole.release(), 1);
    const pvector wall(location(-5, 15), location(35, 15));
    std::vector<polyMerge> out;
    room->crossAt(&wall, out, 100.0);
    ASSERT_EQ(out.size(), 4u);
    const double expected[] = {5.0, 15.0, 25.0, 35.0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].kind, i % 2 == 0 ? 1 : -1);
        EXPECT_NEAR(out[i].dist, expected[i], 1e-6);
        EXPECT_EQ(out[i].plin[0], nullptr);
    }
}

TEST(polyLineSpansArc, ArcWhollyInsideGetsEntryBeforeAndExitAfter)
{
    auto room = square(-100, -100, 200);
    // A quarter circle of radius 10 about the origin.
    const cirArc arc(location(0, 0), 10.0, 0.0, M_PI / 2.0, false);
    const double length = arc.getLineLength();
    std::vector<polyMerge> out;
    room->crossAt(&arc, out, 1000.0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, 1);
    EXPECT_EQ(out[1].kind, -1);
    EXPECT_LT(out[0].dist, 0.0);
    EXPECT_GT(out[1].dist, length);
    EXPECT_EQ(out[0].plin[1], nullptr);

    room->crossAt(&arc, out, 0.0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0].dist, 0.0, 1e-9);
    EXPECT_NEAR(out[1].dist, length, 1e-9);
    EXPECT_TRUE(near(out[0].loc, arc.getLoc(0)));
}

} // namespace poly_merge_crossings_test
