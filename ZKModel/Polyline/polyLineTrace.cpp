// Outline tracing: turning a crossing list into result outlines by walking along the edges of two polylines
// and switching polyline at every crossing, and the crossing-based boolean engine built on it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_trace_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/PolyLine";
constexpr double kShortestTracedEdge = 0.05;
constexpr double kClosingInches = 0.1;
constexpr int kMaxReturns = 10;
constexpr double kEmptyArea = 0.00001;
constexpr double kTestPointOffset = 0.1;
constexpr double kRepairInches = 0.1;
constexpr double kCornerGap = 1e-10;
constexpr double kCornerReach = 3.0;

void internalError(int line, long id)
{
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, line, id);
}

void assertion(int line, const char* text)
{
    error::MessagingSystem::control().notifyAssert(kSourcePath, line, -1, text);
}

double positionAlong(const Line& edge, const location& p)
{
    return edge.distAlongC(STARTV, p);
}

Line* otherEdge(const polyMerge& record, const Line* edge)
{
    return record.plin[0] == edge ? record.plin[1] : record.plin[0];
}

bool liesOn(const polyMerge& record, const Line* edge)
{
    return record.plin[0] == edge || record.plin[1] == edge;
}

long ownerEdgeCount(const Line* edge)
{
    return edge != nullptr && edge->getPolyLinePtr() != nullptr ? edge->getPolyLinePtr()->numEdges() : 1;
}

// A copy of the edge from `from` to `to`; an arc stays on its circle.
Line* pieceOf(const Line& edge, const location& from, const location& to)
{
    Line* piece = edge.makeCopyLine();
    if (piece->isCurved()) {
        auto* arc = static_cast<cirArc*>(piece);
        arc->setup(pvector(from, to), arc->getCenter(), arc->getSide());
    } else {
        piece->setPvector(pvector(from, to));
    }
    return piece;
}

struct NextCrossing
{
    std::size_t index;
    double position;
};

// The unused crossing on the edge with the smallest position beyond d (the later record on ties).
std::optional<NextCrossing> nextCrossingOn(const std::vector<polyMerge>& list, const Line* edge, double d,
                                           std::optional<std::size_t> excluded)
{
    std::optional<NextCrossing> best;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const polyMerge& record = list[i];
        if (std::abs(record.kind) > 1 || !liesOn(record, edge) || (excluded && *excluded == i))
            continue;
        const double position = positionAlong(*edge, record.loc);
        if (position > d && (!best || position <= best->position))
            best = NextCrossing{i, position};
    }
    return best;
}

bool isCrossed(const polyLine& poly)
{
    return poly.hasFlagA(polyLine::kWorkMark);
}

void setCrossed(polyLine* poly, bool on)
{
    if (poly != nullptr)
        poly->setFlagA(polyLine::kWorkMark, on);
}

std::vector<polyLine*> holesOf(const polyLine& outline)
{
    std::vector<polyLine*> holes;
    for (polyLine* hole = outline.getContained(); hole != nullptr; hole = hole->getContained())
        holes.push_back(hole);
    return holes;
}

void clearChainMarks(polyLine& outline)
{
    for (polyLine* p = &outline; p != nullptr; p = p->getContained())
        setCrossed(p, false);
}

// Detaches the hole chain (the holes keep their container); reattach with setContained(first).
polyLine* detachChain(polyLine& outline)
{
    polyLine* first = outline.getContained();
    if (first != nullptr) {
        outline.setContained(nullptr);
        outline.invalidatePolylineCache();
    }
    return first;
}

void reattachChain(polyLine& outline, polyLine* first)
{
    if (first == nullptr)
        return;
    outline.setContained(first);
    outline.invalidatePolylineCache();
}

void addHoleCopy(polyLine& outline, const polyLine& hole)
{
    polyLine* copy = hole.makeCopy();
    copy->setFillType(0);
    outline.connectPoly(copy, 0);
}

// Hangs the outline first (with its own holes) under container as its hole chain.
void adoptChain(polyLine& container, polyLine* first)
{
    container.setContained(first);
    for (polyLine* p = first; p != nullptr; p = p->getContained()) {
        p->setContainer(container);
        p->setFillType(0);
    }
    container.invalidatePolylineCache();
}

bool anyHoleHolds(const std::vector<polyLine*>& holes, const polyLine* inner, bool uncrossedOnly)
{
    return std::any_of(holes.begin(), holes.end(), [&](const polyLine* hole) {
        return (!uncrossedOnly || !isCrossed(*hole)) && isInOnPoly(hole, inner, 1) != 0;
    });
}

