#include "ZKCommon/Geometry/BoundingBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/AngleTurns.h"
#include "ZKCommon/Geometry/Ray.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/Numeric/Units.h"

namespace bounding_box_detail {

constexpr const char* kSourcePath = "ZKCommon\\Geometry\\BoundingBox";
constexpr double kEmptyMaximum = -BoundingBox::emptyMinimum;
// Plan bounds that are not finite stand for this many inches when mapped to a device.
constexpr double kUnboundedInches = 10000000.0;

// The axis direction q lies in the counterclockwise arc from a1 to a2: turned down to a2 or below, then up
// to a1 or above, it is still not above a2.
bool arcPassesAngle(double q, double a1, double a2)
{
    q = angle_turns::turnsOffWhileAbove(q, a2);
    q = angle_turns::turnsOnWhileBelow(q, a1);
    return q <= a2;
}

double finiteOr(double bound, double replacement) { return isFiniteNumber(bound) ? bound : replacement; }

// The device rectangle spanned by the points.
template <std::size_t N>
tRect<double> spannedRect(std::array<location, N> const& points)
{
    tRect<double> rect{points[0].pGetx(), points[0].pGety(), points[0].pGetx(), points[0].pGety()};
    for (location const& p : points) {
        rect.left = std::min(rect.left, p.pGetx());
        rect.top = std::min(rect.top, p.pGety());
        rect.right = std::max(rect.right, p.pGetx());
        rect.bottom = std::max(rect.bottom, p.pGety());
    }
    return rect;
}

// Narrows [low, high] to the part of the ray's parameter inside the slab [min, max] of one axis.
void clipToSlab(double origin, double direction, double min, double max, double& low, double& high)
{
    const double factor = 1.0 / direction;
    double near = factor * (min - origin);
    double far = factor * (max - origin);
    if (near > far)
        std::swap(near, far);
    low = std::max(low, near);
    high = std::min(high, far);
}

} // namespace bounding_box_detail

BoundingBox::BoundingBox(Type boxType, bool isSloppy, bool isParametric2D)
    : xmin(emptyMinimum), xmax(bounding_box_detail::kEmptyMaximum), ymin(emptyMinimum),
      ymax(bounding_box_detail::kEmptyMaximum), zmin(emptyMinimum), zmax(bounding_box_detail::kEmptyMaximum),
      type(boxType), sloppy(isSloppy), parametric2D(isParametric2D)
{
}

Location3 BoundingBox::getCenter() const
{
    return Location3((xmin + xmax) / 2.0, (ymin + ymax) / 2.0, (zmin + zmax) / 2.0);
}

bool BoundingBox::isGood() const
{
    using bounding_box_detail::kEmptyMaximum;
    const bool planGood =
        xmin != emptyMinimum && xmax != kEmptyMaximum && ymin != emptyMinimum && ymax != kEmptyMaximum;
    if (type != modelOnly)
        return planGood;
    return planGood && zmin != emptyMinimum && zmax != kEmptyMaximum;
}

bool BoundingBox::isFinite() const
{
    return std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax) &&
           std::isfinite(zmin) && std::isfinite(zmax);
}

bool BoundingBox::operator==(BoundingBox const& other) const
{
    return type == other.type && xmin == other.xmin && xmax == other.xmax && ymin == other.ymin &&
           ymax == other.ymax && zmin == other.zmin && zmax == other.zmax;
}

bool BoundingBox::intersects2D(BoundingBox const& other) const
{
    return !(other.xmax < xmin || xmax < other.xmin || other.ymax < ymin || ymax < other.ymin);
}

bool BoundingBox::intersects(BoundingBox const& other) const
{
    return intersects2D(other) && !(other.zmax < zmin || zmax < other.zmin);
}

void BoundingBox::include(location const& p)
{
    xmin = std::min(xmin, p.pGetx());
    xmax = std::max(xmax, p.pGetx());
    ymin = std::min(ymin, p.pGety());
    ymax = std::max(ymax, p.pGety());
}

void BoundingBox::include(Location3 const& p)
{
    include(p.tolocation());
    zmin = std::min(zmin, p.getZ());
    zmax = std::max(zmax, p.getZ());
}

void BoundingBox::include(BoundingBox const& other)
{
    xmin = std::min(xmin, other.xmin);
    ymin = std::min(ymin, other.ymin);
    zmin = std::min(zmin, other.zmin);
    xmax = std::max(xmax, other.xmax);
    ymax = std::max(ymax, other.ymax);
    zmax = std::max(zmax, other.zmax);
}

void BoundingBox::include(pvector const& segment)
{
    include(segment.start);
    include(segment.getLoc(ENDV));
}

void BoundingBox::includeRectAround(location const& p, double d)
{
    const double reach = std::fabs(d);
    include(location(p.pGetx() - reach, p.pGety()));
    include(location(p.pGetx() + reach, p.pGety()));
    include(location(p.pGetx(), p.pGety() - reach));
    include(location(p.pGetx(), p.pGety() + reach));
}

void BoundingBox::includeArc(double a1, double a2, location const& c, double r)
{
    constexpr double kPi = std::numbers::pi;
    const double x = c.pGetx();
    const double y = c.pGety();
    struct AxisPoint
    {
        double angle;
        location point;
    };
    const AxisPoint axisPoints[] = {{kPi / 2.0, location(x, y + r)},
                                    {kPi, location(x - r, y)},
                                    {3.0 * kPi / 2.0, location(x, y - r)},
                                    {2.0 * kPi, location(x + r, y)}};
    include(location(x + r * std::cos(a1), y + r * std::sin(a1)));
    for (AxisPoint const& axis : axisPoints)
        if (bounding_box_detail::arcPassesAngle(axis.angle, a1, a2))
            include(axis.point);
    include(location(x + r * std::cos(a2), y + r * std::sin(a2)));
}

