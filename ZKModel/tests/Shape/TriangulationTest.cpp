#include "ZKModel/Shape/Triangulation.h"

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/Location3.h"

using TerrainSpace::TPolygon;
using TerrainSpace::Triangle;

namespace {

TPolygon ring(std::vector<Location3> const& points)
{
    TPolygon polygon;
    polygon.close(true);
    for (Location3 const& p : points)
        polygon.add(p);
    return polygon;
}

TPolygon square(double x, double y, double side)
{
    return ring({{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}});
}

double totalArea(Triangulation const& triangulation)
{
    double sum = 0;
    for (Triangle const* t : triangulation.getTriangles())
        sum += std::abs(t->direction()) / 2;
    return sum;
}

bool isIndexed(Triangulation const& triangulation, Location3 const* p)
{
    for (Location3 const* q : triangulation.getPoints())
        if (q == p)
            return true;
    return false;
}

} // namespace

TEST(TriangulationTest, SquareGivesTwoTrianglesOnItsOwnCorners)
{
    Triangulation triangulation;
    triangulation.setBoundary(square(0, 0, 10), true);
    triangulation.build(true);
    auto const triangles = triangulation.getTriangles();
    ASSERT_EQ(triangles.size(), 2u);
    for (Triangle const* t : triangles)
        for (Location3 const* corner : {t->getPointA(), t->getPointB(), t->getPointC()})
            EXPECT_TRUE(isIndexed(triangulation, corner)) << "no triangle keeps a corner of the enclosing one";
    EXPECT_DOUBLE_EQ(totalArea(triangulation), 100.0);
}

TEST(TriangulationTest, HoleLeavesTrianglesOnlyBetweenTheOutlines)
{
    TPolygon outline = square(0, 0, 10);
    outline.addHole(square(3, 3, 4));
    Triangulation triangulation;
    triangulation.setBoundary(outline, true);
    triangulation.build(true);
    EXPECT_NEAR(totalArea(triangulation), 84.0, 1e-9);
    for (Triangle const* t : triangulation.getTriangles()) {
        Location3 inside;
        t->containedPt(inside);
        EXPECT_FALSE(inside.getX() > 3 && inside.getX() < 7 && inside.getY() > 3 && inside.getY() < 7);
    }
}

TEST(TriangulationTest, ConstrainedBoundaryEdgesSurviveAConcaveOutline)
{
    // The notch's edges are not Delaunay edges of the five corners; only enforcement brings them in.
    TPolygon const notch = ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 1, 0}, {0, 10, 0}});
    Triangulation constrained;
    constrained.setBoundary(notch, true);
    constrained.build(true);
    EXPECT_NEAR(totalArea(constrained), 55.0, 1e-9);

    Triangulation free;
    free.setBoundary(notch, true);
    free.build(false);
    for (Triangle const* t : free.getTriangles())
        EXPECT_TRUE(isIndexed(free, t->getPointA()) && isIndexed(free, t->getPointB()) &&
                    isIndexed(free, t->getPointC()));
}

TEST(TriangulationTest, LongConstraintEdgeIsSplitWhereInnerPointsCrossIt)
{
    TPolygon const strip = ring({{0, 0, 0}, {100, 0, 10}, {100, 1, 10}, {0, 1, 0}});
    Triangulation triangulation;
    triangulation.setBoundary(strip, true);
    for (int i = 1; i < 10; ++i)
        triangulation.insertAndAddPoint(new Location3(10.0 * i, 0.5, 0.0));
    triangulation.build(true);
    EXPECT_NEAR(totalArea(triangulation), 100.0, 1e-6);
    for (Location3 const* p : triangulation.getPoints()) {
        if (p->getY() == 0.0 && p->getX() > 0 && p->getX() < 100) {
            EXPECT_NEAR(p->getZ(), p->getX() / 10.0, 1e-9) << "heights are interpolated along the edge";
        }
    }
}

TEST(TriangulationTest, DuplicateVertexIsIndexedOnce)
{
    TPolygon const outline = ring({{0, 0, 0}, {0.0005, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Triangulation triangulation;
    triangulation.setBoundary(outline, true);
    EXPECT_EQ(triangulation.getPoints().size(), 4u);
}

TEST(TriangulationTest, RefusedPointsStayWithTheCaller)
{
    Triangulation triangulation;
    triangulation.setBoundary(square(0, 0, 10), true);
    triangulation.build(true);
    for (Location3 const& where : {Location3(0, 0, 0), Location3(20, 20, 0)}) {
        auto* point = new Location3(where);
        EXPECT_FALSE(triangulation.insertAndAddPoint(point));
        EXPECT_FALSE(isIndexed(triangulation, point));
        delete point;
    }
    auto* inside = new Location3(4, 5, 0);
    EXPECT_TRUE(triangulation.insertAndAddPoint(inside));
    EXPECT_TRUE(isIndexed(triangulation, inside));
    EXPECT_EQ(triangulation.getTriangles().size(), 4u);
}

TEST(TriangulationTest, OrientationsCanBeMadeUniform)
{
    Triangulation triangulation;
    triangulation.setBoundary(square(0, 0, 10), true);
    for (double x : {2.0, 5.0, 7.5})
        triangulation.insertAndAddPoint(new Location3(x, x / 2 + 1, 0));
    triangulation.build(true);
    triangulation.correctTriangleOrientations(false);
    for (Triangle const* t : triangulation.getTriangles())
        EXPECT_LT(t->direction(), 0.0);
    triangulation.correctTriangleOrientations(true);
    for (Triangle const* t : triangulation.getTriangles()) {
        EXPECT_GT(t->direction(), 0.0);
        for (Triangle const* n : {t->getNab(), t->getNbc(), t->getNca()}) {
            if (n != nullptr) {
                EXPECT_TRUE(n->getNab() == t || n->getNbc() == t || n->getNca() == t) << "links stay symmetric";
            }
        }
    }
}

TEST(TriangulationTest, ManyPointsGiveEmptyCircumcirclesAndCallbacksSeeEveryChange)
{
    Triangulation triangulation;
    std::set<Triangle const*> live;
    int removedUnannounced = 0;
    triangulation.setTriangleAddedCallback([&live](Triangle* t) { EXPECT_TRUE(live.insert(t).second); });
    triangulation.setTriangleRemovedCallback([&](Triangle* t) {
        if (live.erase(t) == 0)
            ++removedUnannounced; // only the enclosing triangle was never announced
    });
    triangulation.setBoundary(square(0, 0, 100), true);
    unsigned state = 12345;
    auto const next = [&state]() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) % 9900) / 100.0 + 0.5;
    };
    for (int i = 0; i < 300; ++i) {
        auto* p = new Location3(next(), next(), 0);
        if (triangulation.findPoint(*p) != nullptr || !triangulation.insertAndAddPoint(p))
            delete p;
    }
    triangulation.build(false);
    EXPECT_EQ(removedUnannounced, 1);
    auto const points = triangulation.getPoints();
    auto const triangles = triangulation.getTriangles();
    EXPECT_NEAR(totalArea(triangulation), 10000.0, 1e-6);
    for (Triangle const* t : triangles) {
        EXPECT_EQ(live.count(t), 1u);
        for (Location3 const* p : points) {
            if (t->hasCorner(p))
                continue;
            double const d = t->distanceXY(*p);
            EXPECT_GE(d, t->getCircumRadius() - 1e-6);
        }
    }
}
