#include "ZKModel/Terrain/BSPTree.h"
#include "ZKModel/Terrain/TPolygon.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"

using TerrainSpace::BSPTree;
using TerrainSpace::Partition;
using TerrainSpace::TLine;
using TerrainSpace::TPolygon;
using TerrainSpace::Triangle;

TEST(TerrainLineTest, PlanCrossingsOfSegments)
{
    struct Case
    {
        const char* name;
        Location3 a1, a2, b1, b2;
        bool crosses;
        double x, y;
    };
    Case const cases[] = {
        {"an X", {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, true, 5, 5},
        {"a shared end", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 0}, true, 10, 0},
        {"an end on the other", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {4, 5, 0}, true, 4, 0},
        {"parallel", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, false, 0, 0},
        {"collinear overlap", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, false, 0, 0},
        {"apart", {0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {6, -1, 0}, false, 0, 0},
    };
    for (Case c : cases) {
        Location3 out(-1, -1, 7);
        EXPECT_EQ(TLine(&c.a1, &c.a2).intersection(TLine(&c.b1, &c.b2), out), c.crosses) << c.name;
        if (c.crosses) {
            EXPECT_NEAR(out.getX(), c.x, 1e-12) << c.name;
            EXPECT_NEAR(out.getY(), c.y, 1e-12) << c.name;
            EXPECT_EQ(out.getZ(), 7.0) << c.name;
        }
    }
}

TEST(TerrainLineTest, OnEdgeToleranceSidesAndEquality)
{
    Location3 a(0, 0, 0), b(10, 0, 0);
    TLine const line(&a, &b);
    EXPECT_TRUE(line.ptOnEdge(Location3(10.0009, 0, 0)));
    EXPECT_FALSE(line.ptOnEdge(Location3(10.0011, 0, 0)));
    Location3 left(5, 1, 0), on(5, 0, 0);
    EXPECT_EQ(line.whichSide(&left), -1);
    EXPECT_EQ(line.whichSide(&on), 0);
    EXPECT_TRUE(line == TLine(&b, &a));
    Location3 copyOfB(b);
    EXPECT_FALSE(line == TLine(&a, &copyOfB)) << "lines compare their point objects";
}

TEST(TerrainLineTest, CopyingAnOwningLineReusesTheTargetsPoints)
{
    TLine source(true);
    source.p1->setLocation(1, 2, 3);
    TLine target(true);
    Location3* const kept = target.p1;
    target = source;
    target = source;
    EXPECT_EQ(target.p1, kept);
    EXPECT_EQ(target.p1->getY(), 2.0);
    EXPECT_NE(target.p1, source.p1);
}

TEST(TerrainTriangleTest, CircleNeighboursAndReversal)
{
    Location3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0), d(4, 4, 0);
    auto* first = new Triangle(&a, &b, &c, true);
    auto* second = new Triangle(&b, &d, &c, true);
    EXPECT_NEAR(first->getCircumCenter().getX(), 2.0, 1e-12);
    EXPECT_NEAR(first->getCircumRadius(), std::sqrt(8.0), 1e-12);
    EXPECT_TRUE(first->contains(Location3(1, 1, 0)));
    EXPECT_FALSE(first->contains(Location3(4.5, 4.5, 0)));
    ASSERT_TRUE(first->makeNbrs(second));
    EXPECT_EQ(first->getNbc(), second);
    EXPECT_EQ(second->getNca(), first);

    first->keepEdge(TLine(&b, &c));
    first->reverse();
    EXPECT_EQ(first->getPointB(), &c);
    EXPECT_EQ(first->getNbc(), second) << "B-C keeps its neighbour";
    std::vector<TLine> kept;
    first->checkEdgesToKeep(kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0] == TLine(&b, &c));

    delete first;
    EXPECT_EQ(second->getNca(), nullptr) << "a deleted triangle unlinks itself";
    delete second;
}

