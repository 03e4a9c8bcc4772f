// The 2-D forms and geometric queries of a dimension line, its transformations with what they do to the marks,
// the conversion of old elevation lines and the dashed centre cross.

#include <cmath>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Shape/Surface.h"

namespace dimen_line_geometry_detail {

constexpr double kAngleTolerance = 0.0001;
// Marked objects from this type code on keep parts whose meaning depends on the line's direction.
constexpr std::int16_t kFirstReversibleMarkedType = 15;

// The segment between the images of the two ends of the 3-D line on the surface.
pvector onSurface(const Surface& surface, const PVector3& line)
{
    return pvector(surface.toParametric(line.getLoc(0)), surface.toParametric(line.getLoc(1)));
}

// The arm length of centre crosses in the document the context draws for.
double crossSizeOf(const drawingContext& dc)
{
    const TrelmViewBase* const view = dc.getViewPtr();
    const Document* const document = view != nullptr ? view->getDocSharedPtr().get() : nullptr;
    const auto* const common =
        document != nullptr ? dynamic_cast<const CommonDocumentInterface*>(findManagedDocument(*document)) : nullptr;
    return common != nullptr ? common->getCrossSize() : 2.5 * sm_in;
}

void drawDashes(drawingContext& dc, const location& centre, const vector& halfArm, unsigned int dashes)
{
    const vector step = halfArm * (2.0 / (2.0 * dashes - 1.0));
    location start = centre - halfArm;
    for (unsigned int dash = 0; dash < dashes; ++dash) {
        dc.drawLine(start, start + step);
        start = start + step * 2.0;
    }
}

void reverseMarkType(dimenMark& mark)
{
    // The type is shared with the marks of copies of this line, which keep theirs.
    std::shared_ptr<DimenMarkType> reversed(mark.getMarkType()->makeCopy());
    reversed->reverse();
    mark.setMarkType(std::move(reversed));
}

} // namespace dimen_line_geometry_detail

pvector dimenLine::getPlanParametricPVector() const
{
    return dimen_line_geometry_detail::onSurface(Surface(), line);
}

void dimenLine::setlocation(const location& at)
{
    line = PVector3(getSurface().fromParametric(at), line.getVector3());
}

std::int16_t dimenLine::getAngle() const
{
    return angleX::closeAngle(getvector(), dimen_line_geometry_detail::kAngleTolerance);
}

cadPlan* dimenLine::getCadPlanPtr() const
{
    return dynamic_cast<cadPlan*>(getBasePlanPtr());
}

double dimenLine::distAlong2(std::int16_t& end, const location& point) const
{
    return getViewParametricPVector().distAlong2(end, point);
}

location dimenLine::locAlong(double distance, std::int16_t end) const
{
    return getViewParametricPVector().locAlong(distance, end);
}

bool dimenLine::isNear(const location& point, double tolerance, double& distance) const
{
    return getViewParametricPVector().isNear(point, tolerance, distance);
}

bool dimenLine::parallelTo(const vector& direction, double tolerance) const
{
    return getvector().parallelTo(direction, tolerance);
}

bool dimenLine::sameAngleAs(const vector& direction, double tolerance) const
{
    return getvector().sameAngleAs(direction, tolerance);
}

bool dimenLine::perpenTo(const vector& direction, double tolerance) const
{
    return getvector().perpenTo(direction, tolerance);
}

bool dimenLine::parallelTo(const CADObject& object, double tolerance) const
{
    return parallelTo(object.getObjectPVector().vec, tolerance);
}

bool dimenLine::sameAngleAs(const CADObject& object, double tolerance) const
{
    return sameAngleAs(object.getObjectPVector().vec, tolerance);
}

bool dimenLine::perpenTo(const CADObject& object, double tolerance) const
{
    return perpenTo(object.getObjectPVector().vec, tolerance);
}

double dimenLine::overlapLength(const pvector& other) const
{
    return getViewParametricPVector().overlapLength(other);
}

double dimenLine::dot(const vector& other) const
{
    return getvector().dot(other);
}

double dimenLine::distFromLoc(std::int16_t end, const Location3& point) const
{
    const Vector3 toPoint(line.getLoc(end), point);
    return ::dot(line.getVector3(), toPoint) / getVectorLength();
}

