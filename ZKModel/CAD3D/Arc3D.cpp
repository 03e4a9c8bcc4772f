#include "ZKModel/CAD3D/Arc3D.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD3D/isAngleBetween.h"
#include "ZKModel/Polyline/polyLine.h"

namespace arc3d_detail {

constexpr double kPi = 3.14159265358979323846;
// Below this |normal z| the plane is steeper than 45 degrees and angles are measured from +Z.
constexpr double kSteepPlane = 0.7071067811865476;
// Flags A bit of a 2-D arc that is only the image of a tilted 3-D arc.
constexpr std::uint8_t kImageOnlyFlag = 0x20;

} // namespace arc3d_detail

bool Arc3D::isDegenerate() const
{
    return mNormal.getLengthSquared() == 0.0 || mStart == mCentre;
}

void Arc3D::getParameters(Vector3& u, Vector3& v, double& a0, double& a1) const
{
    using namespace arc3d_detail;
    const Vector3 reference = std::fabs(mNormal.getDZ()) < kSteepPlane ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    u = cross(reference, mNormal).unitVector();
    v = cross(mNormal, u).unitVector();
    a0 = angleOf(mStart - mCentre, u, v);
    a1 = angleOf(mEnd - mCentre, u, v);
    if (a1 < a0)
        a1 += 2.0 * kPi;
}

double Arc3D::angleOf(const Vector3& offset, const Vector3& u, const Vector3& v) const
{
    return normalizeRadians(std::atan2(dot(offset, v), dot(offset, u)));
}

bool Arc3D::isOnArc(double angle) const
{
    Vector3 u, v;
    double a0 = 0.0, a1 = 0.0;
    getParameters(u, v, a0, a1);
    return isAngleBetween(a0, a1, angle);
}

double Arc3D::getArcLength() const
{
    Vector3 u, v;
    double a0 = 0.0, a1 = 0.0;
    getParameters(u, v, a0, a1);
    return getRadius() * (a1 - a0);
}

void Arc3D::renormalize()
{
    mNormal = mNormal.unitVector();
}

void Arc3D::applyTransform(const transform3& t)
{
    mStart = t * mStart;
    mEnd = t * mEnd;
    mCentre = t * mCentre;
    mNormal = t * mNormal;
    renormalize();
}

void Arc3D::move3(const Vector3& offset)
{
    mStart += offset;
    mEnd += offset;
    mCentre += offset;
    renormalize();
}

void Arc3D::rotate3(const transform3& t)
{
    applyTransform(t);
}

void Arc3D::resize3(const Location3& origin, const Vector3& factors)
{
    for (Location3* point : {&mStart, &mEnd, &mCentre})
        point->resize3(origin, factors);
    mNormal.resize3(origin, factors);
    renormalize();
}

void Arc3D::reflect3(const PVector3& mirror)
{
    for (Location3* point : {&mStart, &mEnd, &mCentre})
        point->reflect3(mirror);
    mNormal.reflect3(mirror);
    mNormal = -mNormal.unitVector();
}

void Arc3D::reverse()
{
    std::swap(mStart, mEnd);
    mNormal = -mNormal;
}

Location3 Arc3D::getClosestLocation(const transform3& t, const location& pick) const
{
    using namespace arc3d_detail;
    const transform3 inverse = getInverse(t);
    const Location3 origin = inverse * Location3(pick.pGetx(), pick.pGety(), 0.0);
    const Vector3 direction = inverse * Vector3(0, 0, 1);
    if (dot(direction, mNormal) == 0.0) {
        // Seen edge-on: the same fraction along the chord as the pick's along the chord's image.
        const location s2 = (t * mStart).tolocation();
        const location e2 = (t * mEnd).tolocation();
        const double dx = e2.pGetx() - s2.pGetx(), dy = e2.pGety() - s2.pGety();
        const double squared = dx * dx + dy * dy;
        if (squared == 0.0)
            return mStart;
        const double fraction = ((pick.pGetx() - s2.pGetx()) * dx + (pick.pGety() - s2.pGety()) * dy) / squared;
        return mStart + (mEnd - mStart) * fraction;
    }
    bool parallel = false;
    const Location3 hit = PVector3(mCentre, mNormal).planeLineIntersect(PVector3(origin, direction), parallel);
    Vector3 u, v;
    double a0 = 0.0, a1 = 0.0;
    getParameters(u, v, a0, a1);
    const Vector3 radial = hit - mCentre;
    const double angle = angleOf(radial, u, v);
    if (isAngleBetween(a0, a1, angle))
        return mCentre + radial.unitVector() * getRadius();
    const double middle = (a0 + a1) / 2.0;
    return isAngleBetween(middle, middle + kPi, angle) ? mEnd : mStart;
}

