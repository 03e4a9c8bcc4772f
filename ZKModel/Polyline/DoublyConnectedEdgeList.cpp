// Construction of the edge list from outlines or from a ring of points, and its vertex index.
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace dcel_build_detail {

constexpr long kOpenOutlineError = 314007265;

std::vector<Line*> linesOf(const polyLine& outline)
{
    std::vector<Line*> lines;
    for (long i = 0; i < outline.numEdges(); ++i)
        lines.push_back(outline.getEdgePtr(i));
    return lines;
}

bool isWholeCircle(const Line* line)
{
    const auto* arc = dynamic_cast<const cirArc*>(line);
    return arc != nullptr && arePointsNear(arc->getLoc(0), arc->getLoc(1), dcel_tolerance::kVertex) &&
           arc->getLineLength() > std::numbers::pi * std::fabs(arc->getArcRadius());
}

bool isClosedArc(const Line* line)
{
    const auto* arc = dynamic_cast<const cirArc*>(line);
    return arc != nullptr && arc->getLineLength() >= std::numbers::pi * std::fabs(arc->getArcRadius());
}

// An outline and its holes with the outline's orientation made clockwise, holes counter-clockwise.
void normaliseOrientation(polyLine& outline)
{
    if (outline.getArea() >= 0.0)
        return;
    outline.reversePoly(false);
    for (polyLine* hole = outline.getContained(); hole != nullptr; hole = hole->getContained())
        if (hole->getArea() >= 0.0)
            hole->reversePoly(false);
}

} // namespace dcel_build_detail

DCEL::DCEL() = default;

DCEL::DCEL(const std::vector<std::shared_ptr<polyLine>>& outlines)
{
    for (std::size_t i = 0; i < outlines.size(); ++i)
    {
        polyLine* outline = outlines[i].get();
        DCELAssertImp(outline != nullptr, "DCEL::DCEL - bad polyline.");
        if (outline == nullptr)
            continue;
        dcel_build_detail::normaliseOrientation(*outline);
        const FaceAttribute attribute{outline, false, static_cast<std::uint32_t>(_attributes.count())};
        DCELAssertImp(attribute.faceID == i, "DCEL::DCEL() - mismatched FaceID");
        _attributes.append(attribute);
    }
    _complement = AttributeManager::makeComplement(_attributes);
    for (std::size_t i = 0; i < outlines.size(); ++i)
    {
        polyLine* outline = outlines[i].get();
        if (outline == nullptr)
            continue;
        if (i == 0)
            _template = outline;
        const FaceAttribute& attribute = _attributes.getAttribute(static_cast<std::uint32_t>(i));
        DCELAssertImp(attribute.geometry == outline, "DCEL::DCEL() - attribute geometry doesn't refer to polyline.");
        createFaceFromFaceData(outline, attribute);
    }
}

DCEL::DCEL(const std::vector<location>& ring)
{
    const FaceAttribute attribute{&ring, false, 0};
    _attributes.append(attribute);
    _complement = AttributeManager::makeComplement(_attributes);
    createFaceFromLocations(ring, attribute);
}

DCEL::~DCEL() { clear(); }

void DCEL::clear()
{
    clearFaces();
    // The pairs then leave no incident sets one by one.
    for (DCELVertex* vertex : _vertexOrder)
        vertex->forgetIncidentEdgePairs();
    _edgePairs.clear();
    for (DCELVertex* vertex : _vertexOrder)
        delete vertex;
    _vertexOrder.clear();
    _verticesByX.clear();
    _ownedLines.clear();
    _attributes.clear();
    _complement.clear();
    _template = nullptr;
}

// ---- Vertices

DCELVertex* DCEL::getVertex(const location& at)
{
    if (DCELVertex* found = findVertexNear(at, dcel_tolerance::kVertex))
        return found;
    auto* vertex = new DCELVertex(at);
    _vertexOrder.push_back(vertex);
    _verticesByX.emplace(at.pGetx(), vertex);
    return vertex;
}

DCELVertex* DCEL::findVertexNear(const location& at, double tolerance, std::vector<DCELVertex*>* found)
{
    DCELVertex* first = nullptr;
    const auto end = _verticesByX.upper_bound(at.pGetx() + tolerance);
    for (auto it = _verticesByX.lower_bound(at.pGetx() - tolerance); it != end; ++it)
    {
        if (std::fabs(it->second->getLocation().pGety() - at.pGety()) > tolerance)
            continue;
        if (first == nullptr)
            first = it->second;
        if (found == nullptr)
            break;
        found->push_back(it->second);
    }
    return first;
}

