#include "ZKModel/Polyline/PolygonOperations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Preferences/SinglePref.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/TriangleTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace polyop_test {

using polyline_test_support::outline;
using polyline_test_support::square;

std::shared_ptr<polyLine> sharedSquare(double x, double y, double side)
{
    return std::shared_ptr<polyLine>(square(x, y, side).release());
}

double totalArea(const PolyLineList& list)
{
    double sum = 0.0;
    for (const auto& p : list)
        sum += p->getTotalArea();
    return sum;
}

// Collects the debugger output and switches the internal-error preference for one test.
class ReportCapture
{
public:
    explicit ReportCapture(bool displayInternalErrors)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefDisplayInternalErrors, "Display Internal Errors", std::any(displayInternalErrors)));
        _previous = setDebugSink([this](const std::string& text) { output += text; });
    }
    ~ReportCapture() { setDebugSink(_previous); }
    std::string output;

private:
    DebugSink _previous;
};

TEST(PolygonOperationsTest, BooleanOperationsOfOverlappingSquares)
{
    struct Case
    {
        const char* name;
        std::function<void(PolyLineList&)> run;
        std::size_t outlines;
        double area;
    };
    const Case cases[] = {
        {"intersection", [](PolyLineList& out) { PolyOp::Intersection({sharedSquare(0, 0, 2), sharedSquare(1, 1, 2)}, out); }, 1, 1.0},
        {"union", [](PolyLineList& out) { PolyOp::Union({sharedSquare(0, 0, 2), sharedSquare(1, 1, 2)}, out); }, 1, 7.0},
        {"difference", [](PolyLineList& out) { PolyOp::Difference(sharedSquare(0, 0, 2), {sharedSquare(1, 1, 2)}, out); }, 1, 3.0},
        {"intersection-difference",
         [](PolyLineList& out) {
             PolyOp::IntersectionDifference({sharedSquare(0, 0, 4), sharedSquare(1, 1, 4)}, {sharedSquare(2, 2, 1)}, out);
         },
         1, 8.0},
        {"difference with a hole", [](PolyLineList& out) { PolyOp::Difference(sharedSquare(0, 0, 10), {sharedSquare(4, 4, 2)}, out); }, 1, 96.0},
        {"union of three in a row",
         [](PolyLineList& out) { PolyOp::Union({sharedSquare(0, 0, 2), sharedSquare(1, 0, 2), sharedSquare(2, 0, 2)}, out); }, 1, 8.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PolyLineList out;
        c.run(out);
        ASSERT_EQ(out.size(), c.outlines);
        EXPECT_NEAR(totalArea(out), c.area, 1e-9);
        EXPECT_GT(out.front()->getArea(), 0.0);
    }
}

TEST(PolygonOperationsTest, DifferenceInsideLeavesTheHoleChained)
{
    PolyLineList out;
    PolyOp::Difference(sharedSquare(0, 0, 10), {sharedSquare(4, 4, 2)}, out);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_NE(out[0]->getContained(), nullptr);
    EXPECT_NEAR(out[0]->getContained()->getArea(), -4.0, 1e-9);
}

TEST(PolygonOperationsTest, FarApartBoxesShortcutWithoutAnEdgeList)
{
    const double growth = 5.9604644775390625e-05;
    // A counter-clockwise input would be reversed in place by an edge list; untouched means none was built.
    auto ccw = std::shared_ptr<polyLine>(outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).release());
    auto farRight = sharedSquare(1.0 + 2.0 * growth + 1e-6, 0, 1);
    PolyLineList out{sharedSquare(50, 50, 1)};
    PolyOp::Intersection({ccw, farRight}, out);
    EXPECT_TRUE(out.empty());
    EXPECT_LT(ccw->getArea(), 0.0);

    auto nearRight = sharedSquare(1.0 + 1.5 * growth, 0, 1);
    PolyOp::Intersection({ccw, nearRight}, out);
    EXPECT_GT(ccw->getArea(), 0.0);
}