Arc3D Arc3D::breakObject(const transform3& t, const location& pick)
{
    const Location3 at = getClosestLocation(t, pick);
    const Arc3D after(at, mEnd, mCentre, mNormal);
    mEnd = at;
    return after;
}

void Arc3D::getBoundingBox(const TrelmView*, BoundingBox& box) const
{
    using arc3d_detail::kPi;
    box.include(mStart);
    box.include(mEnd);
    Vector3 u, v;
    double a0 = 0.0, a1 = 0.0;
    getParameters(u, v, a0, a1);
    const double radius = getRadius();
    const std::pair<double, Vector3> extremes[] = {
        {kPi / 2.0, v * radius}, {kPi, u * -radius}, {3.0 * kPi / 2.0, v * -radius}, {2.0 * kPi, u * radius}};
    for (const auto& [angle, offset] : extremes)
        if (isAngleBetween(a0, a1, angle))
            box.include(mCentre + offset);
}

double Arc3D::distanceTo(const Location3& p) const
{
    Vector3 u, v;
    double a0 = 0.0, a1 = 0.0;
    getParameters(u, v, a0, a1);
    const Vector3 inPlane = (p - mCentre).perpTo(mNormal);
    // On the arc's axis every point of the arc is equally far.
    if (inPlane.getLengthSquared() == 0.0)
        return p.distanceTo(mStart);
    if (isAngleBetween(a0, a1, angleOf(inPlane, u, v)))
        return p.distanceTo(mCentre + inPlane.unitVector() * getRadius());
    return std::min(p.distanceTo(mStart), p.distanceTo(mEnd));
}

void Arc3D::realizeCurve(std::vector<Location3>& points) const
{
    points.push_back(mStart);
    Vector3 u, v;
    double a0 = 0.0, a1 = 0.0;
    getParameters(u, v, a0, a1);
    const double radius = getRadius();
    double first = 0.0;
    const int pieces = getArcLoc(a0, a1, polyLine::FacetAngle, 1, first);
    double angle = a0 + first;
    for (int i = 1; i < pieces; ++i) {
        points.push_back(mCentre + u * (radius * std::cos(angle)) + v * (radius * std::sin(angle)));
        angle += CircularArc::DefaultFacetAngle;
    }
    points.push_back(mEnd);
}

void Arc3D::adjustToStartPoint(const Location3& point)
{
    if (mStart == point || isDegenerate())
        return;
    adjustPoint(mEnd, mStart, point);
    mStart = point;
}

void Arc3D::adjustToEndPoint(const Location3& point)
{
    if (mEnd == point || isDegenerate())
        return;
    adjustPoint(mStart, mEnd, point);
    mEnd = point;
}

void Arc3D::adjustPoint(const Location3& fixed, const Location3& from, const Location3& to)
{
    if (fixed == from || isDegenerate())
        return;
    const Vector3 oldChord = from - fixed;
    const Vector3 newChord = to - fixed;
    const double scale = newChord.getLength() / oldChord.getLength();
    const Vector3 u1 = oldChord.unitVector();
    const Vector3 u2 = newChord.unitVector();
    const Vector3 axis = cross(u1, u2);
    transform3 rotation;
    transform3::makeRotationTransformation(axis, std::atan2(axis.getLength(), dot(u1, u2)), rotation);
    const Location3 anchor = fixed;
    for (Location3* point : {&mStart, &mEnd, &mCentre})
        *point = anchor + rotation * ((*point - anchor) * scale);
    mNormal = rotation * mNormal;
    renormalize();
}

