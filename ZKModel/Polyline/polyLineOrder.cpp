// polyLine: the order of the edge slots, closing an open chain, joining polylines end to end and reversal.

#include "ZKModel/Polyline/polyLine.h"

#include <cmath>
#include <optional>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"

namespace polyline_order_detail {

constexpr const char* kSourcePath = "ZKModel/Polyline/polyLine";
constexpr double kJoinDistance = 1.1920929e-7;
constexpr double kJoinAngleTolerance = 0.0001;

// p's end edge at `end` (1: the last slot, 0: slot 0).
const Line* endEdge(const polyLine& p, short end)
{
    return p.getEdgePtr(end != 0 ? p.numEdges() - 1 : 0);
}

// Whether joining p at endA to q at endB keeps the two end edges from running back over each other.
bool canJoin(const polyLine& p, const polyLine& q, short endA, short endB)
{
    if (p.getEndPoint(endA).DistToLoc(q.getEndPoint(endB)) >= kJoinDistance)
        return false;
    const Line* a = endEdge(p, endA);
    const Line* b = endEdge(q, endB);
    if (a == nullptr || b == nullptr)
        return false;
    const vector& va = a->getPvector().vec;
    const vector& vb = b->getPvector().vec;
    const bool parallel = va.parallelTo(vb, kJoinAngleTolerance);
    const bool sameAngle = va.sameAngleAs(vb, kJoinAngleTolerance);
    return !parallel || sameAngle != (endA == endB);
}

struct EndPair
{
    short a;
    short b;
};

// The first end pair of list[j] and list[i] that joins, tried in the order of the list version of
// connectPolylines; none when nothing joins.
std::optional<EndPair> findJoin(const polyLine& p, const polyLine& q, bool samePolyline)
{
    static constexpr EndPair kOtherPairs[] = {{0, 0}, {1, 1}};
    static constexpr EndPair kAnyPairs[] = {{0, 1}, {1, 0}};
    if (!samePolyline)
        for (const EndPair pair : kOtherPairs)
            if (canJoin(p, q, pair.a, pair.b))
                return pair;
    for (const EndPair pair : kAnyPairs)
        if (canJoin(p, q, pair.a, pair.b))
            return pair;
    return std::nullopt;
}

} // namespace polyline_order_detail

long polyLine::incrementIndex(long index) const
{
    return index + 1 >= numEdges() ? 0 : index + 1;
}

long polyLine::decrementIndex(long index) const
{
    return index - 1 < 0 ? numEdges() - 1 : index - 1;
}

// Invalid indexes are reported and change nothing.
void polyLine::pSwapNo(long i, long j)
{
    if (i < 0 || j < 0 || i >= numEdges() || j >= numEdges()) {
        error::assertionFailed(polyline_order_detail::kSourcePath, __LINE__, "i >= 0 && j >= 0 && i < n && j < n");
        return;
    }
    invalidatePolylineCache();
    if (i == j)
        return;
    Line* first = getEdgePtr(i);
    Line* second = getEdgePtr(j);
    _lines.setAt(i, second);
    _lines.setAt(j, first);
    if (first != nullptr)
        first->setSequence(j);
    if (second != nullptr)
        second->setSequence(i);
}

// The caller keeps ownership of oldEdge. An oldEdge that is not an edge of this polyline is reported.
void polyLine::swapLine(Line* newEdge, Line* oldEdge)
{
    if (newEdge == nullptr || !hasLine(oldEdge)) {
        error::assertionFailed(polyline_order_detail::kSourcePath, __LINE__, "newEdge && hasLine(oldEdge)");
        return;
    }
    const LayerID newLayer = newEdge->getRawLayerIndex();
    newEdge->setRawLayerIndex(oldEdge->getRawLayerIndex());
    oldEdge->setRawLayerIndex(newLayer);
    const long slot = pRem(oldEdge, true);
    newEdge->setSequence(kNoSequence);
    pAddNo(newEdge, slot);
}

