// Face: the loop projected into device space, and the visibility tests that the view code runs on it.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/transform3.h"

namespace face_projection_detail {

constexpr double kTolerance = 2.220446049250313e-13;
constexpr double kPlaneSideTolerance = 1000.0 * kTolerance;
constexpr double kLargest = std::numeric_limits<double>::max();

Location3 uniform(double value)
{
    return Location3(value, value, value);
}

tPoint<double> planOf(Location3 const& p)
{
    return tPoint<double>{p.getX(), p.getY()};
}

// The first vertex with the strictly largest weighted sum wx * x + wy * y.
Location3 const& extremeVertex(std::vector<Location3> const& loop, double wx, double wy)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        if (wx * loop[i].getX() + wy * loop[i].getY() > wx * loop[best].getX() + wy * loop[best].getY())
            best = i;
    return loop[best];
}

} // namespace face_projection_detail

void Face::transSurface(devTrans3 const& view, transform3 const& t)
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
        deviceVertices[i] = t * vertices[i];
    deviceStamp = view.getTransformID();
    surfaceSetup();
}

void Face::surfaceSetup()
{
    computeDeviceNormal();
    deviceMin = face_projection_detail::uniform(face_projection_detail::kLargest);
    deviceMax = face_projection_detail::uniform(-face_projection_detail::kLargest);
    for (Location3 const& p : deviceVertices) {
        deviceMin.boundingRectangleSub(p);
        deviceMax.boundingRectangleAdd(p);
    }
}

void Face::computeDeviceNormal()
{
    double nx = 0.0;
    double ny = 0.0;
    double nz = 0.0;
    const std::size_t count = deviceVertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Location3& a = deviceVertices[i];
        const Location3& b = deviceVertices[(i + 1) % count];
        nx += (a.getZ() + b.getZ()) * (a.getY() - b.getY());
        ny += (a.getZ() - b.getZ()) * (a.getX() + b.getX());
        nz += (a.getY() + b.getY()) * (a.getX() - b.getX());
    }
    const Vector3 sum(nx, ny, nz);
    if (sum.getLength() > 0.0)
        deviceNormal = sum.unitVector();
}

void Face::computeDeviceExtents(devTrans3 const& view)
{
    using namespace face_projection_detail;
    if (deviceStamp == view.getTransformID())
        return;
    const transform3 matrix = view.getToDeviceTransform();
    const bool perspective = view.isPerspective();
    Location3 lowest = uniform(kLargest);
    Location3 highest = uniform(-kLargest);
    bool someBehind = false;
    bool someInFront = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        double mapped[4] = {0.0, 0.0, 0.0, 0.0};
        matrix.multiplyNoNorm(vertices[i], mapped);
        if (perspective && mapped[3] <= 0.0) {
            someBehind = true;
            continue;
        }
        someInFront = true;
        deviceVertices[i] = Location3(mapped[0] / mapped[3], mapped[1] / mapped[3], mapped[2] / mapped[3]);
        lowest.boundingRectangleSub(deviceVertices[i]);
        highest.boundingRectangleAdd(deviceVertices[i]);
    }
    if (someBehind && someInFront) {
        deviceMin = uniform(-kLargest);
        deviceMax = uniform(kLargest);
    } else if (someBehind) {
        deviceMin = uniform(kLargest);
        deviceMax = uniform(-kLargest);
    } else {
        deviceMin = lowest;
        deviceMax = highest;
    }
    deviceNormal = Vector3();
    deviceStamp = view.getTransformID();
}

Location3 Face::devPointOnFace(location const& p) const
{
    const double nx = deviceNormal.getDX();
    const double ny = deviceNormal.getDY();
    const double nz = deviceNormal.getDZ();
    if (nz == 0.0 || deviceVertices.empty())
        return Location3(p.pGetx(), p.pGety(), std::numeric_limits<double>::quiet_NaN());
    const double offset = dot(deviceNormal, deviceVertices.front().toVector3());
    return Location3(p.pGetx(), p.pGety(), -(ny * p.pGety() + nx * p.pGetx() - offset) / nz);
}