TEST(PolygonOperationsTest, ShortcutsCopyTheInputs)
{
    auto a = sharedSquare(0, 0, 1);
    auto b = sharedSquare(10, 0, 2);
    PolyLineList out;
    PolyOp::Union({a, b}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0]->getArea(), 1.0, 1e-12);
    EXPECT_NEAR(out[1]->getArea(), 4.0, 1e-12);
    EXPECT_NE(out[0].get(), a.get());

    PolyOp::Difference(a, {}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0]->getArea(), 1.0, 1e-12);
    PolyOp::Difference(nullptr, {b}, out);
    EXPECT_TRUE(out.empty());

    EXPECT_FALSE(PolyOp::IntersectionExists(*a, *b));
    EXPECT_TRUE(PolyOp::IntersectionExists(*a, *sharedSquare(0.5, 0.5, 1)));
}

TEST(PolygonOperationsTest, PointerFormsLeaveTheInputsAlone)
{
    auto ccw = outline({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    auto other = square(1, 1, 2);
    PolyLineList out;
    PolyOp::Union(PolyOp::ConstList{ccw.get(), other.get()}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0]->getArea(), 7.0, 1e-9);
    EXPECT_LT(ccw->getArea(), 0.0);
}

TEST(PolygonOperationsTest, FailureInEveryPassIsReportedAndNotThrown)
{
    ReportCapture capture(true);
    PolyLineList out;
    EXPECT_NO_THROW(PolyOp::Intersection({sharedSquare(0, 0, 2), nullptr, sharedSquare(1, 1, 2)}, out));
    EXPECT_EQ(capture.output, PolyOpExceptionHandler::composeText("DCEL::DCEL - bad polyline."));
}

TEST(PolygonOperationsTest, ReportTextGoesToTheDebuggerOnlyWhenTheUserAskedForInternalErrors)
{
    {
        ReportCapture capture(false);
        reportPolyOpFailure(PolyOpType_UNION, {sharedSquare(0, 0, 1)}, "text");
        EXPECT_EQ(capture.output, "");
    }
    ReportCapture capture(true);
    reportPolyOpFailure(PolyOpType_UNION, {sharedSquare(0, 0, 1)}, "why");
    EXPECT_EQ(capture.output, "PolyLine Operation Exception\n\nAn error has occurred while performing polyline "
                              "operations.The operation won't be completed, but you may be able to continue.\n\n"
                              "Description: why\n");
}

TEST(PolygonOperationsTest, PassTransformsRotateBy19And41Degrees)
{
    EXPECT_EQ(PolyOp::getTransformForPass(0).first, nullptr);
    EXPECT_EQ(PolyOp::getTransformForPass(3).second, nullptr);
    const double angles[] = {19.0, 41.0};
    for (unsigned pass = 1; pass <= 2; ++pass)
    {
        const auto [forward, inverse] = PolyOp::getTransformForPass(pass);
        ASSERT_NE(forward, nullptr);
        const location turned = *forward * location(1.0, 0.0);
        const double radians = angles[pass - 1] * 3.141592653589793 / 180.0;
        EXPECT_NEAR(turned.pGetx(), std::cos(radians), 1e-12);
        EXPECT_NEAR(turned.pGety(), std::sin(radians), 1e-12);
        const location back = *inverse * turned;
        EXPECT_NEAR(back.pGetx(), 1.0, 1e-12);
        EXPECT_NEAR(back.pGety(), 0.0, 1e-12);
    }
}

} // namespace polyop_test

namespace polyop_test {

using triangle_test_support::clockwiseArea;

TEST(PolygonOperationsTest, TriangulationGivesClockwiseTrianglesCoveringThePolygon)
{
    struct Case
    {
        const char* name;
        std::vector<location> points;
        std::size_t triangles;
        double area;
    };
    const Case cases[] = {
        {"quadrilateral clockwise", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 2, 6.0},
        {"quadrilateral counter-clockwise", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, 2, 6.0},
        {"convex hexagon", {{0, 1}, {1, 2}, {2, 2}, {3, 1}, {2, 0}, {1, 0}}, 4, 4.0},
        {"L shape", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}, 4, 5.0},
        {"comb with a split and a merge vertex", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}, 6, 7.0},
        {"closing point repeated", {{0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}}, 2, 6.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto triangles = PolyOp::triangulate(c.points);
        ASSERT_EQ(triangles.size(), c.triangles);
        double area = 0.0;
        for (const auto& t : triangles)
        {
            EXPECT_GT(clockwiseArea(t), 0.0);
            area += clockwiseArea(t);
        }
        EXPECT_NEAR(area, c.area, 1e-9);
    }
}

