// The passes around every sweep run: arcs cut at their extremes, edges cut at their crossings, coincident
// edges merged, and arc pieces joined again afterwards.
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace dcel_passes_detail {

// The crossing pass stops a runaway (splits feeding further splits) but never a valid outline for its size: it
// allows this many splits, or as many for each edge the pass started with when that is more.
constexpr std::size_t kLeastSplitBudget = 999;
constexpr std::size_t kSplitsPerEdge = 8;
// Boxes that come closer than this can still meet (the widest quick-rejection gap of two segments, with room).
constexpr double kBoxReach = 2.5e-4;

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

// A grid over the boxes of the edge pairs, so that the crossing pass compares each edge only with the edges
// whose boxes come near it. An edge stays entered under the box it had when it was entered: a piece cut off
// later lies inside it, so the cells hold a superset of the edges near any box.
class EdgeBoxGrid
{
public:
    EdgeBoxGrid(std::vector<std::unique_ptr<DCELEdgePair>>& pairs) : _pairs(pairs)
    {
        tRect<double> all = boxOf(0);
        for (std::size_t i = 1; i < pairs.size(); ++i)
            all = unite(all, boxOf(i));
        _left = all.left;
        _bottom = all.bottom;
        _columns = _rows = std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(double(pairs.size()))), 1, 2048);
        _cellWidth = std::max((all.right - all.left) / double(_columns), kBoxReach);
        _cellHeight = std::max((all.top - all.bottom) / double(_rows), kBoxReach);
        _cells.resize(_columns * _rows);
        for (std::size_t i = 0; i < pairs.size(); ++i)
            enter(i);
    }

    // Enters the pair at an index under its present box.
    void enter(std::size_t index)
    {
        forEachCell(boxOf(index), [&](std::vector<std::uint32_t>& cell) { cell.push_back(std::uint32_t(index)); });
    }

    // The indices above `after` whose cells meet the present box of the pair at `index`, in ascending order.
    void nearby(std::size_t index, std::size_t after, std::vector<std::uint32_t>& out)
    {
        out.clear();
        forEachCell(boxOf(index), [&](std::vector<std::uint32_t>& cell) {
            for (std::uint32_t j : cell)
                if (j > after)
                    out.push_back(j);
        });
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    tRect<double> boxOf(std::size_t index)
    {
        return _pairs[index]->getUpward().getSegmentGeometry().getBoundingBox();
    }

    static tRect<double> unite(const tRect<double>& a, const tRect<double>& b)
    {
        return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }

    std::size_t cellOf(double at, double origin, double size, std::size_t count) const
    {
        const double cell = std::floor((at - origin) / size);
        return cell <= 0.0 ? 0 : std::min(count - 1, static_cast<std::size_t>(cell));
    }

    template <class Visit>
    void forEachCell(const tRect<double>& box, Visit visit)
    {
        const std::size_t firstColumn = cellOf(box.left - kBoxReach, _left, _cellWidth, _columns);
        const std::size_t lastColumn = cellOf(box.right + kBoxReach, _left, _cellWidth, _columns);
        const std::size_t firstRow = cellOf(box.bottom - kBoxReach, _bottom, _cellHeight, _rows);
        const std::size_t lastRow = cellOf(box.top + kBoxReach, _bottom, _cellHeight, _rows);
        for (std::size_t row = firstRow; row <= lastRow; ++row)
            for (std::size_t column = firstColumn; column <= lastColumn; ++column)
                visit(_cells[row * _columns + column]);
    }

    std::vector<std::unique_ptr<DCELEdgePair>>& _pairs;
    double _left = 0.0;
    double _bottom = 0.0;
    double _cellWidth = 1.0;
    double _cellHeight = 1.0;
    std::size_t _columns = 1;
    std::size_t _rows = 1;
    std::vector<std::vector<std::uint32_t>> _cells;
};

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

// Every pair of edge pairs is compared once, by index i and then j > i, pieces cut off during the pass included
// (they are appended, so they come last). Pairs whose boxes lie apart cannot cross; the grid leaves them out
// without changing the order of the comparisons that remain.
void DCEL::subdivideIntersectingEdges()
{
    for (auto& pair : _edgePairs)
        DCELAssertImp(pair != nullptr, "DCEL::subdivideIntersectingEdges() - comparing bad edges.");
    if (_edgePairs.size() < 2)
        return;
    const std::size_t budget =
        std::max(dcel_passes_detail::kLeastSplitBudget, dcel_passes_detail::kSplitsPerEdge * _edgePairs.size());
    dcel_passes_detail::EdgeBoxGrid grid(_edgePairs);
    std::size_t splits = 0;
    auto splitIfInside = [&](DCELEdgePair* pair, DCELVertex* w) {
        if (pair->hasEnd(w) || !pair->getUpward().getSegmentGeometry().containsPoint(w->getLocation()))
            return;
        pair->split(*this, w);
        grid.enter(_edgePairs.size() - 1);
        ++splits;
    };
    std::vector<std::uint32_t> candidates;
    for (std::size_t i = 0; i < _edgePairs.size(); ++i)
    {
        // Pieces cut off while the candidates of i are compared come after them; the next round finds them.
        for (std::size_t last = i;;)
        {
            grid.nearby(i, last, candidates);
            if (candidates.empty())
                break;
            for (std::uint32_t j : candidates)
            {
                DCELEdgePair* d = _edgePairs[i].get();
                DCELEdgePair* e = _edgePairs[j].get();
                location points[2];
                int count = 0;
                d->getUpward().getSegmentGeometry().intersect(e->getUpward().getSegmentGeometry(), points, count);
                for (int k = 0; k < count; ++k)
                {
                    DCELVertex* w = getVertex(points[k]);
                    DCELAssertImp(w != nullptr, "DCEL::subdivideIntersectingEdges() - bad vertex");
                    splitIfInside(d, w);
                    splitIfInside(e, w);
                    DCELAssertImp(splits <= budget, "DCEL::subdivideIntersectingEdges() - split too many edges");
                }
                last = j;
            }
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
    std::unordered_map<DCELEdgePair*, std::unique_ptr<DCELEdgePair>*> heldBy;
    for (auto& held : _edgePairs)
        heldBy.emplace(held.get(), &held);
    std::vector<std::unique_ptr<DCELEdgePair>> reordered;
    for (DCELEdgePair* pair : kept)
        if (auto found = heldBy.find(pair); found != heldBy.end() && *found->second)
            reordered.push_back(std::move(*found->second));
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
