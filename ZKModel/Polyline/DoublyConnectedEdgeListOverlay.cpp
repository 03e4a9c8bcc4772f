#include "ZKModel/Polyline/DoublyConnectedEdgeListOverlay.h"

#include <algorithm>

#include "ZKCommon/Geometry/isNearlyEqual.h"

bool gbPresubdivideSegments = true;
bool gbSimpleEventHandling = true;

bool isGeneralSweepMode() { return !gbPresubdivideSegments && !gbSimpleEventHandling; }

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
    if (!gbSimpleEventHandling)
    {
        auto begin = std::find_if(status.begin(), status.end(),
                                  [v](DCELEdgePair* pair) { return pair->horizDistToVtx(v) <= 0.0; });
        auto end = std::find_if(begin, status.end(), [v](DCELEdgePair* pair) { return pair->horizDistToVtx(v) < 0.0; });
        return {begin, end};
    }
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

bool hasCoincidentIncidentPairs(DCELVertex* v)
{
    const auto& incident = v->getIncidentEdgePairs();
    for (auto a = incident.begin(); a != incident.end(); ++a)
        for (auto b = std::next(a); b != incident.end(); ++b)
            if ((*a)->isCoincidentWith(**b))
                return true;
    return false;
}

bool isEndOf(DCELEdgePair* pair, const std::vector<DCELVertex*>& vertices)
{
    return std::any_of(vertices.begin(), vertices.end(), [pair](DCELVertex* v) {
        return v == pair->getVertexA() || v == pair->getVertexB();
    });
}

// Whether p comes after the event: lower, or at the same height further right.
bool liesBelow(const location& p, const location& event)
{
    const double n = dcel_tolerance::kRelativeCount;
    if (p.pGety() < event.pGety())
        return true;
    return isNearlyEqual(p.pGety(), event.pGety(), n) && p.pGetx() > event.pGetx() &&
           !isNearlyEqual(p.pGetx(), event.pGetx(), n);
}

// The new vertex lies between the upper and the lower end of the pair in event order.
bool liesWithin(DCELVertex* w, DCELEdgePair* pair)
{
    const EventOrder before;
    return !before(w->getLocation(), pair->getUpperVtx()->getLocation()) &&
           !before(pair->getLowerVtx()->getLocation(), w->getLocation());
}

void addEvent(EventQueue& queue, DCELVertex* vertex)
{
    auto event = std::make_shared<EventPoint>(vertex);
    auto [at, inserted] = queue.emplace(vertex->getLocation(), event);
    if (!inserted)
        at->second->merge(*event);
}

