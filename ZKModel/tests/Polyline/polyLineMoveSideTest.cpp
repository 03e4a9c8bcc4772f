// Moving sides of polylines: the neighbours re-join the shifted side, mode 2 keeps edges from turning inside
// out, side faces of slabs change height and thickness, and zero-length step edges go where a side runs on.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace poly_move_side_test {

using edit_test_support::CornerRecordingPolyLine;
using edit_test_support::FakeEdit;
using edit_test_support::recordingOutline;

// A polyline that keeps its slab height and thickness.
class SlabOutline : public CornerRecordingPolyLine
{
public:
    double height = 100.0;
    double thickness = 10.0;
    double getHeight() const override { return height; }
    double getThickness() const override { return thickness; }
    void setHeight(double value) override { height = value; }
    void setThickness(double value) override { thickness = value; }
};

// The counter-clockwise 100 x 50 rectangle; side 0 is the bottom, its right normal points down (outwards).
std::unique_ptr<CornerRecordingPolyLine> rectangle()
{
    return recordingOutline({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
}

TEST(polyLineMoveSide, MovesTheBottomOfARectangle)
{
    struct Case
    {
        const char* name;
        double distance;
        short mode;
        short result;
        double bottomY;
        bool rightEdgeUp;
    };
    const Case cases[] = {
        {"outwards", 10.0, 0, 0, -10.0, true},
        {"inwards within the rectangle", -20.0, 2, 0, 20.0, true},
        {"inwards past the top, limited", -60.0, 2, 2, 50.0 - 1e-9, true},
        {"inwards past the top, neighbours turn round", -60.0, 0, 1, 60.0, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        auto poly = rectangle();
        EXPECT_EQ(poly->moveSide(0, item.distance, item.mode), item.result);
        const Line* bottom = poly->getEdgePtr(0);
        EXPECT_NEAR(bottom->getLoc(0).pGety(), item.bottomY, 1e-12);
        EXPECT_NEAR(bottom->getLoc(1).pGety(), item.bottomY, 1e-12);
        EXPECT_NEAR(bottom->getLoc(0).pGetx(), 0.0, 1e-12);
        EXPECT_NEAR(bottom->getLoc(1).pGetx(), 100.0, 1e-12);
        const Line* right = poly->getEdgePtr(1);
        EXPECT_NEAR(right->getLoc(0).DistToLoc(location(100, item.bottomY)), 0.0, 1e-12);
        EXPECT_NEAR(right->getLoc(1).DistToLoc(location(100, 50)), 0.0, 1e-12);
        EXPECT_EQ(right->getObjectPVector().vec.vGety() > 0.0, item.rightEdgeUp);
        const Line* left = poly->getEdgePtr(3);
        EXPECT_NEAR(left->getLoc(1).DistToLoc(location(0, item.bottomY)), 0.0, 1e-12);
        ASSERT_EQ(poly->moves.size(), 2u);
        EXPECT_EQ(poly->moves[0].vertex, 0);
        EXPECT_EQ(poly->moves[1].vertex, 1);
        for (const auto& move : poly->moves) {
            EXPECT_NEAR(move.delta.getDX(), 0.0, 1e-12);
            EXPECT_NEAR(move.delta.getDY(), item.bottomY, 1e-12);
        }
    }
}

TEST(polyLineMoveSide, SidesThatDoNotExistReturnTwo)
{
    auto poly = rectangle();
    EXPECT_EQ(poly->moveSide(-1, 5.0, 0), 2);
    EXPECT_EQ(poly->moveSide(5, 5.0, 0), 2);
    EXPECT_TRUE(poly->moves.empty());
    // The slot count names side 0.
    EXPECT_EQ(poly->moveSide(4, 10.0, 0), 0);
    EXPECT_NEAR(poly->getEdgePtr(0)->getLoc(0).pGety(), -10.0, 1e-12);
}

TEST(polyLineMoveSide, TheLimitedMoveShrinksASideToZeroAndNoFurther)
{
    // The top of a trapezoid, moved outwards by 30 in mode 2, stops where its neighbours meet at (50, 50).
    auto limited = recordingOutline({{0, 0}, {100, 0}, {60, 40}, {40, 40}});
    EXPECT_EQ(limited->moveSide(2, 30.0, 2), 0);
    EXPECT_NEAR(limited->getEdgePtr(2)->getLoc(0).DistToLoc(location(50, 50)), 0.0, 1e-9);
    EXPECT_NEAR(limited->getEdgePtr(2)->getLoc(1).DistToLoc(location(50, 50)), 0.0, 1e-9);

    // Without the limit it runs past the meeting point and its neighbours cross.
    auto free = recordingOutline({{0, 0}, {100, 0}, {60, 40}, {40, 40}});
    free->moveSide(2, 30.0, 0);
    EXPECT_NEAR(free->getEdgePtr(2)->getLoc(0).pGety(), 70.0, 1e-9);
}

TEST(polyLineMoveSide, AMissingNeighbourIsReported)
{
    auto open = recordingOutline({{0, 0}, {100, 0}, {100, 50}}, false);
    EXPECT_EQ(open->moveSide(0, 5.0, 0), -1);
    EXPECT_NEAR(open->getEdgePtr(1)->getLoc(0).DistToLoc(location(100, -5)), 0.0, 1e-12);
}

TEST(polyLineMoveSide, AShortNeighbourStopsTheLimitButNotTheMove)
{
    // A step edge of length 0.005 rises at the start of the bottom side.
    auto poly = recordingOutline({{0, 0.005}, {0, 0}, {100, 0}, {100, 50}, {0, 50}});
    EXPECT_EQ(poly->moveSide(1, -20.0, 2), 2);
    EXPECT_NEAR(poly->getEdgePtr(1)->getLoc(1).pGety(), 20.0, 1e-12);
}

TEST(polyLineMoveSide, MoveEdgeShiftsAlongTheLeftNormal)
{
    auto poly = rectangle();
    FakeEdit edit;
    poly->moveEdge(edit, 0, 10.0);
    ASSERT_EQ(poly->numEdges(), 4);
    EXPECT_NEAR(poly->getEdgePtr(0)->getLoc(0).pGety(), 10.0, 1e-12);
    EXPECT_NEAR(poly->getEdgePtr(1)->getLineLength(), 40.0, 1e-12);
    const pvector edge = poly->getMoveEdge(edit, 2);
    EXPECT_NEAR(edge.start.DistToLoc(location(100, 50)), 0.0, 1e-12);
    EXPECT_NEAR(poly->getMoveEdge(edit, 9).vec.getVectorLength(), 0.0, 0.0);
}

TEST(polyLineMoveSide, SideFaceEditsChangeHeightAndThickness)
{
    struct Case
    {
        long index;
        double height;
        double thickness;
    };
    const Case cases[] = {{0, 100, 10}, {1, 105, 15}, {2, 100, 10}, {3, 100, 15}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.index);
        SlabOutline slab;
        slab.createFrom(std::vector<location>{{0, 0}, {120, 0}, {120, 50}, {0, 50}}, false, true);
        FakeEdit edit;
        edit.setEditSurface(std::make_shared<PolylineEditSurfaceData>(2));
        slab.moveEdge(edit, item.index, 5.0);
        EXPECT_DOUBLE_EQ(slab.height, item.height);
        EXPECT_DOUBLE_EQ(slab.thickness, item.thickness);
        EXPECT_NEAR(slab.getEdgePtr(0)->getLoc(0).DistToLoc(location(0, 0)), 0.0, 0.0);
    }
}

TEST(polyLineMoveSide, SideFaceRectangleEdges)
{
    SlabOutline slab;
    slab.thickness = 8.0;
    slab.createFrom(std::vector<location>{{0, 0}, {50, 0}, {50, 120}, {170, 120}}, false, true);
    ASSERT_NEAR(slab.getEdgePtr(2)->getLineLength(), 120.0, 1e-12);
    FakeEdit edit;
    edit.setEditSurface(std::make_shared<PolylineEditSurfaceData>(2));
    struct Case
    {
        long index;
        location start;
        double dx;
        double dy;
    };
    const Case cases[] = {
        {0, {0, 0}, 0, 8}, {1, {0, 8}, 120, 0}, {2, {120, 8}, 0, -8}, {3, {120, 0}, -120, 0}, {4, {0, 0}, 0, 0}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.index);
        const pvector edge = slab.getMoveEdge(edit, item.index);
        EXPECT_NEAR(edge.start.DistToLoc(item.start), 0.0, 1e-12);
        EXPECT_NEAR(edge.vec.getDX(), item.dx, 1e-12);
        EXPECT_NEAR(edge.vec.getDY(), item.dy, 1e-12);
    }
    EXPECT_EQ(polyLine::getPolylineSurfaceIndex(EditSurfaceTop), polyLine::kNoPolylineSurface);
    EXPECT_EQ(polyLine::getPolylineSurfaceIndex(nullptr), polyLine::kNoPolylineSurface);
}

// A side that is an arc with a locked centre keeps its centre and grows its radius; the sides next to it are
// extended to the larger circle.
TEST(polyLineMoveSide, ALockedArcSideChangesItsRadius)
{
    CornerRecordingPolyLine poly;
    poly.pAdd(new Line(pvector(location(0, 0), location(100, 0))));
    poly.pAdd(new Line(pvector(location(100, 0), location(100, 50))));
    auto* top = new cirArc(location(50, 0), 50.0 * std::sqrt(2.0), std::numbers::pi / 4.0, std::numbers::pi * 0.75,
                           false);
    top->setArcDirection(true);
    poly.pAdd(top);
    poly.pAdd(new Line(pvector(location(0, 50), location(0, 0))));
    poly.closePoly(true);
    ASSERT_NEAR(top->getLoc(0).DistToLoc(location(100, 50)), 0.0, 1e-9);

    EXPECT_EQ(poly.moveSide(2, 10.0, 0), 0);
    const double radius = 50.0 * std::sqrt(2.0) + 10.0;
    const double rise = std::sqrt(radius * radius - 2500.0);
    EXPECT_NEAR(top->getArcRadius(), radius, 1e-9);
    EXPECT_NEAR(top->getCenter().DistToLoc(location(50, 0)), 0.0, 1e-9);
    EXPECT_NEAR(top->getLoc(0).DistToLoc(location(100, rise)), 0.0, 1e-9);
    EXPECT_NEAR(top->getLoc(1).DistToLoc(location(0, rise)), 0.0, 1e-9);
    EXPECT_NEAR(poly.getEdgePtr(1)->getLoc(1).DistToLoc(location(100, rise)), 0.0, 1e-9);
    EXPECT_NEAR(poly.getEdgePtr(3)->getLoc(0).DistToLoc(location(0, rise)), 0.0, 1e-9);
    ASSERT_EQ(poly.moves.size(), 2u);
    EXPECT_EQ(poly.moves[0].vertex, 2);
    EXPECT_EQ(poly.moves[1].vertex, 3);
}

TEST(polyLineMoveSide, ARunOfEdgesMovesTogether)
{
    auto poly = recordingOutline({{0, 0}, {50, 0}, {100, 0}, {100, 50}, {0, 50}});
    const long run[2] = {0, 1};
    poly->moveSideM(0, run, 10.0);
    const std::vector<location> expected{{0, -10}, {50, -10}, {100, -10}, {100, 50}, {0, 50}};
    const std::vector<location> actual = polyline_test_support::starts(*poly);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i].DistToLoc(expected[i]), 0.0, 1e-12) << i;
    EXPECT_NEAR(poly->getEdgePtr(4)->getLoc(1).DistToLoc(location(0, -10)), 0.0, 1e-12);
}