void BoundingBox::grow(double d)
{
    xmin -= d;
    ymin -= d;
    zmin -= d;
    xmax += d;
    ymax += d;
    zmax += d;
}

void BoundingBox::move3(Vector3 const& offset)
{
    xmin += offset.getDX();
    xmax += offset.getDX();
    ymin += offset.getDY();
    ymax += offset.getDY();
    zmin += offset.getDZ();
    zmax += offset.getDZ();
}

BoundingBox BoundingBox::intersection(BoundingBox const& other) const
{
    BoundingBox cut(*this);
    cut.xmin = std::max(xmin, other.xmin);
    cut.ymin = std::max(ymin, other.ymin);
    cut.zmin = std::max(zmin, other.zmin);
    cut.xmax = std::min(xmax, other.xmax);
    cut.ymax = std::min(ymax, other.ymax);
    cut.zmax = std::min(zmax, other.zmax);
    return cut;
}

tRect<double> BoundingBox::get2DRect() const { return tRect<double>{xmin, ymax, xmax, ymin}; }

void BoundingBox::getCorners(boost::array<Location3, 8>& corners) const
{
    for (unsigned k = 0; k < corners.size(); ++k)
        corners[k] = Location3((k & 1) != 0 ? xmax : xmin, (k & 2) != 0 ? ymax : ymin, (k & 4) != 0 ? zmax : zmin);
}

bool BoundingBox::testIntersection(Ray const& ray) const
{
    double low = ray.t0;
    double high = ray.t1;
    const Location3 lowest = getMin();
    const Location3 highest = getMax();
    for (unsigned axis = 0; axis < 3; ++axis) {
        bounding_box_detail::clipToSlab(ray.origin[axis], ray.direction[static_cast<int>(axis)], lowest[axis],
                                        highest[axis], low, high);
        if (low > high)
            return false;
    }
    return true;
}

void BoundingBox::setRect(tRect<double>& rect, twoThreeTrans const& view) const
{
    const std::optional<tRect<double>> spanned =
        view.is2D() || type == planOnly ? planDeviceRect(view) : modelDeviceRect(view);
    if (!spanned)
        return;
    rect = *spanned;
    if (!view.getForFillScreen()) {
        rect.right += 1.0;
        rect.bottom += 1.0;
    }
}

std::optional<tRect<double>> BoundingBox::planDeviceRect(twoThreeTrans const& view) const
{
    using bounding_box_detail::finiteOr;
    if (xmax < xmin || ymax < ymin)
        return std::nullopt;
    devTrans const* toDevice = view.get2DTrans();
    if (toDevice == nullptr) {
        error::assertionFailed(bounding_box_detail::kSourcePath, __LINE__, "view.get2DTrans() != NULL");
        return std::nullopt;
    }
    const double unbounded = sm_in * bounding_box_detail::kUnboundedInches;
    const double left = finiteOr(xmin, -unbounded);
    const double right = finiteOr(xmax, unbounded);
    const double bottom = finiteOr(ymin, -unbounded);
    const double top = finiteOr(ymax, unbounded);
    return bounding_box_detail::spannedRect(std::array<location, 4>{
        toDevice->toDev(location(left, bottom)), toDevice->toDev(location(left, top)),
        toDevice->toDev(location(right, bottom)), toDevice->toDev(location(right, top))});
}

std::optional<tRect<double>> BoundingBox::modelDeviceRect(twoThreeTrans const& view) const
{
    if (xmax < xmin || ymax < ymin || zmax < zmin)
        return std::nullopt;
    devTrans3 const* toDevice = view.get3DTrans();
    if (toDevice == nullptr) {
        error::assertionFailed(bounding_box_detail::kSourcePath, __LINE__, "view.get3DTrans() != NULL");
        return std::nullopt;
    }
    boost::array<Location3, 8> corners;
    getCorners(corners);
    std::array<location, 8> mapped;
    std::transform(corners.begin(), corners.end(), mapped.begin(),
                   [toDevice](Location3 const& corner) { return toDevice->toDev(corner).tolocation(); });
    return bounding_box_detail::spannedRect(mapped);
}

std::vector<std::pair<Location3, Location3>> BoundingBox::getDebugEdges() const
{
    boost::array<Location3, 8> corners;
    getCorners(corners);
    // Corner indexes of the rectangle at one height, in drawing order.
    constexpr unsigned kRectangle[] = {0, 1, 3, 2};
    std::vector<std::pair<Location3, Location3>> edges;
    const auto addRectangle = [&](unsigned level) {
        for (unsigned i = 0; i < 4; ++i)
            edges.emplace_back(corners[kRectangle[i] + level], corners[kRectangle[(i + 1) % 4] + level]);
    };
    addRectangle(0);
    if (zmax != zmin) {
        addRectangle(4);
        for (unsigned corner : kRectangle)
            edges.emplace_back(corners[corner], corners[corner + 4]);
    }
    return edges;
}

BoundingBox operator*(transform3 const& t, BoundingBox const& b)
{
    BoundingBox mapped(b.getType(), b.getSloppy(), b.getParametric2D());
    if (!b.isGood())
        return mapped;
    boost::array<Location3, 8> corners;
    b.getCorners(corners);
    for (Location3 const& corner : corners)
        mapped.include(t * corner);
    return mapped;
}