void addOnce(std::vector<polyLine*>& list, polyLine* p)
{
    if (std::find(list.begin(), list.end(), p) == list.end())
        list.push_back(p);
}

// The holes that the union keeps, or that intersection and difference leave out of the outlines.
std::vector<polyLine*> listHoles(const polyLine& self, const polyLine& other, const std::vector<polyLine*>& h1,
                                 const std::vector<polyLine*>& h2, short type)
{
    std::vector<polyLine*> listed;
    for (polyLine* hole : h2)
        if (!isCrossed(*hole) && isInOnPoly(&self, hole, 1) == 0)
            addOnce(listed, hole);
    for (polyLine* r : h1) {
        if (!isCrossed(*r) && type != polyLine::kBoolDifference && isInOnPoly(&other, r, 1) == 0)
            addOnce(listed, r);
        for (polyLine* q : h2) {
            if (!isCrossed(*r) && isInOnPoly(q, r, 0) != 0)
                addOnce(listed, r);
            if (!isCrossed(*q) && isInOnPoly(r, q, 0) != 0)
                addOnce(listed, q);
        }
    }
    return listed;
}

void giveHoles(std::vector<polyLine*>& results, const std::vector<polyLine*>& h1, const std::vector<polyLine*>& h2,
               const std::vector<polyLine*>& listed, short type)
{
    if (type == polyLine::kBoolUnion) {
        for (polyLine* hole : listed) {
            if (results.empty()) {
                assertion(__LINE__, "retPoly[0]");
                return;
            }
            addHoleCopy(*results.front(), *hole);
        }
        return;
    }
    for (const std::vector<polyLine*>* holes : {&h1, &h2})
        for (polyLine* hole : *holes) {
            if (isCrossed(*hole) || std::find(listed.begin(), listed.end(), hole) != listed.end())
                continue;
            for (polyLine* outline : results)
                if (isInOnPoly(outline, hole, 1) != 0)
                    addHoleCopy(*outline, *hole);
        }
}

void finishResults(std::vector<polyLine*>& results)
{
    for (polyLine* outline : results)
        for (polyLine* p = outline; p != nullptr; p = p->getContained()) {
            setCrossed(p, false);
            p->polyRepair(true, kRepairInches, false);
            p->initialize(1);
        }
    for (std::size_t i = 0; i < results.size(); ++i)
        for (std::size_t j = i + 1; j < results.size(); ++j)
            if (results[j]->getArea() > results[i]->getArea())
                std::swap(results[i], results[j]);
}

} // namespace poly_trace_detail

short isInOnPoly(const polyLine* outer, const polyLine* inner, short anyOrientation)
{
    namespace detail = poly_trace_detail;
    if (outer == nullptr || inner == nullptr || inner->numEdges() == 0)
        return 0;
    location p = inner->avgCenter();
    if (inner->numEdges() == 2)
        p = inner->getLineAt(0)->getObjectPVector().getMidPt().between(
            inner->getLineAt(1)->getObjectPVector().getMidPt());
    const double innerArea = inner->getArea();
    if (!inner->isInPoly(p)) {
        const pvector first = inner->getLineAt(0)->getObjectPVector();
        const vector right = first.vec.unitVectRight();
        const double offset = innerArea > 0.0 ? detail::kTestPointOffset : -detail::kTestPointOffset;
        const location middle = first.getMidPt();
        p = location(middle.pGetx() + right.vGetx() * offset, middle.pGety() + right.vGety() * offset);
    }
    const double outerArea = outer->getArea();
    const bool sameWay = (innerArea >= 0.0) == (outerArea >= 0.0);
    return outer->isInPoly(p) && std::fabs(innerArea) <= std::fabs(outerArea) && (anyOrientation != 0 || sameWay)
               ? 1
               : 0;
}

