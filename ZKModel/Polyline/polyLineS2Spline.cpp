// polyLineS2: the curved form. A spline polyline owns its spline and hands it the geometry, drawing and
// picking; a straight polyline answers as a plain polyline.

#include "ZKModel/Polyline/polyLineS2.h"

#include <algorithm>
#include <stdexcept>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/spline.h"

namespace polyline_s2_spline_detail {

// The kinds whose edges are marked where they run along a wall face (platform and slab holes, shadows,
// moldings).
bool marksWallEdges(std::uint8_t kind)
{
    switch (kind) {
    case polyLineS2::kFloorPlatformHole:
    case polyLineS2::kCeilingPlatformHole:
    case polyLineS2::kFloorSlabHole:
    case polyLineS2::kShadowPolyline:
    case polyLineS2::kMoldingPolyline: return true;
    default: return false;
    }
}

// The kinds that cut into the floor or ceiling of the room they lie in.
bool boundsRooms(std::uint8_t kind)
{
    return kind == polyLineS2::kFloorPlatformHole || kind == polyLineS2::kCeilingPlatformHole ||
           kind == polyLineS2::kFloorSlabHole;
}

constexpr const char* kSourcePath = "Polyline/PolyLineS2";
constexpr unsigned kNotifyLine = 1257;
constexpr unsigned kNotSplineLine = 1344;
constexpr unsigned kNoSplineLine = 1345;
constexpr unsigned kNoSegmentLine = 1347;
constexpr unsigned kMoveEndNoSplineLine = 627;
constexpr short kStartHandle = 0;
constexpr short kEndHandle = 1;

// The edge before `edge` in edge order: the last edge for the first one of a closed outline, else none.
Line* edgeBefore(const std::vector<Line*>& edges, const Line* edge, bool closed)
{
    const auto at = std::find(edges.begin(), edges.end(), edge);
    if (at == edges.end())
        return nullptr;
    if (at != edges.begin())
        return *(at - 1);
    return closed && edges.size() > 1 ? edges.back() : nullptr;
}

// The edges that leave and that reach a vertex; the end vertex of an open outline is only reached.
struct VertexEdges
{
    Line* leaving = nullptr;
    Line* reaching = nullptr;
};

VertexEdges edgesAtVertex(const polyLine& outline, long vertex)
{
    vertex = outline.wrapVertex(vertex);
    if (Line* leaving = outline.getEdgePtr(vertex))
        return {leaving, edgeBefore(outline.occupiedEdges(), leaving, outline.isClosed())};
    return {nullptr, vertex > 0 && !outline.isClosed() ? outline.getEdgePtr(vertex - 1) : nullptr};
}

} // namespace polyline_s2_spline_detail

// ---- Ownership

void polyLineS2::setSpline(bool on)
{
    mPolyFlags = static_cast<std::int16_t>(on ? (mPolyFlags | kSplineFlag) : (mPolyFlags & ~kSplineFlag));
}

void polyLineS2::destroySpline()
{
    spline* old = mSplinePtr;
    mSplinePtr = nullptr;
    delete old;
}

void polyLineS2::setSplinePtr(spline* s)
{
    if (s == mSplinePtr)
        return;
    destroySpline();
    mSplinePtr = s;
}

void polyLineS2::installSplineCopyOf(const polyLineS2& other)
{
    setSplinePtr(new spline(this, *other.mSplinePtr));
}

void polyLineS2::notifyOnSplineDelete(spline* splineBeingDeleted)
{
    if (mSplinePtr != splineBeingDeleted && mSplinePtr != nullptr) {
        error::assertionFailed(polyline_s2_spline_detail::kSourcePath, polyline_s2_spline_detail::kNotifyLine,
                               "mSplinePtr == splineBeingDeleted || mSplinePtr == NULL");
        return;
    }
    if (mSplinePtr == splineBeingDeleted && mSplinePtr != nullptr) {
        setSpline(false);
        mSplinePtr = nullptr;
    }
}

polyLine* polyLineS2::getSplineDialogObject() const
{
    return isSpline() ? mSplinePtr : nullptr;
}

CADObject* polyLineS2::makeSpline(std::unique_ptr<CADObject>&)
{
    setSpline(true);
    setSplinePtr(new spline(this));
    updateObject(0);
    setupRect();
    return this;
}

// The holes stay: only the outline's own edges are replaced by the curve's segments.
void polyLineS2::convertSplineToPolyline()
{
    if (!isSpline())
        return;
    std::vector<pvector> segments;
    if (mSplinePtr != nullptr) {
        mSplinePtr->genSplineSegments();
        for (const Line* segment : mSplinePtr->occupiedEdges())
            segments.push_back(segment->getPvector());
    }
    if (!segments.empty()) {
        clearLines();
        for (const pvector& segment : segments)
            pAdd(new Line(segment));
    }
    destroySpline();
    setSpline(false);
    invalidatePolylineCache();
}

