#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/SequencedArray.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/tests/support/ArrowPolylineTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_conversions_test {

using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

void expectNear(const location& actual, const location& expected, const char* what)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9) << what;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9) << what;
}

// A clockwise 10 x 10 square with a 2 x 2 hole.
std::unique_ptr<polyLine> squareWithHole()
{
    auto outer = square(0, 0, 10);
    auto hole = square(4, 4, 2);
    hole->reversePoly(false);
    outer->connectPoly(hole.release(), 1);
    return outer;
}

// ---- Boundary outlines

TEST(PolyLineBoundary, WholeOutlineIsAClosedSpecialPolylineWithTheHoles)
{
    auto poly = squareWithHole();
    std::unique_ptr<polyLineS2> holder = std::make_unique<polyLineS2>();
    const polyLineS2* boundary = poly->getBoundaryPolyline(holder, -1);
    ASSERT_EQ(boundary, holder.get());
    EXPECT_TRUE(boundary->isClosed());
    EXPECT_EQ(starts(*boundary), starts(*poly));
    ASSERT_EQ(holes(*boundary).size(), 1u);
    EXPECT_NEAR(holes(*boundary)[0]->getArea(), -4.0, 1e-9);
}

TEST(PolyLineBoundary, OneEdgeIsAnOpenOutlineOfACopyOfThatEdge)
{
    auto poly = squareWithHole();
    std::unique_ptr<polyLineS2> holder;
    const polyLineS2* boundary = poly->getBoundaryPolyline(holder, 2);
    ASSERT_EQ(boundary, holder.get());
    EXPECT_FALSE(boundary->isClosed());
    ASSERT_EQ(boundary->numEdges(), 1);
    EXPECT_NE(boundary->getEdgePtr(0), poly->getEdgePtr(2));
    EXPECT_TRUE(boundary->getEdgePtr(0)->getPvector() == poly->getEdgePtr(2)->getPvector());
    EXPECT_TRUE(holes(*boundary).empty());
    EXPECT_EQ(poly->numEdges(), 4);
}

TEST(PolyLineBoundary, AStraightSpecialPolylineAnswersTheSame)
{
    polyLineS2 slab(*square(0, 0, 10), true);
    std::unique_ptr<polyLineS2> holder;
    const polyLineS2* boundary = slab.getBoundaryPolyline(holder, 1);
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->numEdges(), 1);
    EXPECT_FALSE(boundary->isClosed());
}

// ---- Conversion to the special polyline

TEST(PolyLineToSpecial, ResultRunsClockwiseAndKeepsTheHoles)
{
    auto clockwise = squareWithHole();
    std::unique_ptr<polyLineS2> same(clockwise->toPolyLineS2(nullptr));
    EXPECT_EQ(starts(*same), starts(*clockwise));
    EXPECT_EQ(holes(*same).size(), 1u);

    auto counterClockwise = square(0, 0, 10);
    counterClockwise->reversePoly(false);
    std::unique_ptr<polyLineS2> turned(counterClockwise->toPolyLineS2(nullptr));
    EXPECT_NEAR(turned->getArea(), 100.0, 1e-9);
    EXPECT_NEAR(counterClockwise->getArea(), -100.0, 1e-9);
}

TEST(PolyLineHoleClasses, HolesTakeTheContainersClassAndRunAsHoles)
{
    auto container = std::make_unique<polyLineS2>(*square(0, 0, 20), false);
    // Two plain holes, the second wrongly clockwise, linked past the class check as an old file may leave them.
    polyLine* first = square(2, 2, 4).release();
    first->reversePoly(false);
    polyLine* second = square(10, 10, 4).release();
    container->setContained(first, true);
    first->setContainer(*container, true);
    first->setContained(second, true);
    second->setContainer(*container, true);

    SequencedArray<CADObject*> objects;
    objects.insertObjectAt(container.get(), 0);
    polyLine::makeSureAllContainedPolyLinesAreSameType(objects);
    objects.clear();

    const std::vector<const polyLine*> chain = holes(*container);
    ASSERT_EQ(chain.size(), 2u);
    for (const polyLine* hole : chain) {
        EXPECT_EQ(typeid(*hole), typeid(polyLineS2));
        EXPECT_EQ(hole->getContainer(), container.get());
        EXPECT_NEAR(hole->getArea(), -16.0, 1e-9);
    }
    EXPECT_LT(chain[0]->getCenter().pGetx(), chain[1]->getCenter().pGetx());
}

