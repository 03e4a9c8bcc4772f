#include "ZKModel/Terrain/BSPTree.h"
#include "ZKModel/Terrain/TPolygon.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

#include <vector>

#include <gtest/gtest.h>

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
