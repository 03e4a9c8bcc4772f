// Splitting polylines at a self-crossing, along a vertical line and along any line, cutting convex arcs off
// along their chords, and snipping out a tiny edge.

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_split_detail {

constexpr double kSnipShare = 0.1;
constexpr double kSnipCrossTolerance = 0.01;

// The point where the edge's run ends: the next edge's start, or its own end when none follows.
location runEnd(const Line& edge)
{
    const Line* following = edge.next(1);
    return following != nullptr ? following->getLoc(STARTV) : edge.getLoc(ENDV);
}

bool isLeftOf(const Line& edge, double x)
{
    const location s = edge.getLoc(STARTV);
    const location t = runEnd(edge);
    if (s.pGetx() == x && t.pGetx() == x)
        return s.pGety() > t.pGety();
    return s.pGetx() <= x && t.pGetx() <= x;
}

struct SideRuns
{
    std::vector<Line*> moved;
    Line* leftStart = nullptr;
    Line* rightStart = nullptr;
};

SideRuns sortSides(const polyLine& poly, double x, bool moveLeft)
{
    SideRuns runs;
    const long count = poly.numEdges();
    bool previousLeft = false;
    if (poly.isClosed() && count > 0 && poly.getEdgePtr(count - 1) != nullptr)
        previousLeft = isLeftOf(*poly.getEdgePtr(count - 1), x);
    for (long i = 0; i < count; ++i) {
        Line* edge = poly.getEdgePtr(i);
        if (edge == nullptr)
            continue;
        const bool left = isLeftOf(*edge, x);
        const bool startsRun = (i == 0 && !poly.isClosed()) || left != previousLeft;
        if (left && runs.leftStart == nullptr && startsRun)
            runs.leftStart = edge;
        if (!left && runs.rightStart == nullptr && startsRun)
            runs.rightStart = edge;
        if (left == moveLeft)
            runs.moved.push_back(edge);
        previousLeft = left;
    }
    return runs;
}

} // namespace poly_split_detail

polyLine* polyLine::split(Line* a, Line* b, const location& p)
{
    if (a == nullptr || b == nullptr || a == b || !hasLine(a) || !hasLine(b))
        return nullptr;
    const location at = p;
    Line* first = a->split(at);
    Line* second = b->split(at);
    if (first->getSequence() > second->getSequence())
        std::swap(first, second);
    polyLine* loop = makeCopyNoLines();
    const long slot = first->getSequence();
    for (Line* edge = getEdgePtr(slot); edge != nullptr && edge != second; edge = getEdgePtr(slot)) {
        pRemComp(edge);
        loop->pAdd(edge);
    }
    loop->closePoly(true);
    loop->invalidatePolylineCache();
    invalidatePolylineCache();
    return loop;
}

void polyLine::splitAtX(double x)
{
    for (long i = 0; i < numEdges(); ++i) {
        Line* edge = getEdgePtr(i);
        if (edge == nullptr)
            continue;
        const location s = edge->getLoc(STARTV);
        const location t = poly_split_detail::runEnd(*edge);
        const bool between = (s.pGetx() < x && x < t.pGetx()) || (t.pGetx() < x && x < s.pGetx());
        if (!between)
            continue;
        const double y = s.pGety() + (t.pGety() - s.pGety()) / (t.pGetx() - s.pGetx()) * (x - s.pGetx());
        edge->split(location(x, y));
    }
    invalidatePolylineCache();
}

Line* polyLine::splitOffAtX(double x, bool moveLeft, polyLine& other)
{
    splitAtX(x);
    const poly_split_detail::SideRuns runs = poly_split_detail::sortSides(*this, x, moveLeft);
    for (Line* edge : runs.moved) {
        pRemComp(edge);
        other.pAdd(edge);
    }
    Line* closing = nullptr;
    if (runs.leftStart != nullptr && runs.rightStart != nullptr) {
        Line* staying = moveLeft ? runs.rightStart : runs.leftStart;
        Line* leaving = moveLeft ? runs.leftStart : runs.rightStart;
        const location stayingStart = staying->getLoc(STARTV);
        const location leavingStart = leaving->getLoc(STARTV);
        closing = new Line(pvector(leavingStart, stayingStart));
        pAddNo(closing, staying->getSequence());
        other.pAddNo(new Line(pvector(stayingStart, leavingStart)), leaving->getSequence());
    }
    other.closePoly(true);
    other.invalidatePolylineCache();
    invalidatePolylineCache();
    return closing;
}

