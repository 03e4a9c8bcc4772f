#include "ZKModel/Snapping/SnappingExtensionCircle.h"

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"

namespace extension_circle_detail {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double circularDifference(double a, double b)
{
    const double difference = std::fabs(a - b);
    return std::min(difference, kTwoPi - difference);
}

location pointAtAngle(location const& centre, double radius, double angle)
{
    return location(centre.pGetx() + radius * std::cos(angle), centre.pGety() + radius * std::sin(angle));
}
} // namespace extension_circle_detail

SnappingExtensionCircle::SnappingExtensionCircle() = default;
SnappingExtensionCircle::SnappingExtensionCircle(SnappingExtensionCircle const& other) = default;

double SnappingExtensionCircle::nearestAllowedAngle(double angle) const
{
    double best = mAngles.front();
    for (double allowed : mAngles) {
        if (extension_circle_detail::circularDifference(angle, allowed) <
            extension_circle_detail::circularDifference(angle, best))
            best = allowed;
    }
    return best;
}

std::optional<Location3> SnappingExtensionCircle::getSnapToPoint3D(SnapProjectionAlgorithm const& projection,
                                                                   double /*tolerance*/, SnapFilter kind,
                                                                   Location3 const& from) const
{
    if (kind != mKind)
        return std::nullopt;
    Surface const& surface = getAnchorSurface();
    const location centre = getAnchorParametric();
    const location q = surface.toParametric(from);
    double angle = std::atan2(q.pGety() - centre.pGety(), q.pGetx() - centre.pGetx());
    if (mRadius < 0.0)
        angle += std::numbers::pi;
    const double radius = std::fabs(mRadius);
    const Location3 target = surface.fromParametric(extension_circle_detail::pointAtAngle(centre, radius, angle));
    if (mKind != kAngleSnap && !projection.canSnapTo3DPoint(from, target))
        return std::nullopt;
    if (radius < kZeroRadius)
        return surface.fromParametric(centre);
    if (mAngles.empty())
        return target;
    const double allowed = nearestAllowedAngle(normalizeRadians(angle));
    return surface.fromParametric(extension_circle_detail::pointAtAngle(centre, radius, allowed));
}

void SnappingExtensionCircle::intersectWithObject(SnapObject const& other, std::vector<location>& out) const
{
    const cirArc circle(getAnchorParametric(), std::fabs(mRadius), 0.0, extension_circle_detail::kTwoPi, false);
    other.intersectWithCADObject(circle, out);
}

void SnappingExtensionCircle::intersectWithCADObject(CADObject const& other, std::vector<location>& out) const
{
    const cirArc circle(getAnchorParametric(), std::fabs(mRadius), 0.0, extension_circle_detail::kTwoPi, false);
    other.intersectCADWithCAD(circle, out);
}
