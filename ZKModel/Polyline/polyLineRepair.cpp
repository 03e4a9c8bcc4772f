// Polyline repair: closing gaps between consecutive edges, removing empty and short edges, joining
// collinear edges and cutting off spikes.

#include <algorithm>
#include <cmath>
#include <optional>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_repair_detail {

constexpr double kMinimumTolerance = 1e-8;
constexpr double kStretchAcceptShare = 0.7;
constexpr double kNearShare = 0.1;
constexpr double kVanishingShare = 1e-5;
constexpr long kMaxSimpleBridges = 10;
constexpr double kFoldBackCosine = 0.501;
constexpr double kSharpTurnDegrees = 180.001;
constexpr double kTinySharpLength = 1e-6;
constexpr double kOpenAreaLimit = 0.001;
constexpr double kTouchingEnds = 1e-7;
constexpr int kMaxSpikeAttempts = 3;
constexpr double kElimShortSpikeTolerance = 0.0001;
constexpr double kRoofSectionShare = 0.4;
constexpr int kMaxCollinearPasses = 10;
constexpr double kSameCentre = 0.01;

bool isStraight(const Line& edge)
{
    return !edge.isCurved();
}

// The direction pointing away from the end: at the start the edge's direction, at the end its reverse.
vector directionAwayFrom(const Line& edge, short end)
{
    return edge.unitVect(end, edge.getLoc(end));
}

bool hasWorkMark(const Line& edge)
{
    return edge.hasFlagA(polyLine::kWorkMark);
}

// The crossing of the two edges' lines nearest to `near`, when there is one.
std::optional<location> crossingNear(Line& edge, const Line& other, const location& near)
{
    short none = 0;
    const location at = edge.genCross3(&other, near, none, false);
    if (none != 0)
        return std::nullopt;
    return at;
}

// A straight edge that keeps the attributes of the model and runs between the two points.
Line* makeBridge(const Line& model, const location& from, const location& to)
{
    Line* bridge = model.isCurved() ? new Line(model) : static_cast<Line*>(model.makeCopy());
    bridge->setPvector(pvector(from, to));
    return bridge;
}

// Moves the end of the edge to the point: a straight edge is rebuilt from its start, an arc is set up again
// on the new chord with its centre on the chord's bisector nearest the old centre, keeping its side.
void moveEndTo(Line& edge, const location& to)
{
    const pvector chord(edge.getLoc(STARTV), to);
    if (!edge.isCurved()) {
        edge.setPvector(chord);
        return;
    }
    auto& arc = static_cast<cirArc&>(edge);
    const location middle = chord.getMidPt();
    const pvector bisector(middle, vector(chord.vec.unitVectRight()));
    const location centre = bisector.projectOntoPvect(arc.getCenter());
    arc.setup(chord, centre, arc.getSide());
}

struct GapJoint
{
    Line* previous;
    Line* current;
    double gap;
    location middle;
};

bool acceptsStretch(const GapJoint& joint, const location& crossing)
{
    const Line& p = *joint.previous;
    const Line& c = *joint.current;
    const bool previousAccepts = hasWorkMark(p) || (kStretchAcceptShare * p.chordLength() > joint.gap &&
                                                    p.distAlongC(STARTV, crossing) > 0.0);
    const bool currentAccepts = hasWorkMark(c) || (kStretchAcceptShare * c.chordLength() > joint.gap &&
                                                   c.distAlongC(ENDV, crossing) > 0.0);
    return crossing.DistToLoc(joint.middle) < 2.0 * joint.gap && previousAccepts && currentAccepts;
}

bool crossingIsNearEnds(const GapJoint& joint, const location& crossing, double tolerance)
{
    const double limit = kNearShare * tolerance;
    return std::fabs(joint.previous->distAlongC(ENDV, crossing)) < limit ||
           std::fabs(joint.current->distAlongC(STARTV, crossing)) < limit;
}

// Every edge of the polyline and of its hole chain.
template <typename Action> void forEachInChain(polyLine& outline, Action action)
{
    for (polyLine* poly = &outline; poly != nullptr; poly = poly->getContained())
        action(*poly);
}

} // namespace poly_repair_detail

