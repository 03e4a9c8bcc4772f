// polyLine: the edge slots. Adding, removing, moving and listing edges, and the point-level edits on them.

#include "ZKModel/Polyline/polyLine.h"

#include <algorithm>
#include <memory>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Utility/utility.h"

namespace polyline_edges_detail {

constexpr double kSamePointFactor = 1000.0;

Line* newStraightEdge(const location& from, const location& to)
{
    return new Line(pvector(from, to));
}

} // namespace polyline_edges_detail

// Gives the edge the polyline's owner, picture, layer and document.
void polyLine::attachEdge(Line& line)
{
    invalidatePolylineCache();
    line.setPolyLinePtr(this);
    line.setPicture(getPicture(), true);
    line.setRawLayerIndex(getRawLayerIndex());
    if (isManaged())
        line.setManager(getManager());
}

void polyLine::detachEdge(Line& line, bool notify)
{
    invalidatePolylineCache();
    line.setPolyLinePtr(nullptr);
    if (getPicture() != nullptr)
        line.removedFromPicture(getPicture(), notify);
}

void polyLine::compactSlots()
{
    _lines.reindexElements();
}

std::vector<Line*> polyLine::occupiedEdges() const
{
    std::vector<Line*> edges;
    edges.reserve(static_cast<std::size_t>(numEdges()));
    for (Line* edge : _lines)
        if (edge != nullptr)
            edges.push_back(edge);
    return edges;
}

long polyLine::occupiedSlotCount() const
{
    return static_cast<long>(occupiedEdges().size());
}

Line* polyLine::firstEdge() const
{
    for (Line* edge : _lines)
        if (edge != nullptr)
            return edge;
    return nullptr;
}

Line* polyLine::lastEdge() const
{
    for (long i = numEdges() - 1; i >= 0; --i)
        if (Line* edge = getEdgePtr(i))
            return edge;
    return nullptr;
}

bool polyLine::hasLine(const Line* edge) const
{
    if (edge == nullptr)
        return false;
    for (const Line* slot : _lines)
        if (slot == edge)
            return true;
    return false;
}

// A line that already sits in a list is refused before anything of it changes, so it keeps its own owner.
long polyLine::pAdd(Line* line)
{
    if (line == nullptr || line->getSequence() != kNoSequence)
        return -1;
    attachEdge(*line);
    const long index = _lines.getFirstFree();
    line->setSequence(index);
    _lines.setAt(index, line);
    return index;
}

// An index beyond the slot count appends.
long polyLine::pAddNo(Line* line, long index)
{
    if (line == nullptr)
        return -1;
    attachEdge(*line);
    index = std::clamp(index, 0L, numEdges());
    line->setSequence(kNoSequence);
    _lines.insertAt(line, index);
    return index;
}

// A line that is not in this polyline's slot is left untouched.
long polyLine::pRem(Line* line, bool notify)
{
    if (line == nullptr)
        return -1;
    const long slot = line->getSequence();
    if (slot < 0 || getEdgePtr(slot) != line)
        return -1;
    detachEdge(*line, notify);
    line->setSequence(kNoSequence);
    _lines.setAt(slot, nullptr);
    return slot;
}

long polyLine::pRemNo(long index, bool notify)
{
    return pRem(getEdgePtr(index), notify);
}

long polyLine::pRemComp(Line* line)
{
    const long slot = pRem(line, true);
    if (slot >= 0)
        compactSlots();
    return slot;
}

long polyLine::pRemCompDel(Line* line)
{
    const long slot = pRemComp(line);
    if (slot >= 0)
        delete line;
    return slot;
}

long polyLine::pRemNoComp(long index, bool notify)
{
    if (pRem(getEdgePtr(index), notify) < 0)
        return -1;
    compactSlots();
    return index;
}

void polyLine::makeLineConsistent(Line* /*line*/) {}

void polyLine::clearLines()
{
    invalidatePolylineCache();
    for (Line* edge : occupiedEdges()) {
        pRem(edge, true);
        delete edge;
    }
}