TEST(polyLineMoveSide, ZeroLengthStepEdgesWhereTheNeighbourRunsOn)
{
    auto poly = recordingOutline({{0, 0}, {50, 0}, {100, 0}, {100, 50}}, false);
    Line* side = poly->getEdgePtr(1);
    side->setEdgeLocked(true);
    EXPECT_EQ(poly->add0LenP(1, 1.0, -0.001, 0), 1);
    ASSERT_EQ(poly->numEdges(), 4);
    const Line* step = poly->getEdgePtr(1);
    EXPECT_EQ(poly->getEdgePtr(2), side);
    EXPECT_NEAR(step->getLineLength(), 0.0, 0.0);
    EXPECT_NEAR(step->getLoc(0).DistToLoc(location(50, 0)), 0.0, 0.0);
    EXPECT_NEAR(step->getObjectPVector().vec.vGety(), -1.0, 1e-12);
    EXPECT_FALSE(step->isEdgeLocked());
    EXPECT_EQ(step->which(), Line::kLineType);

    auto reversed = recordingOutline({{0, 0}, {50, 0}, {100, 0}}, false);
    EXPECT_EQ(reversed->add0LenP(0, -1.0, -0.001, 0), 2);
    EXPECT_NEAR(reversed->getEdgePtr(1)->getObjectPVector().vec.vGety(), 1.0, 1e-12);
    EXPECT_EQ(reversed->add0LenP(7, 1.0, 0.001, 0), 0);
}

} // namespace poly_move_side_test
