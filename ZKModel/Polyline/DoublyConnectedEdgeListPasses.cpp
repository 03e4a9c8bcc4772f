// The passes around every sweep run: arcs cut at their extremes, edges cut at their crossings, coincident
// edges merged, and arc pieces joined again afterwards.
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

#include <algorithm>
#include <cmath>

namespace dcel_passes_detail {

constexpr int kMaxSplitsPerPass = 999;

// Strictly higher in the sweep: greater y beyond the vertex tolerance, or level and further left.
bool isHigher(const location& a, const location& b)
{
    const double tol = dcel_tolerance::kVertex;
    if (std::fabs(a.pGety() - b.pGety()) > tol)
        return a.pGety() > b.pGety();
    return b.pGetx() - a.pGetx() > tol;
}

bool sortsBefore(DCELEdgePair* a, DCELEdgePair* b)
{
    if (a->isCoincidentWith(*b))
        return false;
    const location& upperA = a->getUpperVtx()->getLocation();
    const location& upperB = b->getUpperVtx()->getLocation();
    if (!arePointsNear(upperA, upperB, dcel_tolerance::kVertex))
        return isHigher(upperA, upperB);
    if (arePointsNear(a->getLowerVtx()->getLocation(), b->getLowerVtx()->getLocation(), dcel_tolerance::kVertex))
        return IncidentEdgePairSorter(a->getUpperVtx())(a, b);
    return isHigher(a->getLowerVtx()->getLocation(), b->getLowerVtx()->getLocation());
}

bool sharesSourceLine(const DCELEdgePair& a, const DCELEdgePair& b)
{
    for (Line* line : a.getSourceLines())
        if (std::find(b.getSourceLines().begin(), b.getSourceLines().end(), line) != b.getSourceLines().end())
            return true;
    return false;
}

void replaceIn(std::vector<DCELEdgePair*>& list, DCELEdgePair* from, DCELEdgePair* to)
{
    std::replace(list.begin(), list.end(), from, to);
}

void moveLines(DCELHalfEdge& from, DCELHalfEdge& to)
{
    for (Line* line : from.leadingLines())
        to.leadingLines().push_back(line);
    for (Line* line : from.trailingLines())
        to.trailingLines().push_back(line);
    from.leadingLines().clear();
    from.trailingLines().clear();
}

void chainEndSanityCheck(DCELHalfEdge& h)
{
    DCELAssertImp(h.getPrev() != nullptr,
                  "chainEndSanityCheck() - After removing edges, the remaining edge's 'prev' edge was bad.");
    if (h.getPrev() != nullptr)
        DCELAssertImp(h.getPrev()->getNext() == &h, "chainEndSanityCheck() - After removing edges, the remaining "
                                                    "edge's 'prev' edge didn't refer to the remaining edge as its 'next'.");
    DCELHalfEdge* co = h.getCoEdge();
    DCELAssertImp(co->getNext() != nullptr,
                  "chainEndSanityCheck() - After removing edges, the remaining edge's coedge's 'next' edge was bad.");
    if (co->getNext() != nullptr)
        DCELAssertImp(co->getNext()->getPrev() == co,
                      "chainEndSanityCheck() - After removing edges, the remaining edge's coedge's 'next' edge "
                      "didn't refer to the remaining edge's coedge as its 'prev'.");
}

} // namespace dcel_passes_detail

void DCEL::subdivideArcsAtExtremes()
{
    const std::size_t count = _edgePairs.size();
    std::vector<DCELEdgePair*> present;
    for (std::size_t i = 0; i < count; ++i)
        present.push_back(_edgePairs[i].get());
    for (DCELEdgePair* pair : present)
        pair->subdivideAtExtremes(*this);
}