location dimenLine::getMoveEnd(const Surface& onSurface, short end) const
{
    return dimen_line_geometry_detail::onSurface(onSurface, line).getMoveEnd(end);
}

pvector dimenLine::getMoveEdge(Edit& edit, long edge) const
{
    std::optional<Surface> editSurface;
    edit.getEditSurface(editSurface);
    const Surface surfaceOfEdit = editSurface ? *editSurface : Surface();
    return dimen_line_geometry_detail::onSurface(surfaceOfEdit, line).getMoveEdge(static_cast<std::int32_t>(edge));
}

const polyLineS2* dimenLine::getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long) const
{
    holder = std::make_unique<polyLineS2>(Line(getViewParametricPVector()));
    holder->closePoly(true);
    return holder.get();
}

// ---- Transformations

void dimenLine::move3(const Vector3& offset)
{
    line.move3(offset);
}

void dimenLine::move2D(const vector& offset)
{
    const Surface& plane = getSurface();
    const location origin(0.0, 0.0);
    move3(Vector3(plane.fromParametric(origin), plane.fromParametric(origin + offset)));
}

void dimenLine::rotate3(const transform3& trans)
{
    line.rotate3(trans);
}

void dimenLine::resize3(const Location3& origin, const Vector3& scale)
{
    line.resize3(origin, scale);
    resizeArrowsAndFont(scale.getDX());
}

void dimenLine::resizeArrowsAndFont(double factor)
{
    for (dimenMark& mark : dMark) {
        mark.setDistanceFromDimenStart(mark.getDistance() * factor);
        mark.setDistToMark(mark.getDistToMark() * factor);
        mark.setNumOffset(mark.getNumOffset() * factor);
    }
    if (getOwnNumberHeight())
        setOwnNumberHeight(*getOwnNumberHeight() * factor);
    if (!isArrowSizeDefault()) {
        basePlan* const plan = getBasePlanPtr();
        setArrowSize(plan, sRoundoff(getArrowSize(plan) * factor));
    }
}

void dimenLine::vreflect(const pvector& mirror)
{
    const Surface& plane = getSurface();
    const Location3 onMirror = plane.fromParametric(mirror.start);
    const Location3 beside = plane.fromParametric(mirror.start + mirror.vec.unitVector().unitVectRight());
    line.reflect3(PVector3(onMirror, beside));
    const bool flipOrder = isHorizontalElevationDim();
    const double length = getVectorLength();
    for (dimenMark& mark : dMark) {
        const lobject* const marked = mark.getMarkedObject();
        if (marked != nullptr && marked->which() >= dimen_line_geometry_detail::kFirstReversibleMarkedType &&
            mark.getMarkType())
            dimen_line_geometry_detail::reverseMarkType(mark);
        if (flipOrder)
            mark.setDistanceFromDimenStart(length - mark.getDistance());
        else
            mark.setDistToMark(-mark.getDistToMark());
        vector offset = mark.getNumOffset();
        offset.reflect(mirror.vec);
        mark.setNumOffset(offset);
    }
}

bool dimenLine::reverseObject()
{
    line = line.reverseEndPoints();
    return true;
}

// ---- Old elevation lines

void dimenLine::fixElevationViewDims(int version, const basePlan* plan)
{
    constexpr int kLastInPlanCoordinates = 1430;
    if (version > kLastInPlanCoordinates)
        return;
    const Surface edit = MakeEditSurfaceFactory::makeBasePlanEditSurface(plan);
    line = PVector3(edit.fromParametric(line.getLoc(0).tolocation()), edit.fromParametric(line.getLoc(1).tolocation()));
    const pvector flat = getViewParametricPVector();
    sideVector = Vector3(edit.fromParametric(flat.start), edit.fromParametric(flat.start + flat.unitVector().unitVectLeft()));
}

void dimenLine::drawCross(drawingContext& dc, location centre, unsigned int dashes)
{
    if (dashes == 0)
        return;
    const double size = dimen_line_geometry_detail::crossSizeOf(dc);
    const drawingContext::layerSelect onLayer(dc, LayerID(-1));
    dimen_line_geometry_detail::drawDashes(dc, centre, vector(size, 0.0), dashes);
    dimen_line_geometry_detail::drawDashes(dc, centre, vector(0.0, size), dashes);
}
