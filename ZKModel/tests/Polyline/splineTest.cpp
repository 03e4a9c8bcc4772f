// The spline as an object: its defaults, copies, the control-point operations of edits and offsets, the
// transforms that carry the control points, and its snap points.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/splineTestSupport.h"

namespace spline_object_test {

using spline_test_support::AdvancedSplines;
using spline_test_support::Curve;
using spline_test_support::handlesOf;
using spline_test_support::near;
using spline_test_support::segmentsOf;

double degreesOf(const location& vertex, const location& handle)
{
    return vector(vertex, handle).angleDeg();
}

// A new spline has no control points and the default settings; its advanced setting comes from the
// preference (off when the preference is not registered).
TEST(splineTest, newSplineDefaults)
{
    const struct
    {
        std::optional<bool> preference;
        bool advanced;
    } cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
    for (const auto& item : cases) {
        std::optional<AdvancedSplines> preference;
        if (item.preference)
            preference.emplace(*item.preference);
        auto base = polyline_test_support::outline({{0, 0}, {0, 10}, {10, 10}});
        base->setLayerIndex(LayerID(17));
        spline s(base.get());
        EXPECT_EQ(s.getLayerIndex(), LayerID(17));
        EXPECT_EQ(s.numCtrlPoints(), 0);
        EXPECT_TRUE(s.controlPointsAngleLocked());
        EXPECT_EQ(s.getSegmentAngle(), 5.0);
        EXPECT_TRUE(s.needsRegen());
        EXPECT_EQ(s.numEdges(), 0);
        EXPECT_EQ(s.which(), 237);
        EXPECT_EQ(s.isAdvanced(), item.advanced);
        EXPECT_EQ(&s.getOriginalPolyLine(), base.get());
    }
}

// The fixed answers, and a spline without a base that still answers an (empty) base.
TEST(splineTest, fixedAnswersAndMissingBase)
{
    Curve c({{0, 0}, {0, 10}, {10, 10}}, true);
    EXPECT_FALSE(c.curve->canCurve());
    EXPECT_FALSE(c.curve->canStraighten());
    EXPECT_FALSE(c.curve->canRecordAlong());
    EXPECT_FALSE(c.curve->canDoBooleanOperation(edit_test_support::FakeEdit()));
    EXPECT_FALSE(c.curve->checkOverlapError(true));
    const auto before = segmentsOf(*c.curve);
    c.curve->concentric(5.0);
    EXPECT_EQ(segmentsOf(*c.curve).size(), before.size());
    for (const std::uint16_t fill : {0, 1}) {
        c.base->setFillType(fill);
        EXPECT_EQ(c.curve->canPickCenter(), fill != 0);
    }
    EXPECT_FALSE(c.curve->isContained());

    spline orphan(nullptr);
    EXPECT_EQ(orphan.getOriginalPolyLine().numEdges(), 0);
    orphan.genSplineSegments();
    EXPECT_EQ(orphan.numEdges(), 0);
    EXPECT_FALSE(orphan.needsRegen());
}

class SplineVisitor : public BaseVisitor, public Visitor<spline>, public Visitor<lobject>
{
public:
    void visit(spline&) override { seen = "spline"; }
    void visit(lobject&) override { seen = "object"; }
    std::string seen;
};

class ObjectVisitor : public BaseVisitor, public Visitor<lobject>
{
public:
    void visit(lobject&) override { seen = "object"; }
    std::string seen;
};

// A visitor of splines sees a spline as one; any other visitor is offered the spline as a polyline.
TEST(splineTest, visitedAsASpline)
{
    spline s(nullptr);
    SplineVisitor splines;
    EXPECT_TRUE(s.accept(splines));
    EXPECT_EQ(splines.seen, "spline");
    ObjectVisitor objects;
    EXPECT_TRUE(s.accept(objects));
    EXPECT_EQ(objects.seen, "object");
}

// A copy lays the source's entries onto the edges of its own base, in order, as far as both go.
TEST(splineTest, copyTakesEntriesOntoItsOwnBase)
{
    Curve source({{0, 0}, {0, 40}, {60, 50}, {90, 10}}, false);
    source.curve->controlPointsLockAngle(false);
    source.curve->setSegmentAngle(3.0);
    const auto expected = handlesOf(*source.curve);
    for (const std::size_t baseEdges : {3u, 2u}) {
        std::vector<location> corners{{0, 0}, {0, 40}, {60, 50}, {90, 10}};
        corners.resize(baseEdges + 1);
        auto base = polyline_test_support::outline(corners, false);
        spline copy(base.get(), *source.curve);
        const auto copied = handlesOf(copy);
        ASSERT_EQ(copied.size(), baseEdges);
        for (std::size_t k = 0; k < baseEdges; ++k) {
            EXPECT_EQ(copied[k].edge, base->getEdgePtr(static_cast<long>(k)));
            EXPECT_EQ(copied[k].start, expected[k].start);
            EXPECT_EQ(copied[k].end, expected[k].end);
        }
        EXPECT_FALSE(copy.controlPointsAngleLocked());
        EXPECT_EQ(copy.getSegmentAngle(), 3.0);
        EXPECT_TRUE(copy.isAdvanced());
        EXPECT_TRUE(copy.needsRegen());
        EXPECT_EQ(segmentsOf(copy).size(), segmentsOf(*source.curve).size());
    }
}

// With the lock on, the handle across the vertex turns by the same angle and keeps its length; without a
// neighbour (the open curve's ends) or with the lock off, nothing else moves.
TEST(splineTest, moveCtrlPointTurnsTheHandleAcrossTheVertex)
{
    const std::vector<location> corners{{0, 0}, {0, 40}, {60, 50}, {90, 10}};
    const struct
    {
        std::string name;
        bool closed;
        bool locked;
        long slot;
        short which;
        long neighbourSlot; // -1: no other handle may move
        short neighbourWhich;
    } cases[] = {
        {"open, last end handle", false, true, 2, 1, -1, 0},
        {"open, first start handle", false, true, 0, 0, -1, 0},
        {"open, inner end handle", false, true, 0, 1, 1, 0},
        {"open, inner start handle", false, true, 2, 0, 1, 1},
        {"closed, first start handle", true, true, 0, 0, 3, 1},
        {"closed, last end handle", true, true, 3, 1, 0, 0},
        {"closed, unlocked", true, false, 0, 0, -1, 0},
    };
    for (const auto& item : cases) {
        Curve c(corners, item.closed);
        c.curve->controlPointsLockAngle(item.locked);
        const auto before = handlesOf(*c.curve);
        const Line& edge = *c.edge(item.slot);
        const location vertex = edge.getLoc(item.which);
        const location& handle = item.which != 0 ? before[item.slot].end : before[item.slot].start;
        vector arm(vertex, handle);
        arm.rotateDeg(30.0);
        c.curve->moveCtrlPoint(c.edge(item.slot), item.which, vertex + arm);

        const auto after = handlesOf(*c.curve);
        for (std::size_t k = 0; k < after.size(); ++k)
            for (const short which : {short(0), short(1)}) {
                const location& was = which != 0 ? before[k].end : before[k].start;
                const location& now = which != 0 ? after[k].end : after[k].start;
                if (static_cast<long>(k) == item.slot && which == item.which) {
                    EXPECT_TRUE(near(now, vertex + arm)) << item.name;
                } else if (static_cast<long>(k) == item.neighbourSlot && which == item.neighbourWhich) {
                    const location pivot = after[k].edge->getLoc(which);
                    const double turned = std::remainder(degreesOf(pivot, now) - degreesOf(pivot, was), 360.0);
                    EXPECT_NEAR(turned, 30.0, 1e-9) << item.name;
                    EXPECT_NEAR(pivot.DistToLoc(now), pivot.DistToLoc(was), 1e-9) << item.name;
                } else {
                    EXPECT_EQ(now, was) << item.name << " entry " << k << " handle " << which;
                }
            }
        EXPECT_TRUE(c.curve->needsRegen()) << item.name;
    }
}

// Moving a handle by a vector touches that handle only; an edge without an entry is ignored.
TEST(splineTest, moveAndReadCtrlPoints)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}}, false);
    const auto before = handlesOf(*c.curve);
    c.curve->moveCtrlPoints(c.edge(1), vector(3, 4), 0);
    c.curve->moveCtrlPoints(c.edge(0), vector(-1, 2), 1);
    location start(7, 7), end(8, 8);
    c.curve->getCtrlPoints(c.edge(1), start, end);
    EXPECT_TRUE(near(start, before[1].start + vector(3, 4)));
    EXPECT_EQ(end, before[1].end);
    c.curve->getCtrlPoints(c.edge(0), start, end);
    EXPECT_EQ(start, before[0].start);
    EXPECT_TRUE(near(end, before[0].end + vector(-1, 2)));

    Line stranger(pvector(location(0, 0), location(1, 1)));
    location untouched(7, 7), alsoUntouched(8, 8);
    c.curve->getCtrlPoints(&stranger, untouched, alsoUntouched);
    c.curve->moveCtrlPoints(&stranger, vector(1, 1), 0);
    c.curve->moveCtrlPoint(&stranger, 0, location(1, 1));
    EXPECT_EQ(untouched, location(7, 7));
    EXPECT_EQ(alsoUntouched, location(8, 8));
    EXPECT_EQ(handlesOf(*c.curve).size(), 2u);
}