short polyLine::polyRepair(bool, double tol, bool markNew)
{
    namespace detail = poly_repair_detail;
    if (numEdges() == 0)
        return 0;
    const double tolerance = std::max(tol, detail::kMinimumTolerance) * sm_in;
    short changed = 0;
    for (long i = 0; i < numEdges(); ++i) {
        if (i == 0 && !isClosed())
            continue;
        Line* current = getEdgePtr(i);
        Line* previous = getEdgePtr(i == 0 ? numEdges() - 1 : i - 1);
        if (current == nullptr || previous == nullptr || current == previous)
            continue;
        const location previousEnd = previous->getLoc(ENDV);
        const location currentStart = current->getLoc(STARTV);
        const detail::GapJoint joint{previous, current, previousEnd.DistToLoc(currentStart),
                                     previousEnd.between(currentStart)};
        // Only gaps above the vanishing size are worked on: the three remedies below split the gaps by their
        // size relative to the tolerance, so a gap below the tolerance still needs one of them.
        if (joint.gap <= tolerance * detail::kVanishingShare)
            continue;
        const std::optional<location> crossing = detail::crossingNear(*current, *previous, joint.middle);
        if (crossing && (detail::acceptsStretch(joint, *crossing) ||
                         detail::crossingIsNearEnds(joint, *crossing, tolerance))) {
            previous->extendToLocC(ENDV, *crossing, false);
            current->extendToLocC(STARTV, *crossing, false);
        } else if (joint.gap > detail::kNearShare * tolerance) {
            Line* bridge = detail::makeBridge(*previous, previousEnd, currentStart);
            if (markNew)
                bridge->setFlagA(kWorkMark, true);
            pAddNo(bridge, i);
            ++i;
        } else {
            detail::moveEndTo(*previous, currentStart);
            if (previous->chordLength() < tolerance * detail::kVanishingShare && numEdges() > 2) {
                if (previous->getSequence() < i)
                    --i;
                pRemCompDel(previous);
            }
        }
        changed = 1;
    }
    if (changed != 0)
        invalidatePolylineCache();
    return changed;
}

bool polyLine::polyRepairC(bool report, double tol)
{
    bool changed = false;
    poly_repair_detail::forEachInChain(*this, [&](polyLine& poly) {
        if (poly.polyRepair(report, tol, false) != 0)
            changed = true;
    });
    return changed;
}

bool polyLine::polyRepairSimple(double maxGap)
{
    namespace detail = poly_repair_detail;
    long gaps = 0;
    bool added = false;
    for (long i = isClosed() ? 0 : 1; i < numEdges(); ++i) {
        Line* edge = getEdgePtr(i);
        Line* previous = getEdgePtr(i == 0 ? numEdges() - 1 : i - 1);
        if (edge == nullptr || previous == nullptr || edge == previous)
            continue;
        const location from = previous->getLoc(ENDV);
        const location to = edge->getLoc(STARTV);
        if (from.DistToLoc(to) <= maxGap)
            continue;
        if (++gaps > detail::kMaxSimpleBridges)
            break;
        Line* bridge = new Line(*edge);
        bridge->setPvector(pvector(from, to));
        pAddNo(bridge, i);
        ++i;
        added = true;
    }
    if (added)
        invalidatePolylineCache();
    return added;
}

void polyLine::removeZeroLengthEdges()
{
    poly_repair_detail::forEachInChain(*this, [](polyLine& poly) {
        bool changed = false;
        for (long i = 0; i < poly.numEdges();) {
            Line* edge = poly.getEdgePtr(i);
            if (edge == nullptr) {
                ++i;
                continue;
            }
            edge->setKeepShort(false);
            if (edge->getKeepShort() || edge->chordLength() != 0.0) {
                ++i;
                continue;
            }
            poly.pRemCompDel(edge);
            changed = true;
        }
        if (changed)
            poly.invalidatePolylineCache();
    });
}

bool polyLine::removeLine(Line* edge, double tolerance, bool absorbShort)
{
    namespace detail = poly_repair_detail;
    if (edge == nullptr || edge->getPolyLinePtr() != this || !hasLine(edge) || numEdges() < 3)
        return false;
    Line* previous = edge->next(0);
    Line* next = edge->next(1);
    std::vector<Line*> removed{edge};
    if (absorbShort && previous != nullptr && previous->chordLength() < tolerance) {
        removed.push_back(previous);
        previous = previous->next(0);
    }
    if (absorbShort && next != nullptr && next->chordLength() < tolerance) {
        removed.push_back(next);
        next = next->next(1);
    }
    if (previous == nullptr || next == nullptr || previous == next ||
        std::find(removed.begin(), removed.end(), previous) != removed.end() ||
        std::find(removed.begin(), removed.end(), next) != removed.end())
        return false;
    const std::optional<location> crossing = detail::crossingNear(*previous, *next, next->getLoc(STARTV));
    if (!crossing || previous->distAlongC(STARTV, *crossing) < tolerance ||
        next->distAlongC(ENDV, *crossing) < tolerance)
        return false;
    previous->extendToLocC(ENDV, *crossing, false);
    next->extendToLocC(STARTV, *crossing, false);
    for (Line* gone : removed)
        pRemCompDel(gone);
    invalidatePolylineCache();
    return true;
}