short polyLine::simpleSnip()
{
    namespace detail = poly_split_detail;
    if (numEdges() < 4)
        return 0;
    Line* shortest = nullptr;
    for (Line* edge : getLines())
        if (edge != nullptr && (shortest == nullptr || edge->chordLength() < shortest->chordLength()))
            shortest = edge;
    Line* previous = shortest != nullptr ? shortest->next(0) : nullptr;
    Line* next = shortest != nullptr ? shortest->next(1) : nullptr;
    if (previous == nullptr || next == nullptr)
        return 0;
    const double length = shortest->chordLength();
    if (!(detail::kSnipShare * previous->chordLength() > length &&
          detail::kSnipShare * next->chordLength() > length))
        return 0;
    std::int16_t parallel = 0;
    const location at = previous->getObjectPVector().cross(next->getObjectPVector(), parallel, detail::kSnipCrossTolerance);
    if (parallel != 0 || previous->distAlongC(ENDV, at) < 0.0 || next->distAlongC(STARTV, at) < 0.0)
        return 0;
    previous->extendToLocC(ENDV, at, false);
    next->extendToLocC(STARTV, at, false);
    pRemCompDel(shortest);
    invalidatePolylineCache();
    return 1;
}

// ---- Cutting along a line and cutting off convex arcs

namespace poly_split_line_detail {

constexpr double kParallelTolerance = 0.0001;
constexpr double kFarExtension = 10000.0;
constexpr float kEpsilon = FLT_EPSILON;

struct CutEnd
{
    Line* edge = nullptr;
    location point;
};

bool isParallelToCut(const Line& edge, const pvector& cut)
{
    return edge.getPvector().vec.parallelTo(cut.vec, kParallelTolerance);
}

bool liesInsideEdge(const Line& edge, const location& p)
{
    std::int16_t end = 0;
    return edge.distAlong2(end, p) < -kEpsilon;
}

// Two spans that the line makes when it passes a corner notch count as one: the exit and the next entry
// lie inside their edges, the segment between them follows neither edge, and the two edges are two apart.
bool isNotchBetween(const polyMerge& exit, const polyMerge& entry)
{
    if (exit.plin[1] == nullptr || entry.plin[1] == nullptr)
        return false;
    const Line& out = *exit.plin[1];
    const Line& in = *entry.plin[1];
    const pvector between(exit.loc, entry.loc);
    if (!liesInsideEdge(out, exit.loc) || !liesInsideEdge(in, entry.loc) || isParallelToCut(out, between) ||
        isParallelToCut(in, between))
        return false;
    const Line* after = out.next(1) != nullptr ? out.next(1)->next(1) : nullptr;
    const Line* before = out.next(0) != nullptr ? out.next(0)->next(0) : nullptr;
    return &in == after || &in == before;
}

void mergeNotchSpans(std::vector<polyMerge>& spans, std::size_t entry)
{
    if (entry + 2 < spans.size() && isNotchBetween(spans[entry + 1], spans[entry + 2]))
        spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(entry + 1),
                    spans.begin() + static_cast<std::ptrdiff_t>(entry + 3));
}