// Simple polygons on which the sweep once went wrong: one came out partly covered without a word, one failed
// in every pass.
TEST(PolygonOperationsTest, EverySimplePolygonIsTriangulatedOverItsWholeArea)
{
    const std::vector<std::vector<location>> polygons = {
        {{9.7113345849707393, 9.7783229684602251}, {4.5539679606660135, 7.2146197955219655},
         {4.4967283306902486, 4.9352010392862393}, {3.7514278972791506, 7.9015838435317303},
         {3.0369996512167914, 7.2524124649203268}, {3.7822153052615226, 8.6974232930536139},
         {3.4406828725988916, 8.2700145681525452}, {2.1365626551670642, 6.7348723689443712},
         {1.6830034822357747, 14.616814350056513}, {5.839425196510609, 12.758750820155425},
         {9.7292166128672655, 12.145328347679474}, {5.692736561267294, 9.9594050378064498}},
        {{1.7155856384120081, 3.3565877059657856}, {2.4964453439508296, 4.8412195268945153},
         {2.0792170549400524, 7.2437989096269959}, {-3.7154634769586714, -0.34653473523164502},
         {-1.711150853542849, 0.7675924280790194}, {-2.7368340945488443, -1.037011088454646},
         {0.31101169624969027, 2.0301416588645709}, {3.2665589962909309, -2.0780428685673691},
         {2.1919419872920805, 2.2286461370757866}},
    };
    for (const auto& points : polygons)
    {
        ReportCapture capture(true);
        const auto triangles = PolyOp::triangulate(points);
        EXPECT_EQ(triangles.size(), points.size() - 2);
        double area = 0.0;
        for (const auto& t : triangles)
        {
            EXPECT_GT(clockwiseArea(t), 0.0);
            area += clockwiseArea(t);
        }
        EXPECT_NEAR(area, std::fabs(clockwiseArea(points)), 1e-9);
        EXPECT_EQ(capture.output, "");
    }
}

