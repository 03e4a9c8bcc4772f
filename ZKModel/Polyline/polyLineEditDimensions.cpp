// How a polyline takes part in dimensioning (through its edges) and how it draws itself while it is edited.

#include <vector>

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/Edit3DBehavior.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Dimension/sPtr.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Interfaces/DocumentDimensionDLLInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"

namespace poly_edit_dimensions_detail {

constexpr const char* kSourcePath = "Polyline/PolyLine";
constexpr unsigned kNoGenInfoLine = 7166;
constexpr std::int32_t kWholePolylineMark = 1;
// The locate bits of the dimension defaults that let dimension lines measure to CAD lines and their ends.
constexpr std::uint32_t kLocateCADPoints = 0x2000 | 0x4000;

bool locatesCADPoints(const dimenLine& dim)
{
    const DimensionDefaultValues* const defaults = dim.getReferencedDimensionDefault();
    return defaults != nullptr && (defaults->locateSettings & kLocateCADPoints) != 0;
}

Location3 pointOf(const Vector3& v)
{
    return Location3(v.getDX(), v.getDY(), v.getDZ());
}

// The vertical edge of the slab at every corner of the outline.
void drawCornerVerticals(Draw3D& draw, const polyLine& ring, const Vector3& x, const Vector3& y, const Vector3& n,
                         double bottom, double top)
{
    for (const Line* edge : ring.occupiedEdges()) {
        const location corner = edge->getLoc(STARTV);
        const Vector3 inPlane = x * corner.pGetx() + y * corner.pGety();
        draw.drawLine3D(pointOf(inPlane + n * bottom), pointOf(inPlane + n * top));
    }
}

// The face rectangle of a side-face edit, filled on the face's surface, and its width and height dimensioned.
void drawSideFace(polyLine& poly, EditDrawingContext& dc, Edit& edit, long side)
{
    const Surface face = MakeEditSurface(poly, edit.getEditSurface());
    polyLine rectangle;
    for (long side = 0; side < 4; ++side)
        rectangle.pAdd(new Line(poly.getMoveEdge(edit, side)));
    rectangle.closePoly(true);
    {
        EditDrawingContext::DrawingSurfaceSelector onFace(dc, face);
        rectangle.drawSelectionFill(dc, false);
    }
    const double length = poly.getLineAt(side)->getLineLength();
    const Location3 origin = face.fromParametric(location(0.0, 0.0));
    const Location3 along = face.fromParametric(location(length, 0.0));
    const Location3 up = face.fromParametric(location(0.0, poly.getThickness()));
    Edit3DBehavior::drawDimen3D(dc, edit, origin, Vector3(origin, along), Vector3(origin, up), 0);
}

} // namespace poly_edit_dimensions_detail

void polyLine::loadPoints(dimenLine& dim, const TrelmView& view)
{
    if (!TrelmViewDLLInterface::viewShowsObject(view, this) || numEdges() == 0 ||
        !poly_edit_dimensions_detail::locatesCADPoints(dim))
        return;
    const unsigned firstNew = dim.getMarkTempSize();
    for (Line* edge : occupiedEdges())
        edge->loadPoints(dim, view);
    for (unsigned i = firstNew; i < dim.getMarkTempSize(); ++i) {
        DimenMarkInfo& candidate = dim.getMarkTempAt(i);
        if (dynamic_cast<Line*>(candidate.getMarkedObject()) != nullptr)
            candidate.setOwner(this);
    }
}

std::vector<dimenMark> polyLine::dimEnumerate(dimenLine& dim, const location& at)
{
    std::vector<dimenMark> marks;
    for (long i = 0; i < numEdges(); ++i) {
        Line* edge = getEdgePtr(i);
        if (edge == nullptr)
            continue;
        std::vector<dimenMark> edgeMarks = edge->dimEnumerate(dim, at);
        marks.insert(marks.end(), edgeMarks.begin(), edgeMarks.end());
    }
    dimenMark own;
    if (dim.createDimenMarkForExistingDimenLine(this, own,
                                                LegacyDimenMarkType(poly_edit_dimensions_detail::kWholePolylineMark)))
        marks.push_back(own);
    return marks;
}