// A crossing at (or just past) an end of an edge that the cut does not follow moves to the neighbour there;
// on an edge that the cut follows, the point moves to the end of the edge towards the other crossing.
void snapCutEnd(CutEnd& cut, const location& other)
{
    const pvector segment(cut.point, other);
    std::int16_t end = 0;
    const double outside = cut.edge->distAlong2(end, cut.point);
    if (!isParallelToCut(*cut.edge, segment) && outside > -kEpsilon && outside < sm_in)
        if (Line* neighbour = cut.edge->next(end))
            cut.edge = neighbour;
    if (!isParallelToCut(*cut.edge, segment))
        return;
    std::int16_t otherEnd = 0;
    if (cut.edge->distAlong2(otherEnd, other) > 0.0)
        cut.point = cut.edge->getLoc(otherEnd);
}

// Opens the outline at the cut point; the edge that ends there.
Line* openAt(const CutEnd& cut)
{
    std::int16_t end = 0;
    const double outside = cut.edge->distAlong2(end, cut.point);
    if (outside < -kEpsilon) {
        cut.edge->split(cut.point);
        return cut.edge;
    }
    return end == ENDV ? cut.edge : cut.edge->next(0);
}

} // namespace poly_split_line_detail

polyLine* polyLine::splitAtLine(const pvector& line, const location* near, bool flag, double tolerance)
{
    namespace detail = poly_split_line_detail;
    polyRepairSimple(detail::kEpsilon);
    tolerance = std::max(tolerance, static_cast<double>(detail::kEpsilon));
    std::vector<polyMerge> spans;
    crossAt(&line, spans, detail::kFarExtension * sm_in);
    for (std::size_t i = 0; i + 1 < spans.size(); i += 2) {
        double fromEntry = 0.0;
        double fromExit = 0.0;
        if (near != nullptr) {
            detail::mergeNotchSpans(spans, i);
            fromEntry = near->DistToLoc(spans[i].loc);
            fromExit = near->DistToLoc(spans[i + 1].loc);
        }
        if (!(fromEntry < tolerance || fromExit < tolerance))
            continue;
        detail::CutEnd entry{spans[i].plin[1], spans[i].loc};
        detail::CutEnd exit{spans[i + 1].plin[1], spans[i + 1].loc};
        if (entry.edge == nullptr || exit.edge == nullptr)
            return nullptr;
        detail::snapCutEnd(entry, exit.point);
        detail::snapCutEnd(exit, entry.point);
        if (entry.edge == exit.edge && entry.edge->which() == Line::kLineType)
            continue;
        Line* beforeEntry = detail::openAt(entry);
        Line* beforeExit = detail::openAt(exit);
        if (beforeEntry == nullptr || beforeExit == nullptr)
            return nullptr;
        if (beforeEntry->getPolyLinePtr() == beforeExit->getPolyLinePtr())
            return beforeEntry->splitPoly2(beforeExit, flag, false);
        beforeEntry->splitPolyC(beforeExit);
    }
    return nullptr;
}

namespace poly_split_arcs_detail {

constexpr double kChordEndMargin = 0.001;
constexpr double kTurnSine = 0.0001;
constexpr std::size_t kMaxHolesInSegment = 24;

struct ArcBlockers
{
    bool blocked = false;
    std::vector<polyLine*> holesInSegment;
};

struct SideCount
{
    bool arcSide = false;
    bool otherSide = false;
};

// Which sides of the chord the corners of the polyline lie on (corners beside the chord's extent only).
SideCount cornerSides(const polyLine& poly, const pvector& chord)
{
    SideCount sides;
    for (const Line* edge : poly.getLines()) {
        if (edge == nullptr)
            continue;
        const location v = edge->getLoc(STARTV);
        std::int16_t end = 0;
        if (chord.distAlong2(end, v) > -kChordEndMargin)
            continue;
        const double side = chord.distanceToSide(v);
        sides.arcSide = sides.arcSide || side <= 0.0;
        sides.otherSide = sides.otherSide || side >= 0.0;
    }
    return sides;
}

// Another arc edge of the polyline that meets the chord away from its ends.
bool arcMeetsChord(const polyLine& poly, const Line& arc, const Line& chord)
{
    const pvector& segment = chord.getPvector();
    for (const Line* edge : poly.getLines()) {
        if (edge == nullptr || edge == &arc || !edge->isCurved())
            continue;
        std::vector<location> points;
        std::vector<bool> onEdge;
        edge->interSection(&chord, 0, segment.start, points, onEdge);
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::int16_t end = 0;
            if (onEdge[i] && segment.distAlong2(end, points[i]) < -kChordEndMargin)
                return true;
        }
    }
    return false;
}

