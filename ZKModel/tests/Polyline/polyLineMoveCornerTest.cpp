// Dragging corners and ends of polylines: which edge ends move, how locked edges and locked arc centres pass
// the move on, which vertex displacements are reported, and that long chains finish without deep recursion.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/ArrowPolylineTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_move_corner_test {

using edit_test_support::CornerMove;
using edit_test_support::CornerRecordingPolyLine;
using edit_test_support::FakeEdit;
using edit_test_support::recordingOutline;
using polyline_test_support::starts;

constexpr double kTight = 1e-9;

void expectNear(const location& actual, const location& expected, const std::string& what)
{
    EXPECT_LT(actual.DistToLoc(expected), kTight)
        << what << ": (" << actual.pGetx() << ", " << actual.pGety() << ") expected (" << expected.pGetx() << ", "
        << expected.pGety() << ")";
}

// Start and end of every edge, in slot order.
std::vector<location> edgeEnds(const polyLine& poly)
{
    std::vector<location> ends;
    for (long i = 0; i < poly.numEdges(); ++i) {
        ends.push_back(poly.getEdgePtr(i)->getLoc(0));
        ends.push_back(poly.getEdgePtr(i)->getLoc(1));
    }
    return ends;
}

void expectEnds(const polyLine& poly, const std::vector<location>& expected)
{
    const std::vector<location> actual = edgeEnds(poly);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectNear(actual[i], expected[i], "edge " + std::to_string(i / 2) + " end " + std::to_string(i % 2));
}

void expectMoves(const std::vector<CornerMove>& actual, const std::vector<CornerMove>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].vertex, expected[i].vertex) << "report " << i;
        EXPECT_NEAR(actual[i].delta.getDX(), expected[i].delta.getDX(), kTight) << "report " << i;
        EXPECT_NEAR(actual[i].delta.getDY(), expected[i].delta.getDY(), kTight) << "report " << i;
    }
}

struct CornerCase
{
    const char* name;
    std::vector<location> points;
    bool closed;
    std::vector<long> lockedEdges;
    long corner;
    location target;
    std::vector<location> expectedEnds;
    std::vector<CornerMove> expectedMoves;
};

TEST(polyLineMoveCorner, MovesCornersWithoutKeepingAngles)
{
    const std::vector<location> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<location> hook{{0, 0}, {100, 0}, {100, 100}};
    const std::vector<CornerCase> cases{
        {"free corner", square, true, {}, 0, {110, -10},
         {{0, 0}, {110, -10}, {110, -10}, {100, 100}, {100, 100}, {0, 100}, {0, 100}, {0, 0}},
         {{1, vector(10, -10)}}},
        {"edge 0 locked: the target is projected on its line", square, true, {0}, 0, {110, -10},
         {{0, 0}, {110, 0}, {110, 0}, {100, 100}, {100, 100}, {0, 100}, {0, 100}, {0, 0}},
         {{1, vector(10, 0)}}},
        {"edge 1 locked: the corner slides along it", square, true, {1}, 0, {110, -10},
         {{0, 0}, {100, -10}, {100, -10}, {100, 100}, {100, 100}, {0, 100}, {0, 100}, {0, 0}},
         {{1, vector(0, -10)}}},
        {"last corner of a closed outline joins the last edge to edge 0", square, true, {}, 3, {-5, -5},
         {{-5, -5}, {100, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}, {0, 100}, {-5, -5}},
         {{0, vector(-5, -5)}}},
        {"last corner of an open polyline with a free last edge", hook, false, {}, 1, {120, 150},
         {{0, 0}, {100, 0}, {100, 0}, {100, 100}}, {}},
        {"last corner of an open polyline with a locked last edge", hook, false, {1}, 1, {120, 150},
         {{0, 0}, {100, 0}, {100, 0}, {100, 150}}, {{2, vector(0, 50)}}},
        {"corner -1 moves the start of an open polyline", hook, false, {}, -1, {-10, 5},
         {{-10, 5}, {100, 0}, {100, 0}, {100, 100}}, {{0, vector(-10, 5)}}},
        {"corner -1 with a locked first edge", hook, false, {0}, -1, {-10, 5},
         {{-10, 0}, {100, 0}, {100, 0}, {100, 100}}, {{0, vector(-10, 0)}}},
        {"one free slot", {{0, 0}, {100, 0}}, false, {}, 0, {50, 50}, {{0, 0}, {100, 0}}, {}},
    };
    for (const CornerCase& item : cases) {
        SCOPED_TRACE(item.name);
        auto poly = recordingOutline(item.points, item.closed);
        for (long edge : item.lockedEdges)
            poly->getEdgePtr(edge)->setEdgeLocked(true);
        FakeEdit edit;
        poly->moveCorner(edit, item.corner, item.target, false);
        expectEnds(*poly, item.expectedEnds);
        expectMoves(poly->moves, item.expectedMoves);
    }
}

