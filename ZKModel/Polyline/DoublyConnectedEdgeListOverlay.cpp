#include "ZKModel/Polyline/DoublyConnectedEdgeListOverlay.h"

#include <algorithm>

#include "ZKCommon/Geometry/isNearlyEqual.h"

bool gbPresubdivideSegments = true;
bool gbSimpleEventHandling = true;

namespace dcel_overlay_detail {

bool byIdentifier(const DCELEdgePair* a, const DCELEdgePair* b) { return a->getID() < b->getID(); }

double leastX(DCELEdgePair* pair)
{
    return std::min(pair->getVertexA()->getLocation().pGetx(), pair->getVertexB()->getLocation().pGetx());
}

double greatestX(DCELEdgePair* pair)
{
    return std::max(pair->getVertexA()->getLocation().pGetx(), pair->getVertexB()->getLocation().pGetx());
}

// The downward geometry of a pair, moved to start at the vertex.
SegmentGeometry downwardFrom(DCELEdgePair* pair, const location& at)
{
    SegmentGeometry copy = pair->getDownward().getSegmentGeometry();
    copy.moveStart(at);
    return copy;
}

// The range of status edges that belong to v, found by a walk from the leftmost edge.
std::pair<SweepStatus::iterator, SweepStatus::iterator> findEventRange(SweepStatus& status, DCELVertex* v)
{
    auto it = status.begin();
    for (; it != status.end(); ++it)
    {
        if ((*it)->getLowerVtx() == v)
            break;
        if ((*it)->horizDistToVtx(v) < 0.0)
            return {it, it};
    }
    auto begin = it;
    while (it != status.end() && (*it)->getLowerVtx() == v)
        ++it;
    return {begin, it};
}

std::vector<DCELEdgePair*> passingOnly(SweepStatus::iterator begin, SweepStatus::iterator end, DCELVertex* v,
                                       const char* failure)
{
    std::vector<DCELEdgePair*> passing;
    for (auto it = begin; it != end; ++it)
        if ((*it)->getLowerVtx() != v)
        {
            DCELAssertImp(!gbPresubdivideSegments, failure);
            passing.push_back(*it);
        }
    return passing;
}

void replaceRange(SweepStatus& status, SweepStatus::iterator begin, SweepStatus::iterator end,
                  const std::vector<DCELEdgePair*>& upperEdges, const std::vector<DCELEdgePair*>& passingEdges)
{
    status.erase(begin, end);
    for (DCELEdgePair* pair : upperEdges)
        status.insert(pair);
    if (!gbPresubdivideSegments)
        for (DCELEdgePair* pair : passingEdges)
            status.insert(pair);
}

} // namespace dcel_overlay_detail

// ---- Events

EventPoint::EventPoint(DCELVertex* vertex) : _vertex(vertex)
{
    DCELAssertImp(vertex != nullptr, "EventPoint::EventPoint() - bad pointer to DCELVertex.");
    if (vertex == nullptr)
        return;
    for (DCELEdgePair* pair : vertex->getIncidentEdgePairs())
        if (pair->getUpperVtx() == vertex)
            addEdgeForWhichThisIsUpperEndpt(pair);
    sortAndUnique();
}

void EventPoint::addEdgeForWhichThisIsUpperEndpt(DCELEdgePair* pair)
{
    const bool isUpper = pair->getUpperVtx() == _vertex;
    DCELAssertImp(isUpper, "EventPoint::addEdgeForWhichThisIsUpperEndpt() - This is not upper endpoint of edge pair.");
    if (isUpper)
        _upperEnd.push_back(pair);
}

void EventPoint::merge(const EventPoint& other)
{
    _upperEnd.insert(_upperEnd.end(), other._upperEnd.begin(), other._upperEnd.end());
    sortAndUnique();
}

void EventPoint::sortAndUnique()
{
    std::sort(_upperEnd.begin(), _upperEnd.end(), dcel_overlay_detail::byIdentifier);
    _upperEnd.erase(std::unique(_upperEnd.begin(), _upperEnd.end()), _upperEnd.end());
}

bool EventOrder::operator()(const location& a, const location& b) const
{
    const double n = dcel_tolerance::kRelativeCount;
    if (!isNearlyEqual(a.pGety(), b.pGety(), n))
        return a.pGety() > b.pGety();
    if (!isNearlyEqual(a.pGetx(), b.pGetx(), n))
        return a.pGetx() < b.pGetx();
    return false;
}

// ---- Status order

bool EdgeAboutVertexSorter::operator()(DCELEdgePair* a, DCELEdgePair* b) const
{
    if (a == nullptr || b == nullptr || a == b)
        return false;
    if (!a->isArc() && !b->isArc())
    {
        if (dcel_overlay_detail::greatestX(a) < dcel_overlay_detail::leastX(b) - segment_tolerance::kStraightExtent)
            return true;
        if (dcel_overlay_detail::leastX(a) - segment_tolerance::kStraightExtent > dcel_overlay_detail::greatestX(b))
            return false;
    }
    DCELVertex* vertex = mpVtx != nullptr ? *mpVtx : nullptr;
    DCELAssertImp(vertex != nullptr, "EdgeAboutVertexSorter::getVertex() - mpVtx is bad.");
    if (vertex == nullptr)
        return false;
    const double da = a->horizDistToVtx(vertex);
    const double db = b->horizDistToVtx(vertex);
    if (da != 0.0 || db != 0.0)
        return da > db;
    SegmentGeometry copyA = dcel_overlay_detail::downwardFrom(a, vertex->getLocation());
    SegmentGeometry copyB = dcel_overlay_detail::downwardFrom(b, vertex->getLocation());
    return compareStartAngles(copyA, copyB, true);
}