// ---- Points between two points of an outline

TEST(PolyLineInterpolate, WalksForwardsAlongTheEdges)
{
    // Edges: (0,0)-(10,0), (10,0)-(10,10), (10,10)-(0,10); a on the first at 2, b on the third 4 from its end.
    auto poly = outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    const Line* from = poly->getEdgePtr(0);
    const Line* to = poly->getEdgePtr(2);
    struct Case
    {
        double t;
        location expected;
        long edgeSlot;
    };
    const Case cases[] = {{0.0, {2, 0}, 0}, {0.5, {10, 4}, 1}, {1.0, {4, 10}, 2}, {0.25, {8, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Line* edge = nullptr;
        expectNear(poly->interpolate(from, {2, 0}, to, {4, 10}, c.t, &edge), c.expected, "point");
        EXPECT_EQ(edge, poly->getEdgePtr(c.edgeSlot));
    }
}

TEST(PolyLineInterpolate, GoesRoundTheEndOfAClosedOutline)
{
    // Clockwise square: slots (0,0)-(0,10), (0,10)-(10,10), (10,10)-(10,0), (10,0)-(0,0).
    auto poly = square(0, 0, 10);
    const Line* edge = nullptr;
    // From the middle of slot 3 round to the middle of slot 0: 10 in all; 0.5 is the corner (0,0), 0.6 one
    // beyond it.
    expectNear(poly->interpolate(poly->getEdgePtr(3), {5, 0}, poly->getEdgePtr(0), {0, 5}, 0.6, &edge), {0, 1},
               "point");
    EXPECT_EQ(edge, poly->getEdgePtr(0));
}

TEST(PolyLineInterpolate, AnEdgeOfAnotherPolylineGivesTheStartPoint)
{
    auto poly = square(0, 0, 10);
    auto other = square(20, 20, 10);
    const Line* edge = poly->getEdgePtr(0);
    expectNear(poly->interpolate(other->getEdgePtr(0), {3, 3}, poly->getEdgePtr(1), {5, 10}, 0.5, &edge), {3, 3},
               "point");
    EXPECT_EQ(edge, nullptr);
}

// ---- Answers by line kind

TEST(PolyLineLineKind, DefaultLayerAndRecordingFollowTheKind)
{
    struct Case
    {
        const char* name;
        std::uint8_t flags;
        std::int32_t layer;
        bool recordAlong;
    };
    const Case cases[] = {{"standard", 0, 0, true},
                          {"bearing", CADObject::kBearingLine, 6, false},
                          {"gable/roof", CADObject::kGableRoofLine, 8, false},
                          {"joist direction", CADObject::kJoistDirectionLine, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto poly = outline({{0, 0}, {10, 0}, {10, 10}}, false);
        poly->setFlagA(c.flags, true);
        EXPECT_EQ(poly->getDefaultLayerIndex(), LayerID(c.layer));
        EXPECT_EQ(poly->canRecordAlong(), c.recordAlong);
    }
}

using AttachedArrow = arrow_polyline_test_support::AttachedArrowFixture<polyLine>;

TEST_F(AttachedArrow, ReferencesTheObjectItsHeadIsAttachedTo)
{
    const auto& attached = static_cast<const RelativeReferenceable&>(lamp);
    EXPECT_TRUE(arrow.objectReferenced(attached));
    EXPECT_FALSE(arrow.objectReferenced(static_cast<const RelativeReferenceable&>(other)));
    arrow.setArrowPresent(nullptr, false);
    EXPECT_FALSE(arrow.objectReferenced(attached));
}

TEST_F(AttachedArrow, AnAttachedOutlineIsNotRecordedAlong)
{
    EXPECT_FALSE(arrow.canRecordAlong());
}

} // namespace poly_conversions_test