TEST(PolygonOperationsTest, ACrossedOutlineIsReportedWithoutTriangles)
{
    ReportCapture capture(true);
    const std::vector<location> bowTie{{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    EXPECT_TRUE(PolyOp::triangulate(bowTie).empty());
    EXPECT_NE(capture.output, "");
}

TEST(PolygonOperationsTest, FaceWithAHoleTriangulatesIntoTrianglesOnly)
{
    auto outer = sharedSquare(0, 0, 10);
    outer->connectPoly(outline({{4, 4}, {6, 4}, {6, 6}, {4, 6}}).release(), 1);
    const PolyLineList inputs{outer};
    resetDCELIdentifierCounters();
    DCEL list(inputs);
    std::vector<Triangle<location>> triangles;
    list.triangulate(triangles);
    EXPECT_EQ(triangles.size(), 8u);
    double area = 0.0;
    for (const auto& t : triangles)
        area += clockwiseArea(t);
    EXPECT_NEAR(area, 96.0, 1e-9);
}

TEST(PolygonOperationsTest, DiagonalBetweenCoincidentVerticesFails)
{
    DCELVertex nearby(location(dcel_tolerance::kVertex / 2.0, 0.0));
    const std::vector<location> ring{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    DCEL list(ring);
    DCELVertex* corner = list.getVertex({0, 0});
    DCELHalfEdge* side = (*corner->getIncidentEdgePairs().begin())->getOutgoingEdge(corner);
    try
    {
        list.insertNewDiagonal(corner, &nearby, side);
        FAIL() << "no failure";
    }
    catch (const DCELException& failure)
    {
        EXPECT_EQ(failure.getText(), "insertNewDiagonal() - vertices should not be coincident.");
    }
}

} // namespace polyop_test

namespace polyop_test {

// An outline with a curved form: its edges are a square, and turning the curve into segments gives a square
// twice as large. Results made from it count their clean-ups.
class CurvedOutline : public polyLine
{
public:
    CurvedOutline() = default;
    CurvedOutline(const CurvedOutline& other, bool copyContained = true, bool copyEdges = true)
        : Streamable(other), polyLine(other, copyContained, copyEdges), curved(other.curved)
    {
    }
    static std::shared_ptr<CurvedOutline> make(double x, double y, double side)
    {
        auto result = std::make_shared<CurvedOutline>();
        result->createFrom({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}}, false, true);
        result->curved = true;
        return result;
    }

    polyLine* makeCopy() const override { return new CurvedOutline(*this); }
    polyLine* makeCopyNoLines() const override
    {
        auto* copy = new CurvedOutline(*this, false, false);
        copy->curved = false;
        return copy;
    }
    bool isSplineShape() const override { return curved; }
    void convertSplineToPolyline() override
    {
        if (!curved)
            return;
        const location start = getLines().getAt(0)->getLoc(0);
        const double side = 2.0 * std::sqrt(std::abs(getArea()));
        clearLines();
        createFrom({start, {start.pGetx(), start.pGety() + side}, {start.pGetx() + side, start.pGety() + side},
                    {start.pGetx() + side, start.pGety()}},
                   false, true);
        curved = false;
    }
    void doPostBooleanCleanup() override { ++cleanups; }

    bool curved = false;
    int cleanups = 0;
};

TEST(PolygonOperationsTest, CurvedInputsTakePartAsSegmentsAndStayCurved)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::shared_ptr<polyLine>&, PolyLineList&)> run;
        double area;
    };
    // The curved square from (0, 0) of side 2 is, as segments, the square of side 4.
    const Case cases[] = {
        {"intersection", [](const auto& curved, PolyLineList& out) { PolyOp::Intersection({curved, sharedSquare(1, 1, 2)}, out); }, 4.0},
        {"difference", [](const auto& curved, PolyLineList& out) { PolyOp::Difference(curved, {sharedSquare(1, 1, 2)}, out); }, 12.0},
        {"single union", [](const auto& curved, PolyLineList& out) { PolyOp::Union({curved}, out); }, 16.0},
        {"pointer intersection",
         [](const auto& curved, PolyLineList& out) {
             const auto other = square(1.5, 1.5, 2);
             PolyOp::Intersection(PolyOp::ConstList{curved.get(), other.get()}, out);
         },
         4.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto curved = CurvedOutline::make(0, 0, 2);
        PolyLineList out;
        c.run(curved, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NEAR(totalArea(out), c.area, 1e-9);
        EXPECT_FALSE(out[0]->isSplineShape());
        EXPECT_TRUE(curved->curved);
        EXPECT_NEAR(curved->getArea(), 4.0, 1e-12);
    }
}

TEST(PolygonOperationsTest, EveryComputedResultIsCleanedUpOnce)
{
    const auto from = CurvedOutline::make(0, 0, 5);
    from->curved = false;
    PolyLineList out;
    const std::shared_ptr<polyLine> band(outline({{-1, 2}, {-1, 3}, {6, 3}, {6, 2}}).release());
    PolyOp::Difference(from, {band}, out);
    ASSERT_EQ(out.size(), 2u);
    for (const auto& result : out)
    {
        auto* made = dynamic_cast<CurvedOutline*>(result.get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->cleanups, 1);
    }
    EXPECT_EQ(from->cleanups, 0);
}

TEST(PolygonOperationsTest, ValueFormsAppendOrReplaceAsTheirPointerForms)
{
    const auto a = square(0, 0, 2);
    const auto b = square(1, 1, 2);
    const auto far = square(10, 0, 1);
    std::vector<polyLine> out;
    out.push_back(*square(50, 50, 3));

    PolyOp::Intersection(PolyOp::ConstList{a.get(), b.get()}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[1].getArea(), 1.0, 1e-9);

    PolyOp::Union(PolyOp::ConstList{a.get(), far.get()}, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[2].getArea(), 4.0, 1e-9);
    EXPECT_NEAR(out[3].getArea(), 1.0, 1e-9);

    PolyOp::Difference(a.get(), PolyOp::ConstList{b.get()}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].getArea(), 3.0, 1e-9);

    PolyOp::IntersectionDifference(PolyOp::ConstList{a.get(), b.get()}, PolyOp::ConstList{far.get()}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].getArea(), 1.0, 1e-9);
}

} // namespace polyop_test