// ---- Handlers

void EventPointHandler::OnHandleEventPoint(EventPoint& event, SweepStatus& status, SweepStatus::iterator begin,
                                           SweepStatus::iterator end, const std::vector<DCELEdgePair*>& upperEdges,
                                           std::vector<DCELEdgePair*>& passingEdges)
{
    passingEdges = dcel_overlay_detail::passingOnly(
        begin, end, event.getVertex(),
        "EventPointHandler::OnHandleEventPoint - shouldn't have found a contained vertex if segments have been "
        "presubdivided.");
    dcel_overlay_detail::replaceRange(status, begin, end, upperEdges, passingEdges);
}

void EventPointHandler::OnUpdateAttributes(SweepStatus&, SweepStatus::iterator, SweepStatus::iterator) {}

void EventPointHandler::OnVertexCreated(DCELVertex*) {}

void AttributeUpdateHandler::OnUpdateAttributes(SweepStatus& status, SweepStatus::iterator, SweepStatus::iterator)
{
    AttributeManager regionLeft = _list.getComplementAttributes();
    for (DCELEdgePair* pair : status)
    {
        DCELAssertImp(pair != nullptr, "AttributeUpdateHandler::OnUpdateAttributes - bad left of right node.");
        if (pair == nullptr)
            continue;
        DCELHalfEdge& down = pair->getDownward();
        DCELHalfEdge& up = pair->getUpward();
        down.faceAttributes().updateFrom(regionLeft);
        regionLeft.applyEdgeAttributes(up.edgeAttributes());
        up.faceAttributes().updateFrom(regionLeft);
    }
}

void AttributeUpdateHandler::prepareRun()
{
    _list.subdivideArcsAtExtremes();
    _list.clearFaces();
    _list.removeIsolatedVertices();
    if (gbPresubdivideSegments)
        _list.subdivideIntersectingEdges();
    _list.consolidateCoincidentEdges();
}

void AttributeUpdateHandler::finishRun() { _list.rejoinYMonotoneEdges(); }

void OverlayHandler::OnHandleEventPoint(EventPoint& event, SweepStatus& status, SweepStatus::iterator begin,
                                        SweepStatus::iterator end, const std::vector<DCELEdgePair*>& upperEdges,
                                        std::vector<DCELEdgePair*>& passingEdges)
{
    DCELVertex* v = event.getVertex();
    passingEdges = dcel_overlay_detail::passingOnly(
        begin, end, v,
        "OverlayHandler::OnHandleEventPoint - shouldn't have found a contained vertex if segments have been "
        "presubdivided.");
    for (DCELEdgePair*& pair : passingEdges)
        pair = pair->split(_list, v);
    v->updateIncidentEdgeConnections();
    dcel_overlay_detail::replaceRange(status, begin, end, upperEdges, passingEdges);
}

// ---- The sweep

void HandleEventPoint(EventPoint& event, SweepStatus& status, DCELVertex*& statusVertex, EventQueue&, DCEL&,
                      EventPointHandler& handler)
{
    DCELVertex* v = event.getVertex();
    statusVertex = v;
    auto [begin, end] = dcel_overlay_detail::findEventRange(status, v);
    const bool hasLeftNeighbour = begin != status.begin();
    DCELEdgePair* leftNeighbour = hasLeftNeighbour ? *std::prev(begin) : nullptr;
    v->edgesToTheRight().assign(end, status.end());
    std::vector<DCELEdgePair*> passing;
    handler.OnHandleEventPoint(event, status, begin, end, event.getUpperEndEdges(), passing);
    if (handler.mustRerun())
        return;
    auto first = leftNeighbour != nullptr ? std::next(status.find(leftNeighbour)) : status.begin();
    handler.OnUpdateAttributes(status, first, status.end());
}

void DCEL::planeSweep(AttributeUpdateHandler& handler)
{
    for (std::size_t run = 0;; ++run)
    {
        DCELAssertImp(run <= _edgePairs.size(), "DCEL::planeSweep() - number of runs exceeds number of edges.");
        handler.clearMustRerun();
        handler.prepareRun();
        EventQueue queue;
        for (DCELVertex* vertex : _vertexOrder)
        {
            auto event = std::make_shared<EventPoint>(vertex);
            auto [at, inserted] = queue.emplace(vertex->getLocation(), event);
            if (!inserted)
                at->second->merge(*event);
        }
        DCELVertex* statusVertex = nullptr;
        SweepStatus status{EdgeAboutVertexSorter(&statusVertex)};
        while (!queue.empty() && !handler.mustRerun())
        {
            std::shared_ptr<EventPoint> event = queue.begin()->second;
            queue.erase(queue.begin());
            HandleEventPoint(*event, status, statusVertex, queue, *this, handler);
        }
        if (!handler.mustRerun())
            handler.finishRun();
        if (!handler.mustRerun())
            return;
    }
}

void DCEL::computeOverlay()
{
    OverlayHandler handler(*this);
    planeSweep(handler);
    removeDanglingEdgePairs();
}
