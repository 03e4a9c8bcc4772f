#include "ZKModel/Snapping/SnappingExtensionLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Snapping/SnapDistance.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"

namespace extension_line_detail {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kAngleFactor = 10000.0;

bool isSameAngle(double a, double b)
{
    const double difference = std::fabs(a - b);
    return isNearlyEqual(difference, 0.0, kAngleFactor) || isNearlyEqual(difference, kTwoPi, kAngleFactor);
}

// A ray from the anchor long enough to count as endless.
Line makeRay(location const& anchor, double angle)
{
    const double length = std::sqrt(std::numeric_limits<double>::max());
    return Line(pvector(anchor, vector(std::cos(angle), std::sin(angle), length)));
}
} // namespace extension_line_detail

SnappingExtensionLine::SnappingExtensionLine() = default;
SnappingExtensionLine::SnappingExtensionLine(SnappingExtensionLine const& other) = default;

SnappingExtensionLine::AngleMap::iterator SnappingExtensionLine::findSameAngle(double normalizedAngle)
{
    return std::find_if(mAngles.begin(), mAngles.end(), [normalizedAngle](AngleMap::value_type const& entry) {
        return extension_line_detail::isSameAngle(entry.first, normalizedAngle);
    });
}

void SnappingExtensionLine::addAngle(double angle, SnapFilter kind)
{
    const double normalized = normalizeRadians(angle);
    const auto found = findSameAngle(normalized);
    if (found != mAngles.end())
        found->second.insert(kind);
    else
        mAngles[normalized].insert(kind);
}

void SnappingExtensionLine::addOrthogonalAngles(double angle, SnapFilter along, SnapFilter across)
{
    const double quarter = std::numbers::pi / 2.0;
    addAngle(angle, along);
    addAngle(angle + quarter, across);
    addAngle(angle + 2.0 * quarter, along);
    addAngle(angle + 3.0 * quarter, across);
}

void SnappingExtensionLine::combineWithOtherExtensionLine(SnappingExtensionLine const& other)
{
    for (auto const& [angle, kinds] : other.mAngles) {
        const double normalized = normalizeRadians(angle);
        const auto found = findSameAngle(normalized);
        if (found != mAngles.end())
            found->second.insert(kinds.begin(), kinds.end());
        else
            mAngles[normalized] = kinds;
    }
}

double SnappingExtensionLine::adjustDistanceAlongRay(double t) const
{
    const double s = mGrid && mGrid->isSnapping() ? mGrid->getLogicalSpacing() : 0.0;
    if (s > editGrid::kSmallestSpacing) {
        t = (t + s / 2.0) - std::fmod(t + s / 2.0, s);
    }
    return std::max(t, 0.0);
}

std::optional<Location3> SnappingExtensionLine::getSnapToPoint3D(SnapProjectionAlgorithm const& projection,
                                                                 double /*tolerance*/, SnapFilter kind,
                                                                 Location3 const& from) const
{
    Surface const& surface = getAnchorSurface();
    const location anchor = getAnchorParametric();
    const location q = surface.toParametric(from);
    const double pixelLimit = getSnapDistanceInPixels();
    double best = std::numeric_limits<double>::max();
    std::optional<Location3> result;
    for (auto const& [angle, kinds] : mAngles) {
        if (!kinds.contains(kind))
            continue;
        const double ux = std::cos(angle);
        const double uy = std::sin(angle);
        const double t = adjustDistanceAlongRay((q.pGetx() - anchor.pGetx()) * ux + (q.pGety() - anchor.pGety()) * uy);
        const Location3 target = surface.fromParametric(location(anchor.pGetx() + t * ux, anchor.pGety() + t * uy));
        const double d = projection.getDeviceDistBetween(from, target);
        if ((kind == kAngleSnap || d <= pixelLimit) && d < best) {
            best = d;
            result = target;
        }
    }
    return result;
}

void SnappingExtensionLine::intersectWithObject(SnapObject const& other, std::vector<location>& out) const
{
    for (auto const& entry : mAngles)
        other.intersectWithCADObject(extension_line_detail::makeRay(getAnchorParametric(), entry.first), out);
}

void SnappingExtensionLine::intersectWithCADObject(CADObject const& other, std::vector<location>& out) const
{
    for (auto const& entry : mAngles)
        other.intersectCADWithCAD(extension_line_detail::makeRay(getAnchorParametric(), entry.first), out);
}