void Arc3D::setArc3DCenter(double radius, bool minor)
{
    const Vector3 chord = mEnd - mStart;
    const double half = chord.getLength() / 2.0;
    if (half == 0.0 || mNormal.getLengthSquared() == 0.0)
        return;
    if (isNearlyEqual(radius, half, 1.0))
        radius = half;
    else if (radius < half)
        return;
    Vector3 offset = cross(mNormal, chord).unitVector() * std::sqrt(radius * radius - half * half);
    if (!minor)
        offset = -offset;
    mCentre = mStart + chord * 0.5 + offset;
}

void Arc3D::setupChord(double angle)
{
    using arc3d_detail::kPi;
    if (isNearlyEqual(angle, 0.0, 1e8) || isNearlyEqual(angle, 2.0 * kPi, 1e8))
        return;
    const double sine = std::sin(angle / 2.0);
    if (isNearlyEqual(sine, 0.0, 10.0))
        return;
    setArc3DCenter(mStart.distanceTo(mEnd) / 2.0 / sine, angle <= kPi);
}

void Arc3D::setupChord(short mode, double alpha, const Vector3& A, const Vector3& B)
{
    using arc3d_detail::kPi;
    const Vector3 chord = (mEnd - mStart).unitVector();
    const double theta = std::atan2(dot(chord, B), dot(chord, A));
    const double length = mStart.distanceTo(mEnd);
    const double between = std::fabs(std::remainder(alpha - theta, 2.0 * kPi)) * 180.0 / kPi;
    if ((mode == 0 && between <= 90.0) || (mode == 1 && between >= 90.0))
        return;
    double m = theta - alpha - kPi / 2.0;
    if (mode != 0)
        m = -m;
    const double sine = std::sin(m);
    if (isNearlyEqual(sine, 0.0, 10.0))
        return;
    const double radius = length / 2.0 / sine;
    if (radius == DBL_MAX)
        return;
    // The right-hand perpendicular of the chord direction against the wanted direction.
    setArc3DCenter(radius, std::sin(theta - alpha) >= 0.0);
}

void Arc3D::make2DArc(cirArc& arc, const transform3& t) const
{
    using namespace arc3d_detail;
    const location start = (t * mStart).tolocation();
    const location end = (t * mEnd).tolocation();
    const Vector3 normal = (t * mNormal).unitVector();
    arc.setup(pvector(start, end), (t * mCentre).tolocation(), normal.getDZ() >= 0.0 ? 1 : 0);
    arc.setFlagA(kImageOnlyFlag, normal.getDZ() != 1.0 && normal.getDZ() != -1.0);
}

void Arc3D::makeFrom2DArc(const cirArc& arc, double startHeight, double endHeight, const transform3& t)
{
    using namespace arc3d_detail;
    if (arc.hasFlagA(kImageOnlyFlag))
        return;
    const location start = arc.getLoc(0);
    const Line* following = arc.next(1);
    const location end = following != nullptr ? following->getLoc(0) : arc.getLoc(1);
    mStart = t * Location3(start, startHeight);
    mEnd = t * Location3(end, startHeight);
    mCentre = t * Location3(arc.getCenter(), startHeight);
    mNormal = t * Vector3(0, 0, arc.getSide() == 1 ? 1.0 : -1.0);
    renormalize();
    adjustToEndPoint(t * Location3(end, endHeight));
}

Vector3 Arc3D::tangentAt(const Location3& point) const
{
    return cross(mNormal, point - mCentre).unitVector();
}

baseIOStream& Arc3D::read(baseIOStream& stream)
{
    mStart.read(stream);
    mEnd.read(stream);
    mCentre.read(stream);
    return mNormal.read(stream);
}

baseIOStream& Arc3D::write(baseIOStream& stream) const
{
    mStart.write(stream);
    mEnd.write(stream);
    mCentre.write(stream);
    return mNormal.write(stream);
}
