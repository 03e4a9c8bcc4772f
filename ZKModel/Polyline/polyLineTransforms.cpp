// Moving, turning, scaling, mirroring and reversing a whole polyline.

#include "ZKModel/Polyline/polyLine.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKModel/CAD/Line.h"

namespace polyline_transform_detail {
constexpr const char* kSourcePath = "Polyline/PolyLine";

template <class Action>
void forEachEdge(const polyLine& poly, Action action)
{
    for (Line* edge : poly.getLines())
        if (edge != nullptr)
            action(*edge);
}

template <class Action>
void forEachHole(const polyLine& poly, Action action)
{
    for (polyLine* hole = poly.getContained(); hole != nullptr; hole = hole->getContained())
        action(*hole);
}
} // namespace polyline_transform_detail

void polyLine::move2D(const vector& offset)
{
    using namespace polyline_transform_detail;
    invalidatePolylineCache();
    _objectPVector.start = _objectPVector.start + offset;
    forEachEdge(*this, [&](Line& edge) { edge.move2D(offset); });
    if (isNotContained()) {
        forEachHole(*this, [&](polyLine& hole) { hole.move2D(offset); });
        setupRect();
    }
}

void polyLine::simplemove3(const Vector3& offset)
{
    using namespace polyline_transform_detail;
    invalidatePolylineCache();
    // Edges are plan objects: only the plan part of the offset moves them.
    const vector planOffset(offset.getDX(), offset.getDY());
    _objectPVector.start = _objectPVector.start + planOffset;
    forEachEdge(*this, [&](Line& edge) { edge.move2D(planOffset); });
    setupRect();
}

void polyLine::move3(const Vector3& offset)
{
    simplemove3(offset);
    if (isNotContained())
        polyline_transform_detail::forEachHole(*this, [&](polyLine& hole) { hole.move3(offset); });
}

void polyLine::simplerotate(transform& trans)
{
    using namespace polyline_transform_detail;
    invalidatePolylineCache();
    _objectPVector.rotate(trans);
    forEachEdge(*this, [&](Line& edge) { edge.rotate(trans); });
    setupRect();
}

void polyLine::rotate(transform& trans)
{
    simplerotate(trans);
    if (isNotContained())
        polyline_transform_detail::forEachHole(*this, [&](polyLine& hole) { hole.simplerotate(trans); });
}

void polyLine::simplevresize(const location& fixedPoint, double xFactor, double yFactor)
{
    using namespace polyline_transform_detail;
    invalidatePolylineCache();
    CADObject::vresize(fixedPoint, xFactor, yFactor);
    _objectPVector.vresize(fixedPoint, xFactor, yFactor);
    _frameWidth *= xFactor;
    forEachEdge(*this, [&](Line& edge) { edge.vresize(fixedPoint, xFactor, yFactor); });
    setupRect();
}

void polyLine::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    simplevresize(fixedPoint, xFactor, yFactor);
    if (isNotContained())
        polyline_transform_detail::forEachHole(
            *this, [&](polyLine& hole) { hole.vresize(fixedPoint, xFactor, yFactor); });
}

void polyLine::vreflectNoReverse(const pvector& axis)
{
    invalidatePolylineCache();
    polyline_transform_detail::forEachEdge(*this, [&](Line& edge) { edge.vreflect(axis); });
    setupRect();
}

void polyLine::vreflect(const pvector& axis)
{
    vreflectNoReverse(axis);
    if (isClosed())
        reversePoly(false);
    setupRect();
    if (isNotContained())
        polyline_transform_detail::forEachHole(*this, [&](polyLine& hole) { hole.vreflect(axis); });
}

void polyLine::reversePlan(const pvector& axis)
{
    if (isNotContained())
        vreflect(axis);
}

void polyLine::rescaleLines(location origin, double xFactor, double yFactor)
{
    using namespace polyline_transform_detail;
    invalidatePolylineCache();
    for (Line* edge : _lines)
        if (edge != nullptr && edge->which() != Line::kLineType) {
            error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__, kInternalArcRescaleError);
            return;
        }
    auto mapped = [&](const location& p) {
        return location((p.pGetx() - origin.pGetx()) * xFactor, (p.pGety() - origin.pGety()) * yFactor);
    };
    forEachEdge(*this, [&](Line& edge) {
        edge.setPvector(pvector(mapped(edge.getLoc(0)), mapped(edge.getLoc(1))));
    });
}

void polyLine::transform2D(double xFactor, double yFactor, transform& trans, const vector& offset)
{
    const location origin(0.0, 0.0);
    rescaleLines(origin, xFactor, yFactor);
    simplevresize(origin, xFactor, 0.0);
    simplerotate(trans);
    simplemove3(Vector3(offset, 0.0));
    if (_contained != nullptr)
        _contained->transform2D(xFactor, yFactor, trans, offset);
}

bool polyLine::reverseObject()
{
    invalidatePolylineCache();
    struct ReversedEdge
    {
        Line* edge;
        pvector geometry;
    };
    std::vector<ReversedEdge> reversed;
    for (Line* edge : occupiedEdges()) {
        edge->reverseObject();
        reversed.push_back({edge, edge->getPvector()});
        pRem(edge, true);
    }
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it)
        pAdd(it->edge);
    for (const ReversedEdge& entry : reversed)
        entry.edge->setPvector(entry.geometry);
    setupRect();
    return true;
}