// The handle vectors (start handle, end handle per entry) carried onto moved edges, and scaled per entry:
// factor 2 doubles both vectors, 0 puts both handles on their vertices; a short factor list leaves the rest.
TEST(splineTest, handleVectorsAreCarriedAndScaled)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}}, false);
    std::vector<pvector> vectors;
    c.curve->getCtrlPointsVectors(vectors);
    ASSERT_EQ(vectors.size(), 4u);
    const auto before = handlesOf(*c.curve);
    EXPECT_EQ(vectors[0].start, location(0, 0));
    EXPECT_TRUE(near(vectors[1].getLoc(1), before[0].end));
    EXPECT_EQ(vectors[3].start, location(60, 50));

    c.base->move2D(vector(100, -20));
    c.curve->mapCtrlPointsVectors(vectors);
    const auto moved = handlesOf(*c.curve);
    for (std::size_t k = 0; k < moved.size(); ++k) {
        EXPECT_TRUE(near(moved[k].start, before[k].start + vector(100, -20))) << k;
        EXPECT_TRUE(near(moved[k].end, before[k].end + vector(100, -20))) << k;
    }

    c.curve->scaleCtrlPoints({2.0, 0.0});
    const auto scaled = handlesOf(*c.curve);
    const Line& first = *c.edge(0);
    EXPECT_TRUE(near(scaled[0].start, first.getLoc(0) + 2.0 * vector(first.getLoc(0), moved[0].start)));
    EXPECT_TRUE(near(scaled[0].end, first.getLoc(1) + 2.0 * vector(first.getLoc(1), moved[0].end)));
    EXPECT_TRUE(near(scaled[1].start, c.edge(1)->getLoc(0)));
    EXPECT_TRUE(near(scaled[1].end, c.edge(1)->getLoc(1)));
    EXPECT_EQ(scaled.size(), 2u);
    EXPECT_TRUE(c.curve->needsRegen());
}