TEST(polyLineMoveCorner, ClearsTheTemporaryKeepShortMarkOfTheEdgesItMoves)
{
    auto poly = recordingOutline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (long i = 0; i < 4; ++i)
        poly->getEdgePtr(i)->setLineMark(Line::kZeroLengthBreak, true);
    FakeEdit edit;
    poly->moveCorner(edit, 0, {110, -10}, false);
    EXPECT_FALSE(poly->getEdgePtr(0)->getKeepShort());
    EXPECT_FALSE(poly->getEdgePtr(1)->getKeepShort());
    EXPECT_TRUE(poly->getEdgePtr(2)->getKeepShort());
}

TEST(polyLineMoveCorner, KeepingAnglesShiftsBothEdgesParallel)
{
    auto poly = recordingOutline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    FakeEdit edit;
    poly->moveCorner(edit, 1, {110, 60}, true);
    EXPECT_EQ(poly->numEdges(), 4);
    const std::vector<location> expected{{0, 0}, {110, 0}, {110, 60}, {0, 60}};
    const std::vector<location> actual = starts(*poly);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectNear(actual[i], expected[i], "corner " + std::to_string(i));
}

// A ring of arcs with locked centres: every arc that takes a new radius drags its other end along, so one
// corner move runs around the whole outline.
TEST(polyLineMoveCorner, LongChainsOfLockedArcsRunAroundTheOutlineAndStop)
{
    const long count = 20000;
    CornerRecordingPolyLine ring;
    const double step = 2.0 * std::numbers::pi / static_cast<double>(count);
    for (long i = 0; i < count; ++i) {
        auto* arc = new cirArc(location(0, 0), 100.0, step * static_cast<double>(i),
                               step * static_cast<double>(i + 1), false);
        arc->setArcDirection(true);
        ring.pAdd(arc);
    }
    ring.closePoly(true);
    FakeEdit edit;
    const location corner = ring.getEdgePtr(0)->getLoc(1);
    ring.moveCorner(edit, 0, location(corner.pGetx() * 1.1, corner.pGety() * 1.1), false);

    for (long i = 0; i < count; ++i) {
        const auto* arc = static_cast<const cirArc*>(ring.getEdgePtr(i));
        ASSERT_NEAR(arc->getArcRadius(), 110.0, 1e-6) << "arc " << i;
        ASSERT_LT(arc->getLoc(1).DistToLoc(ring.getEdgePtr((i + 1) % count)->getLoc(0)), 1e-6) << "joint " << i;
    }
    EXPECT_LE(ring.moves.size(), static_cast<std::size_t>(2 * count));
}

TEST(polyLineMoveCorner, EndsOfAnOpenPolyline)
{
    auto poly = recordingOutline({{0, 0}, {100, 0}, {100, 100}}, false);
    const Surface surface;
    expectNear(poly->getMoveEnd(surface, 0), {0, 0}, "end 0");
    expectNear(poly->getMoveEnd(surface, 1), {100, 100}, "end 1");
    poly->moveEnd(surface, 1, {120, 130});
    expectNear(poly->getEdgePtr(1)->getLoc(1), {120, 130}, "moved end");
    expectNear(poly->getEdgePtr(1)->getLoc(0), {100, 0}, "other end");

    CornerRecordingPolyLine empty;
    expectNear(empty.getMoveEnd(surface, 1), {0, 0}, "no edges");
    empty.moveEnd(surface, 1, {5, 5});
    EXPECT_EQ(empty.numEdges(), 0);
}

