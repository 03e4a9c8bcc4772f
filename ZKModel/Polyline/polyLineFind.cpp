// The polyline as a search candidate (which edge lies nearest to a location, clicks inside filled outlines,
// rectangle selection), as a snap object through its edges, and the side face a 3-D pick lands on.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Edit/MakeEditSurfaceFactory.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnappingHelper.h"
#include "ZKModel/Snapping/SnappingPoint.h"

namespace polyline_find_detail {

// A view looking at the outline's plane within this (absolute cosine) picks the plane, not a side face.
constexpr double kLooksAtPlaneCosine = 0.99;

bool isPickCenterMode(std::int32_t mode)
{
    return mode == 2 || mode == 5;
}

bool isOutsideGrownBox(const BoundingBox& box, double margin, const location& p)
{
    return p.pGetx() < box.getXmin() - margin || p.pGetx() > box.getXmax() + margin ||
           p.pGety() < box.getYmin() - margin || p.pGety() > box.getYmax() + margin;
}

std::vector<Line*> edgesInSlotOrder(const polyLine& outline)
{
    std::vector<Line*> edges;
    for (long slot = 0; slot < outline.numEdges(); ++slot)
        if (Line* edge = outline.getEdgePtr(slot))
            edges.push_back(edge);
    return edges;
}

std::vector<location> rectangleCorners(const BoundingBox& box)
{
    const tRect<double> r = box.get2DRect();
    return {location(r.left, r.top), location(r.right, r.top), location(r.right, r.bottom),
            location(r.left, r.bottom)};
}

SnappingPoint makeCornerSnappingPoint(const polyLine& owner, const Surface& surface, const location& corner,
                                      const SnapInfo& info)
{
    SnapAlgorithmList endPointsOnly;
    endPointsOnly.push_back(new GenericSnapAlgorithm(kEndPointSnap));
    Location3 at = surface.fromParametric(corner);
    at += info.moveOffset;
    SnappingPoint point;
    point.setup3DSnappingPoint(&owner, at);
    point.setSnapAlgorithms(endPointsOnly);
    return point;
}

const LegacyDimenMarkType* asLegacyMark(const DimenMarkType& type)
{
    return dynamic_cast<const LegacyDimenMarkType*>(&type);
}

} // namespace polyline_find_detail

// ---- Finding

bool polyLine::findObjectTrivialReject(const FindInfoParameters& search, FindInfoResult& result) const
{
    if (!search.mTrivialReject)
        return false;
    const bool showsArcCentres = getPicture() != nullptr && getPicture()->getCadDefaults().getShowArcCenters();
    if (hasArcs() && (search.mMode == 5 || showsArcCentres))
        return false;
    result.mDistance = std::numeric_limits<double>::max();
    BoundingBox box(BoundingBox::planAndModel, true, false);
    getBoundingBox(search.mView, box);
    return polyline_find_detail::isOutsideGrownBox(box, search.mRejectMargin, search.mLocation);
}

void polyLine::findObject(const FindInfoParameters& search, FindInfoResult& result) const
{
    if (findObjectTrivialReject(search, result))
        return;
    result.mEdge = nullptr;
    double best = std::numeric_limits<double>::lowest();
    for (Line* edge : polyline_find_detail::edgesInSlotOrder(*this)) {
        if (edge == search.mExcludedEdge)
            continue;
        FindInfoResult probe(result.mObject);
        edge->findObject(search, probe);
        if (std::fabs(probe.mDistance) < std::fabs(best)) {
            best = probe.mDistance;
            result.mPart = probe.mPart;
            result.mEdge = edge;
        }
    }
    if (result.mEdge != nullptr)
        result.mDistance = best;
    checkPickCenter(search, result);
    if (isContained())
        return;
    for (polyLine* hole = getContained(); hole != nullptr; hole = hole->getContained()) {
        FindInfoResult probe(hole);
        probe.mEditSurface = result.mEditSurface;
        hole->findObject(search, probe);
        if (std::fabs(probe.mDistance) < std::fabs(result.mDistance))
            result = probe;
    }
}

void polyLine::checkPickCenter(const FindInfoParameters& search, FindInfoResult& result) const
{
    if (!polyline_find_detail::isPickCenterMode(search.mMode) || !canPickCenter() || !isInPolyC(search.mLocation))
        return;
    result.mDistance =
        std::min(search.getPriorityCloseDistance(getPickCenterPriority()), std::fabs(result.mDistance));
}

bool polyLine::findObjectRect(TrelmView& view, BoundingBox& box, int whole) const
{
    if (!lobject::findObjectRect(view, box, whole))
        return false;
    if (whole != 0)
        return true;
    for (Line* edge : polyline_find_detail::edgesInSlotOrder(*this))
        if (edge->findObjectRect(view, box, 0))
            return true;
    if (getFillType() == 0)
        return false;
    const std::vector<location> corners = polyline_find_detail::rectangleCorners(box);
    return std::any_of(corners.begin(), corners.end(), [this](const location& corner) { return isInPoly(corner); });
}