namespace poly_repair_detail {

bool isEndEdge(const polyLine& poly, long index)
{
    return !poly.isClosed() && (index == 0 || index == poly.numEdges() - 1);
}

// Phase 1 of elimShort: open ends shorter than tol and edges of length 0.
bool removeEmptyAndEndEdges(polyLine& poly, double tol, bool allowFew)
{
    bool changed = false;
    for (long i = 0; i < poly.numEdges();) {
        Line* edge = poly.getEdgePtr(i);
        const bool removable = edge != nullptr && !edge->getKeepShort() &&
                               ((isEndEdge(poly, i) && edge->chordLength() < tol) || edge->chordLength() == 0.0) &&
                               (poly.numEdges() >= 2 || allowFew);
        if (!removable) {
            ++i;
            continue;
        }
        poly.pRemCompDel(edge);
        changed = true;
    }
    return changed;
}

// The outline turns back on itself around the edge: the next edge leaves nearly along the previous one.
bool foldsBackAround(const Line& previous, const Line& next)
{
    return directionAwayFrom(next, STARTV).coswith(directionAwayFrom(previous, ENDV)) > kFoldBackCosine;
}

bool isSharp(const Line& previous, const Line& edge, const Line& next, double sharpLen)
{
    if (edge.chordLength() >= sharpLen)
        return false;
    const vector before = -directionAwayFrom(previous, ENDV);
    const vector along = directionAwayFrom(edge, STARTV);
    const vector after = directionAwayFrom(next, STARTV);
    return angleX::diffAngleDeg(before, along) + angleX::diffAngleDeg(along, after) > kSharpTurnDegrees;
}

struct ShortEdgeCase
{
    Line* edge;
    Line* previous;
    Line* next;
    double length;
    bool isShort;
};

// Whether a short edge between crossing neighbours must stay.
bool keepsCrossedEdge(const polyLine& poly, const ShortEdgeCase& c, const location& crossing, double tol,
                      double shortLen, double sharpLen)
{
    if (c.length > tol && !isSharp(*c.previous, *c.edge, *c.next, sharpLen) &&
        (foldsBackAround(*c.previous, *c.next) || !c.isShort))
        return true;
    const double limit = std::max(shortLen, c.length);
    if (c.length > 0.0 &&
        (c.previous->distAlongC(ENDV, crossing) < -limit || c.next->distAlongC(STARTV, crossing) < -limit))
        return true;
    return poly.which() == polyLine::kRoofSectionType &&
           (kRoofSectionShare * c.previous->chordLength() < c.length || kRoofSectionShare * c.next->chordLength() < c.length);
}

} // namespace poly_repair_detail

bool polyLine::elimShort(double tol, double shortLen, double sharpLen, bool allowFew)
{
    namespace detail = poly_repair_detail;
    bool changed = detail::removeEmptyAndEndEdges(*this, tol, allowFew);
    if (shortLen < detail::kTinySharpLength)
        shortLen = tol;
    if (sharpLen > detail::kTinySharpLength && (!isClosed() || getArea() < detail::kOpenAreaLimit))
        sharpLen = 0.0;

    int spikeAttempts = 0;
    for (long k = 0; k < numEdges();) {
        Line* edge = getEdgePtr(k);
        if (edge == nullptr) {
            ++k;
            continue;
        }
        const double length = edge->chordLength();
        const bool isShort = length < shortLen && !edge->getKeepShort() && (numEdges() >= 2 || allowFew);
        if (!isShort && length >= sharpLen) {
            ++k;
            continue;
        }
        if (isClosed() && numEdges() == 2 && detail::isStraight(*getEdgePtr(0)) && detail::isStraight(*getEdgePtr(1)))
            pRemCompDel(edge->next(1));
        if (isClosed() && numEdges() == 1) {
            pRemCompDel(getEdgePtr(0));
            invalidatePolylineCache();
            return true;
        }
        if ((isClosed() && numEdges() == 2) || (!isClosed() && numEdges() == 1))
            break;
        const detail::ShortEdgeCase c{edge, edge->next(0), edge->next(1), length, isShort};
        if (c.previous == nullptr || c.next == nullptr) {
            ++k;
            continue;
        }
        const std::optional<location> crossing = detail::crossingNear(*c.previous, *c.next, c.next->getLoc(STARTV));
        if (crossing) {
            if (!detail::keepsCrossedEdge(*this, c, *crossing, tol, shortLen, sharpLen) && removeLine(edge, tol, false))
                changed = true;
            else
                ++k;
            continue;
        }
        if (isShort && c.previous->getLoc(ENDV).DistToLoc(c.next->getLoc(STARTV)) < detail::kTouchingEnds) {
            pRemCompDel(edge);
            changed = true;
            continue;
        }
        if (!(detail::isStraight(*c.previous) && detail::isStraight(*c.next) && isShort && length <= tol)) {
            ++k;
            continue;
        }
        const bool mayTrySpike = spikeAttempts++ < detail::kMaxSpikeAttempts;
        if (mayTrySpike && isClosed() && elimSpike(c.previous, detail::kElimShortSpikeTolerance) != 0) {
            changed = true;
            k = 0;
            continue;
        }
        Line::combineLines(c.previous, c.next);
        k = std::max(0L, k - 1);
        if (hasLine(edge))
            pRemCompDel(edge);
        changed = true;
    }
    if (changed)
        invalidatePolylineCache();
    return changed;
}