namespace polyop_test {

// An outline with a tag of its own kind: copies keep the tag, and transferInfo records whose tag it was given.
class TaggedOutline : public polyLine
{
public:
    TaggedOutline(int ownTag) : tag(ownTag) {}
    TaggedOutline(const TaggedOutline& other, bool copyContained = true, bool copyEdges = true)
        : Streamable(other), polyLine(other, copyContained, copyEdges), tag(other.tag)
    {
    }
    static std::shared_ptr<TaggedOutline> make(int tag, double x, double y, double side)
    {
        auto result = std::make_shared<TaggedOutline>(tag);
        result->createFrom({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}}, false, true);
        return result;
    }
    polyLine* makeCopy() const override { return new TaggedOutline(*this); }
    polyLine* makeCopyNoLines() const override { return new TaggedOutline(*this, false, false); }
    void transferInfo(const polyLine* other) override
    {
        if (const auto* tagged = dynamic_cast<const TaggedOutline*>(other))
            infoFrom = tagged->tag;
    }

    int tag;
    int infoFrom = 0;
};

TEST(PolygonOperationsTest, ResultsTakeTheKindAndInformationOfTheirOnlySourceOrOfTheFirstInput)
{
    struct Case
    {
        const char* name;
        double otherX, otherSide;
        int expectedTag;
    };
    const Case cases[] = {
        // The overlap is bounded by both inputs: the first input is the model.
        {"bounded by both", 1.0, 2.0, 1},
        // The second input lies inside the first: the result is bounded by it alone.
        {"bounded by the second only", 0.5, 1.0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PolyLineList out;
        PolyOp::Intersection({TaggedOutline::make(1, 0, 0, 2), TaggedOutline::make(2, c.otherX, c.otherX, c.otherSide)},
                             out);
        ASSERT_EQ(out.size(), 1u);
        const auto* result = dynamic_cast<const TaggedOutline*>(out[0].get());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->tag, c.expectedTag);
        EXPECT_EQ(result->infoFrom, c.expectedTag);
    }
}


std::shared_ptr<polyLine> sharedOutline(const std::vector<location>& points)
{
    return std::shared_ptr<polyLine>(outline(points).release());
}

// An outline with one hole chained to it.
std::shared_ptr<polyLine> withHole(const std::vector<location>& container, const std::vector<location>& hole)
{
    auto result = outline(container);
    result->connectPoly(outline(hole).release(), 1);
    return std::shared_ptr<polyLine>(result.release());
}

std::size_t holeCount(const polyLine& container)
{
    return polyline_test_support::holes(container).size();
}


TEST(PolygonOperationsTest, UnionKeepsHolesWhoseCornerTouchesTheOutline)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<polyLine> first;
        std::shared_ptr<polyLine> second;
        double area;
        std::size_t holes;
    };
    const std::vector<location> square{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    const Case cases[] = {
        {"hole touching the right side", withHole(square, {{4, 2}, {3, 3}, {3, 1}}),
         sharedOutline({{-1, 1}, {-1, 3}, {0.5, 3}, {0.5, 1}}), 17.0, 1},
        {"hole touching the left side", withHole(square, {{0, 2}, {1, 1}, {1, 3}}),
         sharedOutline({{3.5, 1}, {3.5, 3}, {5, 3}, {5, 1}}), 17.0, 1},
        // The two outlines touch at two corners and close a pocket between them.
        {"pocket between two outlines",
         sharedOutline({{9, 1}, {8, -3}, {7, -2}, {4, -2}, {1, -4}, {3, -1}, {1, -1}, {1, 0}, {2, 1}, {0, 4}, {5, 1}}),
         sharedOutline({{8, 4}, {8, 1}, {4, 2}, {0, 4}, {2, 5}, {3, 7}, {3, 9}, {5, 7}, {5, 10}, {6, 6}}), 58.5, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PolyLineList out;
        PolyOp::Union({c.first, c.second}, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NEAR(totalArea(out), c.area, 1e-9);
        EXPECT_EQ(holeCount(*out[0]), c.holes);
    }
}

double shoelaceArea(const std::vector<location>& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        const location& a = ring[i];
        const location& b = ring[(i + 1) % ring.size()];
        twice += a.pGetx() * b.pGety() - b.pGetx() * a.pGety();
    }
    return std::fabs(twice) / 2.0;
}

// The part of a convex polygon inside another convex polygon (both clockwise), clipped edge by edge.
std::vector<location> clipConvex(std::vector<location> subject, const std::vector<location>& clip)
{
    for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i)
    {
        const location& a = clip[i];
        const location& b = clip[(i + 1) % clip.size()];
        // Clockwise: the inside lies on the right of a -> b.
        const auto side = [&](const location& p) {
            return (b.pGetx() - a.pGetx()) * (p.pGety() - a.pGety()) - (b.pGety() - a.pGety()) * (p.pGetx() - a.pGetx());
        };
        std::vector<location> kept;
        for (std::size_t k = 0; k < subject.size(); ++k)
        {
            const location& p = subject[k];
            const location& q = subject[(k + 1) % subject.size()];
            const double sp = side(p);
            const double sq = side(q);
            if (sp <= 0.0)
                kept.push_back(p);
            if ((sp < 0.0 && sq > 0.0) || (sp > 0.0 && sq < 0.0))
            {
                const double t = sp / (sp - sq);
                kept.emplace_back(p.pGetx() + t * (q.pGetx() - p.pGetx()), p.pGety() + t * (q.pGety() - p.pGety()));
            }
        }
        subject.swap(kept);
    }
    return subject;
}

