// polyLine: holes cut into outlines and taken out again. Holes that cross the outline become notches, a
// polyline is subtracted from outlines (with a fast path for a hole lying well inside), open chains are
// assembled into one outline, and the fill of an outline is painted.

#include <memory>
#include <vector>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace poly_notch_detail {

constexpr const char* kSourcePath = "Polyline/PolyLine";

std::vector<polyLine*> unlinkHoles(polyLine& container)
{
    std::vector<polyLine*> holes;
    while (polyLine* hole = container.getContained()) {
        hole->disconnectPoly();
        holes.push_back(hole);
    }
    return holes;
}

void moveHoles(polyLine& from, polyLine& to)
{
    while (polyLine* hole = from.getContained()) {
        hole->disconnectPoly();
        to.connectPoly(hole, 1);
    }
}

bool isStraight(const Line& edge)
{
    return !edge.isCurved();
}

// The box of the start points of the hole's edges; none when the hole has an arc edge.
bool straightCornerBox(const polyLine& hole, BoundingBox& box)
{
    bool hasCorner = false;
    for (const Line* edge : hole.getLines()) {
        if (edge == nullptr)
            continue;
        if (!isStraight(*edge))
            return false;
        box.include(edge->getLoc(STARTV));
        hasCorner = true;
    }
    return hasCorner;
}

bool liesBeside(const Line& edge, const BoundingBox& box)
{
    const location s = edge.getLoc(STARTV);
    const location e = edge.getLoc(ENDV);
    return (s.pGetx() < box.getXmin() && e.pGetx() < box.getXmin()) ||
           (s.pGetx() > box.getXmax() && e.pGetx() > box.getXmax()) ||
           (s.pGety() < box.getYmin() && e.pGety() < box.getYmin()) ||
           (s.pGety() > box.getYmax() && e.pGety() > box.getYmax());
}

// Every edge of the outline and its holes is straight and stays clear of the box.
bool chainStaysClearOf(const polyLine& outline, const BoundingBox& box)
{
    for (const polyLine* poly = &outline; poly != nullptr; poly = poly->getContained())
        for (const Line* edge : poly->getLines())
            if (edge != nullptr && (!isStraight(*edge) || !liesBeside(*edge, box)))
                return false;
    return true;
}

const Line* firstEdge(const polyLine& poly)
{
    for (const Line* edge : poly.getLines())
        if (edge != nullptr)
            return edge;
    return nullptr;
}

// A copy of the outline with the hole linked in as it is, when the hole lies clear of every edge and inside
// the outline; null otherwise.
polyLine* holeLinkedInCopy(const polyLine& outline, const polyLine& hole)
{
    if (outline.isSplineLine() || hole.isSplineLine())
        return nullptr;
    BoundingBox box;
    const Line* first = firstEdge(hole);
    if (first == nullptr || !straightCornerBox(hole, box) || !chainStaysClearOf(outline, box) ||
        !outline.isInPoly(first->getLoc(STARTV)))
        return nullptr;
    polyLine* result = outline.makeCopy();
    polyLine* inner = outline.makeCopyNoLines();
    for (const Line* edge : hole.getLines())
        if (edge != nullptr)
            inner->pAdd(edge->makeCopyLine());
    inner->closePoly(true);
    if (inner->getArea() > 0.0)
        inner->reversePoly(false);
    result->connectPoly(inner, 1);
    return result;
}

} // namespace poly_notch_detail

void polyLine::clipPolyHole()
{
    using namespace poly_notch_detail;
    if (getContained() == nullptr)
        return;
    const std::vector<polyLine*> holes = unlinkHoles(*this);
    for (polyLine* hole : holes)
        hole->reversePoly(false);
    PolyLineList result;
    PolyOp::Difference(this, PolyOp::ConstList(holes.begin(), holes.end()), result);
    if (result.size() == 1 && result.front() != nullptr) {
        copyLines(*result.front());
        moveHoles(*result.front(), *this);
        for (polyLine* hole : holes)
            delete hole;
    } else {
        for (polyLine* hole : holes) {
            hole->reversePoly(false);
            connectPoly(hole, 1);
        }
    }
    invalidatePolylineCache();
}

void polyLine::cutOutHoleOptimized(const polyLine& hole, std::vector<polyLine*>& out) const
{
    if (polyLine* copy = poly_notch_detail::holeLinkedInCopy(*this, hole)) {
        out.push_back(copy);
        return;
    }
    // The subtraction works on polylines it may change; this one and the hole stay as they are.
    std::unique_ptr<polyLine> self(makeUnmanagedCopy());
    std::unique_ptr<polyLine> other(hole.makeUnmanagedCopy());
    self->newMergePolySUB(other.get(), out, 0.0);
}

void polyLine::addHoleOrNotch(std::vector<polyLine*>& pieces)
{
    reversePoly(false);
    const std::size_t startCount = pieces.size();
    std::size_t slot = 0;
    for (std::size_t processed = 0; processed < startCount; ++processed) {
        std::unique_ptr<polyLine> piece(pieces[slot]);
        std::vector<polyLine*> remains;
        if (piece != nullptr)
            piece->newMergePolySUB(this, remains, 0.0);
        if (remains.empty()) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(slot));
            continue;
        }
        pieces[slot++] = remains.front();
        pieces.insert(pieces.end(), remains.begin() + 1, remains.end());
    }
}

polyLine* polyLine::assemblePolylines(polyLine** list, int n)
{
    using namespace poly_notch_detail;
    if (list == nullptr)
        NullPointerRaiser::Throw("polyA", kSourcePath, 864);
    if (list[0] == nullptr)
        NullPointerRaiser::Throw("poly", kSourcePath, 867);
    polyLine* result = list[0];
    for (int k = 1; k < n; ++k) {
        polyLine* part = list[k];
        if (part == nullptr)
            continue;
        for (long i = 0; i < part->numEdges(); ++i) {
            Line* edge = part->getEdgePtr(i);
            if (edge == nullptr)
                continue;
            part->pRem(edge, true);
            result->invalidatePolylineCache();
            result->pAdd(edge);
        }
        delete part;
        list[k] = nullptr;
    }
    result->closePoly(true);
    result->reConnectAndSmoothPoly(true);
    return result;
}

void polyLine::fillPolyLine(drawingContext& dc)
{
    std::vector<location> corners;
    for (const Line* edge : getLines())
        if (edge != nullptr)
            corners.push_back(edge->getLoc(STARTV));
    cadFillPoly(dc, corners, getFill());
}

const polyLineS2* polyLine::getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long index) const
{
    // A single edge makes an open outline, which can hold no holes.
    const bool wholeOutline = index == -1;
    holder = std::make_unique<polyLineS2>(*this, wholeOutline);
    if (wholeOutline)
        return holder.get();
    holder->clearLines();
    if (const Line* edge = getEdgePtr(index))
        holder->pAdd(edge->makeCopyLine());
    holder->closePoly(false);
    return holder.get();
}
