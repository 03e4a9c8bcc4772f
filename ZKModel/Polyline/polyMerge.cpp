#include "ZKModel/Polyline/polyMerge.h"

#include <set>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_merge_detail {

constexpr double kShortEdge = 0.0001;

// Whether (a, endA) and (b, endB) name the same place: the same edge end, or the end of one edge that is the
// start of its linked neighbour.
bool isSamePlace(const Line* a, std::int16_t endA, const Line* b, std::int16_t endB)
{
    if (a == b && endA == endB)
        return true;
    if (endA == polyMerge::kInside || endB == polyMerge::kInside || a == nullptr || b == nullptr)
        return false;
    return a->next(endA) == b && b->next(endB) == a;
}

void extendToCover(pvector& segment, const location& point)
{
    const double along = segment.distAlong(STARTV, point);
    if (along < 0.0)
        segment.extendToLoc(STARTV, point);
    else if (along > segment.vec.getVectorLength())
        segment.extendToLoc(ENDV, point);
}

void dropIfShort(Line* edge)
{
    if (edge->getLineLength() >= kShortEdge)
        return;
    if (polyLine* owner = edge->getPolyLinePtr())
        owner->pRemComp(edge);
    delete edge;
}

} // namespace poly_merge_detail

bool polyMerge::isEquivalent(const polyMerge& other) const
{
    using poly_merge_detail::isSamePlace;
    if ((kind < 0) != (other.kind < 0))
        return false;
    if (isSamePlace(plin[0], end[0], other.plin[0], other.end[0]) &&
        isSamePlace(plin[1], end[1], other.plin[1], other.end[1]))
        return true;
    return isSamePlace(plin[0], end[0], other.plin[1], other.end[1]) &&
           isSamePlace(plin[1], end[1], other.plin[0], other.end[0]);
}

bool polyMerge::hittingSameEdges(const std::vector<polyMerge>& a, const std::vector<polyMerge>& b)
{
    if (a.size() != b.size())
        return false;
    auto edgesOf = [](const std::vector<polyMerge>& records) {
        std::set<const Line*> edges;
        for (const polyMerge& record : records) {
            edges.insert(record.plin[0]);
            edges.insert(record.plin[1]);
        }
        return edges;
    };
    return edgesOf(a) == edgesOf(b);
}

pvector polyMerge::unionRange(const std::vector<polyMerge>& a, const std::vector<polyMerge>& b)
{
    if (a.size() < 2)
        return pvector(location(0.0, 0.0), vector(0.0, 0.0, 0.0));
    pvector segment(a[0].loc, a[1].loc);
    for (const std::vector<polyMerge>* records : {&a, &b})
        for (const polyMerge& record : *records)
            poly_merge_detail::extendToCover(segment, record.loc);
    return segment;
}

void polyMerge::deletePolyTwist()
{
    if (plin[0] == nullptr || plin[1] == nullptr)
        return;
    const vector first = plin[0]->vgetVect(STARTV);
    const vector second = plin[1]->vgetVect(STARTV);
    const double dot = first.vGetx() * first.getVectorLength() * second.vGetx() * second.getVectorLength() +
                       first.vGety() * first.getVectorLength() * second.vGety() * second.getVectorLength();
    Line* head = dot > 0.0 ? plin[0] : plin[1];
    Line* tail = dot > 0.0 ? plin[1] : plin[0];
    head->setLoc(ENDV, loc);
    polyLine* owner = head->getPolyLinePtr();
    for (Line* edge = head->next(1); edge != nullptr && edge != tail && edge != head; edge = head->next(1)) {
        if (owner == nullptr)
            break;
        owner->pRemComp(edge);
        delete edge;
    }
    tail->setLoc(STARTV, loc);
    poly_merge_detail::dropIfShort(head);
    poly_merge_detail::dropIfShort(tail);
}