void DCEL::removeIsolatedVertices()
{
    std::vector<DCELVertex*> kept;
    for (DCELVertex* vertex : _vertexOrder)
    {
        if (!vertex->getIncidentEdgePairs().empty())
        {
            kept.push_back(vertex);
            continue;
        }
        auto range = _verticesByX.equal_range(vertex->getLocation().pGetx());
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == vertex)
            {
                _verticesByX.erase(it);
                break;
            }
        delete vertex;
    }
    _vertexOrder.swap(kept);
}

// ---- Edge pairs

void DCEL::addEdgePair(std::unique_ptr<DCELEdgePair> pair) { _edgePairs.push_back(std::move(pair)); }

void DCEL::destroyEdgePair(DCELEdgePair* pair)
{
    auto found = std::find_if(_edgePairs.begin(), _edgePairs.end(), [pair](const auto& held) { return held.get() == pair; });
    if (found != _edgePairs.end())
        _edgePairs.erase(found);
}

void DCEL::removeDanglingEdgePairs()
{
    std::erase_if(_edgePairs, [](const std::unique_ptr<DCELEdgePair>& pair) { return pair->isDangling(); });
}

bool DCEL::hasArcs()
{
    return std::any_of(_edgePairs.begin(), _edgePairs.end(),
                       [](const std::unique_ptr<DCELEdgePair>& pair) { return pair->isArc(); });
}

// ---- Faces

void DCEL::clearFaces()
{
    for (auto& pair : _edgePairs)
    {
        pair->getFirst().setFace(nullptr);
        pair->getSecond().setFace(nullptr);
    }
    _faces.clear();
}

void DCEL::createFaceFromFaceData(polyLine* outline, const FaceAttribute& attribute)
{
    if (!outline->isClosed())
    {
        error::MessagingSystem::control().internalErrorDisplay("ZKModel/Polyline/DoublyConnectedEdgeList", 1726,
                                                              dcel_build_detail::kOpenOutlineError);
        return;
    }
    DCELFace* face = nullptr;
    bool builtLoop = false;
    for (polyLine* part = outline; part != nullptr; part = part->getContained())
    {
        DCELHalfEdge* loop = createLoopFromPolyline(part, attribute);
        if (loop == nullptr)
            continue;
        if (!builtLoop)
        {
            auto made = std::make_unique<DCELFace>(loop, _complement, true);
            made->setContainedAttr(attribute);
            face = made.get();
            _faces.push_back(std::move(made));
        }
        else if (face != nullptr)
            face->inner().push_back(loop);
        builtLoop = true;
        DCELAssertImp(face != nullptr, "DCEL::createFaceFromFaceData() - Should have valid face, but don't.");
        DCELHalfEdge* h = loop;
        do
        {
            h->setFace(face);
            h = h->getNext();
        } while (h != nullptr && h != loop);
    }
}

DCELHalfEdge* DCEL::createLoopFromPolyline(polyLine* outline, const FaceAttribute& attribute)
{
    const std::vector<Line*> lines = dcel_build_detail::linesOf(*outline);
    if (!outline->isClosed() || lines.empty())
        return nullptr;
    if (lines.size() == 1 && !dcel_build_detail::isWholeCircle(lines.front()))
        return nullptr;
    LoopEnds ends;
    std::deque<Line*> pending;
    DCELVertex* first = nullptr;
    DCELVertex* t = nullptr;
    for (std::size_t k = 0; k < lines.size(); ++k)
    {
        Line* line = lines[k];
        DCELAssertImp(line != nullptr, "DCEL::createLoopFromPolyLine() - polyLine contains bad Line segment.");
        if (line == nullptr)
            continue;
        if (first == nullptr)
            t = first = getVertex(line->getLoc(0));
        DCELVertex* u = k + 1 == lines.size() ? first : getVertex(line->getNextStartLoc());
        if (u != t)
        {
            addEdge(t, u, line, pending, ends, attribute);
            t = u;
        }
        else if (dcel_build_detail::isClosedArc(line))
        {
            const auto* arc = static_cast<const cirArc*>(line);
            const location c = arc->getCenter();
            const double r = std::fabs(arc->getArcRadius());
            DCELVertex* w = nullptr;
            for (const location candidate : {location(c.pGetx(), c.pGety() - r), location(c.pGetx(), c.pGety() + r)})
                if (w == nullptr && !arePointsNear(candidate, t->getLocation(), dcel_tolerance::kVertex))
                    w = getVertex(candidate);
            DCELAssertImp(w != nullptr, "DCEL::createLoopFromPolyline - couldn't subdivide major arc.");
            if (w == nullptr)
                continue;
            addEdge(t, w, line, pending, ends, attribute);
            addEdge(w, u, line, pending, ends, attribute);
            t = u;
        }
        else
            pending.push_back(line);
    }
    DCELAssertImp(ends.coLast != nullptr, "DCEL::createLoopFromPolyline() - unexpected bad coLast");
    DCELAssertImp(ends.coNext != nullptr, "DCEL::createLoopFromPolyline() - unexpected bad coNext");
    DCELAssertImp(ends.first != nullptr, "DCEL::createLoopFromPolyline() - unexpected bad first edge");
    DCELAssertImp(ends.previous != nullptr, "DCEL::createLoopFromPolyline() - unexpected bad previous edge");
    if (ends.coLast == nullptr || ends.coNext == nullptr || ends.first == nullptr || ends.previous == nullptr)
        return nullptr;
    closeLoop(ends, "DCEL::createLoopFromPolyline() - unexpected bad coNext");
    DCELHalfEdge* last = ends.previous;
    while (!pending.empty())
    {
        last->trailingLines().push_back(pending.front());
        auto& leading = last->getCoEdge()->leadingLines();
        leading.insert(leading.begin(), pending.front());
        pending.pop_front();
    }
    return ends.first;
}