void DCEL::subdivideIntersectingEdges()
{
    int splits = 0;
    auto splitIfInside = [&](DCELEdgePair* pair, DCELVertex* w) {
        if (pair->hasEnd(w) || !pair->getUpward().getSegmentGeometry().containsPoint(w->getLocation()))
            return;
        pair->split(*this, w);
        ++splits;
    };
    for (std::size_t i = 0; i < _edgePairs.size(); ++i)
        for (std::size_t j = i + 1; j < _edgePairs.size(); ++j)
        {
            DCELEdgePair* d = _edgePairs[i].get();
            DCELEdgePair* e = _edgePairs[j].get();
            DCELAssertImp(d != nullptr && e != nullptr, "DCEL::subdivideIntersectingEdges() - comparing bad edges.");
            location points[2];
            int count = 0;
            d->getUpward().getSegmentGeometry().intersect(e->getUpward().getSegmentGeometry(), points, count);
            for (int k = 0; k < count; ++k)
            {
                DCELVertex* w = getVertex(points[k]);
                DCELAssertImp(w != nullptr, "DCEL::subdivideIntersectingEdges() - bad vertex");
                splitIfInside(d, w);
                splitIfInside(e, w);
                DCELAssertImp(splits <= dcel_passes_detail::kMaxSplitsPerPass,
                              "DCEL::subdivideIntersectingEdges() - split too many edges");
            }
        }
}

void DCEL::mergeEdgePair(DCELEdgePair& current, DCELEdgePair& merged)
{
    current.getUpward().edgeAttributes().mergeToggling(merged.getUpward().edgeAttributes());
    current.getDownward().edgeAttributes().mergeToggling(merged.getDownward().edgeAttributes());
    for (Line* line : merged.getSourceLines())
        current.getSourceLines().push_back(line);
    for (DCELVertex* vertex : _vertexOrder)
        dcel_passes_detail::replaceIn(vertex->edgesToTheRight(), &merged, &current);
    DCELVertex* ends[2] = {merged.getVertexA(), merged.getVertexB()};
    destroyEdgePair(&merged);
    for (DCELVertex* end : ends)
        end->disconnectIncidentEdges();
}

void DCEL::consolidateCoincidentEdges()
{
    std::vector<DCELEdgePair*> sorted;
    for (auto& pair : _edgePairs)
        sorted.push_back(pair.get());
    std::stable_sort(sorted.begin(), sorted.end(), dcel_passes_detail::sortsBefore);
    std::optional<std::string> deferred;
    bool unknownFailure = false;
    DCELEdgePair* current = nullptr;
    std::vector<DCELEdgePair*> kept;
    for (DCELEdgePair* pair : sorted)
    {
        const bool equivalent = current != nullptr && !dcel_passes_detail::sortsBefore(current, pair) &&
                                !dcel_passes_detail::sortsBefore(pair, current);
        if (!equivalent)
        {
            current = pair;
            kept.push_back(pair);
            continue;
        }
        try
        {
            mergeEdgePair(*current, *pair);
        }
        catch (const DCELException& failure)
        {
            deferred = failure.getText();
            kept.push_back(pair);
        }
        catch (...)
        {
            unknownFailure = true;
            kept.push_back(pair);
        }
    }
    // Keep the consolidated order.
    std::vector<std::unique_ptr<DCELEdgePair>> reordered;
    for (DCELEdgePair* pair : kept)
        for (auto& held : _edgePairs)
            if (held.get() == pair)
                reordered.push_back(std::move(held));
    _edgePairs.swap(reordered);
    if (deferred)
        throw DCELException(*deferred);
    if (unknownFailure)
        throw DCELException("DCEL::consolidateCoincidentEdges - unknown exception.");
}