ArcBlockers findBlockers(polyLine& outline, const Line& arc, const Line& chord)
{
    ArcBlockers blockers;
    const pvector& segment = chord.getPvector();
    for (polyLine* poly = &outline; poly != nullptr; poly = poly->getContained()) {
        if (arcMeetsChord(*poly, arc, chord)) {
            blockers.blocked = true;
            return blockers;
        }
        const SideCount sides = cornerSides(*poly, segment);
        const bool isOutline = poly == &outline;
        if ((isOutline && sides.arcSide) || (!isOutline && sides.arcSide && sides.otherSide)) {
            blockers.blocked = true;
            return blockers;
        }
        if (!isOutline && sides.arcSide && blockers.holesInSegment.size() < kMaxHolesInSegment)
            blockers.holesInSegment.push_back(poly);
    }
    return blockers;
}

void refreshTurnMark(Line& edge)
{
    const Line* previous = edge.next(0);
    edge.setLineMark(Line::kInvisible, false);
    edge.setFlagA(polyLine::kWorkMark,
                  previous != nullptr && previous->sinewith2(edge, edge.getLoc(STARTV)) > kTurnSine);
}

Line* hiddenChord(const cirArc& arc, bool reversed)
{
    Line* chord = arc.makeStraightCopy();
    chord->setSequence(CADObject::kNoSequence);
    if (reversed)
        chord->reverse();
    chord->setFlagA(polyLine::kHiddenCutEdge, true);
    return chord;
}

} // namespace poly_split_arcs_detail

void polyLine::splitOffArcs(std::vector<polyLine*>& pieces, std::vector<polyLine*>& piecesWithHoles)
{
    namespace detail = poly_split_arcs_detail;
    const long count = numEdges();
    for (long slot = 0; slot < count; ++slot) {
        Line* edge = getEdgePtr(slot);
        if (edge == nullptr || edge->which() != Line::kArcType || numEdges() <= 2)
            continue;
        auto* arc = static_cast<cirArc*>(edge);
        if (arc->getSide() != 0)
            continue;
        std::unique_ptr<Line> chordProbe(arc->makeStraightCopy());
        const detail::ArcBlockers blockers = detail::findBlockers(*this, *arc, *chordProbe);
        if (blockers.blocked || !isInPoly(chordProbe->getPvector().getMidPt()))
            continue;
        Line* chord = detail::hiddenChord(*arc, false);
        pAddNo(chord, pRemComp(arc));
        detail::refreshTurnMark(*chord);
        if (Line* following = chord->next(1))
            detail::refreshTurnMark(*following);
        polyLine* segment = makeCopyNoLines();
        segment->closePoly(true);
        segment->pAdd(detail::hiddenChord(*arc, true));
        segment->pAdd(arc);
        for (polyLine* hole : blockers.holesInSegment) {
            if (hole->getContainer() != this) {
                error::MessagingSystem::control().notifyAssert("ZKModel/Polyline/polyLine", __LINE__, -1,
                                                               "p != NULL");
                continue;
            }
            hole->disconnectPoly();
            segment->connectPoly(hole, 1);
        }
        if (!blockers.holesInSegment.empty()) {
            piecesWithHoles.push_back(segment);
            continue;
        }
        std::unique_ptr<polyLine> whole(segment);
        polyLine* faceted = whole->makeFacets(FacetAngle, 0.0, std::numeric_limits<double>::max());
        if (faceted->numEdges() > 2) {
            pieces.push_back(faceted);
        } else {
            delete faceted;
            chord->setFlagA(kHiddenCutEdge, false);
        }
    }
    invalidatePolylineCache();
}