TEST(TerrainPolygonTest, HalfOpenCrossingRuleAndHoles)
{
    TPolygon outline;
    outline.close(true);
    for (Location3 const& p : {Location3(0, 0, 0), Location3(10, 0, 0), Location3(10, 10, 0), Location3(0, 10, 0)})
        outline.add(p);
    EXPECT_TRUE(outline.inPoly(Location3(5, 0, 0))) << "the lower edge counts as inside";
    EXPECT_FALSE(outline.inPoly(Location3(5, 10, 0))) << "the upper edge does not";
    TPolygon hole;
    for (Location3 const& p : {Location3(2, 2, 0), Location3(8, 2, 0), Location3(8, 8, 0), Location3(2, 8, 0)})
        hole.add(p);
    outline.addHole(hole);
    EXPECT_FALSE(outline.inPoly(Location3(5, 5, 0)));
    EXPECT_TRUE(outline.inPoly(Location3(1, 5, 0)));
    EXPECT_TRUE(outline.onPoly(Location3(8, 5, 0)));
    EXPECT_DOUBLE_EQ(outline.area(), 100.0);
    EXPECT_EQ(outline.direction(), -1);
}

TEST(TerrainPolygonTest, StreamLayoutWithHolesAndOldPointPadding)
{
    TPolygon outline;
    outline.close(true);
    outline.add(Location3(1, 2, 3));
    TPolygon hole;
    hole.add(Location3(4, 5, 6));
    outline.addHole(hole);
    outline.setStatus(-1);

    std::vector<std::uint8_t> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        outline.write(out);
    }
    testsupport::ByteBuilder expected;
    expected.u8(1).i32(-1).i32(1).f64(1).f64(2).f64(3).i32(1);
    expected.u8(0).i32(-1).i32(1).f64(4).f64(5).f64(6).i32(0);
    EXPECT_EQ(bytes, expected.bytes());

    testsupport::ByteBuilder old;
    old.u8(0).i32(7).i32(2).f64(1).f64(2).f64(3).u8(0xAA).f64(4).f64(5).f64(6).u8(0xBB).i32(0);
    std::vector<std::uint8_t> oldBytes = old.bytes();
    Dyn_BuffIOStream in(oldBytes, 1208, baseIOStream::in);
    TPolygon back;
    back.read(in);
    ASSERT_EQ(back.points(), 2);
    EXPECT_EQ(back.point(1)->getX(), 4.0);
    EXPECT_EQ(back.getStatus(), 7);

    testsupport::ByteBuilder lying;
    lying.u8(0).i32(0).i32(1000000).f64(1);
    std::vector<std::uint8_t> lyingBytes = lying.bytes();
    Dyn_BuffIOStream lyingIn(lyingBytes, currentStreamVersion, baseIOStream::in);
    EXPECT_THROW(back.read(lyingIn), baseIOStream::exception);
}

TEST(TerrainTreeTest, LeafSplitsOnThe65thPointAlongTheLongerSide)
{
    BSPTree<Location3> tree;
    tree.createRoot(0, 100, 0, 50);
    for (int i = 0; i < 64; ++i)
        tree.insert(new Location3(i, 10, 0));
    EXPECT_FALSE(tree.getRoot()->hasChildren());
    tree.insert(new Location3(50, 20, 0));
    ASSERT_TRUE(tree.getRoot()->hasChildren());
    EXPECT_EQ(tree.getRoot()->partition.axis, 0u);
    EXPECT_EQ(tree.getRoot()->partition.value, 50.0);
    EXPECT_EQ(tree.getRoot()->high->itemCount, 15u) << "a point on the partition goes high";
    EXPECT_EQ(tree.size(), 65u);

    EXPECT_NE(tree.findNear(Location3(49.9995, 20, 0), 0.001), nullptr) << "found across the partition";
    EXPECT_EQ(tree.findNear(Location3(49.9989, 20, 0), 0.001), nullptr);
    EXPECT_NE(tree.findExact(Location3(50, 20, 0)), nullptr);
    EXPECT_EQ(tree.findExact(Location3(50 + 1e-9, 20, 0)), nullptr);
}

