#include "ZKModel/Interfaces/LogicalAxis.h"

#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/BasePlanPointerInterface.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Polyline/polyLine.h"

namespace logical_axis_detail {

// Below this a direction counts as not pointing right, and a view direction as perpendicular to an axis.
const double kCadPlanExtentTolerance = 100000.0 * std::numeric_limits<double>::epsilon();
constexpr double kViewAcrossTolerance = 0.1;

vector turnedLeft(const vector& u)
{
    return vector(-u.vGety(), u.vGetx(), 1.0);
}

double length(const pvector& axis)
{
    return axis.vec.getVectorLength();
}

double xExtent(const pvector& axis)
{
    return axis.vec.vGetx() * length(axis);
}

double dot(const vector& a, const vector& b)
{
    return a.vGetx() * b.vGetx() + a.vGety() * b.vGety();
}

// How far the projection of loc lies beyond the axis's ends; 0 within its span.
double outsideDistance(const pvector& axis, const location& loc)
{
    const double along = axis.distanceAlong(loc);
    if (along < 0.0)
        return -along;
    return along > length(axis) ? along - length(axis) : 0.0;
}

pvector nearestAxis(const std::vector<pvector>& axes, const location& loc)
{
    pvector best(location(0.0, 0.0), vector(0.0, 0.0, 0.0));
    double bestOutside = std::numeric_limits<double>::max();
    double bestSide = std::numeric_limits<double>::max();
    for (const pvector& axis : axes) {
        const double outside = outsideDistance(axis, loc);
        const double side = std::fabs(axis.distanceToSide(loc));
        if (outside == 0.0) {
            if (side < bestSide) {
                best = axis;
                bestSide = side;
            }
            bestOutside = 0.0;
        } else if (outside < bestOutside) {
            best = axis;
            bestOutside = outside;
            bestSide = side;
        }
    }
    return best;
}

pvector perpendicularThroughMiddle(const pvector& axis)
{
    return LogicalAxis::centredSegment(axis.getMidPt(), turnedLeft(axis.unitVector()), length(axis));
}

// The plan direction the view looks along when it is an elevation view looking across the plan; none
// otherwise.
std::optional<vector> elevationViewDirection(const TrelmView& view)
{
    const TrelmViewDLLInterface* services = TrelmViewDLLInterface::viewServices(view);
    if (services == nullptr || !services->isElevationView())
        return std::nullopt;
    const auto* camera = dynamic_cast<const devTrans3*>(&view.getViewConv());
    if (camera == nullptr)
        return std::nullopt;
    const vector projected = camera->getEyeToCenterLog().getVector3().unitVector().tovector();
    if (projected.getVectorLength() <= kViewAcrossTolerance)
        return std::nullopt;
    return projected.unitVector();
}

std::optional<pvector> chooseAcrossView(const vector& looking, const pvector& best, const pvector& across)
{
    if (std::fabs(dot(looking, best.unitVector())) < kViewAcrossTolerance)
        return across;
    if (std::fabs(dot(looking, across.unitVector())) < kViewAcrossTolerance)
        return best;
    return std::nullopt;
}

pvector chooseByMiddle(const pvector& best, const pvector& across, const location& loc, const TrelmView& view)
{
    const double fromMiddle = std::fabs(length(best) / 2.0 - best.distanceAlong(loc));
    const double tolerance = editingData::getEditData().snapDistance / view.getView2DConv().devOvrLog();
    return fromMiddle < tolerance ? across : best;
}

// The two sides of the square around a circle that run across the ends of one of its diameters.
void addSquareSidesAcross(const pvector& diameter, std::vector<pvector>& sides)
{
    const vector across = turnedLeft(diameter.unitVector());
    for (short end = 0; end < 2; ++end)
        sides.push_back(LogicalAxis::centredSegment(diameter.getLoc(end), across, length(diameter)));
}

} // namespace logical_axis_detail

LogicalAxis::~LogicalAxis() = default;

std::optional<pvector> LogicalAxis::getLogicalAxisNearLoc(const location&, const TrelmView&, bool) const
{
    return std::nullopt;
}

pvector LogicalAxis::centredSegment(const location& c, const vector& u, double length)
{
    const vector direction = length < 0.0 ? vector(-u.vGetx(), -u.vGety(), 1.0) : vector(u.vGetx(), u.vGety(), 1.0);
    const double half = std::fabs(length) / 2.0;
    const location start(c.pGetx() - direction.vGetx() * half, c.pGety() - direction.vGety() * half);
    return pvector(start, vector(direction.vGetx(), direction.vGety(), std::fabs(length)));
}

std::optional<pvector> LogicalAxis::getLogicalAxisNearPVector(const pvector& axis, const location& loc,
                                                              const TrelmView& view, bool perpendicular,
                                                              bool ignoreView) const
{
    return getLogicalAxisNearPVectorArray({axis}, loc, view, perpendicular, false, ignoreView);
}

std::optional<pvector> LogicalAxis::getLogicalAxisNearPVectorArray(const std::vector<pvector>& axes,
                                                                   const location& loc, const TrelmView& view,
                                                                   bool perpendicular, bool force,
                                                                   bool ignoreView) const
{
    namespace detail = logical_axis_detail;
    if (axes.empty())
        error::assertionFailed("ZKModel/Interfaces/LogicalAxis", __LINE__, "!axes.empty()");
    const pvector best = detail::nearestAxis(axes, loc);
    if (!perpendicular)
        return best;
    const pvector across = detail::perpendicularThroughMiddle(best);
    if (force)
        return across;
    if (!ignoreView) {
        if (isInCadPlan())
            return chooseByCadPlan(best, across);
        if (const auto looking = detail::elevationViewDirection(view))
            return detail::chooseAcrossView(*looking, best, across);
    }
    return detail::chooseByMiddle(best, across, loc, view);
}

bool LogicalAxis::isInCadPlan() const
{
    const auto* placed = dynamic_cast<const BasePlanPointerInterface*>(this);
    return placed != nullptr && dynamic_cast<const cadPlan*>(placed->getBasePlanPtr()) != nullptr;
}

std::optional<pvector> LogicalAxis::chooseByCadPlan(const pvector& best, const pvector& across) const
{
    namespace detail = logical_axis_detail;
    if (detail::xExtent(best) <= detail::kCadPlanExtentTolerance)
        return best;
    if (detail::xExtent(across) <= detail::kCadPlanExtentTolerance)
        return across;
    return std::nullopt;
}

std::optional<pvector> LogicalAxis::getLogicalAxisForCircle(const pvector& circle, const location& loc,
                                                            const TrelmView& view, bool ignoreView) const
{
    namespace detail = logical_axis_detail;
    const double diameter = 2.0 * detail::length(circle);
    const vector u = circle.unitVector();
    std::vector<pvector> sides;
    detail::addSquareSidesAcross(centredSegment(circle.start, u, diameter), sides);
    detail::addSquareSidesAcross(centredSegment(circle.start, detail::turnedLeft(u), diameter), sides);
    return getLogicalAxisNearPVectorArray(sides, loc, view, true, false, ignoreView);
}

std::optional<pvector> LogicalAxis::getLogicalAxisNearPolyLine(const polyLine& outline, const location& loc,
                                                               const TrelmView& view, bool ignoreView) const
{
    std::vector<pvector> edges;
    for (const Line* edge = outline.getEdgePtr(0); edge != nullptr;) {
        edges.push_back(edge->getObjectPVector());
        edge = edge->next(1);
        if (edge != nullptr && edge->getSequence() == 0)
            break;
    }
    return getLogicalAxisNearPVectorArray(edges, loc, view, true, false, ignoreView);
}