void DCEL::rejoinYMonotoneEdges()
{
    std::set<DCELEdgePair*, DCELEdgePairIdOrder> arcs;
    for (auto& pair : _edgePairs)
        if (pair->getFirst().getSegmentGeometry().getCurvature() != 0.0)
            arcs.insert(pair.get());
    while (!arcs.empty())
    {
        DCELEdgePair* g = *arcs.begin();
        arcs.erase(arcs.begin());
        std::deque<DCELEdgePair*> chain{g};
        DCELVertex* chainStart = g->getVertexA();
        DCELVertex* chainEnd = g->getVertexB();
        DCELHalfEdge* gFirst = &g->getFirst();
        bool closed = false;
        auto extend = [&](bool forward) {
            DCELHalfEdge* h = forward ? gFirst->getNext() : gFirst->getPrev();
            DCELHalfEdge* k = forward ? g->getSecond().getPrev() : g->getSecond().getNext();
            while (h != nullptr && k != nullptr)
            {
                DCELEdgePair* j = &h->getEdgePair();
                if (!dcel_passes_detail::sharesSourceLine(*j, *g) ||
                    !dcel_passes_detail::sharesSourceLine(k->getEdgePair(), *g))
                    return;
                arcs.erase(j);
                if (j != &k->getEdgePair())
                {
                    DCELAssertImp(false, forward ? "DCEL::rejoinYMonotoneEdges() - expected next and coPrev to come "
                                                   "from common edge pair."
                                                 : "DCEL::rejoinYMonotoneEdges() - expected prev and coNext to come "
                                                   "from common edge pair.");
                    arcs.erase(&k->getEdgePair());
                }
                if (h == gFirst)
                {
                    closed = true;
                    return;
                }
                if (forward)
                {
                    chain.push_back(j);
                    chainEnd = h->getDestination();
                    h = h->getNext();
                    k = k->getPrev();
                }
                else
                {
                    chain.push_front(j);
                    chainStart = h->getOrigin();
                    h = h->getPrev();
                    k = k->getNext();
                }
            }
        };
        extend(true);
        if (!closed)
            extend(false);
        if (chain.size() > 1)
            foldChain(std::vector<DCELEdgePair*>(chain.begin(), chain.end()), chainStart, chainEnd);
    }
    removeDanglingEdgePairs();
    removeIsolatedVertices();
}

void DCEL::foldChain(const std::vector<DCELEdgePair*>& chain, DCELVertex* chainStart, DCELVertex* chainEnd)
{
    DCELEdgePair* kept = chain.back();
    DCELHalfEdge* keptAlongChain = kept->getIncomingEdge(chainEnd);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
    {
        DCELEdgePair* folded = chain[i];
        DCELEdgePair* following = chain[i + 1];
        DCELVertex* shared = following->hasEnd(folded->getVertexA()) ? folded->getVertexA() : folded->getVertexB();
        shared->removeIncidentEdgePair(folded);
        shared->removeIncidentEdgePair(following);
        std::erase(chainStart->edgesToTheRight(), folded);
        std::erase(chainEnd->edgesToTheRight(), folded);
        for (DCELVertex* vertex : _vertexOrder)
            dcel_passes_detail::replaceIn(vertex->edgesToTheRight(), folded, kept);
        // The zero-length lines the piece held belong to the remaining piece now.
        DCELHalfEdge* alongChain = folded->getIncomingEdge(shared);
        dcel_passes_detail::moveLines(*alongChain, *keptAlongChain);
        dcel_passes_detail::moveLines(*alongChain->getCoEdge(), *keptAlongChain->getCoEdge());
        folded->getFirst().unlink();
        folded->getSecond().unlink();
    }
    if (chainStart == chainEnd)
    {
        for (DCELHalfEdge* h : {&kept->getFirst(), &kept->getSecond()})
        {
            h->unlink();
            h->setPrev(h);
            h->setNext(h);
        }
    }
    const bool endIsA = kept->getVertexA() == chainEnd;
    DCELAssertImp(kept->hasEnd(chainEnd),
                  "DCEL::rejoinYMonotoneEdges() - expected pChainEndPt to be one of the endpoints of pChainEnd");
    if (endIsA)
        kept->setVertexB(chainStart);
    else
        kept->setVertexA(chainStart);
    dcel_passes_detail::chainEndSanityCheck(kept->getFirst());
    dcel_passes_detail::chainEndSanityCheck(kept->getSecond());
}