// A room of twenty corners, clockwise.
std::vector<location> room(double cx, double cy)
{
    std::vector<location> corners;
    for (int i = 0; i < 20; ++i)
    {
        const double angle = 0.1 - 2.0 * M_PI * i / 20.0;
        corners.emplace_back(cx + 0.6 * std::cos(angle), cy + 0.6 * std::sin(angle));
    }
    return corners;
}


TEST(PolygonOperationsTest, UnionOfAFloorOf1024OverlappingRoomsInOneCall)
{
    // 32 x 32 rooms one unit apart: each overlaps its four neighbours and no three overlap, so the union's area is
    // every room's area less one overlap for each pair of neighbours.
    constexpr int side = 32;
    PolyLineList rooms;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            rooms.push_back(sharedOutline(room(column, row)));
    const double roomArea = shoelaceArea(room(0, 0));
    const double sideways = shoelaceArea(clipConvex(room(0, 0), room(1, 0)));
    const double upwards = shoelaceArea(clipConvex(room(0, 0), room(0, 1)));
    const double expected = side * side * roomArea - side * (side - 1) * (sideways + upwards);

    PolyLineList out;
    PolyOp::Union(rooms, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(totalArea(out), expected, 1e-9 * expected);
    // The gaps between each four rooms stay holes.
    EXPECT_EQ(holeCount(*out[0]), std::size_t((side - 1) * (side - 1)));
}

TEST(PolygonOperationsTest, OutlinesCrossingThousandsOfTimesGetAnAnswer)
{
    // Two wavy rings of 4000 corners that cross 1000 times: far more splits than a fixed budget of 999 allows.
    const auto wavy = [](double shift, double wavePhase) {
        std::vector<location> corners;
        for (int i = 0; i < 4000; ++i)
        {
            const double angle = shift - 2.0 * M_PI * i / 4000.0;
            const double r = 10.0 + 0.3 * std::sin(500.0 * angle + wavePhase);
            corners.emplace_back(r * std::cos(angle), r * std::sin(angle));
        }
        return corners;
    };
    const auto a = wavy(0.0, 0.0);
    const auto b = wavy(M_PI / 4000.0, M_PI / 2.0);
    PolyLineList united;
    PolyOp::Union({sharedOutline(a), sharedOutline(b)}, united);
    PolyLineList common;
    PolyOp::Intersection({sharedOutline(a), sharedOutline(b)}, common);
    ASSERT_EQ(united.size(), 1u);
    ASSERT_EQ(common.size(), 1u);
    EXPECT_NEAR(totalArea(united) + totalArea(common), shoelaceArea(a) + shoelaceArea(b), 1e-9 * shoelaceArea(a));
    EXPECT_GT(totalArea(united), totalArea(common) + 1.0);
}

} // namespace polyop_test