void polyLine::findDimensions(DocumentDimensionDLLInterface* doc, std::list<dimenLine*>& out) const
{
    if (doc == nullptr)
        return;
    for (const Line* edge : occupiedEdges())
        doc->findDimensions(edge, out);
}

void polyLine::parseDimension(dimenMark& mark, int version)
{
    const long index = mark.getMarkedIndex();
    const long count = numEdges();
    if (index < 0) {
        mark.setMarkedObject(count > 0 ? getEdgePtr(0) : nullptr);
        return;
    }
    if (index >= count) {
        mark.setMarkedObject(count > 0 ? getEdgePtr(count - 1) : nullptr);
        return;
    }
    Line* edge = getEdgePtr(index);
    if (edge == nullptr)
        return;
    mark.setMarkedObject(edge);
    if (version < kDimensionSecondDistanceVersion) {
        mark.setDistanceFromDimenStart(mark.getDistance() - mark.getDistToMark());
        mark.setDistToMark(0.0);
    }
}

void polyLine::createTempDimension(std::list<dimenLine*>& out, Edit& edit)
{
    namespace detail = poly_edit_dimensions_detail;
    DimensioningHelper::createTempCADDimension(out, *this, edit, detail::kSourcePath, detail::kNoGenInfoLine);
}

void polyLine::dimensionArcConnect(sPtr& ref, const location& at, Line* edge)
{
    if (edge != nullptr && !edge->isCurved())
        ref.setInfo(edge, at);
}

void polyLine::dimensionArcConnect2CAD(sPtr& ref)
{
    FindInfoParameters search(ApplicationStates::getSnapDistance());
    search.mLocation = ref.getLocation();
    search.mPlan = getBasePlanPtr();
    search(*this);
    FindInfoResult hit;
    search.nextObject(hit);
    ref.setEdgeIndex(hit.mEdge != nullptr ? hit.mEdge->getSequence() : static_cast<std::int32_t>(hit.mItemIndex));
}

pvector polyLine::dimensionArcPVector(sPtr& ref, bool& valid)
{
    if (numEdges() == 0) {
        const pvector none = lobject::dimensionArcPVector(ref, valid);
        valid = false;
        return none;
    }
    valid = true;
    return getSide(ref.getEdgeIndex());
}

void polyLine::editDraw(EditDrawingContext& dc, Edit& edit)
{
    namespace detail = poly_edit_dimensions_detail;
    const Surface top = MakeEditSurface(*this, EditSurfaceTop);
    if (isClosed()) {
        const int side = getPolylineSurfaceIndex(edit.getEditSurface());
        if (side == kNoPolylineSurface) {
            EditDrawingContext::DrawingSurfaceSelector onTop(dc, top);
            drawSelectionFill(dc, false);
        } else {
            detail::drawSideFace(*this, dc, edit, side);
        }
    }
    {
        EditDrawingContext::DrawingSurfaceSelector onTop(dc, top);
        drawPolyline(dc);
    }
    const long handle = edit.getActiveEdgeIndex();
    if (handle >= 0 && handle < numEdges())
        if (const Line* edge = getEdgePtr(handle))
            edit.drawEdge(dc, *edge, 0.0);
    if (!isClosed())
        return;
    Vector3 x, y, n;
    double bottom = 0.0;
    double topHeight = 0.0;
    getSlabParameters(x, y, n, bottom, topHeight);
    Draw3D draw(dc);
    if (draw.isViewAlongVector(n) || getThickness() == 0.0)
        return;
    {
        EditDrawingContext::DrawingSurfaceSelector onBottom(dc, MakeEditSurface(*this, EditSurfaceBottom));
        drawPolyline(dc);
    }
    for (const polyLine* ring = this; ring != nullptr; ring = ring->getContained())
        detail::drawCornerVerticals(draw, *ring, x, y, n, bottom, topHeight);
}
