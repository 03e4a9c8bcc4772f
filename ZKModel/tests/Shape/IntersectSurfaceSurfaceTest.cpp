#include "ZKModel/Shape/IntersectSurfaceSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax3.hxx>
#include <gtest/gtest.h>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace intersect_surface_surface_test {

constexpr double kNear = 1e-6;

Surface horizontalPlane(double height)
{
    return Surface::makePlane(Location3(0, 0, height), Vector3(0, 0, 1), Vector3(1, 0, 0));
}

// The plane x = 0, drawn with y across and z up.
Surface sidePlane()
{
    return Surface::makePlane(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
}

Surface cylinderAboutZ(double radius)
{
    return Surface(Surface::SurfaceHandle(new Geom_CylindricalSurface(gp_Ax3(), radius)));
}

std::vector<location> pointsOf(polyLine const& outline)
{
    std::vector<location> points = polyline_test_support::starts(outline);
    if (outline.numEdges() > 0)
        points.push_back(outline.getEdgePtr(outline.numEdges() - 1)->getLoc(1));
    return points;
}

void expectAt(location const& actual, double x, double y)
{
    EXPECT_NEAR(actual.pGetx(), x, kNear);
    EXPECT_NEAR(actual.pGety(), y, kNear);
}


TEST(IntersectSurfaceSurfaceTest, ParallelPlanesGiveNothing)
{
    Surface const low = horizontalPlane(0.0);
    Surface const high = horizontalPlane(5.0);
    IntersectSurfaceSurface intersection(low, high);
    intersection.setMakePolylines2();
    intersection.intersect();
    EXPECT_TRUE(intersection.polylines.empty());
    EXPECT_TRUE(intersection.polylines2.empty());
    EXPECT_TRUE(intersection.getEdges().empty());
}

TEST(IntersectSurfaceSurfaceTest, TrimmedStraightIntersectionRunsFromTheStartPointToTheEndPoint)
{
    struct Case
    {
        double startY;
        double endY;
    };
    for (Case const c : {Case{2.0, 8.0}, Case{8.0, 2.0}}) {
        SCOPED_TRACE(c.startY);
        Surface const floor = horizontalPlane(0.0);
        Surface const wall = sidePlane();
        IntersectSurfaceSurface intersection(floor, wall);
        intersection.setTrim(Location3(3, c.startY, 0), Location3(-1, c.endY, 4));
        intersection.setMakePolylines2();
        intersection.intersect();
        ASSERT_EQ(intersection.polylines.size(), 1u);
        std::vector<location> const onFloor = pointsOf(*intersection.polylines.front());
        expectAt(onFloor.front(), 0.0, c.startY);
        expectAt(onFloor.back(), 0.0, c.endY);
        // On the wall the same points are drawn with y across and height 0.
        ASSERT_EQ(intersection.polylines2.size(), 1u);
        std::vector<location> const onWall = pointsOf(*intersection.polylines2.front());
        expectAt(onWall.front(), c.startY, 0.0);
        expectAt(onWall.back(), c.endY, 0.0);
        EXPECT_EQ(intersection.getEdges().size(), 1u);
    }
}

TEST(IntersectSurfaceSurfaceTest, WithoutTheSecondSurfaceRequestedOnlyFirstPolylinesAreMade)
{
    Surface const floor = horizontalPlane(0.0);
    Surface const wall = sidePlane();
    IntersectSurfaceSurface intersection(floor, wall);
    intersection.setTrim(Location3(0, 1, 0), Location3(0, 4, 0));
    intersection.intersect();
    EXPECT_EQ(intersection.polylines.size(), 1u);
    EXPECT_TRUE(intersection.polylines2.empty());
}

// A cylinder cut across its axis, trimmed between two points of the circle: always the shorter arc, running
// from the start point to the end point.
TEST(IntersectSurfaceSurfaceTest, CircularIntersectionTakesTheShorterArcBetweenTheTrimPoints)
{
    struct Case
    {
        double startAngle;
        double endAngle;
        double xSign;
        double ySign;
    };
    double const quarter = std::numbers::pi / 2.0;
    for (Case const c : {Case{0.0, quarter, 1.0, 1.0}, Case{quarter, 0.0, 1.0, 1.0},
                         Case{0.0, 3.0 * quarter, 1.0, -1.0}, Case{3.0 * quarter, 0.0, 1.0, -1.0}}) {
        SCOPED_TRACE(c.startAngle);
        SCOPED_TRACE(c.endAngle);
        double const radius = 20.0;
        Surface const cut = horizontalPlane(3.0);
        Surface const tube = cylinderAboutZ(radius);
        IntersectSurfaceSurface intersection(cut, tube);
        intersection.setTrim(Location3(radius * std::cos(c.startAngle), radius * std::sin(c.startAngle), 3.0),
                             Location3(radius * std::cos(c.endAngle), radius * std::sin(c.endAngle), 3.0));
        intersection.intersect();
        ASSERT_EQ(intersection.polylines.size(), 1u);
        std::vector<location> const points = pointsOf(*intersection.polylines.front());
        ASSERT_GT(points.size(), 3u);
        expectAt(points.front(), radius * std::cos(c.startAngle), radius * std::sin(c.startAngle));
        expectAt(points.back(), radius * std::cos(c.endAngle), radius * std::sin(c.endAngle));
        for (location const& p : points) {
            EXPECT_NEAR(std::hypot(p.pGetx(), p.pGety()), radius, 1e-6);
            EXPECT_GE(p.pGetx() * c.xSign, -kNear);
            EXPECT_GE(p.pGety() * c.ySign, -kNear);
        }
    }
}

// Half a cylinder cut across its axis: the sampling points on the missing half add no edges, so the result
// is the half circle, drawn in the cylinder's (angle, height) coordinates.
TEST(IntersectSurfaceSurfaceTest, PointsOutsideTheSurfaceBoundsAddNoEdges)
{
    Surface::SurfaceHandle const full = new Geom_CylindricalSurface(gp_Ax3(), 20.0);
    Surface const halfTube(Surface::SurfaceHandle(new Geom_RectangularTrimmedSurface(full, 0.0, std::numbers::pi,
                                                                                      -10.0, 10.0)));
    Surface const cut = horizontalPlane(3.0);
    IntersectSurfaceSurface intersection(halfTube, cut);
    intersection.intersect();
    ASSERT_EQ(intersection.polylines.size(), 1u);
    std::vector<location> const points = pointsOf(*intersection.polylines.front());
    ASSERT_GT(points.size(), 3u);
    double lowest = 10.0;
    double highest = -10.0;
    for (location const& p : points) {
        lowest = std::min(lowest, p.pGetx());
        highest = std::max(highest, p.pGetx());
        EXPECT_NEAR(p.pGety(), 3.0, kNear);
    }
    EXPECT_GE(lowest, -kNear);
    EXPECT_LE(highest, std::numbers::pi + kNear);
    EXPECT_GT(highest - lowest, std::numbers::pi * 0.9);
}

// The line runs from (0, 0) to (10, 0). Candidates are scored by how far the line's ends lie from their
// feet on the candidate; the first of equal scores wins, and a single candidate is returned untouched.
TEST(IntersectSurfaceSurfaceTest, ClosestPolylineIsTheOneNearestToBothEndsOfTheLine)
{
    using polyline_test_support::outline;
    struct Case
    {
        char const* name;
        std::vector<std::vector<location>> candidates;
        std::size_t expected;
        double expectedFirstX;
    };
    std::vector<Case> const cases{
        {"single, running backwards", {{{10, 9}, {0, 9}}}, 0, 10.0},
        {"nearer second", {{{0, 5}, {10, 5}}, {{0, 1}, {5, 1}, {10, 1}}}, 1, 0.0},
        {"nearer first", {{{0, -1}, {10, -1}}, {{0, 3}, {10, 3}}}, 0, 0.0},
        {"tie keeps the first", {{{0, 2}, {10, 2}}, {{0, -2}, {10, -2}}}, 0, 0.0},
        {"near one end only", {{{0, 0.5}, {4, 0.5}, {10, 6}}, {{0, 1}, {10, 1}}}, 1, 0.0},
    };
    Line const line(pvector(location(0, 0), location(10, 0)));
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        IntersectSurfaceSurface::PolylineList list;
        for (std::vector<location> const& points : c.candidates)
            list.push_back(outline(points, false));
        polyLine& chosen = IntersectSurfaceSurface::getClosestPolyline(line, list);
        EXPECT_EQ(&chosen, list[c.expected].get());
        EXPECT_NEAR(pointsOf(chosen).front().pGetx(), c.expectedFirstX, kNear);
    }
}

} // namespace intersect_surface_surface_test
