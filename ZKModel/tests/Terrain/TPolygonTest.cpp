#include "ZKModel/Terrain/TPolygon.h"

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

using TerrainSpace::TLine;
using TerrainSpace::TPolygon;

namespace {

TPolygon polygonOf(std::initializer_list<Location3> points, bool closed)
{
    TPolygon polygon;
    for (Location3 const& p : points)
        polygon.add(p);
    polygon.close(closed);
    return polygon;
}

TPolygon squareAt(double x, double y, double side)
{
    return polygonOf({{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}}, true);
}

} // namespace

TEST(TerrainPolygonTest, AnIslandInsideAHoleIsInside)
{
    TPolygon outline = squareAt(0, 0, 30);
    TPolygon hole = squareAt(5, 5, 20);
    hole.addHole(squareAt(10, 10, 10));
    outline.addHole(hole);
    EXPECT_TRUE(outline.inPoly(Location3(2, 2, 0)));
    EXPECT_FALSE(outline.inPoly(Location3(7, 7, 0))) << "in the hole";
    EXPECT_TRUE(outline.inPoly(Location3(15, 15, 0))) << "on the island inside the hole";
    Location3 across1(-5, 15, 0), across2(2, 15, 0), inHole1(7, 6, 0), inHole2(7, 8, 0);
    EXPECT_TRUE(outline.intersect(TLine(&across1, &across2)));
    EXPECT_FALSE(outline.intersect(TLine(&inHole1, &inHole2)));
    EXPECT_DOUBLE_EQ(outline.calcPerimeter(), 120.0);
    EXPECT_DOUBLE_EQ(outline.avgSegmentLength(), 30.0);
}

TEST(TerrainPolygonTest, SidesWeightsAndDistances)
{
    TPolygon chain = polygonOf({{0, 0, 0}, {10, 0, 0}}, false);
    struct Case
    {
        const char* name;
        Location3 p;
        TPolygon::RightLeftSide side;
        double weight;
    };
    Case const cases[] = {
        {"left beside", {5, 2, 0}, TPolygon::left, 1.0},
        {"right beside", {5, -2, 0}, TPolygon::right, 1.0},
        {"past the end, fading", {12, 2, 0}, TPolygon::left, 0.5 * (1 - 0.2) * (1 - 0.2)},
        {"past the fade", {25, 2, 0}, TPolygon::left, 0.0},
    };
    for (Case const& c : cases) {
        double weight = -1;
        EXPECT_EQ(chain.isRightOrLeft(c.p, 10.0, weight), c.side) << c.name;
        EXPECT_NEAR(weight, c.weight, 1e-12) << c.name;
    }

    TPolygon const ring = squareAt(0, 0, 10);
    Location3 nearest;
    long segment = -1;
    EXPECT_DOUBLE_EQ(ring.distanceFromPoint(Location3(4, 3, 0), &nearest, &segment), 3.0);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(nearest, Location3(4, 0, 0));
    EXPECT_EQ(TPolygon().distanceFromPoint(Location3(), nullptr, nullptr), 2147483647.0);
}

TEST(TerrainPolygonTest, SamplingAndDecimation)
{
    TPolygon segment = polygonOf({{0, 0, 0}, {10, 0, 10}}, false);
    std::vector<Location3> const sampled = segment.getSampledPoints(3);
    ASSERT_EQ(sampled.size(), 6u) << "steps are measured in 3-D: 14.1 at 3 gives five steps";
    EXPECT_EQ(sampled[1], Location3(2, 0, 2));

    TPolygon flat = polygonOf({{0, 0, 0}, {10, 0, 0}}, false);
    std::vector<Location3> const steps = flat.getSampledPoints(3);
    ASSERT_EQ(steps.size(), 5u) << "the start, three inner points and the end";
    EXPECT_EQ(steps[3], Location3(7.5, 0, 0));

    TPolygon repeated = polygonOf({{0, 0, 0}, {5, 0, 0}, {5, 0.0005, 0}, {5, 5, 0}, {0, 0, 0}}, true);
    repeated.decimateLength(0.001);
    EXPECT_EQ(repeated.points(), 3) << "the near duplicate and the closing repeat are gone";

    TPolygon bent = polygonOf({{0, 0, 0}, {5, 0.01, 0}, {10, 0, 0}, {10, 10, 0}, {10, 5, 0}}, false);
    bent.decimateAngle(1.0);
    ASSERT_EQ(bent.points(), 3) << "the nearly straight point and the fold are gone";
    EXPECT_EQ(*bent.point(2), Location3(10, 5, 0));
}

