// Edge-level steps of outline merging and splitting: classifying where two outline edges cross (crossing
// records for the merge), cutting an outline in two along a chord between two of its edges, and joining a
// hole into its outline through a cut.

#include <algorithm>
#include <cmath>
#include <optional>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyMerge.h"
#include "ZKModel/Roof/RoofEdgeRecordInterface.h"

namespace line_crossings_detail {

constexpr const char* kSource = "ZKModel/CAD/LineCrossings";
constexpr short kMaxCrossings = 10;
constexpr double kParallelSine = 0.0001;
constexpr double kTurnTolerance = 0.001;
constexpr double kSideTolerance = 0.1;
constexpr double kShortNeighbour = 0.01;
constexpr double kClosingGap = 1e-10;
constexpr double kEmptyArea = 1e-7;
constexpr double kBridgeGap = 1e-11;

void reportAssert(int line, const char* expression)
{
    error::MessagingSystem::control().notifyAssert(kSource, line, -1, expression);
}

// Where a crossing lies on one edge: its signed outside distance from the nearer end, that end, and the end
// code of the record.
struct EdgePlace
{
    double outside = 0.0;
    short end = 0;
    short code = 0;
};

double halfLength(const Line* edge)
{
    return edge->getLineLength() / 2.0;
}

double crossingTolerance(const Line& a, const EdgePlace& atA, const Line& b, const EdgePlace& atB)
{
    double tolerance = std::min({0.1 * sm_in, halfLength(&a), halfLength(&b)});
    if (const Line* neighbour = a.next(atA.end))
        tolerance = std::min(tolerance, halfLength(neighbour));
    if (const Line* neighbour = b.next(atB.end))
        tolerance = std::min(tolerance, halfLength(neighbour));
    return tolerance;
}

// The point on w, the neighbour joined at `end` of an edge, a little way from the joint.
location testPointOnNeighbour(const Line& w, short end, double outside)
{
    const short joinedEnd = end == ENDV ? STARTV : ENDV;
    const double along = std::min(halfLength(&w), 5.0 * std::fabs(outside));
    return w.locAlongC(along, joinedEnd);
}

bool containsPoint(const Line& edge, const location& point)
{
    const polyLine* owner = edge.getPolyLinePtr();
    return owner != nullptr && owner->isInPolyC(point);
}

// The kind of a crossing inside `inner` and at an end of `atEnd`; nothing when it is to be skipped.
// `innerFirst` tells whether `inner` is the first edge of the record (the conditions of the touches are
// swapped when it is not).
std::optional<short> kindInsideAndAtEnd(const Line& inner, const Line& atEnd, const EdgePlace& endPlace,
                                        const location& crossing, double sine, bool innerFirst)
{
    const Line* w = atEnd.next(endPlace.end);
    if (w == nullptr || sine == 0.0)
        return std::nullopt;
    const double f = inner.sinewith2(*w, crossing);
    bool inside = containsPoint(inner, testPointOnNeighbour(*w, endPlace.end, endPlace.outside));
    if (endPlace.end == STARTV)
        inside = !inside;
    const bool touchUp = innerFirst ? !inside : inside;
    if (sine > 0.0) {
        if (f > -kTurnTolerance)
            return 1;
        return touchUp ? std::optional<short>(2) : std::nullopt;
    }
    if (f < kTurnTolerance)
        return -1;
    return touchUp ? std::nullopt : std::optional<short>(-2);
}

// The side (1, -1 or 0) of the point relative to the edge and its neighbour at the end.
short sideOf(const location& point, const Line& edge, short end)
{
    const Line* neighbour = edge.next(end);
    const double first = edge.distanceToSide(point);
    if (neighbour == nullptr)
        return first > kSideTolerance ? 1 : (first < -kSideTolerance ? -1 : 0);
    const double second = neighbour->distanceToSide(point);
    double chosen = 0.0;
    if (!edge.isCurved() && !neighbour->isCurved()) {
        const location joint = edge.getLoc(end);
        double turn = end == ENDV ? edge.sinewith2(*neighbour, joint) : neighbour->sinewith2(edge, joint);
        if (std::fabs(turn) < kParallelSine)
            turn = edge.getPvector().vec.sinewith(neighbour->getPvector().vec);
        chosen = turn > 0.0 ? std::max(first, second) : std::min(first, second);
    } else {
        if (edge.locInPvect(point))
            chosen = first;
        if (neighbour->locInPvect(point) && std::fabs(second) > std::fabs(chosen))
            chosen = second;
    }
    return chosen > kSideTolerance ? 1 : (chosen < -kSideTolerance ? -1 : 0);
}

location middleOf(const Line& edge)
{
    return edge.locAlongC(halfLength(&edge), STARTV);
}

std::optional<short> kindAtBothEnds(const Line& self, const EdgePlace& selfPlace, const Line& other,
                                    const EdgePlace& otherPlace)
{
    const Line* neighbour = self.next(selfPlace.end);
    const short first = sideOf(middleOf(self), other, otherPlace.end);
    const short second = neighbour != nullptr ? sideOf(middleOf(*neighbour), other, otherPlace.end) : 0;
    if (first == second)
        return std::nullopt;
    const bool entering = first == -1 || second == 1;
    const short atEnd = entering ? 1 : -1;
    return static_cast<short>(selfPlace.end == ENDV ? atEnd : -atEnd);
}

bool reachesThroughShortEdges(const Line& from, const Line& target, short direction)
{
    for (const Line* edge = from.next(direction); edge != nullptr && edge != &from; edge = edge->next(direction)) {
        if (edge == &target)
            return true;
        if (edge->getLineLength() > kShortNeighbour)
            return false;
    }
    return false;
}

Line* straightCopy(const Line& edge)
{
    if (const auto* arc = dynamic_cast<const cirArc*>(&edge))
        return arc->makeStraightCopy();
    return edge.makeCopyLine();
}

bool isParallelTo(const Line& edge, const pvector& gap)
{
    return !edge.isCurved() && std::fabs(edge.getPvector().vec.sinewith(gap.vec)) < kParallelSine;
}

// Closes the gap after edge e: extends a parallel neighbour or e itself, else inserts a straight edge, which
// is returned (null when an edge was extended).
Line* closeGapAfter(Line& e, const pvector& gap, bool showLength, bool extendParallel)
{
    Line* following = e.next(1);
    if (following == nullptr) {
        reportAssert(__LINE__, "cline2 != NULL");
        return nullptr;
    }
    if (extendParallel && isParallelTo(*following, gap)) {
        following->setLoc(STARTV, gap.getLoc(STARTV));
        return nullptr;
    }
    if (extendParallel && isParallelTo(e, gap)) {
        e.setLoc(ENDV, gap.getLoc(ENDV));
        return nullptr;
    }
    Line* bridge = straightCopy(isParallelTo(*following, gap) ? *following : e);
    bridge->setPvector(gap);
    if (showLength)
        bridge->setShowLength(true);
    e.getPolyLinePtr()->pAddNo(bridge, e.getSequence() + 1);
    return bridge;
}

// Two edges made across one cut face each other: when both carry roof edge records, each record's abutting
// edge becomes the other edge alone.
void pairRoofRecords(Line* first, Line* second)
{
    if (first == nullptr || second == nullptr)
        return;
    RoofEdgeRecordInterface* firstRecord = RoofEdgeRecordInterface::of(*first);
    RoofEdgeRecordInterface* secondRecord = RoofEdgeRecordInterface::of(*second);
    if (firstRecord == nullptr || secondRecord == nullptr)
        return;
    firstRecord->clearAbuttingEdges();
    firstRecord->addAbuttingEdge(*second);
    secondRecord->clearAbuttingEdges();
    secondRecord->addAbuttingEdge(*first);
}

std::vector<Line*> edgesAfterUpTo(const Line& first, Line& last)
{
    std::vector<Line*> edges;
    for (Line* edge = first.next(1); edge != nullptr && edge != &first; edge = edge->next(1)) {
        edges.push_back(edge);
        if (edge == &last)
            return edges;
    }
    return {};
}

void moveHolesInside(polyLine& owner, polyLine& result)
{
    std::vector<polyLine*> moving;
    for (polyLine* hole = owner.getContained(); hole != nullptr; hole = hole->getContained())
        if (hole->numEdges() > 0 && result.isInPolyC(hole->getEdgePtr(0)->getLoc(STARTV)))
            moving.push_back(hole);
    for (polyLine* hole : moving)
        result.connectPoly(hole, 1);
}

// The edges of a hole from `first` on, following the chain until it closes or ends.
std::vector<Line*> chainFrom(Line& first)
{
    std::vector<Line*> chain;
    for (Line* edge = &first; edge != nullptr; edge = edge->next(1)) {
        chain.push_back(edge);
        if (edge->next(1) == &first)
            break;
    }
    return chain;
}

// Inserts after `after` a straight copy of `model` running from `from` to `to`, showing its length.
Line* insertBridge(Line& after, const Line& model, const location& from, const location& to)
{
    Line* bridge = straightCopy(model);
    bridge->setPvector(pvector(from, to));
    bridge->setShowLength(true);
    after.getPolyLinePtr()->pAddNo(bridge, after.getSequence() + 1);
    return bridge;
}

} // namespace line_crossings_detail

