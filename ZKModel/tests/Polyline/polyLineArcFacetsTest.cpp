// Straight-edged copies of outlines with arcs: facet vertices on multiples of the facet angle, the step
// limits of minimum and maximum facet lengths, holes, and the work and smooth-join marks.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyline_arc_facets_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr std::uint8_t kWorkMark = 0x40;

double angleOf(const location& p)
{
    return std::atan2(p.pGety(), p.pGetx()) / kDegree;
}

// The angles (degrees, about the origin) of the facet ends: the first facet's start, then every facet's end.
std::vector<double> facetAngles(const polyLine& facets)
{
    std::vector<double> angles;
    for (Line* edge : facets.getLines()) {
        if (angles.empty())
            angles.push_back(angleOf(edge->getLoc(STARTV)));
        angles.push_back(angleOf(edge->getLoc(ENDV)));
    }
    return angles;
}

void expectAngles(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "vertex " << i;
}

struct ArcCase
{
    const char* name;
    double from;
    double to;
    bool clockwise;
    std::vector<double> vertices;
};

TEST(PolyLineArcFacets, VerticesLieOnMultiplesOfTheFacetAngle)
{
    std::vector<double> halfCircle;
    for (int k = 0; k <= 24; ++k)
        halfCircle.push_back(7.5 * k);
    const ArcCase cases[] = {
        {"counter-clockwise half circle", 0.0, 180.0, false, halfCircle},
        {"counter-clockwise 10 to 40", 10.0, 40.0, false, {10, 15, 22.5, 30, 37.5, 40}},
        {"half-degree piece at the start is merged", 14.5, 40.0, false, {14.5, 22.5, 30, 37.5, 40}},
        {"clockwise 40 to 10", 40.0, 10.0, true, {40, 37.5, 30, 22.5, 15, 10}},
        {"inside one step", 16.0, 20.0, false, {16, 20}},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        cirArc arc(location(0, 0), 10.0, c.from * kDegree, c.to * kDegree, c.clockwise);
        polyLine target;
        Line* previous = nullptr;
        arcFacets(&arc, &previous, &target, polyLine::FacetAngle);
        expectAngles(facetAngles(target), c.vertices);
        EXPECT_EQ(previous, target.getEdgePtr(target.numEdges() - 1));
    }
}

TEST(PolyLineArcFacets, SweepBelowAHundredthOfADegreeGivesNoFacet)
{
    cirArc arc(location(0, 0), 10.0, 0.0, 0.005 * kDegree, false);
    polyLine target;
    Line before(pvector(location(0, 0), location(1, 0)));
    Line* previous = &before;
    arcFacets(&arc, &previous, &target, polyLine::FacetAngle);
    EXPECT_EQ(target.numEdges(), 0);
    EXPECT_EQ(previous, &before);

    // Inside an outline, the edge after the dropped arc starts at the arc's end.
    polyLine open;
    open.pAdd(new Line(pvector(location(0, -5), location(10, 0))));
    open.pAdd(new cirArc(location(0, 0), 10.0, 0.0, 0.005 * kDegree, false));
    const location arcEnd = open.getEdgePtr(1)->getLoc(ENDV);
    open.pAdd(new Line(pvector(arcEnd, location(0, 8))));
    std::unique_ptr<polyLine> facets(open.makeFacets(polyLine::FacetAngle, 0.0, DBL_MAX));
    ASSERT_EQ(facets->numEdges(), 2);
    EXPECT_TRUE(facets->getEdgePtr(1)->getLoc(STARTV).DistToLoc(arcEnd) < 1e-9);
}

// The inner facet vertices of a quarter circle about the origin lie on multiples of step, and their count is
// that of the step (ends within a degree of a multiple merge a piece).
void expectQuarterFacetedAt(const polyLine& facets, double step)
{
    const std::vector<location> points = starts(facets);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double multiple = std::atan2(points[i].pGety(), points[i].pGetx()) / step;
        EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << "vertex " << i;
    }
    const double wholeSteps = std::floor(std::numbers::pi / 2.0 / step);
    EXPECT_GE(static_cast<double>(points.size()), wholeSteps - 1.0);
    EXPECT_LE(static_cast<double>(points.size()), wholeSteps + 1.0);
}

TEST(PolyLineArcFacets, FacetLengthsLimitTheStep)
{
    polyLine large;
    large.pAdd(new cirArc(location(0, 0), 20.0, 0.0, std::numbers::pi / 2.0, false));
    std::unique_ptr<polyLine> coarse(large.makeFacets(polyLine::FacetAngle, 10.0, DBL_MAX));
    expectQuarterFacetedAt(*coarse, 0.5);

    polyLine huge;
    huge.pAdd(new cirArc(location(0, 0), 100.0, 0.0, std::numbers::pi / 2.0, false));
    std::unique_ptr<polyLine> fine(huge.makeFacets(polyLine::FacetAngle, 0.0, 1.0));
    expectQuarterFacetedAt(*fine, 0.01);
}