// General mode, after the attributes of an event are updated: the pairs that became neighbours in the status
// are searched for crossings below the event. False when a rerun was asked for.
bool searchNewEvents(EventPoint& event, SweepStatus& status, DCELEdgePair* leftNeighbour, DCELEdgePair* rightNeighbour,
                     const std::vector<DCELEdgePair*>& passing, EventQueue& queue, DCEL& list,
                     EventPointHandler& handler)
{
    const std::vector<DCELEdgePair*>& upper = event.getUpperEndEdges();
    for (std::size_t i = 0; i < upper.size(); ++i)
    {
        if (!upper[i]->isArc())
            continue;
        for (std::size_t j = i + 1; j < upper.size(); ++j)
        {
            findNewEvent(upper[j], upper[i], event, handler, queue, list);
            if (handler.mustRerun())
                return false;
        }
    }
    if (upper.empty() && passing.empty())
    {
        if (leftNeighbour != nullptr && rightNeighbour != nullptr)
            findNewEvent(rightNeighbour, leftNeighbour, event, handler, queue, list);
        return !handler.mustRerun();
    }
    if (leftNeighbour != nullptr)
    {
        auto leftmost = std::next(status.find(leftNeighbour));
        const bool found = leftmost != status.end();
        DCELAssertImp(found, "HandleEventPoint() - Found node to left, but can't find leftmost contained node.");
        if (found)
            findNewEvent(*leftmost, leftNeighbour, event, handler, queue, list);
        if (handler.mustRerun())
            return false;
    }
    if (rightNeighbour != nullptr)
    {
        auto right = status.find(rightNeighbour);
        const bool found = right != status.end() && right != status.begin() &&
                           *std::prev(right) != leftNeighbour;
        DCELAssertImp(found, "HandleEventPoint() - Found node to right, but can't find rightmost contained node.");
        if (found)
            findNewEvent(*std::prev(right), rightNeighbour, event, handler, queue, list);
    }
    return !handler.mustRerun();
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

void EventPointHandler::setMustRerun(DCELVertex* vertex, const std::vector<DCELVertex*>& found, DCELEdgePair* pairA,
                                     DCELEdgePair* pairB, DCEL& list)
{
    for (DCELEdgePair* pair : {pairA, pairB})
    {
        if (dcel_overlay_detail::isEndOf(pair, found))
            continue;
        pair->split(list, vertex);
        setMustRerun();
        DCELAssertImp(!gbPresubdivideSegments,
                      "EventPointHandler::setMustRerun() - shouldn't have to rerun if segments have been pre-subdivided.");
    }
}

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
    const bool someEndHere = static_cast<std::size_t>(std::distance(begin, end)) > passingEdges.size();
    for (DCELEdgePair*& pair : passingEdges)
        pair = pair->split(_list, v);
    if (isGeneralSweepMode())
    {
        // Only a pure crossing point is handled in this run; anything else is left to a fresh run.
        const bool notACrossingOnly = !passingEdges.empty() && (!upperEdges.empty() || someEndHere);
        if (notACrossingOnly || dcel_overlay_detail::hasCoincidentIncidentPairs(v))
        {
            setMustRerun();
            return;
        }
    }
    v->updateIncidentEdgeConnections();
    dcel_overlay_detail::replaceRange(status, begin, end, upperEdges, passingEdges);
}

// ---- The sweep

void findNewEvent(DCELEdgePair* a, DCELEdgePair* b, EventPoint& event, EventPointHandler& handler,
                  EventQueue& queue, DCEL& list)
{
    location crossings[2];
    int count = 0;
    b->getUpward().getSegmentGeometry().intersect(a->getUpward().getSegmentGeometry(), crossings, count);
    const location eventAt = event.getVertex()->getLocation();
    for (int i = 0; i < count && !handler.mustRerun(); ++i)
    {
        const location& p = crossings[i];
        if (!dcel_overlay_detail::liesBelow(p, eventAt))
            continue;
        std::vector<DCELVertex*> found;
        if (DCELVertex* existing = list.findVertexNear(p, dcel_tolerance::kVertex, &found))
        {
            handler.setMustRerun(existing, found, b, a, list);
            continue;
        }
        DCELVertex* w = list.getVertex(p);
        DCELAssertImp(dcel_overlay_detail::liesWithin(w, a) && dcel_overlay_detail::liesWithin(w, b),
                      "findNewEvent - new event does not lie between endpoint of one or more segments that produced it.");
        handler.OnVertexCreated(w);
        dcel_overlay_detail::addEvent(queue, w);
    }
}

void HandleEventPoint(EventPoint& event, SweepStatus& status, DCELVertex*& statusVertex, EventQueue& queue,
                      DCEL& list, EventPointHandler& handler)
{
    DCELVertex* v = event.getVertex();
    statusVertex = v;
    auto [begin, end] = dcel_overlay_detail::findEventRange(status, v);
    const bool hasLeftNeighbour = begin != status.begin();
    DCELEdgePair* leftNeighbour = hasLeftNeighbour ? *std::prev(begin) : nullptr;
    DCELEdgePair* rightNeighbour = end != status.end() ? *end : nullptr;
    v->edgesToTheRight().assign(end, status.end());
    std::vector<DCELEdgePair*> passing;
    handler.OnHandleEventPoint(event, status, begin, end, event.getUpperEndEdges(), passing);
    if (handler.mustRerun())
        return;
    auto first = leftNeighbour != nullptr ? std::next(status.find(leftNeighbour)) : status.begin();
    handler.OnUpdateAttributes(status, first, status.end());
    if (isGeneralSweepMode())
        dcel_overlay_detail::searchNewEvents(event, status, leftNeighbour, rightNeighbour, passing, queue, list,
                                             handler);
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
            dcel_overlay_detail::addEvent(queue, vertex);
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