TEST(polyLineMoveCorner, ArcEndReplacementTakesTheEdgeSlot)
{
    // An open polyline ending in a half circle; dragging its end while keeping the tangent at the fixed end makes
    // a new arc that replaces the old one.
    CornerRecordingPolyLine poly;
    poly.pAdd(new Line(pvector(location(0, 0), location(100, 0))));
    auto* arc = new cirArc(location(100, 50), 50.0, -std::numbers::pi / 2.0, std::numbers::pi / 2.0, false);
    poly.pAdd(arc);
    ASSERT_LT(arc->getLoc(0).DistToLoc(location(100, 0)), 1e-9);
    const Surface surface;
    std::unique_ptr<lobject> holder;
    lobject* result = poly.moveArcEnd(holder, EditSurfaceDefault, surface, 1, {150, 80},
                                      static_cast<ArcEndMode>(arc_end_modes::kKeepTangent));
    EXPECT_EQ(result, &poly);
    EXPECT_EQ(holder, nullptr);
    ASSERT_EQ(poly.numEdges(), 2);
    const Line* last = poly.getEdgePtr(1);
    EXPECT_NE(last, arc);
    EXPECT_EQ(last->which(), Line::kArcType);
    EXPECT_EQ(last->getPolyLinePtr(), &poly);
    EXPECT_EQ(last->getSequence(), 1);
    expectNear(last->getLoc(0), {100, 0}, "fixed end");
    expectNear(last->getLoc(1), {150, 80}, "dragged end");

    // A straight last edge moves its end in place.
    auto open = recordingOutline({{0, 0}, {100, 0}, {100, 100}}, false);
    const Line* straight = open->getEdgePtr(1);
    open->moveArcEnd(holder, EditSurfaceDefault, surface, 1, {50, 150},
                     static_cast<ArcEndMode>(arc_end_modes::kKeepTangent));
    EXPECT_EQ(open->getEdgePtr(1), straight);
    expectNear(straight->getLoc(1), {50, 150}, "straight end");
}

} // namespace poly_move_corner_test

namespace poly_move_corner_test {

using ArrowEndFixture = arrow_polyline_test_support::AttachedArrowFixture<CornerRecordingPolyLine>;

TEST_F(ArrowEndFixture, TheHeadEdgeFollowsTheObjectItIsAttachedTo)
{
    ASSERT_TRUE(arrow.getArrowPresent());
    ASSERT_TRUE(arrow.getHeadReference().isAttachedTo(static_cast<const RelativeReferenceable&>(lamp)));
    EXPECT_FALSE(arrow.objectMoved(other));
    EXPECT_FALSE(arrow.updateMoved(lamp));

    lamp.move2D(vector(10, 5));
    EXPECT_TRUE(arrow.objectMoved(lamp));
    expectEnds(arrow, {{0, 0}, {60, 5}, {60, 5}, {110, 5}});

    // Moved by less than the smallest step: no change.
    lamp.move2D(vector(1e-15, 0));
    EXPECT_FALSE(arrow.updateMoved(lamp));
}

TEST_F(ArrowEndFixture, TheTailEdgeFollowsItsObjectAndTheHeadStays)
{
    RelativeReference tail(arrow.getTailReference());
    tail.setReference(other, arrow, location(0, 0), false);
    arrow.setTailReference(tail);
    other.move2D(vector(-3, 4));
    EXPECT_TRUE(arrow.objectMoved(other));
    expectEnds(arrow, {{-3, 4}, {47, 4}, {47, 4}, {100, 0}});
}

TEST_F(ArrowEndFixture, WithoutArrowsNothingFollows)
{
    arrow.setArrowPresent(nullptr, false);
    lamp.move2D(vector(10, 5));
    EXPECT_FALSE(arrow.objectMoved(lamp));
    expectEnds(arrow, {{0, 0}, {50, 0}, {50, 0}, {100, 0}});
}

} // namespace poly_move_corner_test
