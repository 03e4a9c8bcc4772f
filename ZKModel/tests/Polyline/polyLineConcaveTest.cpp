// Concave arcs and short notches taken out of outlines, and convex pieces of outlines with arcs and holes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_concave_test {

using polyline_test_support::outline;
using polyline_test_support::segment;
using polyline_test_support::square;
using polyline_test_support::starts;

struct Owned
{
    std::vector<polyLine*> list;
    ~Owned()
    {
        for (polyLine* poly : list)
            delete poly;
    }
    double totalArea() const
    {
        double sum = 0.0;
        for (const polyLine* poly : list)
            sum += poly->getArea();
        return sum;
    }
};

// A clockwise 10 x 10 square whose top side is an arc from (0, 10) to (10, 10) about the centre, turning
// counter-clockwise (bulging down into the square) or clockwise.
std::unique_ptr<polyLine> squareWithArcTop(const location& centre, bool clockwise)
{
    const double radius = centre.DistToLoc(location(0, 10));
    const double a0 = std::atan2(10 - centre.pGety(), 0 - centre.pGetx());
    const double a1 = std::atan2(10 - centre.pGety(), 10 - centre.pGetx());
    auto poly = std::make_unique<polyLine>();
    poly->pAdd(new Line(segment(0, 0, 0, 10)));
    poly->pAdd(new cirArc(centre, radius, a0, a1, clockwise));
    poly->pAdd(new Line(segment(10, 10, 10, 0)));
    poly->pAdd(new Line(segment(10, 0, 0, 0)));
    poly->closePoly(true);
    return poly;
}

std::unique_ptr<polyLine> concaveTop()
{
    return squareWithArcTop(location(5, 15), false);
}

// The area between a chord and its arc.
double segmentArea(double radius, double sweep)
{
    return radius * radius / 2.0 * (sweep - std::sin(sweep));
}

bool isConvexClockwise(const polyLine& piece)
{
    const std::vector<location> corners = starts(piece);
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vector in(corners[(i + n - 1) % n], corners[i]);
        const vector out(corners[i], corners[(i + 1) % n]);
        if (in.sinewith(out) > 1e-4)
            return false;
    }
    return n >= 3 && piece.getArea() > 0.0;
}

TEST(PolyLineSplitOffConcaveArcs, ArcIsReplacedByItsTangentsAndTheLensCutOff)
{
    auto poly = concaveTop();
    Owned lenses;
    poly->splitOffConcaveArcs(lenses.list);
    // The tangents at both ends of the quarter arc meet at (5, 5).
    EXPECT_EQ(poly->numEdges(), 5);
    EXPECT_NEAR(poly->getArea(), 75.0, 1e-9);
    const std::vector<location> corners = starts(*poly);
    EXPECT_NEAR(corners[2].DistToLoc(location(5, 5)), 0.0, 1e-9);
    ASSERT_EQ(lenses.list.size(), 1u);
    const double lens = 25.0 - segmentArea(std::sqrt(50.0), M_PI / 2.0);
    EXPECT_NEAR(lenses.list[0]->getArea(), lens, 0.2);
    EXPECT_GT(lenses.list[0]->getArea(), lens);
}

TEST(PolyLineSplitOffConcaveArcs, TangentThatWouldCrossTheOutlineKeepsTheArc)
{
    // A post rising from the bottom up to just below the arc stands across the tangents.
    auto poly = std::make_unique<polyLine>();
    poly->pAdd(new Line(segment(0, 0, 0, 10)));
    poly->pAdd(new cirArc(location(5, 15), std::sqrt(50.0), 5 * M_PI / 4, 7 * M_PI / 4, false));
    poly->pAdd(new Line(segment(10, 10, 10, 0)));
    poly->pAdd(new Line(segment(10, 0, 6, 0)));
    poly->pAdd(new Line(segment(6, 0, 5, 7.5)));
    poly->pAdd(new Line(segment(5, 7.5, 4, 0)));
    poly->pAdd(new Line(segment(4, 0, 0, 0)));
    poly->closePoly(true);
    Owned lenses;
    poly->splitOffConcaveArcs(lenses.list);
    EXPECT_TRUE(lenses.list.empty());
    EXPECT_EQ(poly->numEdges(), 7);
    EXPECT_TRUE(poly->getEdgePtr(1)->isCurved());
}

TEST(PolyLineRemoveConcave, ShortNotchIsBridged)
{
    auto poly = outline({{0, 0}, {0, 50}, {40, 50}, {40, 40}, {41, 40}, {41, 50}, {100, 50}, {100, 0}});
    EXPECT_TRUE(poly->removeConcave(2.0));
    EXPECT_NEAR(poly->getArea(), 5000.0, 1e-9);
    EXPECT_EQ(poly->numEdges(), 6);
}

TEST(PolyLineRemoveConcave, NothingToRemove)
{
    struct Case
    {
        std::string name;
        std::vector<location> points;
        double maxLen;
    };
    const std::vector<Case> cases = {
        {"seven edges", {{0, 0}, {0, 50}, {40, 50}, {40, 40}, {41, 40}, {41, 50}, {100, 0}}, 2.0},
        {"notch longer than the limit",
         {{0, 0}, {0, 50}, {40, 50}, {40, 40}, {41, 40}, {41, 50}, {100, 50}, {100, 0}},
         0.5},
    };
    for (const Case& c : cases) {
        auto poly = outline(c.points);
        const double area = poly->getArea();
        EXPECT_FALSE(poly->removeConcave(c.maxLen)) << c.name;
        EXPECT_EQ(poly->numEdges(), static_cast<long>(c.points.size())) << c.name;
        EXPECT_NEAR(poly->getArea(), area, 1e-9) << c.name;
    }
}

struct ConvexWithArcsCase
{
    std::string name;
    std::unique_ptr<polyLine> (*make)();
    double area;
};

std::unique_ptr<polyLine> convexTop()
{
    return squareWithArcTop(location(5, 10), true);
}

std::unique_ptr<polyLine> notchedByHole()
{
    auto poly = square(0, 0, 10);
    auto hole = square(8, 4, 4);
    hole->makeCounterClockWise();
    poly->connectPoly(hole.release(), 1);
    return poly;
}

TEST(PolyLineMakeConvex, ArcsAndCrossingHolesGiveConvexPieces)
{
    const ConvexWithArcsCase cases[] = {
        {"outward arc", convexTop, 100.0 + 0.5 * 25.0 * 24.0 * std::sin(M_PI / 24.0)},
        {"inward arc", concaveTop, 100.0 - segmentArea(std::sqrt(50.0), M_PI / 2.0)},
        {"hole across the edge", notchedByHole, 92.0},
    };
    for (const ConvexWithArcsCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = c.make();
        const double sourceArea = source->getArea();
        Owned pieces;
        source->makeConvex(pieces.list, 0.0);
        ASSERT_FALSE(pieces.list.empty());
        EXPECT_NEAR(pieces.totalArea(), c.area, 0.2);
        for (const polyLine* piece : pieces.list) {
            EXPECT_TRUE(isConvexClockwise(*piece));
            EXPECT_EQ(piece->getContained(), nullptr);
        }
        EXPECT_NEAR(source->getArea(), sourceArea, 1e-12);
    }
}

} // namespace poly_concave_test
