// Splitting polylines at a self-crossing and along a vertical line, and snipping out a tiny edge.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_split_detail {

constexpr double kSnipShare = 0.1;
constexpr double kSnipCrossTolerance = 0.01;

double edgeLength(const Line& edge)
{
    return edge.getObjectPVector().vec.getVectorLength();
}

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
        if (edge != nullptr && (shortest == nullptr || detail::edgeLength(*edge) < detail::edgeLength(*shortest)))
            shortest = edge;
    Line* previous = shortest != nullptr ? shortest->next(0) : nullptr;
    Line* next = shortest != nullptr ? shortest->next(1) : nullptr;
    if (previous == nullptr || next == nullptr)
        return 0;
    const double length = detail::edgeLength(*shortest);
    if (!(detail::kSnipShare * detail::edgeLength(*previous) > length &&
          detail::kSnipShare * detail::edgeLength(*next) > length))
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