void polyLineS2::straightenSplineSegment(long index)
{
    using namespace polyline_s2_spline_detail;
    if (!isSpline())
        StdRaiser<std::runtime_error>::Throw("isSpline()", kSourcePath, kNotSplineLine);
    if (mSplinePtr == nullptr)
        NullPointerRaiser::Throw("getSplinePtr()", kSourcePath, kNoSplineLine);
    Line* segment = getEdgePtr(index);
    if (segment == nullptr)
        NullPointerRaiser::Throw("segment", kSourcePath, kNoSegmentLine);
    mSplinePtr->straightenSegment(segment);
}

// ---- Vertices and ends: the handles at a vertex move with it.

void polyLineS2::cornerMoved(long vertex, const vector& delta)
{
    using namespace polyline_s2_spline_detail;
    polyLine::cornerMoved(vertex, delta);
    if (!isSpline() || mSplinePtr == nullptr)
        return;
    const VertexEdges at = edgesAtVertex(*this, vertex);
    if (at.leaving != nullptr)
        mSplinePtr->moveCtrlPoints(at.leaving, delta, kStartHandle);
    if (at.reaching != nullptr)
        mSplinePtr->moveCtrlPoints(at.reaching, delta, kEndHandle);
}

void polyLineS2::moveVertex(long vertex, const location& p)
{
    using namespace polyline_s2_spline_detail;
    const VertexEdges at = edgesAtVertex(*this, vertex);
    if (at.leaving == nullptr && at.reaching == nullptr)
        return;
    if (hasActiveSpline()) {
        if (at.leaving != nullptr)
            mSplinePtr->moveCtrlPoints(at.leaving, p - at.leaving->getLoc(STARTV), kStartHandle);
        if (at.reaching != nullptr)
            mSplinePtr->moveCtrlPoints(at.reaching, p - at.reaching->getLoc(ENDV), kEndHandle);
    }
    if (at.leaving != nullptr)
        at.leaving->setLoc(STARTV, p);
    if (at.reaching != nullptr)
        at.reaching->setLoc(ENDV, p);
    invalidatePolylineCache();
}

void polyLineS2::moveEnd(const Surface& surface, short end, const location& target)
{
    using namespace polyline_s2_spline_detail;
    if (isSpline() && mSplinePtr == nullptr)
        NullPointerRaiser::Throw("getSplinePtr()", kSourcePath, kMoveEndNoSplineLine);
    const std::vector<Line*> edges = occupiedEdges();
    if (!isSpline() || edges.empty()) {
        polyLine::moveEnd(surface, end, target);
        return;
    }
    Line* endEdge = end == 0 ? edges.front() : edges.back();
    const short endOfEdge = end == 0 ? STARTV : ENDV;
    const location before = endEdge->getLoc(endOfEdge);
    polyLine::moveEnd(surface, end, target);
    mSplinePtr->moveCtrlPoints(endEdge, endEdge->getLoc(endOfEdge) - before, end == 0 ? kStartHandle : kEndHandle);
}

// ---- Drawing

void polyLineS2::draw(drawingContext& dc)
{
    if (!isSpline()) {
        polyLine::draw(dc);
        return;
    }
    if (isContained())
        return;
    splineDraw(dc);
    drawContained(dc);
}

void polyLineS2::splineDraw(drawingContext& dc)
{
    if (mSplinePtr == nullptr)
        setupRect();
    if (mSplinePtr == nullptr)
        return;
    mSplinePtr->setFill(getFill());
    mSplinePtr->CADObject::operator=(*this);
    mSplinePtr->setReservedFlag(getReservedFlag());
    mSplinePtr->closePoly(isClosed());
    mSplinePtr->draw(dc);
}

void polyLineS2::fillPolyLine(drawingContext& dc)
{
    if (hasActiveSpline())
        mSplinePtr->fillPolyLine(dc);
    else
        polyLine::fillPolyLine(dc);
}

void polyLineS2::editDraw(EditDrawingContext& dc, Edit& edit)
{
    if (hasActiveSpline())
        mSplinePtr->editDraw(dc, edit);
    polyLine::editDraw(dc, edit);
}

