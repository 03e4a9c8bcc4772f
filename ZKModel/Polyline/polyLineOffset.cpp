// polyLine: concentric offsets. Every edge moves sideways by the same distance (a straight edge parallel to
// itself, an arc about its centre) and the moved edges are joined again at the crossings of their lines.

#include <cmath>
#include <set>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_offset_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kNoEdgeGap = 1000.0;
constexpr double kSmallestMove = 0.001;
constexpr double kJoinedGap = 0.01;
// concentricIn mode: amounts from the slab footing; no polyline class carries a footing yet, so every
// polyline is left as copied in that mode.
constexpr short kFootingMode = 3;

const cirArc* asArc(const Line& edge)
{
    return edge.which() == Line::kArcType ? static_cast<const cirArc*>(&edge) : nullptr;
}

// How far apart two edges whose lines (or circles) do not meet stay.
double gapBetween(const Line& a, short endA, const Line& b)
{
    const cirArc* arcA = asArc(a);
    const cirArc* arcB = asArc(b);
    if (arcA != nullptr && arcB != nullptr)
        return arcA->getCenter().DistToLoc(arcB->getCenter()) - arcA->getArcRadius() - arcB->getArcRadius();
    if (arcA != nullptr)
        return std::fabs(b.getPvector().distanceToSide(arcA->getCenter())) - arcA->getArcRadius();
    if (arcB != nullptr)
        return std::fabs(a.getPvector().distanceToSide(arcB->getCenter())) - arcB->getArcRadius();
    return std::fabs(b.getPvector().distanceToSide(a.getLoc(endA)));
}

void toggleIfTurned(Line& edge, const vector& before, std::set<Line*>& turned)
{
    if (edge.getPvector().vec.coswith(before) >= 0.0)
        return;
    if (turned.erase(&edge) == 0)
        turned.insert(&edge);
}

std::vector<Line*> edgesInSlotOrder(const polyLine& poly)
{
    std::vector<Line*> edges;
    for (Line* edge : poly.getLines())
        if (edge != nullptr)
            edges.push_back(edge);
    return edges;
}

void offsetEdgesInwards(polyLine& poly, double distance)
{
    for (Line* edge : edgesInSlotOrder(poly)) {
        edge->setFlagA(CADObject::kKeepPlaceOnOffset, false);
        if (std::fabs(distance) > kSmallestMove)
            edge->concentric(-distance);
    }
}

// Joins every edge to the next; where they still do not meet a straight edge bridges the gap.
void joinOrBridge(polyLine& poly)
{
    for (long i = 0; i < poly.numEdges(); ++i) {
        Line* edge = poly.getEdgePtr(i);
        Line* following = edge != nullptr ? edge->next(1) : nullptr;
        if (following == nullptr || following == edge)
            continue;
        polyLine::conIntersect(edge, ENDV, following, STARTV, nullptr);
        const location end = edge->getLoc(ENDV);
        const location start = following->getLoc(STARTV);
        if (end.DistToLoc(start) <= kJoinedGap)
            continue;
        auto* bridge = new Line(*edge);
        bridge->setPvector(pvector(end, start));
        poly.pAddNo(bridge, ++i);
    }
}

} // namespace poly_offset_detail

void polyLine::concentric(double distance)
{
    concentricPoly(distance, false, false);
}

bool polyLine::concentricPoly(double distance, bool smooth, bool skipLocked)
{
    invalidatePolylineCache();
    if (distance == 0.0)
        return false;
    const double length = _objectPVector.vec.getVectorLength();
    _objectPVector.start = _objectPVector.start - _objectPVector.vec.unitVector() * distance;
    _objectPVector.vec.setlength(length + 2.0 * distance);
    _frameWidth += 2.0 * distance;
    for (Line* edge : poly_offset_detail::edgesInSlotOrder(*this))
        if (!(skipLocked && edge->hasFlagA(CADObject::kKeepPlaceOnOffset)))
            edge->concentric(distance);
    return reConnectAndSmoothPoly(smooth);
}

polyLine* polyLine::concentricIn(double distance, short mode) const
{
    using namespace poly_offset_detail;
    polyLine* copy = makeCopy();
    if (mode == kFootingMode)
        return copy;
    for (polyLine* poly = copy; poly != nullptr; poly = poly->getContained()) {
        offsetEdgesInwards(*poly, distance);
        joinOrBridge(*poly);
        poly->invalidatePolylineCache();
    }
    return copy;
}

void polyLine::concentricFix()
{
    invalidatePolylineCache();
    for (long i = 0; i + 2 < numEdges(); ++i)
        for (long j = i + 2; j < numEdges(); ++j) {
            if (isClosed() && i == 0 && j == numEdges() - 1)
                continue;
            Line* first = getEdgePtr(i);
            Line* second = getEdgePtr(j);
            if (first == nullptr || second == nullptr)
                continue;
            std::vector<polyMerge> crossings;
            first->intersect(*second, crossings);
            if (crossings.empty())
                continue;
            if (crossings.size() > 1)
                error::MessagingSystem::control().internalErrorDisplay(poly_offset_detail::kSourcePath, __LINE__,
                                                                       kOffsetLoopCrossingsError);
            const location at = crossings.front().loc;
            first->extendToLocC(ENDV, at, false);
            second->extendToLocC(STARTV, at, false);
            for (long k = j - 1; k > i; --k)
                pRemCompDel(getEdgePtr(k));
            j = i + 1;
        }
    invalidatePolylineCache();
}

double polyLine::conIntersect(Line* a, short endA, Line* b, short endB, std::set<Line*>* turned)
{
    using namespace poly_offset_detail;
    if (a == nullptr || b == nullptr)
        return kNoEdgeGap;
    const vector directionA = a->getPvector().vec.unitVector();
    const vector directionB = b->getPvector().vec.unitVector();
    const location endPointA = a->getLoc(endA);
    const location endPointB = b->getLoc(endB);
    const location middle((endPointA.pGetx() + endPointB.pGetx()) / 2.0,
                          (endPointA.pGety() + endPointB.pGety()) / 2.0);
    short none = 0;
    const location crossing = a->genCross3(b, middle, none, false);
    if (none != 0)
        return gapBetween(*a, endA, *b);
    a->extendToLocC(endA, crossing, true);
    b->extendToLocC(endB, crossing, true);
    if (turned != nullptr) {
        toggleIfTurned(*a, directionA, *turned);
        toggleIfTurned(*b, directionB, *turned);
    }
    if (polyLine* owner = a->getPolyLinePtr())
        owner->invalidatePolylineCache();
    return 0.0;
}