// Reversal exchanges the handles inside each entry and the entries end for end; the middle one stays.
TEST(splineTest, reversePolyReversesTheEntries)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}}, false);
    const auto before = handlesOf(*c.curve);
    c.curve->reversePoly(false);
    const auto after = handlesOf(*c.curve);
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(after[k].edge, before[2 - k].edge) << k;
        EXPECT_EQ(after[k].start, before[2 - k].end) << k;
        EXPECT_EQ(after[k].end, before[2 - k].start) << k;
    }
}

// scaleLines maps x to to + factor (x - from) on the control points and the segments; y stays.
TEST(splineTest, scaleLinesChangesOnlyX)
{
    const struct
    {
        double from, factor, to;
    } cases[] = {{0, 2, 0}, {10, 0.5, 40}, {-5, -1, 3}};
    for (const auto& item : cases) {
        Curve c({{0, 0}, {0, 40}, {60, 50}}, false);
        const auto before = handlesOf(*c.curve);
        const auto segmentsBefore = segmentsOf(*c.curve);
        c.curve->scaleLines(item.from, item.factor, item.to);
        auto mapped = [&](const location& p) {
            return location(item.to + item.factor * (p.pGetx() - item.from), p.pGety());
        };
        const auto after = handlesOf(*c.curve);
        for (std::size_t k = 0; k < after.size(); ++k) {
            EXPECT_TRUE(near(after[k].start, mapped(before[k].start))) << k;
            EXPECT_TRUE(near(after[k].end, mapped(before[k].end))) << k;
        }
        const auto segmentsAfter = segmentsOf(*c.curve);
        ASSERT_EQ(segmentsAfter.size(), segmentsBefore.size());
        EXPECT_TRUE(near(segmentsAfter.front().first, mapped(segmentsBefore.front().first)));
        EXPECT_TRUE(near(segmentsAfter.back().second, mapped(segmentsBefore.back().second)));
    }
}

