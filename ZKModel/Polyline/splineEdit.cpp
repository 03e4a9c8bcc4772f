// spline: the operations through which edits and the base polyline change the control points, and the
// whole-curve transforms (control points first, then the segments through polyLine).

#include <algorithm>
#include <utility>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/spline.h"

namespace spline_edit_detail {

// Turns the handle about its vertex by degrees; its length stays.
void turnHandle(location& handle, const location& vertex, double degrees)
{
    vector arm(vertex, handle);
    arm.rotateDeg(degrees);
    handle = vertex + arm;
}

location scaledHandle(const location& vertex, const location& handle, double factor)
{
    return vertex + factor * vector(vertex, handle);
}

} // namespace spline_edit_detail

const CtrlPoints* spline::getCtrlPointsOf(const Line* edge) const
{
    return findCtrlPoints(edge);
}

void spline::getCtrlPoints(Line* edge, location& start, location& end) const
{
    if (const CtrlPoints* entry = findCtrlPoints(edge)) {
        start = entry->mStartCtrl;
        end = entry->mEndCtrl;
    }
}

void spline::moveCtrlPoints(Line* edge, const vector& d, short which)
{
    if (CtrlPoints* entry = findCtrlPoints(edge))
        (which != 0 ? entry->mEndCtrl : entry->mStartCtrl) += d;
}

void spline::moveCtrlPoint(Line* edge, short which, const location& p)
{
    invalidatePolylineCache();
    CtrlPoints* entry = findCtrlPoints(edge);
    if (entry == nullptr)
        return;
    const bool endHandle = which != 0;
    const location vertex = edge->getLoc(endHandle ? 1 : 0);
    location& handle = endHandle ? entry->mEndCtrl : entry->mStartCtrl;
    const double before = vector(vertex, handle).angleDeg();
    handle = p;
    const double after = vector(vertex, handle).angleDeg();
    if (!mAngleLocked)
        return;
    CtrlPoints* neighbour = neighbourAcrossVertex(entry, endHandle);
    if (neighbour == nullptr || neighbour->mEdge == nullptr)
        return;
    if (endHandle)
        spline_edit_detail::turnHandle(neighbour->mStartCtrl, neighbour->mEdge->getLoc(0), after - before);
    else
        spline_edit_detail::turnHandle(neighbour->mEndCtrl, neighbour->mEdge->getLoc(1), after - before);
}

CtrlPoints* spline::neighbourAcrossVertex(const CtrlPoints* entry, bool following) const
{
    const std::vector<CtrlPoints*> entries = occupiedCtrlPoints();
    const auto at = std::find(entries.begin(), entries.end(), entry);
    if (following && at + 1 != entries.end())
        return *(at + 1);
    if (!following && at != entries.begin())
        return *(at - 1);
    if (!isClosed() || numEdges() <= 1)
        return nullptr;
    return following ? entries.front() : entries.back();
}

void spline::getCtrlPointsVectors(std::vector<pvector>& out) const
{
    for (const CtrlPoints* entry : occupiedCtrlPoints()) {
        out.emplace_back(entry->mEdge->getLoc(0), entry->mStartCtrl);
        out.emplace_back(entry->mEdge->getLoc(1), entry->mEndCtrl);
    }
}

void spline::mapCtrlPointsVectors(const std::vector<pvector>& vecs)
{
    const std::vector<CtrlPoints*> entries = occupiedCtrlPoints();
    for (std::size_t k = 0; k < entries.size() && 2 * k + 1 < vecs.size(); ++k) {
        CtrlPoints& entry = *entries[k];
        entry.mStartCtrl = entry.mEdge->getLoc(0) + vecs[2 * k].vec;
        entry.mEndCtrl = entry.mEdge->getLoc(1) + vecs[2 * k + 1].vec;
    }
    invalidatePolylineCache();
}

void spline::scaleCtrlPoints(const std::vector<double>& factors)
{
    using spline_edit_detail::scaledHandle;
    const std::vector<CtrlPoints*> entries = occupiedCtrlPoints();
    for (std::size_t k = 0; k < entries.size() && k < factors.size(); ++k) {
        CtrlPoints& entry = *entries[k];
        entry.mStartCtrl = scaledHandle(entry.mEdge->getLoc(0), entry.mStartCtrl, factors[k]);
        entry.mEndCtrl = scaledHandle(entry.mEdge->getLoc(1), entry.mEndCtrl, factors[k]);
    }
    invalidatePolylineCache();
}

// ---- Transforms

void spline::move2D(const vector& offset)
{
    forEachHandle([&](location& p) { p += offset; });
    polyLine::move2D(offset);
}

void spline::move3(const Vector3& offset)
{
    const vector planOffset(offset.getDX(), offset.getDY());
    forEachHandle([&](location& p) { p += planOffset; });
    polyLine::move3(offset);
}

void spline::rotate(transform& trans)
{
    forEachHandle([&](location& p) { p.rotate(trans); });
    polyLine::rotate(trans);
}

void spline::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    forEachHandle([&](location& p) { p.vresize(fixedPoint, xFactor, yFactor); });
    polyLine::vresize(fixedPoint, xFactor, yFactor);
}

void spline::vreflect(const pvector& axis)
{
    forEachHandle([&](location& p) { p.vreflect(axis); });
    vreflectNoReverse(axis);
}

void spline::scaleLines(double from, double factor, double to)
{
    forEachHandle([&](location& p) { p.setX(to + factor * (p.pGetx() - from)); });
    for (Line* segment : occupiedEdges())
        segment->scaleLine(from, factor, to);
    invalidatePolylineCache();
}

void spline::reversePoly(bool keepFirst)
{
    std::vector<CtrlPoints*> slots(mCtrlPoints.begin(), mCtrlPoints.end());
    for (CtrlPoints* entry : slots)
        if (entry != nullptr)
            std::swap(entry->mStartCtrl, entry->mEndCtrl);
    std::reverse(slots.begin(), slots.end());
    mCtrlPoints.clear();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != nullptr)
            mCtrlPoints.setAt(static_cast<long>(i), slots[i]);
    polyLine::reversePoly(keepFirst);
}