TEST(PolyLineArcFacets, OutlineWithoutArcsIsAPlainCopy)
{
    auto square = polyline_test_support::square(0, 0, 10);
    std::unique_ptr<polyLine> copy(square->makeFacets(polyLine::FacetAngle, 0.0, DBL_MAX));
    EXPECT_EQ(*copy, *square);
    EXPECT_NE(copy->getEdgePtr(0), square->getEdgePtr(0));
}

// A closed circle of two half-circle arcs about the centre.
polyLine* circle(const location& centre, double radius)
{
    auto* result = new polyLine;
    result->pAdd(new cirArc(centre, radius, 0.0, std::numbers::pi, false));
    result->pAdd(new cirArc(centre, radius, std::numbers::pi, 2.0 * std::numbers::pi, false));
    result->closePoly(true);
    return result;
}

TEST(PolyLineArcFacets, HolesAreFacetedInChainOrder)
{
    auto container = polyline_test_support::square(0, 0, 100);
    polyLine* first = circle(location(20, 20), 5);
    polyLine* second = circle(location(70, 70), 8);
    container->connectPoly(first, 1);
    container->connectPoly(second, 1);
    std::unique_ptr<polyLine> facets(container->makeFacets(polyLine::FacetAngle, 0.0, DBL_MAX));

    const std::vector<const polyLine*> holes = polyline_test_support::holes(*facets);
    ASSERT_EQ(holes.size(), 2u);
    const double radii[] = {5.0, 8.0};
    const location centres[] = {{20, 20}, {70, 70}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(holes[i]->getContainer(), facets.get());
        EXPECT_FALSE(holes[i]->hasArcs());
        EXPECT_EQ(holes[i]->numEdges(), 48);
        EXPECT_NEAR(holes[i]->getEdgePtr(0)->getLoc(STARTV).DistToLoc(centres[i]), radii[i], 1e-9);
    }
    EXPECT_EQ(facets->numEdges(), 4);
}

struct MarkCase
{
    const char* name;
    location straightStart;
    bool smooth;
};

TEST(PolyLineArcFacets, FirstFacetJoinsSmoothlyOnlyAfterATangentEdge)
{
    const MarkCase cases[] = {
        {"tangent edge", {-2, 1}, true},
        {"corner", {-1, 0}, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        polyLine d;
        d.pAdd(new Line(pvector(c.straightStart, location(0, 1))));
        d.pAdd(new cirArc(location(0, 0), 1.0, std::numbers::pi / 2.0, -std::numbers::pi / 2.0, true));
        d.pAdd(new Line(pvector(location(0, -1), c.straightStart)));
        d.closePoly(true);
        std::unique_ptr<polyLine> facets(d.makeFacets(polyLine::FacetAngle, 0.0, DBL_MAX));
        ASSERT_EQ(facets->numEdges(), 26);
        EXPECT_EQ(facets->getEdgePtr(1)->hasLineMark(Line::kInvisible), c.smooth);
        for (long i = 2; i < 25; ++i)
            EXPECT_TRUE(facets->getEdgePtr(i)->hasLineMark(Line::kInvisible)) << "facet " << i;
        // Every turn of this clockwise outline is to the right.
        for (long i = 0; i < facets->numEdges(); ++i)
            EXPECT_FALSE(facets->getEdgePtr(i)->hasFlagA(kWorkMark)) << "edge " << i;
    }
}

TEST(PolyLineArcFacets, LeftTurnsCarryTheWorkMark)
{
    polyLine open;
    open.pAdd(new Line(pvector(location(0, 0), location(1, 0))));
    open.pAdd(new Line(pvector(location(1, 0), location(1, 1))));
    open.pAdd(new cirArc(location(0, 1), 1.0, 0.0, std::numbers::pi / 2.0, false));
    std::unique_ptr<polyLine> facets(open.makeFacets(polyLine::FacetAngle, 0.0, DBL_MAX));
    ASSERT_EQ(facets->numEdges(), 14);
    const Line& first = *facets->getEdgePtr(0);
    EXPECT_FALSE(first.hasFlagA(kWorkMark));
    EXPECT_FALSE(first.hasLineMark(Line::kInvisible));
    EXPECT_TRUE(facets->getEdgePtr(1)->hasFlagA(kWorkMark));
    EXPECT_FALSE(facets->getEdgePtr(1)->hasLineMark(Line::kInvisible));
    for (long i = 2; i < 14; ++i) {
        EXPECT_TRUE(facets->getEdgePtr(i)->hasFlagA(kWorkMark)) << "facet " << i;
        EXPECT_TRUE(facets->getEdgePtr(i)->hasLineMark(Line::kInvisible)) << "facet " << i;
    }
}

} // namespace polyline_arc_facets_test