double Line::sinewith2(const Line& other, const location& point) const
{
    if (which() == kLineType && other.which() == kLineType)
        return pv.vec.sinewith(other.pv.vec);
    return unitVect(STARTV, point).sinewith(other.unitVect(STARTV, point));
}

void Line::intersect(Line& other, std::vector<polyMerge>& merges)
{
    namespace detail = line_crossings_detail;
    location crossings[detail::kMaxCrossings];
    const short count = genCross(&other, crossings, detail::kMaxCrossings, nullptr);
    for (short index = 0; index < count; ++index) {
        const location& crossing = crossings[index];
        detail::EdgePlace here;
        detail::EdgePlace there;
        here.outside = distAlong2(here.end, crossing);
        there.outside = other.distAlong2(there.end, crossing);
        if (here.end > polyMerge::kInside || there.end > polyMerge::kInside) {
            detail::reportAssert(__LINE__, "end1 <= ENDS && end2 <= ENDS");
            continue;
        }
        const double tolerance = detail::crossingTolerance(*this, here, other, there);
        if (here.outside > tolerance || there.outside > tolerance)
            continue;
        here.code = here.outside < -tolerance ? polyMerge::kInside : here.end;
        there.code = there.outside < -tolerance ? polyMerge::kInside : there.end;
        double sine = sinewith2(other, crossing);
        if (std::fabs(sine) < detail::kParallelSine)
            sine = pv.vec.sinewith(other.pv.vec);

        std::optional<short> kind;
        const bool insideHere = here.code == polyMerge::kInside;
        const bool insideThere = there.code == polyMerge::kInside;
        if (insideHere && insideThere)
            kind = static_cast<short>(sine > 0.0 ? 1 : -1);
        else if (insideHere)
            kind = detail::kindInsideAndAtEnd(*this, other, there, crossing, sine, true);
        else if (insideThere)
            kind = detail::kindInsideAndAtEnd(other, *this, here, crossing, sine, false);
        else
            kind = detail::kindAtBothEnds(*this, here, other, there);
        if (!kind)
            continue;

        polyMerge record;
        record.loc = crossing;
        record.dist = here.end == STARTV ? -here.outside : getLineLength() + here.outside;
        record.plin[0] = this;
        record.plin[1] = &other;
        record.end[0] = here.code;
        record.end[1] = there.code;
        record.kind = *kind;
        merges.push_back(record);
    }
}

