#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/IntegerConversions.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"

namespace clipping_test {

using Point = tPoint<double>;
using Rect = tRect<double>;

// [0, 10] x [0, 10] in the three orientations the functions accept.
const Rect kDevice{0, 0, 10, 10};
const Rect kPlan{0, 10, 10, 0};
const Rect kMirroredX{10, 0, 0, 10};

void expectPoint(Point const& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(ClippingTest, TrivialRejectAnswersAlikeForEveryOrientation)
{
    struct Case
    {
        Point a, b;
        bool rejected;
    };
    const Case cases[] = {
        {{-5, -5}, {-1, -1}, true},
        {{-5, 5}, {5, -5}, false}, // beyond different edges: passes through the corner
        {{12, 5}, {15, 5}, true},
        {{5, 5}, {6, 6}, false},
        {{0, 10}, {10, 10}, false}, // on an edge is inside
    };
    for (Case const& c : cases)
        for (Rect const& r : {kDevice, kPlan, kMirroredX})
            EXPECT_EQ(trivialReject(c.a, c.b, r), c.rejected)
                << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ") in " << r.left << ","
                << r.top << "," << r.right << "," << r.bottom;

    EXPECT_TRUE(trivialReject(Rect{11, 2, 15, 4}, kDevice));
    EXPECT_TRUE(trivialReject(Rect{-5, 11, 15, 20}, kDevice));
    EXPECT_FALSE(trivialReject(Rect{-5, -5, 5, 5}, kDevice));
    EXPECT_FALSE(trivialReject(Rect{-5, 5, 5, -5}, kPlan));
}

TEST(ClippingTest, ClipMovesOnlyTheEndsOutside)
{
    struct Case
    {
        Point a, b;
        bool inside;
        Point clippedA, clippedB;
    };
    const Case cases[] = {
        {{-5, 5}, {15, 5}, true, {0, 5}, {10, 5}},
        {{12, 5}, {15, 5}, false, {12, 5}, {15, 5}},
        {{5, 5}, {6, 6}, true, {5, 5}, {6, 6}},
        {{-1, 5}, {5, -1}, true, {0, 4}, {4, 0}},
        {{5, 5}, {15, 5}, true, {5, 5}, {10, 5}},
        {{-2, 1}, {1, -2}, false, {0, -1}, {1, -2}}, // rejected after the first move
    };
    for (Case const& c : cases)
        for (Rect const& r : {kDevice, kPlan}) {
            Point a = c.a;
            Point b = c.b;
            EXPECT_EQ(clipTodRect(a, b, r), c.inside) << c.a.x << "," << c.a.y << " top " << r.top;
            expectPoint(a, c.clippedA.x, c.clippedA.y);
            expectPoint(b, c.clippedB.x, c.clippedB.y);
        }
}

TEST(ClippingTest, SegmentClipAlwaysHandsOutTheClippedSegment)
{
    pvector out;
    EXPECT_TRUE(pvector(location(-5, 5), location(15, 5)).clip(kPlan, out));
    EXPECT_EQ(out, pvector(location(0, 5), location(10, 5)));
    const pvector outside(location(12, 5), location(15, 7));
    EXPECT_FALSE(outside.clip(kDevice, out));
    EXPECT_TRUE(out.start.isCloseTo(location(12, 5), 10));
    EXPECT_TRUE(out.getLoc(ENDV).isCloseTo(location(15, 7), 10));
}

TEST(ClippingTest, LineIntersectionOfSegmentsAndLines)
{
    struct Case
    {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool infinite;
        bool crosses;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 5, -5, 5, 5, false, true, 5, 0},
        {0, 0, 10, 0, 5, 1, 5, 5, false, false, 0, 0},
        {0, 0, 10, 0, 5, 1, 5, 5, true, true, 5, 0},
        {0, 0, 10, 0, 10, -5, 10, 5, false, true, 10, 0},   // touching at an end
        {0, 0, 10, 0, 5, 0, 15, 0, false, false, 0, 0},     // collinear overlap
        {0, 0, 10, 0, 5, 0, 15, 0, true, false, 0, 0},
        {0, 0, 10, 0, 0, 1, 10, 1, true, false, 0, 0},      // parallel
        {0, 0, 10, 10, 0, 10, 10, 0, false, true, 5, 5},
        {0, 0, 1, 1, 3, 0, 4, -1, false, false, 0, 0},      // bounds apart
    };
    for (Case const& c : cases) {
        double x = 99.0;
        double y = 99.0;
        EXPECT_EQ(line_intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, c.infinite, x, y), c.crosses)
            << c.x3 << "," << c.y3 << "-" << c.x4 << "," << c.y4 << (c.infinite ? " infinite" : "");
        EXPECT_DOUBLE_EQ(x, c.crosses ? c.x : 99.0);
        EXPECT_DOUBLE_EQ(y, c.crosses ? c.y : 99.0);
    }
}

TEST(ClippingIntegerConversionTest, NarrowingKeepsTheLowBitsAndDoublesSaturate)
{
    EXPECT_EQ(toInt(-2.7), -2);
    EXPECT_EQ(toInt(2.9), 2);
    EXPECT_EQ(toInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(toInt(1e10), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt(-std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(toUnsignedShort(70000), 4464);
    EXPECT_EQ(toUnsignedShort(-1), 65535);
    EXPECT_EQ(toUnsignedChar(257), 1);
    EXPECT_EQ(toShort(32768), -32768);
    EXPECT_EQ(toShort(0x123456789L), 0x6789);
    EXPECT_EQ(uintToInt(0xFFFFFFFFu), -1);
    EXPECT_EQ(toUnsignedInt(-1), 0xFFFFFFFFu);
    EXPECT_EQ(longToFloat(16777217), 16777216.0f);
}

} // namespace clipping_test