polyLine* polyLine::getOutlineOR(unsigned start, std::vector<polyMerge>& list, bool keepSide, short type)
{
    namespace detail = poly_trace_detail;
    if (start >= list.size())
        return nullptr;
    const polyMerge& first = list[start];
    const bool plainUnion = type == kBoolUnion && !keepSide;
    Line* s = plainUnion ? (first.kind >= 0 ? first.plin[1] : first.plin[0])
                         : (first.kind < 0 ? first.plin[1] : first.plin[0]);
    if (s == nullptr)
        return nullptr;
    const Line* startEdge = s;
    const double startPosition = detail::positionAlong(*s, first.loc);
    double d = startPosition;
    std::unique_ptr<polyLine> result(makeCopyNoLines());
    const long stepLimit =
        2 * (detail::ownerEdgeCount(s) + detail::ownerEdgeCount(detail::otherEdge(first, s)) + 2);
    const double closing = detail::kClosingInches * sm_in;
    long steps = 0;
    int returns = 0;
    std::optional<double> previousReturn;
    bool leftFirstEdge = false;
    for (;;) {
        const std::optional<std::size_t> excluded = leftFirstEdge ? std::nullopt : std::optional<std::size_t>(start);
        const std::optional<detail::NextCrossing> crossing = detail::nextCrossingOn(list, s, d, excluded);
        location target;
        Line* next = nullptr;
        double nextPosition = -1.0;
        if (crossing) {
            polyMerge& record = list[crossing->index];
            target = record.loc;
            next = detail::otherEdge(record, s);
            nextPosition = next != nullptr ? detail::positionAlong(*next, record.loc) : -1.0;
            record.kind = static_cast<std::int16_t>(record.kind * 2);
        } else {
            if (++steps > stepLimit)
                return nullptr;
            target = s->getLoc(ENDV);
            next = s->next(1);
        }
        Line* piece = detail::pieceOf(*s, s->locAlongC(std::max(d, 0.0), STARTV), target);
        if (s->getPolyLinePtr() != this)
            makeLineConsistent(piece);
        if (piece->getObjectPVector().vec.getVectorLength() > detail::kShortestTracedEdge)
            result->pAdd(piece);
        else
            delete piece;
        if (next == nullptr)
            return nullptr;
        s = next;
        leftFirstEdge = true;
        if (s == startEdge) {
            const double f = std::max(nextPosition, 0.0);
            if (std::fabs(startPosition - f) < closing) {
                const long edges = result->numEdges();
                if (edges < 2 || (edges == 2 && !result->hasArcs()))
                    return nullptr;
                result->closePoly(true);
                return result.release();
            }
            if ((previousReturn && std::fabs(f - *previousReturn) < closing) || returns >= detail::kMaxReturns)
                return nullptr;
            ++returns;
            previousReturn = f;
        }
        d = nextPosition;
    }
}

void polyLine::getOutlineORMain(std::vector<polyMerge>& list, std::vector<polyLine*>& out, short type)
{
    namespace detail = poly_trace_detail;
    std::vector<polyLine*> traced;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::abs(list[i].kind) < 2)
            if (polyLine* outline = getOutlineOR(static_cast<unsigned>(i), list, false, type))
                traced.push_back(outline);
    if (traced.empty()) {
        if (type == kBoolUnion)
            detail::internalError(__LINE__, kNothingTracedError);
        return;
    }
    const std::size_t first = out.size();
    std::vector<polyLine*> candidates;
    for (polyLine* outline : traced) {
        const double area = outline->getArea();
        if (std::fabs(area) < detail::kEmptyArea)
            delete outline;
        else if (area > 0.0)
            out.push_back(outline);
        else
            candidates.push_back(outline);
    }
    if (out.size() == first && !candidates.empty()) {
        out.push_back(candidates.back());
        candidates.pop_back();
    }
    const std::vector<polyLine*> outers(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    for (polyLine* candidate : candidates) {
        polyLine* holder = nullptr;
        if (outers.size() == 1)
            holder = outers.front();
        else
            for (polyLine* outer : outers)
                if (isInOnPoly(outer, candidate, 1) != 0) {
                    holder = outer;
                    break;
                }
        if (holder != nullptr && holder->connectPoly(candidate, 1) != 0)
            candidate->setFillType(0);
        else
            delete candidate;
    }
    for (polyLine* outline : outers)
        outline->fineAdjustPolyCorners();
}

short polyLine::mergePolyOR(polyLine* self)
{
    namespace detail = poly_trace_detail;
    if (self != this) {
        detail::assertion(__LINE__, "this == roofS");
        return 0;
    }
    std::vector<polyMerge> list;
    mergePoly(this, list);
    if (list.size() % 2 != 0)
        detail::internalError(__LINE__, kOddCrossingCountError);
    if (list.empty())
        return 0;
    std::vector<polyLine*> outlines;
    getOutlineORMain(list, outlines, kBoolUnion);
    if (outlines.empty())
        return 0;
    std::vector<polyLine*> keptHoles = detail::holesOf(*this);
    for (polyLine* hole : keptHoles)
        hole->disconnectPoly();
    clearPoly();
    transferList(outlines.front());
    for (polyLine* outline : outlines)
        delete outline;
    for (polyLine* hole : keptHoles)
        connectPoly(hole, 1);
    invalidatePolylineCache();
    getArea();
    return 1;
}