TEST(TerrainPolygonTest, MutualCrossingsAreInsertedOnce)
{
    TPolygon first = squareAt(0, 0, 10);
    TPolygon second = squareAt(5, 5, 10);
    EXPECT_TRUE(first.intersect(second));
    EXPECT_EQ(first.points(), 6);
    EXPECT_EQ(second.points(), 6);
    first.intersect(second);
    EXPECT_EQ(first.points(), 6) << "a second pass adds nothing";
    EXPECT_EQ(second.points(), 6);
    EXPECT_FALSE(squareAt(0, 0, 1).intersect(second));
}

TEST(TerrainPolygonTest, MergingChainsAndSegments)
{
    struct Case
    {
        const char* name;
        TPolygon other;
        std::vector<double> xs;
        bool closed;
    };
    Case const cases[] = {
        {"end to start", polygonOf({{2, 0, 0}, {3, 0, 0}}, false), {0, 2, 3}, false},
        {"end to end", polygonOf({{3, 0, 0}, {2, 0, 0}}, false), {0, 2, 3}, false},
        {"start to start", polygonOf({{0, 0, 0}, {-1, 0, 0}}, false), {-1, 0, 2}, false},
        {"start to end", polygonOf({{-1, 0, 0}, {0, 0, 0}}, false), {-1, 0, 2}, false},
        {"back again", polygonOf({{2, 0, 0}, {0, 0, 0}}, false), {0, 2}, true},
    };
    for (Case const& c : cases) {
        TPolygon chain = polygonOf({{0, 0, 0}, {2, 0, 0}}, false);
        ASSERT_TRUE(chain.merge(c.other)) << c.name;
        std::vector<double> xs;
        for (long i = 0; i < chain.points(); ++i)
            xs.push_back(chain.point(i)->getX());
        EXPECT_EQ(xs, c.xs) << c.name;
        EXPECT_EQ(chain.isClosed(), c.closed) << c.name;
    }
    TPolygon chain = polygonOf({{0, 0, 0}, {2, 0, 0}}, false);
    EXPECT_FALSE(chain.merge(polygonOf({{5, 0, 0}, {6, 0, 0}}, false)));

    TPolygon const ring = squareAt(0, 0, 10);
    TPolygon run;
    ring.getSegment(Location3(10, 10, 0), Location3(0, 0, 0), run);
    ASSERT_EQ(run.points(), 3) << "third, fourth, first";
    EXPECT_EQ(*run.point(1), Location3(0, 10, 0));

    std::vector<TPolygon> runs;
    polygonOf({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}}, true).getSegments(polygonOf({{0, -1, 0}, {0, 9, 0}}, false),
                                                                             runs);
    ASSERT_EQ(runs.size(), 1u) << "the run across the start stays in one piece";
    EXPECT_EQ(runs[0].points(), 2);
}

TEST(TerrainPolygonTest, PolylinesInAndOut)
{
    auto outline = polyline_test_support::square(0, 0, 10);
    TPolygon polygon;
    polygon.createFrom(*outline, 0.0, 100.0);
    EXPECT_EQ(polygon.points(), 4);
    EXPECT_TRUE(polygon.isClosed());

    std::unique_ptr<polyLineS2> const open = polygonOf({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, false).convertToPolyLineS2();
    EXPECT_EQ(open->numEdges(), 3);
    EXPECT_FALSE(open->isClosed());
}

TEST(TerrainPolygonTest, HolesNestedTooDeepEndTheRead)
{
    testsupport::ByteBuilder nested;
    for (int depth = 0; depth <= TPolygon::maxStoredNesting + 1; ++depth)
        nested.u8(1).i32(0).i32(0).i32(1);
    nested.u8(1).i32(0).i32(0).i32(0);
    std::vector<std::uint8_t> bytes = nested.bytes();
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    TPolygon polygon;
    try {
        polygon.read(in);
        ADD_FAILURE() << "the nesting was accepted";
    } catch (baseIOStream::exception const& e) {
        EXPECT_EQ(e, baseIOStream::badFormat);
    }
}