void polyLineS2::findObject(const FindInfoParameters& search, FindInfoResult& result) const
{
    if (!isSpline() || mSplinePtr == nullptr) {
        polyLine::findObject(search, result);
        return;
    }
    FindInfoResult curve(result.mObject);
    mSplinePtr->findObject(search, curve);
    polyLine::findObject(search, result);
    result.mDistance = curve.mDistance;
}

// ---- Geometry from the curve

bool polyLineS2::findObjectRect(TrelmView& view, BoundingBox& box, int whole) const
{
    return hasActiveSpline() ? mSplinePtr->findObjectRect(view, box, whole)
                                               : polyLine::findObjectRect(view, box, whole);
}

std::optional<location> polyLineS2::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    return hasActiveSpline() ? mSplinePtr->getSnapToPoint2D(kind, from, tolerance)
                                               : polyLine::getSnapToPoint2D(kind, from, tolerance);
}

SnapObject::ExtensionList polyLineS2::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    return hasActiveSpline() ? mSplinePtr->getSnapExtensions2D(kind, from)
                                               : polyLine::getSnapExtensions2D(kind, from);
}

double polyLineS2::calcArea() const
{
    return hasActiveSpline() ? mSplinePtr->calcArea() : polyLine::calcArea();
}

double polyLineS2::perimeter() const
{
    return hasActiveSpline() ? mSplinePtr->perimeter() : polyLine::perimeter();
}

double polyLineS2::visibleLength() const
{
    return hasActiveSpline() ? mSplinePtr->visibleLength() : polyLine::visibleLength();
}

location polyLineS2::polyAlong(double distance, Line** edge) const
{
    return hasActiveSpline() ? mSplinePtr->polyAlong(distance, edge)
                                               : polyLine::polyAlong(distance, edge);
}

long polyLineS2::incrementIndex(long index) const
{
    return hasActiveSpline() ? mSplinePtr->incrementIndex(index) : polyLine::incrementIndex(index);
}

long polyLineS2::decrementIndex(long index) const
{
    return hasActiveSpline() ? mSplinePtr->decrementIndex(index) : polyLine::decrementIndex(index);
}

bool polyLineS2::isInPoly(const location& p) const
{
    return mSplinePtr != nullptr ? mSplinePtr->isInPoly(p) : polyLine::isInPoly(p);
}

const polyLineS2* polyLineS2::getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long item) const
{
    if (hasActiveSpline())
        return mSplinePtr->getBoundaryPolyline(holder, item);
    if (item != -1)
        return polyLine::getBoundaryPolyline(holder, item);
    holder.reset(makeCopy());
    return holder.get();
}

std::optional<pvector> polyLineS2::getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                         bool ignoreView) const
{
    if (isSpline())
        return std::nullopt;
    return polyLine::getLogicalAxisNearLoc(loc, view, ignoreView);
}

long polyLineS2::numDrawLines() const
{
    return hasActiveSpline() ? mSplinePtr->numEdges() : numEdges();
}

const Line* polyLineS2::getDrawLine(long index) const
{
    return hasActiveSpline() ? mSplinePtr->getEdgePtr(index) : getEdgePtr(index);
}

const Line* polyLineS2::getStartS() const
{
    const polyLine& drawn = hasActiveSpline() ? static_cast<const polyLine&>(*mSplinePtr) : *this;
    const std::vector<Line*> edges = drawn.occupiedEdges();
    return edges.empty() ? nullptr : edges.front();
}

const Line* polyLineS2::getEndS() const
{
    const polyLine& drawn = hasActiveSpline() ? static_cast<const polyLine&>(*mSplinePtr) : *this;
    const std::vector<Line*> edges = drawn.occupiedEdges();
    return edges.empty() ? nullptr : edges.back();
}

const CADObject* polyLineS2::getDrawObject() const
{
    return hasActiveSpline() ? mSplinePtr : polyLine::getDrawObject();
}

polyLine* polyLineS2::makeFacets(double facetAngle, double minLength, double maxLength) const
{
    if (!isSpline() || mSplinePtr == nullptr)
        return polyLine::makeFacets(facetAngle, minLength, maxLength);
    polyLineS2* facets = makeCopyNoLines();
    facets->copyLines(*mSplinePtr);
    facets->closePoly(isClosed());
    if (isContained())
        return facets;
    polyLine* tail = facets;
    for (const polyLine* hole = getContained(); hole != nullptr; hole = hole->getContained()) {
        polyLine* faceted = hole->makeFacets(facetAngle, minLength, maxLength);
        tail->setContained(faceted, true);
        faceted->setContainer(*facets, true);
        tail = faceted;
    }
    return facets;
}

// ---- Transforms: the outline first, then the curve (a reflection the other way round).

