// Faces of the edge list: boundary cycles, selection by attributes, holes, and result polylines.
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeListOverlay.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace dcel_faces_detail {

struct HalfEdgeIdOrder
{
    bool operator()(const DCELHalfEdge* a, const DCELHalfEdge* b) const { return a->getID() < b->getID(); }
};

// Whether a pointer is usable as a link: only null is rejected (addresses have no reserved bits here).
bool isLinkBad(const DCELHalfEdge* h) { return h == nullptr; }

bool isTemplateOrHole(const polyLine* candidate, const polyLine* templatePolyline)
{
    for (const polyLine* p = templatePolyline; p != nullptr; p = p->getContained())
        if (p == candidate)
            return true;
    return false;
}

// The source polylines of a loop, each once in order of first appearance, the template's own first.
std::vector<const polyLine*> collectSourcePolylines(DCELHalfEdge* start, const polyLine* templatePolyline)
{
    std::vector<const polyLine*> found;
    DCELHalfEdge* h = start;
    do
    {
        for (Line* line : h->getEdgePair().getSourceLines())
        {
            const polyLine* owner = line != nullptr ? line->getPolyLinePtr() : nullptr;
            if (owner != nullptr && std::find(found.begin(), found.end(), owner) == found.end())
                found.push_back(owner);
        }
        h = h->getNext();
    } while (h != nullptr && h != start);
    std::stable_partition(found.begin(), found.end(),
                          [templatePolyline](const polyLine* p) { return isTemplateOrHole(p, templatePolyline); });
    return found;
}

const Line* templateLineFor(DCELEdgePair& pair, const std::vector<const polyLine*>& sources)
{
    for (const polyLine* source : sources)
        for (Line* line : pair.getSourceLines())
            if (line != nullptr && line->getPolyLinePtr() == source)
                return line;
    return nullptr;
}

void appendZeroLengthCopy(polyLine& result, const Line* line, const location& at, bool reverse)
{
    Line* copy = line->makeCopyLine();
    copy->setPvector(pvector(at, at));
    if (reverse)
        copy->reverse();
    result.pAdd(copy);
}

bool playsSameRole(const polyLine& source, double loopArea)
{
    return source.isNotContained() ? loopArea >= 0.0 : loopArea < 0.0;
}

// The half-edge arriving at the vertex whose cycle has, on its right, the sector around the vertex that holds
// the directions just below the positive x axis; null when the vertex joins fewer than three edges (only a
// hole's own two) or its links do not bound that sector.
DCELHalfEdge* boundaryBelowRayAt(DCELVertex* vertex)
{
    if (vertex->getIncidentEdgePairs().size() < 3)
        return nullptr;
    std::set<DCELEdgePair*, IncidentEdgePairSorter> sorted{IncidentEdgePairSorter(vertex)};
    sorted.insert(vertex->getIncidentEdgePairs().begin(), vertex->getIncidentEdgePairs().end());
    const std::vector<DCELEdgePair*> around(sorted.begin(), sorted.end());
    const auto angleOf = [vertex](DCELEdgePair* pair) {
        return pair->getOutgoingEdge(vertex)->getSegmentGeometry().getAngleRadAtStart(false);
    };
    std::size_t after = 0;
    while (after < around.size() && angleOf(around[after]) < 0.0)
        ++after;
    DCELEdgePair* following = around[after % around.size()];
    DCELEdgePair* preceding = around[(after + around.size() - 1) % around.size()];
    DCELHalfEdge* arriving = preceding->getIncomingEdge(vertex);
    return arriving->getNext() == following->getOutgoingEdge(vertex) ? arriving : nullptr;
}

} // namespace dcel_faces_detail

// Each cycle starts at its half-edge of the least identifier: the half-edges are taken in identifier order,
// and the ones met on a cycle already found are passed over.
void DCEL::findBoundaryCycles(std::vector<DCELHalfEdge*>& cycles)
{
    cycles.clear();
    std::vector<DCELHalfEdge*> work;
    for (auto& pair : _edgePairs)
    {
        work.push_back(&pair->getFirst());
        work.push_back(&pair->getSecond());
    }
    const dcel_faces_detail::HalfEdgeIdOrder byIdentifier;
    std::sort(work.begin(), work.end(), byIdentifier);
    std::vector<bool> met(work.size(), false);
    const auto markMet = [&](DCELHalfEdge* h) {
        const auto at = std::lower_bound(work.begin(), work.end(), h, byIdentifier);
        if (at != work.end() && !byIdentifier(h, *at))
            met[static_cast<std::size_t>(at - work.begin())] = true;
    };
    for (std::size_t i = 0; i < work.size(); ++i)
    {
        if (met[i])
            continue;
        met[i] = true;
        DCELHalfEdge* start = work[i];
        cycles.push_back(start);
        for (DCELHalfEdge* h = start->getNext(); h != start; h = h->getNext())
        {
            DCELAssertImp(h != nullptr, "DCEL::findBoundaryCycles() - disconnected loop.");
            DCELAssertImp(!dcel_faces_detail::isLinkBad(h), "DCEL::findBoundaryCycles() - bad 'next' pointer.");
            if (h == nullptr)
                break;
            markMet(h);
        }
    }
}