void polyLine::newMergePolyOR(polyLine* other, std::vector<polyLine*>& out, short type, std::vector<polyMerge>& list)
{
    namespace detail = poly_trace_detail;
    if (other == nullptr)
        return;
    if (!isClosed() || !other->isClosed())
        detail::internalError(__LINE__, kOpenBooleanInputError);
    if (!out.empty())
        detail::internalError(__LINE__, kResultListNotEmptyError);
    if (list.size() % 2 != 0)
        detail::internalError(__LINE__, kOddCrossingCountError);

    detail::clearChainMarks(*this);
    detail::clearChainMarks(*other);
    for (const polyMerge& record : list) {
        if (record.plin[0] == nullptr)
            detail::assertion(__LINE__, "mergeP[ii].plin[0] != NULL");
        if (record.plin[1] == nullptr)
            detail::assertion(__LINE__, "mergeP[ii].plin[1] != NULL");
        for (Line* edge : record.plin)
            if (edge != nullptr)
                detail::setCrossed(edge->getPolyLinePtr(), true);
    }
    // The results are collected apart from out, so that whatever out already held is never touched.
    std::vector<polyLine*> results;
    if (!list.empty()) {
        getOutlineORMain(list, results, type);
        if (type == kBoolUnion && results.size() > 1)
            detail::internalError(__LINE__, kUnionTracedManyError);
    }

    const std::vector<polyLine*> h1 = detail::holesOf(*this);
    const std::vector<polyLine*> otherHoles = detail::holesOf(*other);
    polyLine* const firstHole1 = detail::detachChain(*this);
    polyLine* const firstHole2 = detail::detachChain(*other);
    const std::vector<polyLine*> h2 = type == kBoolDifference ? std::vector<polyLine*>{other} : otherHoles;

    int keep = 0;
    if (type == kBoolDifference) {
        keep = -1;
    } else if (!detail::isCrossed(*other) && isInOnPoly(other, this, 0) != 0 && !detail::anyHoleHolds(h2, this, true)) {
        keep = type == kBoolUnion ? 1 : -1;
    } else if (!detail::isCrossed(*this) && isInOnPoly(this, other, 0) != 0 && !detail::anyHoleHolds(h1, other, true)) {
        keep = type == kBoolUnion ? -1 : 1;
    }
    bool giveNothing = false;
    if (keep == 0) {
        giveNothing = !(detail::isCrossed(*this) && !results.empty());
    } else {
        polyLine* kept = keep > 0 ? other : this;
        const std::vector<polyLine*>& tested = keep > 0 ? h1 : h2;
        const bool holeHoldsKept = type != kBoolUnion && detail::anyHoleHolds(tested, kept, false);
        if (!detail::isCrossed(*kept) && !holeHoldsKept) {
            polyLine* copy = makeCopyPoly(kept);
            if (!results.empty()) {
                polyLine* firstResult = results.front();
                detail::adoptChain(*copy, firstResult);
                if (firstResult->getArea() > 0.0)
                    delete firstResult;
                results.front() = copy;
            } else {
                results.push_back(copy);
            }
        }
    }
    if (giveNothing) {
        for (polyLine* p : results)
            delete p;
        results.clear();
    } else {
        const std::vector<polyLine*> listed = detail::listHoles(*this, *other, h1, h2, type);
        detail::giveHoles(results, h1, h2, listed, type);
    }
    detail::reattachChain(*this, firstHole1);
    detail::reattachChain(*other, firstHole2);
    detail::clearChainMarks(*this);
    detail::clearChainMarks(*other);
    detail::finishResults(results);
    out.insert(out.end(), results.begin(), results.end());
}

bool polyLine::fineAdjustPolyCorners()
{
    namespace detail = poly_trace_detail;
    bool changed = false;
    for (long i = isClosed() ? 0 : 1; i < numEdges(); ++i) {
        Line* e = getEdgePtr(i);
        Line* p = e != nullptr ? e->next(0) : nullptr;
        if (p == nullptr || p == e)
            continue;
        const double gap = p->getLoc(ENDV).DistToLoc(e->getLoc(STARTV));
        if (gap <= detail::kCornerGap)
            continue;
        short none = 0;
        const location x = e->genCross3(p, e->getLoc(STARTV), none, false);
        if (none != 0)
            continue;
        const double alongE = std::fabs(e->distAlongC(STARTV, x));
        const double alongP = std::fabs(p->distAlongC(ENDV, x));
        const double reach = detail::kCornerReach * gap;
        if (alongE < reach && alongP < reach && e->getLineLength() > alongE && p->getLineLength() > alongP) {
            e->extendToLocC(STARTV, x, false);
            p->extendToLocC(ENDV, x, false);
            changed = true;
        }
    }
    if (changed)
        invalidatePolylineCache();
    return changed;
}