TEST(TerrainLineTest, DivideHeightPlacesExtendAndMove)
{
    Location3 a(0, 0, 0), b(8, 4, 12);
    TLine line(&a, &b);
    Location3 mid[1];
    line.divide(mid, 1);
    EXPECT_EQ(mid[0], Location3(4, 2, 6)) << "one division writes the midpoint";
    Location3 thirds[2];
    line.divide(thirds, 2);
    EXPECT_DOUBLE_EQ(thirds[1].getX(), 16.0 / 3);
    EXPECT_DOUBLE_EQ(thirds[1].getZ(), 8.0);

    Location3 atHeight(-1, -1, 3);
    TLine(&b, &a).XYgivenZ(atHeight);
    EXPECT_EQ(atHeight, Location3(2, 1, 3)) << "measured from the lower end, whichever end it is";

    Location3 steep(0, 10, 0), top(1, 20, 10), onIt(0.5, 15, 0);
    TLine(&steep, &top).setZ(onIt);
    EXPECT_EQ(onIt.getZ(), 5.0) << "a steep line interpolates by y";

    Location3 s(0, 0, 0), e(3, 4, 0);
    TLine stretched(&s, &e);
    stretched.extend(5);
    EXPECT_EQ(e, Location3(6, 8, 0));
    stretched.moveTo(Location3(1, 1, 1));
    EXPECT_EQ(s, Location3(1, 1, 1));
    EXPECT_EQ(e, Location3(7, 9, 1));
}

namespace {

bool reported(messaging_test_support::RecordingScene const& scene, std::string const& text)
{
    for (error::MessageInformation const& message : scene.shown())
        if (message.mMessage.find(text) != std::string::npos)
            return true;
    for (std::string const& line : scene.log())
        if (line.find(text) != std::string::npos)
            return true;
    return scene.debugOutput().find(text) != std::string::npos;
}

struct ContourCase
{
    const char* name;
    double za, zb, zc;
    bool found;
    Location3 first, second;
};

} // namespace

TEST(TerrainTriangleTest, ContourSegmentsAtAHeight)
{
    ContourCase const cases[] = {
        {"a corner at z, the opposite edge crossing", 5, 0, 10, true, {0, 0, 5}, {2, 2, 5}},
        {"two edges crossing", 0, 10, 10, true, {2, 0, 5}, {0, 2, 5}},
        {"touching at one corner, the rest above", 5, 10, 10, false, {}, {}},
        {"all below", 0, 1, 2, false, {}, {}},
        {"flat at z", 5, 5, 5, false, {}, {}},
    };
    for (ContourCase const& c : cases) {
        Location3 a(0, 0, c.za), b(4, 0, c.zb), d(0, 4, c.zc);
        Triangle const t(&a, &b, &d, true);
        TLine out(true);
        ASSERT_EQ(t.edgeAtZ(&out, 5), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(*out.p1, c.first) << c.name;
            EXPECT_EQ(*out.p2, c.second) << c.name;
        }
    }
}

TEST(TerrainTriangleTest, AnEdgeAtTheContourHeightIsReportedByTheRisingTriangleOnly)
{
    Location3 a(0, 0, 5), b(10, 0, 5), up(5, 5, 9), down(5, -5, 1);
    Triangle rising(&a, &b, &up, true);
    Triangle falling(&b, &a, &down, true);
    ASSERT_TRUE(rising.makeNbrs(&falling));
    TLine out(true);
    EXPECT_TRUE(rising.edgeAtZ(&out, 5));
    EXPECT_FALSE(falling.edgeAtZ(&out, 5));
    Triangle alone(&a, &b, &up, true);
    EXPECT_FALSE(alone.edgeAtZ(&out, 5)) << "without a neighbour the edge is the outline, not a contour";
}