void DCEL::recomputeFaces(const AttributeManager& selection, bool orientation, bool useFaceAttributes)
{
    clearFaces();
    std::vector<DCELHalfEdge*> cycles;
    findBoundaryCycles(cycles);
    std::vector<DCELFace*> made;
    std::vector<std::pair<DCELHalfEdge*, DCELVertex*>> holes;
    for (DCELHalfEdge* r : cycles)
    {
        DCELAssertImp(r != nullptr, "DCEL::recomputeFaces() - bad cycle.");
        if (r == nullptr)
            continue;
        const AttributeManager& tested = useFaceAttributes ? r->faceAttributes() : r->edgeAttributes();
        if (!tested.containsAll(selection))
            continue;
        r->loopPolyline().reset(r->createPolyLineSFromLoop(_template, !orientation));
        if (r->loopPolyline() && r->loopPolyline()->getArea() <= 0.0)
        {
            holes.emplace_back(r, r->findRightmostVertexInLoop());
            continue;
        }
        _faces.push_back(std::make_unique<DCELFace>(r, selection, orientation));
        made.push_back(_faces.back().get());
    }
    std::unordered_map<const DCELHalfEdge*, DCELFace*> outerFaceOf;
    for (DCELFace* face : made)
    {
        DCELHalfEdge* h = face->getOuter();
        do
        {
            outerFaceOf.emplace(h, face);
            h = h->getNext();
        } while (h != nullptr && h != face->getOuter());
    }
    for (auto& [hole, rightmost] : holes)
        placeHole(hole, rightmost, outerFaceOf, orientation);
    assignFacePointers();
}

// A hole belongs to the face whose outer boundary a ray from its rightmost corner meets first. When that corner
// lies on the outer boundary of a face (the hole touches it there), the ray meets it at once: the face whose
// boundary bounds, at the corner, the sector just below the ray's direction. Otherwise the ray meets the first
// edge to the right of the corner that lies on the outer boundary of a face.
void DCEL::placeHole(DCELHalfEdge* hole, DCELVertex* rightmost,
                     const std::unordered_map<const DCELHalfEdge*, DCELFace*>& outerFaceOf, bool orientation)
{
    if (rightmost == nullptr)
        return;
    if (DCELHalfEdge* bounding = dcel_faces_detail::boundaryBelowRayAt(rightmost))
        if (auto touched = outerFaceOf.find(bounding); touched != outerFaceOf.end())
        {
            touched->second->inner().push_back(hole);
            return;
        }
    const auto placedAlong = [&](const std::vector<DCELEdgePair*>& toTheRight) {
        for (DCELEdgePair* pair : toTheRight)
        {
            DCELHalfEdge* candidate = orientation ? &pair->getDownward() : &pair->getUpward();
            if (auto found = outerFaceOf.find(candidate); found != outerFaceOf.end())
            {
                found->second->inner().push_back(hole);
                return true;
            }
        }
        return false;
    };
    // The sweep kept the edges to the right of the corner when it reached it; edges that start further right at
    // the same height came later. Only when those kept find no face are all edges below the corner's height
    // searched.
    if (!placedAlong(rightmost->edgesToTheRight()))
        placedAlong(edgesRightOfAndJustBelow(rightmost));
}

// The edges that a horizontal ray from the vertex meets just below its height, nearest first: those that pass
// right of it and go on below it, including those that start at its height further right.
std::vector<DCELEdgePair*> DCEL::edgesRightOfAndJustBelow(DCELVertex* vertex)
{
    const location& at = vertex->getLocation();
    const auto isLevel = [&](double y) { return isNearlyEqual(y, at.pGety(), dcel_tolerance::kRelativeCount); };
    std::vector<std::pair<double, DCELEdgePair*>> met;
    for (auto& pair : _edgePairs)
    {
        const location& upper = pair->getUpperVtx()->getLocation();
        const location& lower = pair->getLowerVtx()->getLocation();
        if (pair->hasEnd(vertex) || isLevel(lower.pGety()) || lower.pGety() > at.pGety() ||
            (upper.pGety() < at.pGety() && !isLevel(upper.pGety())))
            continue;
        const double distance = isLevel(upper.pGety()) ? at.pGetx() - upper.pGetx() : pair->horizDistToVtx(vertex);
        if (distance < 0.0)
            met.emplace_back(distance, pair.get());
    }
    // Nearest first; edges leaving one point to the right in the order the sweep gives them there.
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a.first - b.first) > dcel_tolerance::kVertex)
            return a.first > b.first;
        DCELVertex* shared = a.second->getUpperVtx();
        return shared == b.second->getUpperVtx() && EdgeAboutVertexSorter(&shared)(a.second, b.second);
    });
    std::vector<DCELEdgePair*> edges;
    for (const auto& [distance, pair] : met)
        edges.push_back(pair);
    return edges;
}

