#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/Bezier.h"
#include "ZKCommon/Geometry/NURBSCurve.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/PointThinner.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"

namespace curve_test {

void expectPoint(Location3 const& p, double x, double y, double z)
{
    EXPECT_NEAR(p.getX(), x, 1e-12) << ::testing::PrintToString(p);
    EXPECT_NEAR(p.getY(), y, 1e-12) << ::testing::PrintToString(p);
    EXPECT_NEAR(p.getZ(), z, 1e-12) << ::testing::PrintToString(p);
}

void expectPoint(Point3 const& p, double x, double y, double z) { expectPoint(Location3(p.x, p.y, p.z), x, y, z); }

std::vector<double> keysOf(std::map<double, Location3> const& points)
{
    std::vector<double> keys;
    for (auto const& [key, point] : points)
        keys.push_back(key);
    return keys;
}

void expectKeys(std::map<double, Location3> const& points, std::vector<double> const& expected)
{
    const std::vector<double> keys = keysOf(points);
    ASSERT_EQ(keys.size(), expected.size()) << ::testing::PrintToString(keys);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_NEAR(keys[i], expected[i], 1e-12) << i;
}

TEST(BezierTest, CurveIsSampledEvenlyInItsParameter)
{
    const std::vector<Point3> quadratic{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    std::vector<Point3> out(3);
    Bezier::CalcBezierCurve(quadratic, out);
    expectPoint(out[0], 0, 0, 0);
    expectPoint(out[1], 1, 1, 0);
    expectPoint(out[2], 2, 0, 0);

    const std::vector<Point3> cubic{{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 0, 0}};
    out.resize(5);
    Bezier::CalcBezierCurve(cubic, out);
    ASSERT_EQ(out.size(), 5u);
    expectPoint(out[2], 1.5, 0.75, 0.75);
    expectPoint(out[4], 3, 0, 0);
}

TEST(BezierTest, TooFewOutputPointsNeverDivideByZero)
{
    const std::vector<Point3> line{{1, 2, 3}, {4, 5, 6}};
    std::vector<Point3> single(1);
    Bezier::CalcBezierCurve(line, single);
    expectPoint(single[0], 1, 2, 3);
    std::vector<Point3> none;
    Bezier::CalcBezierCurve(line, none);
    EXPECT_TRUE(none.empty());
}

std::vector<Location3> fit(pvector3f from, pvector3f to, int count)
{
    std::vector<Location3> points(static_cast<std::size_t>(count));
    Bezier::curveFit3D(from, to, count, points.data());
    return points;
}

pvector3f ray(Location3 const& start, double dx, double dy, double dz)
{
    return pvector3f(start, vector3f(dx, dy, dz));
}

TEST(BezierTest, FitBetweenRaysFacingAlongTheChordIsStraight)
{
    const std::vector<Location3> points = fit(ray(Location3(0, 0, 0), 1, 0, 0), ray(Location3(10, 0, 0), -1, 0, 0), 5);
    expectPoint(points[0], 0, 0, 0);
    expectPoint(points[2], 5, 0, 0); // control points at 0.3 of the chord from each end
    expectPoint(points[1], (27 * 0 + 27 * 3 + 9 * 7 + 10) / 64.0, 0, 0);
    expectPoint(points[4], 10, 0, 0);
}

TEST(BezierTest, FitLeansFurtherOutForSteeperRays)
{
    // Both rays at right angles to the chord: twice the angle is 180 degrees, share 0.6795.
    const std::vector<Location3> bow = fit(ray(Location3(0, 0, 0), 0, 2, 0), ray(Location3(10, 0, 0), 0, 1, 0), 3);
    expectPoint(bow[1], 5, 0.75 * 6.795, 0);

    // Rays at 33.75 degrees: halfway between the breakpoints 45 and 90 of twice the angle. The curve's
    // tangent at the start reaches the first inner control point.
    const double angle = 33.75 * std::numbers::pi / 180.0;
    const int count = 20001;
    const std::vector<Location3> lean = fit(ray(Location3(0, 0, 0), std::cos(angle), std::sin(angle), 0),
                                            ray(Location3(10, 0, 0), -std::cos(angle), std::sin(angle), 0), count);
    const double reach = lean[0].distanceTo(lean[1]) * (count - 1) / 3.0;
    EXPECT_NEAR(reach / 10.0, (0.3493 + 0.3946) / 2.0, 1e-3);
}

TEST(BezierTest, FitBeyondTheLastBreakpointUsesTheLastShare)
{
    // Leaving backwards: twice the angle is 360 degrees, beyond the table's 225.
    const std::vector<Location3> points =
        fit(ray(Location3(0, 0, 0), -1, 0, 0), ray(Location3(10, 0, 0), -1, 0, 0), 3);
    expectPoint(points[1], (3 * -10.7 + 3 * 7 + 10) / 8.0, 0, 0);
}

// Degree 1 through (0,0,0), (1,0,0), (1,1,0) with knots 0, 0, 1, 2, 2.
NURBSCurve polyline()
{
    return NURBSCurve({Location3(0, 0, 0), Location3(1, 0, 0), Location3(1, 1, 0)}, {1, 1, 1}, {0, 0, 1, 2, 2}, 1);
}

TEST(NurbsCurveTest, EvaluatesOverTheKnotRangeIncludingItsEnd)
{
    const NURBSCurve curve = polyline();
    expectPoint(curve.evaluate(0.5), 0.5, 0, 0);
    expectPoint(curve.evaluate(1.5), 1, 0.5, 0);
    expectPoint(curve.evaluate(0), 0, 0, 0);
    expectPoint(curve.evaluate(2), 1, 1, 0); // the end belongs to the last span
    try {
        curve.evaluate(3);
        FAIL() << "no exception outside the knots";
    } catch (NURBSCurveEvalException const& e) {
        EXPECT_EQ(e.parameter, 3.0);
    }
}

TEST(NurbsCurveTest, WeightsPullTheCurve)
{
    const double w = std::sqrt(0.5);
    const NURBSCurve quarter({Location3(1, 0, 0), Location3(1, 1, 0), Location3(0, 1, 0)}, {1, w, 1},
                             {0, 0, 0, 1, 1, 1}, 2);
    expectPoint(quarter.evaluate(0.5), w, w, 0);
    EXPECT_NEAR(quarter.evaluate(0.3).distanceTo(Location3(0, 0, 0)), 1.0, 1e-12);
}

TEST(NurbsCurveTest, CountsThatDoNotFitThePointsAreRefused)
{
    const std::vector<Location3> points{Location3(0, 0, 0), Location3(1, 0, 0), Location3(1, 1, 0)};
    const NURBSCurve fewWeights(points, {1, 1}, {0, 0, 1, 2, 2}, 1);
    EXPECT_THROW(fewWeights.evaluate(0.5), NURBSCurveEvalException);
    const NURBSCurve fewKnots(points, {1, 1, 1}, {0, 1, 2}, 1);
    EXPECT_THROW(fewKnots.evaluate(0.5), NURBSCurveEvalException);
    std::map<double, Location3> facets;
    EXPECT_THROW(fewKnots.makeFacets(0.0, facets), NURBSCurveEvalException);
    const NURBSCurve empty({}, {}, {}, 0);
    EXPECT_THROW(empty.makeFacets(0.0, facets), NURBSCurveEvalException);
}

TEST(NurbsCurveTest, FacetsSampleEverySpanThenThinAndRefine)
{
    const NURBSCurve curve = polyline();
    std::map<double, Location3> facets{{-1.0, Location3()}};
    curve.makeFacets(0.0, facets);
    expectKeys(facets, {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2});

    curve.makeFacets(0.0001, facets);
    expectKeys(facets, {0, 1, 2});
    std::vector<Location3> points{Location3(9, 9, 9)};
    curve.makeFacets(0.0001, points);
    ASSERT_EQ(points.size(), 3u);
    expectPoint(points[1], 1, 0, 0);
}

TEST(NurbsCurveTest, RefinedFacetsStayWithinTheTolerance)
{
    const double w = std::sqrt(0.5);
    const NURBSCurve quarter({Location3(1, 0, 0), Location3(1, 1, 0), Location3(0, 1, 0)}, {1, w, 1},
                             {0, 0, 0, 1, 1, 1}, 2);
    const double tolerance = 1e-6;
    std::map<double, Location3> facets;
    quarter.makeFacets(tolerance, facets);
    EXPECT_GT(facets.size(), 10u); // more than the ten samples of the span
    for (auto facet = facets.begin(); std::next(facet) != facets.end(); ++facet) {
        const auto next = std::next(facet);
        const Location3 middle = quarter.evaluate((facet->first + next->first) / 2.0);
        EXPECT_LE(PVector3(facet->second, next->second).distanceToSquared(middle), tolerance) << facet->first;
    }
}

TEST(PointThinnerTest, CollinearPointsLeaveOnlyTheEnds)
{
    std::map<double, Location3> points;
    for (int i = 0; i <= 6; ++i)
        points[i] = Location3(i, 2 * i, 0);
    PointThinner().thinPoints(points, 1e-9);
    expectKeys(points, {0, 6});

    std::map<double, Location3> two{{0, Location3(0, 0, 0)}, {1, Location3(1, 1, 1)}};
    PointThinner().thinPoints(two, 1.0);
    EXPECT_EQ(two.size(), 2u);
}

TEST(PointThinnerTest, DeviationsAreRecomputedAgainstNewNeighbours)
{
    // A gentle hump: each interior point lies 0.002 off its neighbours' line, but the top lies 0.008 off
    // the line between the ends once its neighbours are gone.
    const std::map<double, Location3> hump{{0, Location3(0, 0, 0)},     {1, Location3(1, 0.006, 0)},
                                           {2, Location3(2, 0.008, 0)}, {3, Location3(3, 0.006, 0)},
                                           {4, Location3(4, 0, 0)}};
    std::map<double, Location3> points = hump;
    PointThinner().thinPoints(points, 5e-5);
    expectKeys(points, {0, 2, 4});
    points = hump;
    PointThinner().thinPoints(points, 1e-4);
    expectKeys(points, {0, 4});
    points = hump;
    PointThinner().thinPoints(points, 0.0);
    EXPECT_EQ(points.size(), 5u);
}

} // namespace curve_test