bool Face::trivialRejectDevLocation(Location3 const& p) const
{
    return p.getX() < deviceMin.getX() || p.getX() > deviceMax.getX() || p.getY() < deviceMin.getY() ||
           p.getY() > deviceMax.getY();
}

bool Face::isLoc3In(Location3 const& p) const
{
    if (trivialRejectDevLocation(p))
        return false;
    const bool reversed = deviceNormal.getDZ() < 0.0;
    const std::size_t count = deviceVertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Location3& from = deviceVertices[i];
        const Location3& to = deviceVertices[(i + 1) % count];
        const Location3& a = reversed ? to : from;
        const Location3& b = reversed ? from : to;
        const double dx = b.getX() - a.getX();
        const double dy = a.getY() - b.getY();
        const double h = std::fabs(dx) + std::fabs(dy);
        if (h < face_projection_detail::kTolerance)
            continue;
        const double s = (dx * (p.getY() - a.getY()) + dy * (p.getX() - a.getX())) / h;
        if (s < face_projection_detail::kTolerance)
            return false;
    }
    return true;
}

bool Face::isHiddenByRect(tRect<double> const& r) const
{
    return std::all_of(deviceVertices.begin(), deviceVertices.end(), [&r](Location3 const& p) {
        return r.left <= p.getX() && p.getX() <= r.right && r.top <= p.getY() && p.getY() <= r.bottom;
    });
}

bool Face::isClippedByRect(tRect<double> const& r) const
{
    const std::size_t count = deviceVertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        tPoint<double> a = face_projection_detail::planOf(deviceVertices[(i + count - 1) % count]);
        tPoint<double> b = face_projection_detail::planOf(deviceVertices[i]);
        if (clipTodRect(a, b, r))
            return true;
    }
    return false;
}

bool Face::isFaceInDeviceRect(tRect<double> const& r, double margin) const
{
    return !(r.left - margin > deviceMax.getX() || r.right + margin < deviceMin.getX() ||
             r.top - margin > deviceMax.getY() || r.bottom + margin < deviceMin.getY());
}

double Face::getContainedRect(tRect<double>& out) const
{
    using face_projection_detail::extremeVertex;
    if (deviceVertices.empty())
        return 0.0;
    const Location3& a = extremeVertex(deviceVertices, -1.0, -1.0);
    const Location3& b = extremeVertex(deviceVertices, 1.0, 1.0);
    const Location3& c = extremeVertex(deviceVertices, -1.0, 1.0);
    const Location3& d = extremeVertex(deviceVertices, 1.0, -1.0);
    out.left = std::max(a.getX(), c.getX());
    out.top = std::max(a.getY(), d.getY());
    out.right = std::min(b.getX(), d.getX());
    out.bottom = std::min(b.getY(), c.getY());
    return (out.right - out.left) * (out.bottom - out.top);
}

double Face::projectedArea() const
{
    double sum = 0.0;
    const std::size_t count = deviceVertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Location3& a = deviceVertices[i];
        const Location3& b = deviceVertices[(i + 1) % count];
        sum += a.getX() * b.getY() - a.getY() * b.getX();
    }
    return sum / 2.0;
}

bool Face::isHiddenBySurface(Face const& other) const
{
    using face_projection_detail::kPlaneSideTolerance;
    if (&other == this)
        return false;
    if (other.deviceMin.getX() > deviceMin.getX() || other.deviceMax.getX() < deviceMax.getX() ||
        other.deviceMin.getY() > deviceMin.getY() || other.deviceMax.getY() < deviceMax.getY())
        return false;
    if (deviceMax.getZ() > other.deviceMax.getZ() || deviceMax.getZ() > other.deviceMin.getZ())
        return false;
    const bool facingViewer = deviceNormal.getDZ() > 0.0;
    for (Location3 const& p : deviceVertices) {
        const double d = other.signedDistance(p);
        const bool onHiddenSide = facingViewer ? d < -kPlaneSideTolerance : d > kPlaneSideTolerance;
        if (!onHiddenSide || !other.isLoc3In(p))
            return false;
    }
    return true;
}