TEST(TerrainTriangleTest, EdgesAreasAndTopology)
{
    Location3 a(0, 0, 0), b(3, 4, 0), c(5, 0, 0);
    Triangle const tied(&a, &b, &c, true);
    TLine longest, shortest;
    tied.longestEdge(&longest);
    tied.shortestEdge(&shortest);
    EXPECT_TRUE(longest.p1 == &c && longest.p2 == &a) << "A-B and C-A tie: the later edge wins";
    EXPECT_TRUE(shortest.p1 == &b && shortest.p2 == &c);

    Location3 e(0, 0, 0), f(8, 0, 0), g(0, 6, 0);
    Triangle const right(&e, &f, &g, true);
    EXPECT_EQ(right.getCircumRadius(), 5.0);
    for (Location3 const* corner : {&e, &f, &g})
        EXPECT_FALSE(right.contains(*corner)) << "corners lie on the circle";
    EXPECT_TRUE(right.contains(Location3(4, 3, 0)));

    Location3 p(0, 0, 0), q(4, 0, 3), r(0, 3, 0), s(4, 3, 3);
    Triangle t(&p, &q, &r, true);
    Triangle u(&q, &s, &r, true);
    EXPECT_DOUBLE_EQ(t.calc2DArea(), 6.0);
    EXPECT_DOUBLE_EQ(t.calcArea(), 7.5);
    EXPECT_DOUBLE_EQ(t.longestEdgeLength(), 5.0);
    TLine edge;
    ASSERT_TRUE(t.edgeWithNoNeighbor(&edge));
    EXPECT_TRUE(edge == TLine(&p, &q));
    ASSERT_TRUE(t.makeNbrs(&u));
    EXPECT_TRUE(t.shareLongestEdge(u));
    EXPECT_EQ(t.longestEdgeNbr(&edge), &u);
    EXPECT_TRUE(t.sharedEdge(u, &edge));
    EXPECT_TRUE(edge == TLine(&q, &r));
    EXPECT_EQ(t.getUnusedPt(edge), &p);
    t.edgeNotUsingPt(&q, &edge);
    EXPECT_TRUE(edge == TLine(&p, &r));
    EXPECT_EQ(t.minZ(), 0.0);
    EXPECT_EQ(t.maxZ(), 3.0);
    EXPECT_FALSE(t.flat(0.5));

    Triangle* const nab = t.getNab();
    Triangle* const nca = t.getNca();
    t.reverse();
    EXPECT_EQ(t.getNbc(), &u) << "reverse keeps the link across B-C";
    EXPECT_EQ(t.getNab(), nca);
    EXPECT_EQ(t.getNca(), nab);
}

TEST(TerrainTriangleTest, HeightsAndSegmentCrossings)
{
    Location3 a(0, 0, 0), b(10, 0, 10), c(0, 10, 0);
    Triangle const slope(&a, &b, &c, true);
    EXPECT_DOUBLE_EQ(slope.zGivenXY(Location3(4, 3, 0)), 4.0);
    EXPECT_TRUE(slope.isAbove(Location3(4, 3, 5)));

    Location3 from(2, 2, 10), to(2, 2, -10), out;
    EXPECT_TRUE(slope.intersection(TLine(&from, &to), &out));
    EXPECT_EQ(out, Location3(2, 2, 2));
    Location3 outsideFrom(20, 20, 10), outsideTo(20, 21, -10);
    EXPECT_FALSE(slope.intersection(TLine(&outsideFrom, &outsideTo), &out));

    messaging_test_support::RecordingScene const scene;
    Location3 u(0, 0, 0), v(10, 0, 0), w(5, 0, 10);
    Triangle const upright(&u, &v, &w, false);
    EXPECT_EQ(upright.zGivenXY(Location3(5, 0, 0)), 0.0) << "a vertical triangle has no height above a point";
}