void Line::intersectCheck(Line& other, std::vector<polyMerge>& merges)
{
    namespace detail = line_crossings_detail;
    const bool sameOwner = polyLinePtr != nullptr && polyLinePtr == other.getPolyLinePtr();
    if (sameOwner && (detail::reachesThroughShortEdges(other, *this, 0) ||
                      detail::reachesThroughShortEdges(other, *this, 1)))
        return;
    intersect(other, merges);
}

polyLine* Line::splitPoly2(Line* other, bool showLength, bool extendParallel)
{
    namespace detail = line_crossings_detail;
    if (other == nullptr || other->getPolyLinePtr() != polyLinePtr) {
        detail::reportAssert(__LINE__, "cline->getPolyLinePtr() == cline2->getPolyLinePtr()");
        return nullptr;
    }
    polyLine* owner = polyLinePtr;
    if (owner == nullptr)
        return nullptr;
    const std::vector<Line*> moved = detail::edgesAfterUpTo(*this, *other);
    const Line* afterOther = other->next(1);
    if (moved.empty() || afterOther == nullptr || afterOther == this)
        return nullptr;
    const pvector ownerGap(getLoc(ENDV), afterOther->getLoc(STARTV));
    const pvector resultGap(other->getLoc(ENDV), moved.front()->getLoc(STARTV));

    polyLine* result = owner->makeCopyNoLines();
    for (Line* edge : moved) {
        owner->pRemComp(edge);
        result->pAddNo(edge, result->numEdges());
    }
    Line* resultClosing = nullptr;
    Line* ownerClosing = nullptr;
    if (resultGap.vec.getVectorLength() > detail::kClosingGap)
        resultClosing = detail::closeGapAfter(*other, resultGap, showLength, extendParallel);
    if (ownerGap.vec.getVectorLength() > detail::kClosingGap)
        ownerClosing = detail::closeGapAfter(*this, ownerGap, showLength, extendParallel);
    detail::pairRoofRecords(resultClosing, ownerClosing);

    owner->invalidatePolylineCache();
    result->invalidatePolylineCache();
    detail::moveHolesInside(*owner, *result);
    if (std::fabs(owner->calcArea()) < detail::kEmptyArea && owner->isNotContained()) {
        owner->transferLines(*result);
        while (polyLine* hole = result->getContained())
            owner->connectPoly(hole, 1);
        delete result;
        return nullptr;
    }
    if (std::fabs(result->calcArea()) < detail::kEmptyArea) {
        delete result;
        return nullptr;
    }
    return result;
}

