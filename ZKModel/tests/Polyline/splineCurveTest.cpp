// Generating a spline's segments and its default control points: chord merging, matched tangents at the
// vertices, curved open ends, and the repair of the handle chain after an edge has gone.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/Bezier.h"
#include "ZKModel/tests/support/splineTestSupport.h"

namespace spline_curve_test {

using spline_test_support::Curve;
using spline_test_support::handlesOf;
using spline_test_support::near;
using spline_test_support::segmentsOf;

location polar(const location& from, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return location(from.pGetx() + length * std::cos(radians), from.pGety() + length * std::sin(radians));
}

// The 101 sample points of the span through the four points.
std::vector<location> samplesOf(const location& s, const location& c1, const location& c2, const location& e)
{
    std::vector<Point3> samples(101);
    Bezier::CalcBezierCurve({{s.pGetx(), s.pGety(), 0}, {c1.pGetx(), c1.pGety(), 0}, {c2.pGetx(), c2.pGety(), 0},
                             {e.pGetx(), e.pGety(), 0}},
                            samples);
    std::vector<location> points;
    for (const Point3& p : samples)
        points.emplace_back(p.x, p.y);
    return points;
}

// One straight edge with its default handles: every chord has one direction, whatever the direction (the
// rightward one also checks chords that come out just below a full turn).
TEST(splineCurveTest, straightSpanIsOneSegment)
{
    const struct
    {
        location start;
        location end;
    } cases[] = {{{0, 0}, {100, 0}}, {{100, 0}, {0, 0}}, {{0, 0}, {0, 50}}, {{5, 5}, {65, -55}}, {{0, 0}, {3, 4}}};
    for (const auto& item : cases) {
        Curve c({item.start, item.end}, false);
        const auto segments = segmentsOf(*c.curve);
        ASSERT_EQ(segments.size(), 1u);
        EXPECT_TRUE(near(segments[0].first, item.start));
        EXPECT_TRUE(near(segments[0].second, item.end));
        EXPECT_FALSE(c.curve->needsRegen());
    }
}

// With a segment angle of 0 no chords merge: P0-P1 ... P97-P98 and a last segment P98-P100.
TEST(splineCurveTest, zeroSegmentAngleKeepsEveryChordButTheLastTwo)
{
    Curve c({{0, 0}, {100, 0}}, false);
    c.curve->controlPointsLockAngle(false);
    c.curve->moveCtrlPoint(c.edge(0), 0, location(30, 40));
    c.curve->moveCtrlPoint(c.edge(0), 1, location(70, -40));
    c.curve->setSegmentAngle(0.0);

    const std::vector<location> p = samplesOf({0, 0}, {30, 40}, {70, -40}, {100, 0});
    const auto segments = segmentsOf(*c.curve);
    ASSERT_EQ(segments.size(), 99u);
    for (std::size_t k = 0; k < 98; ++k) {
        EXPECT_TRUE(near(segments[k].first, p[k])) << k;
        EXPECT_TRUE(near(segments[k].second, p[k + 1])) << k;
    }
    EXPECT_TRUE(near(segments[98].first, p[98]));
    EXPECT_TRUE(near(segments[98].second, p[100]));
}

// A span that leaves its start heading slightly below the x axis and arrives heading 0.5 degrees above it:
// chords just below a full turn count as 0 and merge with the chords above 0; from 1.5 degrees below, the
// early chords (358.5 degrees and so on) are not clamped and the span is cut where the direction wraps.
TEST(splineCurveTest, chordsThroughTheFullTurnMergeOnlyAboveTheClamp)
{
    const struct
    {
        double startBelowAxis;
        std::size_t segments;
    } cases[] = {{0.5, 1}, {0.9, 1}, {1.5, 2}, {3.0, 2}};
    for (const auto& item : cases) {
        Curve c({{0, 0}, {100, 0}}, false);
        c.curve->controlPointsLockAngle(false);
        c.curve->moveCtrlPoint(c.edge(0), 0, polar({0, 0}, -item.startBelowAxis, 35));
        c.curve->moveCtrlPoint(c.edge(0), 1, polar({100, 0}, 180.5, 35));
        c.curve->genSplineSegments();
        const auto segments = segmentsOf(*c.curve);
        EXPECT_EQ(segments.size(), item.segments) << item.startBelowAxis;
        EXPECT_TRUE(near(segments.front().first, {0, 0}));
        EXPECT_TRUE(near(segments.back().second, {100, 0}));
    }
}

// Every span ends on the base's next vertex, and a closed base gives a closed curve.
TEST(splineCurveTest, spansPassThroughTheVerticesOfTheBase)
{
    const std::vector<location> corners{{0, 0}, {0, 40}, {60, 50}, {80, 0}};
    for (const bool closed : {false, true}) {
        Curve c(corners, closed);
        EXPECT_EQ(c.curve->isClosed(), closed);
        std::vector<location> expected;
        for (const Line* edge : c.base->occupiedEdges())
            expected.push_back(edge->getLoc(1));
        std::vector<location> reached;
        for (const auto& [from, to] : segmentsOf(*c.curve))
            for (const location& corner : corners)
                if (near(to, corner, 1e-7))
                    reached.push_back(corner);
        EXPECT_EQ(reached, expected) << closed;
    }
}

// The default handles: at every inner vertex both handles lie on one line parallel to the chord between the
// neighbouring vertices, on opposite sides, 0.35 of the shorter adjacent edge away.
TEST(splineCurveTest, defaultHandlesMatchTheTangentAtEveryVertex)
{
    const std::vector<location> corners{{0, 0}, {0, 40}, {60, 50}, {90, 10}, {30, -20}};
    Curve c(corners, true, false);
    const long n = static_cast<long>(corners.size());
    for (long i = 0; i < n; ++i) {
        const location v = corners[static_cast<std::size_t>(i)];
        const location previous = corners[static_cast<std::size_t>((i + n - 1) % n)];
        const location next = corners[static_cast<std::size_t>((i + 1) % n)];
        const CtrlPoints& out = c.handles(i);
        const CtrlPoints& in = c.handles((i + n - 1) % n);
        const double length = 0.35 * std::min(v.DistToLoc(previous), v.DistToLoc(next));
        const vector tangent = vector(next, previous).unitVector();
        EXPECT_TRUE(near(in.mEndCtrl, v + length * tangent)) << i;
        EXPECT_TRUE(near(out.mStartCtrl, v - length * tangent)) << i;
    }
}

// Open ends: one edge keeps its straight handles; with two or more, the free handle of each end edge is the
// mirror image of that edge's other handle across the edge's perpendicular bisector.
TEST(splineCurveTest, openEndsAreCurvedByMirroring)
{
    {
        Curve c({{0, 0}, {100, 0}}, false);
        EXPECT_TRUE(near(c.handles(0).mStartCtrl, {35, 0}));
        EXPECT_TRUE(near(c.handles(0).mEndCtrl, {65, 0}));
    }
    const std::vector<std::vector<location>> outlines{{{0, 0}, {10, 0}, {20, 10}},
                                                      {{0, 0}, {10, 0}, {20, 10}, {20, 30}}};
    for (const auto& corners : outlines) {
        Curve c(corners, false);
        const CtrlPoints& first = c.handles(0);
        // First edge runs along x from 0 to 10: mirror of x about 5, same y.
        EXPECT_TRUE(near(first.mStartCtrl, {10 - first.mEndCtrl.pGetx(), first.mEndCtrl.pGety()}));
        EXPECT_GT(std::fabs(first.mStartCtrl.pGety()), 0.1);
        const long lastSlot = c.base->numEdges() - 1;
        const CtrlPoints& last = c.handles(lastSlot);
        const Line& lastEdge = *c.edge(lastSlot);
        vector w(lastEdge.getLoc(0), last.mStartCtrl);
        w.reflect(lastEdge.getPvector().vec.unitVectLeft());
        EXPECT_TRUE(near(last.mEndCtrl, lastEdge.getLoc(1) + w));
    }
}

// Without the advanced setting every regeneration recomputes the handles from the vertices; with it, the
// handles the user placed persist.
TEST(splineCurveTest, onlyAdvancedSplinesKeepMovedHandles)
{
    for (const bool advanced : {false, true}) {
        Curve c({{0, 0}, {0, 40}, {60, 50}}, false, advanced);
        c.curve->controlPointsLockAngle(false);
        c.curve->moveCtrlPoint(c.edge(1), 1, location(70, 70));
        c.curve->genSplineSegments();
        EXPECT_EQ(near(c.handles(1).mEndCtrl, {70, 70}), advanced) << advanced;
    }
}

class ExposedSpline : public spline
{
public:
    using spline::spline;
    using spline::verticeInserted;
};

// verticeInserted away from an inner vertex (elsewhere, or at an end of an open curve) changes nothing.
TEST(splineCurveTest, verticeInsertedOutsideInnerVerticesChangesNothing)
{
    auto base = polyline_test_support::outline({{0, 0}, {0, 40}, {60, 50}}, false);
    ExposedSpline s(base.get());
    s.setAdvanced(true);
    s.genSplineSegments();
    s.controlPointsLockAngle(false);
    s.moveCtrlPoint(base->getEdgePtr(0), 1, location(-5, 30));
    const auto before = handlesOf(s);
    for (const location& at : {location(5, 5), location(0, 0), location(60, 50), location(0.001, 40)}) {
        s.verticeInserted(at);
        const auto after = handlesOf(s);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < after.size(); ++k) {
            EXPECT_EQ(after[k].start, before[k].start) << k;
            EXPECT_EQ(after[k].end, before[k].end) << k;
        }
    }
    s.verticeInserted(location(0, 40));
    EXPECT_FALSE(near(handlesOf(s)[0].end, {-5, 30}));
}

