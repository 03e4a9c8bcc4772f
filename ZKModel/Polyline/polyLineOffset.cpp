// polyLine: concentric offsets. Every edge moves sideways by the same distance (a straight edge parallel to
// itself, an arc about its centre) and the moved edges are joined again at the crossings of their lines.

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace poly_offset_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kNoEdgeGap = 1000.0;
constexpr double kSmallestMove = 0.001;
constexpr double kJoinedGap = 0.01;
// concentricIn modes: per-edge amounts from the platform-edge records, or the footing width of a slab.
constexpr short kPlatformEdgeMode = 1;
constexpr short kFootingMode = 3;
// Platform edges of this kind or above carry their own offset.
constexpr std::uint8_t kOwnOffsetEdgeKind = 2;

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

const platEd* platformEdgeOf(const Line& edge)
{
    return dynamic_cast<const platEd*>(edge.getUtilPtr());
}

// A platform edge keeps its own offset (in sixteenths of an inch) in the second 16-bit value of its record.
std::optional<double> ownPlatformEdgeOffset(const Line& edge)
{
    const platEd* record = platformEdgeOf(edge);
    if (record == nullptr || record->getEdgeKind() < kOwnOffsetEdgeKind)
        return std::nullopt;
    return record->getHeight() * sm_frac;
}

void offsetEdgesInwards(polyLine& poly, double distance, short mode)
{
    for (Line* edge : edgesInSlotOrder(poly)) {
        double amount = -distance;
        const std::optional<double> own =
            mode == kPlatformEdgeMode ? ownPlatformEdgeOffset(*edge) : std::nullopt;
        if (own)
            amount = -*own;
        else
            edge->setFlagA(CADObject::kKeepPlaceOnOffset, false);
        if (std::fabs(amount) > kSmallestMove)
            edge->concentric(amount);
    }
}

// In footing mode only a slab with footing moves, by its footing width; other polylines stay as copied.
std::optional<double> footingDistance(const polyLine& poly)
{
    const auto* slab = dynamic_cast<const polyLineS2*>(&poly);
    if (slab == nullptr || slab->getPolyType() != polyLineS2::kSlabWithFootingPolyline)
        return std::nullopt;
    return slab->getIntParam2() * sm_frac;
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
    for (polyLine* poly = copy; poly != nullptr; poly = poly->getContained()) {
        double amount = distance;
        if (mode == kFootingMode) {
            const std::optional<double> footing = footingDistance(*poly);
            if (!footing)
                continue;
            amount = *footing;
        }
        offsetEdgesInwards(*poly, amount, mode);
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