Line* polyLine::findLine(const location& p) const
{
    FindInfoParameters search(std::numeric_limits<double>::max());
    search.mLocation = p;
    FindInfoResult result(const_cast<polyLine*>(this));
    findObject(search, result);
    return result.mEdge;
}

double polyLine::getMaximumSnapDistance() const
{
    return Line::getNormalMaximumSnapDistance();
}

std::optional<pvector> polyLine::getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                       bool ignoreView) const
{
    return getLogicalAxisNearPolyLine(*this, loc, view, ignoreView);
}

// ---- Edit surfaces

void polyLine::getSlabParameters(Vector3& x, Vector3& y, Vector3& z, double& bottom, double& top) const
{
    x = Vector3(1.0, 0.0, 0.0);
    y = Vector3(0.0, 1.0, 0.0);
    z = Vector3(0.0, 0.0, 1.0);
    bottom = getHeight() - getThickness();
    top = getHeight();
}

lobject::EditSurfacePtr polyLine::getEditSurfaceIndex(const TrelmView&, const PVector3& ray) const
{
    Vector3 u, v, n;
    double bottom = 0.0, top = 0.0;
    getSlabParameters(u, v, n, bottom, top);
    if (std::fabs(dot(ray.getVector3().unitVector(), n)) > polyline_find_detail::kLooksAtPlaneCosine)
        return EditSurfaceDefault;
    const Location3 origin(0.0, 0.0, 0.0);
    const location inPlane(PVector3(origin, u).distanceAlong(ray.getLocation3()),
                           PVector3(origin, v).distanceAlong(ray.getLocation3()));
    const Line* edge = findLine(inPlane);
    if (edge == nullptr)
        return EditSurfaceDefault;
    return std::make_shared<PolylineEditSurfaceData>(edge->getSequence());
}

// ---- Snapping

std::optional<location> polyLine::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    return SnappingHelper::getSnapToPointFromLineList(polyline_find_detail::edgesInSlotOrder(*this), kind, from,
                                                      tolerance);
}

SnapObject::ExtensionList polyLine::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    return SnappingHelper::getSnapExtensionsFromLineList(polyline_find_detail::edgesInSlotOrder(*this), kind, from);
}

bool polyLine::canDoBooleanOperation(const Edit& edit) const
{
    if (!isClosed() || isHole())
        return false;
    const TrelmView* view = edit.getView();
    const TrelmViewDLLInterface* services = view != nullptr ? TrelmViewDLLInterface::viewServices(*view) : nullptr;
    if (services != nullptr && services->isCadPlanView()) {
        const auto* editedPlan = dynamic_cast<const cadPlan*>(services->getCurrentEditPlan());
        const auto* ownPlan = dynamic_cast<const cadPlan*>(getBasePlanPtr());
        if (editedPlan != nullptr || ownPlan != nullptr)
            return editedPlan == ownPlan;
    }
    const EditSurfacePtr surface = edit.getEditSurface();
    return surface == EditSurfaceDefault || surface == EditSurfaceTop || surface == EditSurfaceBottom;
}

void polyLine::adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const
{
    if (hasFlagA(kArrow))
        moveMidPointSnapBeforeEndPointSnap(algorithms);
}

void polyLine::getExtraSnappingPoints(SnapInfo& info) const
{
    namespace detail = polyline_find_detail;
    if (!SnappingHelper::isEndPointObjectSnapOn() || numEdges() >= kMaxSnappingSlots)
        return;
    const Surface surface = MakeEditSurface(*this, EditSurfaceDefault);
    bool first = true;
    for (const Line* edge : detail::edgesInSlotOrder(*this)) {
        if (first && !isClosed())
            info.snappingPoints.push_back(detail::makeCornerSnappingPoint(*this, surface, edge->getLoc(0), info));
        info.snappingPoints.push_back(detail::makeCornerSnappingPoint(*this, surface, edge->getLoc(1), info));
        first = false;
    }
}

// ---- Dimension marks

location polyLine::getMarkedLocation(const dimenLine&, const DimenMarkType& type) const
{
    const LegacyDimenMarkType* legacy = polyline_find_detail::asLegacyMark(type);
    return legacy != nullptr && legacy->getFlag1() ? getCenter() : location(0.0, 0.0);
}

double polyLine::dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const
{
    const LegacyDimenMarkType* legacy = polyline_find_detail::asLegacyMark(type);
    if (legacy == nullptr)
        return 0.0;
    const std::int32_t kind = legacy->getKind();
    if (kind == 1 && !legacy->getFlag1())
        return markLenForPV(line, getObjectPVector());
    if (kind == 2)
        return markLenForPV(line, pvector(getSide(0).getMidPt(), getSide(1).getMidPt()));
    if (kind >= 4 && kind <= 103)
        return markLenForPV(line, getSide(kind - 4));
    return line.distanceToSide(getMarkedLocation(line, type));
}