// An edge removed from the base loses its entry at the next regeneration; at the joint that became
// consecutive, the later entry's start handle becomes the mirror of the earlier entry's end handle; the
// joints whose handles were already opposite keep them.
TEST(splineCurveTest, removedEdgeDropsItsEntryAndRestoresOppositeHandles)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}, {120, 40}}, false);
    const auto before = handlesOf(*c.curve);
    Line* gone = c.edge(2);
    c.base->pRemCompDel(gone);
    c.curve->genSplineSegments();

    const auto after = handlesOf(*c.curve);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].edge, before[0].edge);
    EXPECT_EQ(after[1].edge, before[1].edge);
    EXPECT_EQ(after[2].edge, before[3].edge);
    EXPECT_EQ(after[1].start, before[1].start);
    EXPECT_EQ(after[1].end, before[1].end);
    const location joint = after[1].edge->getLoc(1);
    EXPECT_TRUE(near(after[2].start, joint.reflect(after[1].end)));
    EXPECT_EQ(after[2].end, before[3].end);
}

// An edge taken out of the base without closing its slot leaves the counts equal (slots and entries): its
// entry is dropped all the same, so that no entry is left pointing at a freed edge.
TEST(splineCurveTest, entryOfAnEdgeGoneFromAnOpenSlotIsDropped)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}, {120, 40}}, false);
    Line* gone = c.edge(1);
    c.base->pRem(gone, true);
    delete gone;
    ASSERT_EQ(c.base->numEdges(), 4);
    c.curve->genSplineSegments();

    const auto after = handlesOf(*c.curve);
    ASSERT_EQ(after.size(), 3u);
    for (const auto& entry : after)
        EXPECT_TRUE(c.base->hasLine(entry.edge));
    std::vector<pvector> vectors;
    c.curve->getCtrlPointsVectors(vectors);
    EXPECT_EQ(vectors.size(), 6u);
}

// Straightening puts the span's own handles back on its chord and leaves its neighbours alone.
TEST(splineCurveTest, straightenSegmentResetsOneSpan)
{
    Curve c({{0, 0}, {0, 40}, {60, 50}, {90, 10}}, false);
    const auto before = handlesOf(*c.curve);
    c.curve->straightenSegment(c.edge(1));
    const auto after = handlesOf(*c.curve);
    EXPECT_TRUE(near(after[1].start, location(0, 40) + 0.35 * vector(location(0, 40), location(60, 50))));
    EXPECT_TRUE(near(after[1].end, location(60, 50) + 0.35 * vector(location(60, 50), location(0, 40))));
    for (const std::size_t k : {0u, 2u}) {
        EXPECT_EQ(after[k].start, before[k].start) << k;
        EXPECT_EQ(after[k].end, before[k].end) << k;
    }
    EXPECT_TRUE(c.curve->needsRegen());
}

} // namespace spline_curve_test