void DCEL::closeLoop(LoopEnds& ends, const std::string& coNextFailure)
{
    DCELAssertImp(ends.coNext != nullptr, coNextFailure);
    ends.previous->setNext(ends.first);
    ends.first->setPrev(ends.previous);
    if (ends.coNext == nullptr)
        return;
    ends.coLast->setNext(ends.coNext);
    ends.coNext->setPrev(ends.coLast);
}

DCELEdgePair* DCEL::addEdge(DCELVertex* t, DCELVertex* u, Line* line, std::deque<Line*>& pending, LoopEnds& ends,
                            const FaceAttribute& attribute)
{
    auto made = std::make_unique<DCELEdgePair>(t, u, std::vector<Line*>{line});
    DCELEdgePair* pair = made.get();
    addEdgePair(std::move(made));
    DCELHalfEdge* first = &pair->getFirst();
    DCELHalfEdge* second = &pair->getSecond();
    first->edgeAttributes().append(attribute);
    second->edgeAttributes().append({attribute.geometry, !attribute.isComplement, attribute.faceID});
    first->faceAttributes() = _complement;
    second->faceAttributes() = _complement;
    while (!pending.empty())
    {
        first->leadingLines().insert(first->leadingLines().begin(), pending.back());
        second->trailingLines().push_back(pending.back());
        pending.pop_back();
    }
    if (ends.previous != nullptr)
    {
        DCELAssertImp(ends.coNext != nullptr, "addEdge() - pCoNext is NULL.");
        ends.previous->setNext(first);
        first->setPrev(ends.previous);
        if (ends.coNext != nullptr)
        {
            second->setNext(ends.coNext);
            ends.coNext->setPrev(second);
        }
    }
    if (ends.first == nullptr)
    {
        DCELAssertImp(ends.coLast == nullptr, "addEdge() - pCoLast is NULL.");
        ends.coLast = second;
        ends.first = first;
    }
    ends.coNext = second;
    ends.previous = first;
    return pair;
}

void DCEL::createFaceFromLocations(const std::vector<location>& points, const FaceAttribute& attribute)
{
    if (points.size() < 2)
        return;
    LoopEnds ends;
    std::deque<Line*> none;
    DCELVertex* first = getVertex(points.front());
    DCELVertex* previous = first;
    auto connect = [&](DCELVertex* from, DCELVertex* to) {
        auto line = std::make_shared<Line>(pvector(from->getLocation(), to->getLocation()));
        _ownedLines.push_back(line);
        addEdge(from, to, line.get(), none, ends, attribute);
    };
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        DCELVertex* vertex = getVertex(points[i]);
        if (vertex == previous)
            continue;
        connect(previous, vertex);
        previous = vertex;
    }
    // A ring whose last point repeats its first is closed through the first vertex as well.
    if (previous != first)
        connect(previous, first);
    if (ends.first == nullptr || ends.coLast == nullptr)
        return;
    closeLoop(ends, "DCEL::createFaceFromLocations - pCoNext is NULL.");
    auto face = std::make_unique<DCELFace>(ends.first, _complement, true);
    face->setContainedAttr(attribute);
    DCELHalfEdge* h = ends.first;
    do
    {
        h->setFace(face.get());
        h = h->getNext();
    } while (h != nullptr && h != ends.first);
    _faces.push_back(std::move(face));
}