namespace poly_repair_detail {

bool areCollinearCandidates(const Line& previous, const Line& edge, double angTol)
{
    if (previous.isCurved() != edge.isCurved())
        return false;
    if (!edge.isCurved())
        return previous.getObjectPVector().vec.parallelTo(edge.getObjectPVector().vec, angTol);
    return previous.getCenter().DistToLoc(edge.getCenter()) < kSameCentre;
}

bool foldsBackOver(const Line& previous, const Line& edge, double angTol)
{
    return directionAwayFrom(edge, STARTV).sameAngleAs(directionAwayFrom(previous, ENDV), angTol);
}

struct CollinearPass
{
    bool changed = false;
    bool spikeSeen = false;
    bool shortSeen = false;
    bool restart = false;
};

Line* joinCollinear(Line* previous, Line* edge)
{
    Line* survivor = Line::combineLines(previous, edge);
    if (survivor != nullptr)
        survivor->setKeepShort(false);
    return survivor;
}

// One walk over the edges of combineCollinear.
CollinearPass collinearPass(polyLine& poly, double minLen, double angTol)
{
    CollinearPass pass;
    for (long i = 0; i < poly.numEdges(); ++i) {
        Line* edge = poly.getEdgePtr(i);
        Line* previous = edge != nullptr ? edge->next(0) : nullptr;
        if (previous == nullptr)
            continue;
        if (previous == edge)
            break;
        if (areCollinearCandidates(*previous, *edge, angTol)) {
            const bool foldsBack = foldsBackOver(*previous, *edge, angTol);
            bool join = false;
            if (foldsBack) {
                pass.spikeSeen = true;
                if (isStraight(*edge) && poly.isClosed() && elimSpike(previous, angTol) != 0) {
                    pass.changed = true;
                    pass.restart = true;
                    return pass;
                }
                join = true;
            } else {
                join = isStraight(*edge) && previous->okCombineCollinear(*edge);
            }
            if (join) {
                Line* survivor = joinCollinear(previous, edge);
                if (survivor != nullptr) {
                    pass.changed = true;
                    edge = survivor;
                    i = std::max<long>(-1, survivor->getSequence() - 1);
                }
            }
        }
        if (edge->chordLength() < minLen && !edge->getKeepShort())
            pass.shortSeen = true;
    }
    return pass;
}

} // namespace poly_repair_detail

bool polyLine::combineCollinear(double minLen, double angTol, double shortLen)
{
    namespace detail = poly_repair_detail;
    bool changed = false;
    for (int passes = 1; passes <= detail::kMaxCollinearPasses; ++passes) {
        const detail::CollinearPass pass = detail::collinearPass(*this, minLen, angTol);
        changed = changed || pass.changed;
        if (pass.restart)
            continue;
        if (pass.shortSeen && elimShort(minLen, shortLen, 3.0 * minLen, true))
            changed = true;
        if (!pass.spikeSeen && !pass.shortSeen)
            break;
    }
    if (changed)
        invalidatePolylineCache();
    return changed;
}

std::unique_ptr<polyLine> polyLine::shortLineProcess(double len) const
{
    if (!hasShortLines(len))
        return nullptr;
    std::unique_ptr<polyLine> copy(makeCopy());
    copy->removeZeroLengthEdges();
    copy->combineCollinear(len, 0.0001, 0.0);
    return copy;
}