void DCEL::assignFacePointers()
{
    for (auto& face : _faces)
    {
        std::vector<DCELHalfEdge*> starts{face->getOuter()};
        starts.insert(starts.end(), face->inner().begin(), face->inner().end());
        for (DCELHalfEdge* start : starts)
        {
            DCELHalfEdge* h = start;
            do
            {
                h->setFace(face.get());
                h = h->getNext();
            } while (h != nullptr && h != start);
        }
    }
}

void DCEL::computeAllFaces()
{
    computeOverlay();
    recomputeFaces(AttributeManager(), true, true);
}

void DCEL::createPolyLines(std::vector<std::shared_ptr<polyLine>>& out, bool reverse)
{
    out.clear();
    for (auto& face : _faces)
        if (polyLine* made = face->createPolyLineS(_template, reverse))
            out.emplace_back(made);
}

DCELVertex* DCELHalfEdge::findRightmostVertexInLoop() const
{
    const double tol = dcel_tolerance::kVertex;
    DCELVertex* best = nullptr;
    const DCELHalfEdge* h = _next;
    while (true)
    {
        DCELAssertImp(h != nullptr, "DCELHalfEdge::findRightmostVertexInLoop() - Disconnected loop.");
        if (h == nullptr)
            return nullptr;
        const location& at = h->getOrigin()->getLocation();
        if (best == nullptr)
            best = h->getOrigin();
        else
        {
            const location& b = best->getLocation();
            const double dx = at.pGetx() - b.pGetx();
            if (dx > tol || (std::fabs(dx) <= tol && at.pGety() - b.pGety() > tol))
                best = h->getOrigin();
        }
        if (h == this)
            break;
        h = h->_next;
    }
    DCELAssertImp(best != nullptr, "DCELHalfEdge::findRightmostVertexInLoop - couldn't find rightmost vertex");
    return best;
}

polyLine* DCELHalfEdge::createPolyLineSFromLoop(const polyLine* templatePolyline, bool reverse)
{
    const std::vector<const polyLine*> sources = dcel_faces_detail::collectSourcePolylines(this, templatePolyline);
    polyLine* result = templatePolyline != nullptr ? templatePolyline->makeCopyNoLines() : new polyLine;
    DCELHalfEdge* h = this;
    bool closed = true;
    do
    {
        const location start = h->getOrigin()->getLocation();
        const location end = h->getDestination()->getLocation();
        for (const Line* line : h->leadingLines())
            dcel_faces_detail::appendZeroLengthCopy(*result, line, start, reverse);
        result->pAdd(h->createLine(dcel_faces_detail::templateLineFor(h->getEdgePair(), sources)));
        for (const Line* line : h->trailingLines())
            dcel_faces_detail::appendZeroLengthCopy(*result, line, end, reverse);
        h = h->getNext();
        closed = h != nullptr;
        DCELAssertImp(closed, "DCELHalfEdge::createPolyLineSFromLoop() - Loop is not closed.");
    } while (h != nullptr && h != this);
    if (closed)
        result->closePoly(true);
    if (reverse)
        result->reversePoly(false);
    if (templatePolyline != nullptr)
    {
        const polyLine* typeSource = templatePolyline;
        if (sources.size() == 1 && sources.front()->which() == templatePolyline->which() &&
            dcel_faces_detail::playsSameRole(*sources.front(), result->getArea()))
            typeSource = sources.front();
        result = &polyLine::convertToType(*result, *typeSource, true, false);
        result->transferInfo(typeSource);
        result->setupRect();
    }
    for (polyLine* part = result; part != nullptr; part = part->getContained())
        for (long i = 0; i < part->numEdges(); ++i)
            if (Line* line = part->getEdgePtr(i))
                part->makeLineConsistent(line);
    return result;
}

polyLine* DCELFace::createPolyLineS(const polyLine* templatePolyline, bool reverse)
{
    auto loopOf = [&](DCELHalfEdge* h) -> polyLine* {
        if (h->loopPolyline())
            return h->loopPolyline().release();
        return h->createPolyLineSFromLoop(templatePolyline, reverse);
    };
    polyLine* outer = _outer != nullptr ? loopOf(_outer) : nullptr;
    polyLine* result = outer;
    polyLine* previous = outer;
    for (DCELHalfEdge* innerEdge : _inner)
    {
        polyLine* hole = loopOf(innerEdge);
        DCELAssertImp(hole != nullptr, "DCELFace::createPolyLineS() - couldn't create polyLine from loop.");
        if (hole == nullptr)
            continue;
        if (result == nullptr)
        {
            result = previous = hole;
            continue;
        }
        hole->setContainer(*result->getContainer(), false);
        previous->setContained(hole, false);
        previous = hole;
    }
    return result;
}