void polyLineS2::move2D(const vector& offset)
{
    polyLine::move2D(offset);
    if (hasActiveSpline())
        mSplinePtr->move2D(offset);
}

void polyLineS2::rotate(transform& trans)
{
    polyLine::rotate(trans);
    if (hasActiveSpline())
        mSplinePtr->rotate(trans);
}

void polyLineS2::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    polyLine::vresize(fixedPoint, xFactor, yFactor);
    if (hasActiveSpline())
        mSplinePtr->vresize(fixedPoint, xFactor, yFactor);
}

void polyLineS2::vreflect(const pvector& axis)
{
    if (hasActiveSpline())
        mSplinePtr->vreflect(axis);
    polyLine::vreflect(axis);
}

void polyLineS2::reversePoly(bool keepFirst)
{
    polyLine::reversePoly(keepFirst);
    if (hasActiveSpline())
        mSplinePtr->reversePoly(keepFirst);
}

// ---- Picture, identity and caches

void polyLineS2::setPicture(picture* owner, bool manage)
{
    polyLine::setPicture(owner, manage);
    if (hasActiveSpline())
        mSplinePtr->setPicture(owner, manage);
}

void polyLineS2::removedFromPicture(picture* owner, bool manage)
{
    if (mSplinePtr != nullptr)
        mSplinePtr->removedFromPicture(owner, manage);
    polyLine::removedFromPicture(owner, manage);
}

void polyLineS2::setManager(managedDocument& document)
{
    polyLine::setManager(document);
    if (mSplinePtr != nullptr)
        mSplinePtr->setManager(document);
}

void polyLineS2::unManage()
{
    polyLine::unManage();
    if (mSplinePtr != nullptr)
        mSplinePtr->unManage();
}

void polyLineS2::invalidatePolylineCache()
{
    polyLine::invalidatePolylineCache();
    if (hasActiveSpline())
        mSplinePtr->invalidatePolylineCache();
}

void polyLineS2::invalidateObject()
{
    polyLine::invalidateObject();
    if (hasActiveSpline())
        mSplinePtr->invalidateObject();
    if (!polyline_s2_spline_detail::boundsRooms(getPolyType()))
        return;
    if (PlanDLLInterface* const plan = getProgramPlan())
        plan->invalidateRoomsAround(*this);
}

void polyLineS2::postExecEdit(EditBehavior& behavior)
{
    polyLine::postExecEdit(behavior);
    if (hasActiveSpline())
        mSplinePtr->genSplineSegments();
}

void polyLineS2::setupRect()
{
    if (!isSpline()) {
        polyLine::setupRect();
        return;
    }
    if (mSplinePtr == nullptr)
        mSplinePtr = new spline(this);
    mSplinePtr->genSplineSegments();
    mSplinePtr->setupRect();
    takeFrameOf(*mSplinePtr);
}

// ---- Offsets

void polyLineS2::concentric(double distance)
{
    concentricPoly(distance, false);
}

bool polyLineS2::concentricPoly(double distance, bool smooth)
{
    if (!isSpline() || mSplinePtr == nullptr)
        return polyLine::concentricPoly(distance, smooth, false);
    std::vector<pvector> handles;
    mSplinePtr->getCtrlPointsVectors(handles);
    std::vector<double> oldLengths;
    for (const Line* edge : occupiedEdges())
        oldLengths.push_back(edge->getLineLength());
    polyLine::concentric(distance);
    mSplinePtr->mapCtrlPointsVectors(handles);
    std::vector<double> ratios;
    const std::vector<Line*> edges = occupiedEdges();
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const double before = k < oldLengths.size() ? oldLengths[k] : 0.0;
        ratios.push_back(before > 0.0 ? edges[k]->getLineLength() / before : 1.0);
    }
    ratios.resize(std::max<std::size_t>(ratios.size(), static_cast<std::size_t>(mSplinePtr->numCtrlPoints())), 1.0);
    mSplinePtr->scaleCtrlPoints(ratios);
    mSplinePtr->genSplineSegments();
    return false;
}

// ---- Updates

short polyLineS2::updateObject(short how)
{
    polyLine::updateObject(how);
    if (hasActiveSpline())
        mSplinePtr->genSplineSegments();
    if (isHole() && isNotContained()) {
        placePolyHole();
        return 1;
    }
    PlanDLLInterface* const plan = getProgramPlan();
    if (plan == nullptr || !polyline_s2_spline_detail::marksWallEdges(getPolyType()))
        return 0;
    polyWallCheck(*plan, 0);
    return 1;
}

PlanDLLInterface* polyLineS2::getProgramPlan() const
{
    return dynamic_cast<PlanDLLInterface*>(getBasePlanPtr());
}