TEST(TerrainTriangleTest, StreamRecordsWithPointAndTriangleIndices)
{
    Location3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0), d(4, 4, 0);
    Triangle first(&a, &b, &c, true);
    Triangle second(&b, &d, &c, true);
    first.makeNbrs(&second);
    first.setFlags(Triangle::underSunkenFeature);
    std::map<Location3 const*, std::int32_t> const pointIndex{{&a, 0}, {&b, 1}, {&c, 2}, {&d, 3}};
    std::map<Triangle const*, std::int32_t> const triangleIndex{{&first, 0}, {&second, 1}};

    std::vector<std::uint8_t> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        first.write(out, pointIndex);
        first.writeNeighbours(out, triangleIndex);
    }
    testsupport::ByteBuilder expected;
    expected.i32(0).i32(1).i32(2).u16(4).f64(2).f64(2).f64(0).f64(std::sqrt(8.0));
    expected.i32(-1).i32(1).i32(-1);
    EXPECT_EQ(bytes, expected.bytes());

    std::vector<Location3*> const points{&a, &b, &c, &d};
    std::vector<Triangle*> const triangles{&first, &second};
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Triangle back;
    back.read(in, points);
    back.readNeighbours(in, triangles);
    EXPECT_EQ(back.getPointC(), &c);
    EXPECT_EQ(back.getFlags(), 4u);
    EXPECT_EQ(back.getCircumRadius(), std::sqrt(8.0));
    EXPECT_EQ(back.getNbc(), &second);
    EXPECT_EQ(back.getNab(), nullptr);
}

TEST(TerrainTriangleTest, StoredIndicesOutsideTheListsFailOrStayUnlinked)
{
    Location3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    std::vector<Location3*> const points{&a, &b, &c};
    testsupport::ByteBuilder oldRecord;
    oldRecord.i32(0).i32(1).i32(2).u16(0);
    std::vector<std::uint8_t> oldBytes = oldRecord.bytes();
    Dyn_BuffIOStream oldIn(oldBytes, 563, baseIOStream::in);
    Triangle old;
    old.read(oldIn, points);
    EXPECT_EQ(old.getCircumCenter(), Location3(2, 2, 0)) << "old records recompute the circle";

    for (std::int32_t bad : {3, -1, 1 << 30}) {
        testsupport::ByteBuilder record;
        record.i32(0).i32(bad).i32(2).u16(0);
        std::vector<std::uint8_t> bytes = record.bytes();
        Dyn_BuffIOStream in(bytes, 563, baseIOStream::in);
        Triangle t;
        try {
            t.read(in, points);
            ADD_FAILURE() << "index " << bad << " was accepted";
        } catch (baseIOStream::exception const& e) {
            EXPECT_EQ(e, baseIOStream::badFormat);
        }
    }

    messaging_test_support::RecordingScene const scene;
    testsupport::ByteBuilder neighbours;
    neighbours.i32(7).i32(-1).i32(-2);
    std::vector<std::uint8_t> bytes = neighbours.bytes();
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Triangle t(&a, &b, &c, true);
    t.readNeighbours(in, {});
    EXPECT_EQ(t.getNab(), nullptr);
    EXPECT_EQ(t.getNca(), nullptr);
    EXPECT_TRUE(reported(scene, "nabIndex == -1"));
    EXPECT_TRUE(reported(scene, "ncaIndex == -1"));
    EXPECT_FALSE(reported(scene, "nbcIndex == -1")) << "-1 stands for no neighbour";
}

TEST(TerrainLineTest, RectangleBordersAndSides)
{
    TerrainSpace::TRect rect;
    rect.topLeft = Location3(0, 10, 1);
    rect.bottomRight = Location3(20, 0, 2);
    EXPECT_TRUE(rect.contains(Location3(20, 5, 0))) << "the border is inside";
    EXPECT_FALSE(rect.contains(rect)) << "a rectangle shares its own borders";
    TLine top(true), right(true), bottom(true), left(true);
    rect.getEdges(&top, &right, &bottom, &left);
    EXPECT_EQ(*top.p1, rect.topLeft);
    EXPECT_EQ(*top.p2, Location3(20, 10, 0));
    EXPECT_EQ(*right.p2, rect.bottomRight);
    EXPECT_EQ(*left.p1, Location3(0, 0, 0));

    messaging_test_support::RecordingScene const scene;
    Location3 a, b;
    TLine borrowed(&a, &b);
    borrowed.delPts();
    EXPECT_EQ(borrowed.p1, &a) << "a line that does not own its points deletes nothing";
    EXPECT_TRUE(reported(scene, "owns_points"));
}