void polyLine::copyLines(const polyLine& source)
{
    clearLines();
    for (const Line* edge : source.occupiedEdges()) {
        Line* copy = edge->makeCopyLine();
        copy->setSequence(kNoSequence);
        pAdd(copy);
        makeLineConsistent(copy);
    }
    closePoly(source.isClosed());
    setupRect();
}

// Moves the edges of source, in order, into consecutive slots from 0. An outline without edges takes them
// one after another, numbered by their places; otherwise each goes into the slot it had in source.
void polyLine::appendEdgesOf(polyLine& source, bool notify)
{
    if (occupiedSlotCount() == 0) {
        _lines.compact();
        for (Line* edge : source.occupiedEdges()) {
            source.pRem(edge, notify);
            attachEdge(*edge);
            edge->setSequence(_lines.getCount());
            _lines.setAt(_lines.getCount(), edge);
            makeLineConsistent(edge);
        }
        return;
    }
    for (long i = 0; i < source.numEdges(); ++i) {
        Line* edge = source.getEdgePtr(i);
        if (edge == nullptr)
            continue;
        source.pRem(edge, notify);
        pAddNo(edge, i);
        makeLineConsistent(edge);
    }
}

void polyLine::transferLines(polyLine& source)
{
    clearLines();
    appendEdgesOf(source, true);
    closePoly(source.isClosed());
    setupRect();
}

void polyLine::transferList(polyLine* source)
{
    if (source == nullptr || source == this)
        return;
    appendEdgesOf(*source, true);
    closePoly(source->isClosed());
    const bool sourceWasContainer = source->isNotContained();
    _contained = source->_contained;
    source->_contained = nullptr;
    source->invalidatePolylineCache();
    if (sourceWasContainer)
        relinkFollowersTo(*this);
    invalidatePolylineCache();
    setRawLayerIndex(getRawLayerIndex());
}

void polyLine::clearPoly()
{
    clearLines();
    while (_contained != nullptr)
        delete _contained;
}

void polyLine::addPoint(const location& at, short atEnd, bool copyRecord)
{
    const Line* source = atEnd != 0 ? lastEdge() : firstEdge();
    const utility* record = copyRecord && source != nullptr ? source->getUtilPtr() : nullptr;
    std::unique_ptr<utility> recordCopy(record != nullptr ? record->makeCopy() : nullptr);
    if (Line* added = addPointEdge(at, atEnd); added != nullptr && recordCopy != nullptr)
        added->setUtilPtr(recordCopy.release());
}

Line* polyLine::addPointEdge(const location& at, short atEnd)
{
    using polyline_edges_detail::newStraightEdge;
    if (numEdges() == 0) {
        pAdd(newStraightEdge(at, at));
        return nullptr;
    }
    Line* first = firstEdge();
    const bool singleZeroEdge = numEdges() == 1 && first != nullptr && first->getLineLength() == 0.0;
    if (singleZeroEdge) {
        const location point = first->getLoc(0);
        clearLines();
        Line* edge = atEnd != 0 ? newStraightEdge(point, at) : newStraightEdge(at, point);
        if (atEnd != 0)
            pAdd(edge);
        else
            pAddNo(edge, 0);
        return edge;
    }
    if (atEnd != 0) {
        const location end = lastEdge()->getLoc(1);
        if (at.isCloseTo(end, polyline_edges_detail::kSamePointFactor))
            return nullptr;
        Line* edge = newStraightEdge(end, at);
        pAdd(edge);
        return edge;
    }
    const location start = first->getLoc(0);
    if (at.isCloseTo(start, polyline_edges_detail::kSamePointFactor))
        return nullptr;
    Line* edge = newStraightEdge(at, start);
    pAddNo(edge, 0);
    return edge;
}

polyLine* polyLine::makeIndependentPolyFromPoints(const location* points, int n)
{
    auto* result = new polyLine();
    for (int i = 0; i + 1 < n; ++i)
        result->pAdd(polyline_edges_detail::newStraightEdge(points[i], points[i + 1]));
    return result;
}

const Line* polyLine::getLineAt(long index) const
{
    static const Line sharedEmptyEdge;
    const Line* edge = getEdgePtr(index);
    return edge != nullptr ? edge : &sharedEmptyEdge;
}