// Every transform moves the control points exactly as it moves a point, and the segments with them;
// reflection keeps the order of the segments.
TEST(splineTest, transformsCarryTheControlPoints)
{
    transform turn(transform::Rotation, std::cos(std::numbers::pi / 6.0), std::sin(std::numbers::pi / 6.0));
    turn.settrans(transform::Translation, 10, 5);
    const pvector axis(location(0, 20), location(50, 30));
    const struct
    {
        std::string name;
        std::function<void(spline&)> onSpline;
        std::function<void(location&)> onPoint;
    } cases[] = {
        {"move2D", [](spline& s) { s.move2D(vector(7, -3)); }, [](location& p) { p += vector(7, -3); }},
        {"move3", [](spline& s) { s.move3(Vector3(7, -3, 12)); }, [](location& p) { p += vector(7, -3); }},
        {"rotate", [&](spline& s) { s.rotate(turn); }, [&](location& p) { p.rotate(turn); }},
        {"vresize", [](spline& s) { s.vresize(location(5, 5), 2.0, 0.5); },
         [](location& p) { p.vresize(location(5, 5), 2.0, 0.5); }},
        {"vreflect", [&](spline& s) { s.vreflect(axis); }, [&](location& p) { p.vreflect(axis); }},
    };
    for (const auto& item : cases) {
        Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}}, true);
        const auto before = handlesOf(*c.curve);
        const auto segmentsBefore = segmentsOf(*c.curve);
        item.onSpline(*c.curve);
        const auto after = handlesOf(*c.curve);
        for (std::size_t k = 0; k < after.size(); ++k) {
            location start = before[k].start;
            location end = before[k].end;
            item.onPoint(start);
            item.onPoint(end);
            EXPECT_TRUE(near(after[k].start, start, 1e-7)) << item.name << " " << k;
            EXPECT_TRUE(near(after[k].end, end, 1e-7)) << item.name << " " << k;
        }
        const auto segmentsAfter = segmentsOf(*c.curve);
        ASSERT_EQ(segmentsAfter.size(), segmentsBefore.size()) << item.name;
        location firstStart = segmentsBefore.front().first;
        item.onPoint(firstStart);
        EXPECT_TRUE(near(segmentsAfter.front().first, firstStart, 1e-7)) << item.name;
    }
}