bool Line::splitPolyC(Line* other)
{
    namespace detail = line_crossings_detail;
    if (other == nullptr || other->getPolyLinePtr() == polyLinePtr) {
        detail::reportAssert(__LINE__, "cline->getPolyLinePtr() != cline2->getPolyLinePtr()");
        return false;
    }
    Line* a = polyLinePtr != nullptr && polyLinePtr->isNotContained() ? this : other;
    Line* const b = a == this ? other : this;
    polyLine* const outer = a->getPolyLinePtr();
    polyLine* const hole = b->getPolyLinePtr();
    Line* const holeStart = b->next(1);
    if (outer == nullptr || hole == nullptr || hole->getContainer() != outer || holeStart == nullptr)
        return false;
    const Line& outerModel = *a;
    Line* const afterA = a->next(1);
    const std::vector<Line*> chain = detail::chainFrom(*holeStart);

    Line* firstBridge = nullptr;
    Line* secondBridge = nullptr;
    if (a->getLoc(ENDV).DistToLoc(holeStart->getLoc(STARTV)) > detail::kBridgeGap) {
        firstBridge = detail::insertBridge(*a, outerModel, a->getLoc(ENDV), holeStart->getLoc(STARTV));
        a = firstBridge;
    }
    for (Line* edge : chain) {
        hole->pRemComp(edge);
        outer->pAddNo(edge, a->getSequence() + 1);
        a = edge;
    }
    if (afterA != nullptr && a->getLoc(ENDV).DistToLoc(afterA->getLoc(STARTV)) > detail::kBridgeGap)
        secondBridge = detail::insertBridge(*a, outerModel, a->getLoc(ENDV), afterA->getLoc(STARTV));
    detail::pairRoofRecords(firstBridge, secondBridge);
    delete hole;
    outer->invalidatePolylineCache();
    return true;
}