void polyLine::reorder(long start)
{
    const long count = numEdges();
    if (start < 0 || start >= count) {
        error::assertionFailed(polyline_order_detail::kSourcePath, __LINE__, "start >= 0 && start < numEdges()");
        return;
    }
    std::vector<Line*> order;
    for (long k = 0; k < count; ++k)
        if (Line* edge = getEdgePtr((start + k) % count))
            order.push_back(edge);
    for (Line* edge : order)
        pRem(edge, true);
    for (Line* edge : order)
        pAdd(edge);
}

location polyLine::getEndPoint(short end) const
{
    const Line* edge = getEdgePtr(end != 0 ? numEdges() - 1 : 0);
    if (edge == nullptr)
        return location(0.0, 0.0);
    return edge->getLoc(end != 0 ? 1 : 0);
}

bool polyLine::hasArcs() const
{
    for (const Line* edge : occupiedEdges())
        if (edge->which() == Line::kArcType)
            return true;
    return false;
}

void polyLine::makeClosed()
{
    if (isClosed())
        return;
    if (numEdges() > 0)
        pAdd(new Line(pvector(getEndPoint(1), getEndPoint(0))));
    closePoly(true);
}

// The second argument is not read.
void polyLine::connect(polyLine* other, Line*, Line* startEdge, short endA, short endB)
{
    if (other == nullptr || other == this)
        return;
    if (endA != endB) {
        for (Line* edge : other->occupiedEdges()) {
            other->pRem(edge, true);
            pAdd(edge);
        }
        return;
    }
    const bool backwards = endA != 0;
    std::vector<Line*> taken;
    const std::vector<Line*> edges = other->occupiedEdges();
    long from = 0;
    while (from < static_cast<long>(edges.size()) && edges[static_cast<std::size_t>(from)] != startEdge)
        ++from;
    if (from == static_cast<long>(edges.size()))
        from = backwards ? static_cast<long>(edges.size()) - 1 : 0;
    if (backwards)
        for (long k = from; k >= 0; --k)
            taken.push_back(edges[static_cast<std::size_t>(k)]);
    else
        for (long k = from; k < static_cast<long>(edges.size()); ++k)
            taken.push_back(edges[static_cast<std::size_t>(k)]);
    for (Line* edge : taken) {
        other->pRem(edge, true);
        edge->reverse();
        if (backwards)
            pAdd(edge);
        else
            pAddNo(edge, 0);
    }
}

void polyLine::connectPolylines(polyLine& a, polyLine& b, short endA, short endB)
{
    if (&a == &b) {
        a.closePoly(true);
        return;
    }
    if (endA == endB)
        b.reversePoly(false);
    for (long i = 0; i < b.numEdges(); ++i) {
        Line* edge = b.getEdgePtr(i);
        if (edge == nullptr)
            continue;
        b.pRem(edge, true);
        if (endA != 0)
            a.pAdd(edge);
        else
            a.pAddNo(edge, i);
    }
}

void polyLine::connectPolylines(std::vector<std::shared_ptr<polyLine>>& list)
{
    std::size_t j = 0;
    while (j < list.size()) {
        polyLine& p = *list[j];
        bool joinedOther = false;
        for (std::size_t i = j; !p.isClosed() && i < list.size(); ++i) {
            if (list[i]->isClosed())
                continue;
            const auto pair = polyline_order_detail::findJoin(p, *list[i], i == j);
            if (!pair)
                continue;
            connectPolylines(p, *list[i], pair->a, pair->b);
            if (i != j) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                joinedOther = true;
            }
            break;
        }
        if (!joinedOther)
            ++j;
    }
}

void polyLine::reversePoly(bool keepFirst)
{
    long count = numEdges();
    if (count == 0)
        return;
    invalidatePolylineCache();
    long low = 0;
    if (keepFirst && isClosed()) {
        if (Line* first = getEdgePtr(0))
            first->reverse();
        low = 1;
    }
    long high = count - 1;
    for (; low < high; ++low, --high) {
        pSwapNo(low, high);
        for (long slot : {low, high})
            if (Line* edge = getEdgePtr(slot))
                edge->reverse();
    }
    if (low == high)
        if (Line* middle = getEdgePtr(low))
            middle->reverse();
    const double area = calcArea();
    std::lock_guard<std::mutex> guard(_areaLock);
    _area = area;
}