// Snap points: the curve's two ends for filter 0 (never an inner sample point), the nearest point of the
// segments for filter 17, nothing for any other filter.
TEST(splineTest, snapPointsOfTheCurve)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}}, false);
    const auto segments = segmentsOf(*c.curve);
    ASSERT_GT(segments.size(), 4u);
    const location inner = segments[3].second;
    const location midSegment = segments[2].first.between(segments[2].second);
    const vector across = vector(segments[2].first, segments[2].second).unitVectLeft() * 0.5;
    const struct
    {
        std::string name;
        SnapFilter filter;
        location from;
        std::optional<location> expected;
    } cases[] = {
        {"end point at start", kEndPointSnap, {0.5, 0.5}, location(0, 0)},
        {"end point at end", kEndPointSnap, {60, 49}, location(60, 50)},
        {"end point near inner sample", kEndPointSnap, inner + vector(0.1, 0.1), std::nullopt},
        {"end point too far", kEndPointSnap, {3, 3}, std::nullopt},
        {"mid point", kMidPointSnap, midSegment, std::nullopt},
        {"object", kObjectSnap, midSegment + across, midSegment},
        {"closest point", kClosestPointSnap, midSegment + across, std::nullopt},
    };
    for (const auto& item : cases) {
        const std::optional<location> found = c.curve->getSnapToPoint2D(item.filter, item.from, 2.0);
        ASSERT_EQ(found.has_value(), item.expected.has_value()) << item.name;
        if (found) {
            EXPECT_TRUE(near(*found, *item.expected, 1e-7)) << item.name;
        }
    }
}

// An extension line is offered at either end of the curve for filter 0 only: orthogonal angles for filter 14
// and the end segment's direction with tangent (8) and perpendicular (11) angles.
TEST(splineTest, snapExtensionsAtTheCurveEnds)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}}, false);
    const auto segments = segmentsOf(*c.curve);
    const struct
    {
        std::string name;
        SnapFilter filter;
        location from;
        std::optional<double> direction;
    } cases[] = {
        {"start", kEndPointSnap, {0, 0}, vector(segments.front().first, segments.front().second).angleRad()},
        {"end", kEndPointSnap, {60, 50}, vector(segments.back().first, segments.back().second).angleRad()},
        {"inner point", kEndPointSnap, segments[3].second, std::nullopt},
        {"mid point filter", kMidPointSnap, {0, 0}, std::nullopt},
    };
    for (const auto& item : cases) {
        const SnapObject::ExtensionList extensions = c.curve->getSnapExtensions2D(item.filter, item.from);
        ASSERT_EQ(extensions.size(), item.direction ? 1u : 0u) << item.name;
        if (!item.direction)
            continue;
        const auto* line = dynamic_cast<const SnappingExtensionLine*>(extensions.front().get());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(near(line->getAnchor().getParametric(), item.from)) << item.name;
        SnappingExtensionLine expected;
        expected.addOrthogonalAngles(0.0, kEndPointOrthogonalSnap, kEndPointOrthogonalSnap);
        expected.addOrthogonalAngles(*item.direction, kEndPointTangentSnap, kEndPointPerpendicularSnap);
        EXPECT_EQ(line->getAngles(), expected.getAngles()) << item.name;
    }
}

// The special polyline owns its spline: destroying the spline from outside tells the owner, which is then
// straight; a spline over any other polyline tells nobody.
TEST(splineTest, destroyedSplineLeavesItsOwnerStraight)
{
    polyLineS2 owner;
    owner.createFrom(std::vector<location>{{0, 0}, {0, 40}, {60, 50}, {90, 10}}, false, true);
    std::unique_ptr<CADObject> unused;
    owner.makeSpline(unused);
    ASSERT_TRUE(owner.isSpline());
    spline* curve = owner.getSplinePtr();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(&curve->getOriginalPolyLine(), &owner);
    EXPECT_EQ(curve->numCtrlPoints(), 4);
    delete curve;
    EXPECT_FALSE(owner.isSpline());
    EXPECT_EQ(owner.getSplinePtr(), nullptr);
}

} // namespace spline_object_test
