// The computed lines of the linear dimension entities.
#include "platform/DWG/DWGDirectToolkit.h"

#include <cmath>
#include <utility>

namespace DWGDirectToolkit {

namespace {

double planarLength(double dx, double dy)
{
    return std::hypot(dx, dy);
}

double distance3(const Point3& a, const Point3& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// The point moved by `by` along the direction from `from` to `to` (unmoved when the two coincide).
Point3 movedAlong(const Point3& point, const Point3& from, const Point3& to, double by)
{
    const double length = distance3(from, to);
    if (length == 0.0)
        return point;
    const double f = by / length;
    return Point3{point.x + (to.x - from.x) * f, point.y + (to.y - from.y) * f, point.z + (to.z - from.z) * f};
}

// The angle in [0, 2π) of the x-y direction from `from` to `to`.
double angleTo(const Point3& from, const Point3& to)
{
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    return angle < 0.0 ? angle + 2.0 * M_PI : angle;
}

} // namespace

double get2DAngle(const Segment3& segment)
{
    return std::atan2(segment.end.y - segment.start.y, segment.end.x - segment.start.x);
}

Segment3 Dimension::extensionLine(const Point3& from, const Point3& to, double beyond, double offset) const
{
    const Point3 end = movedAlong(to, from, to, beyond);
    return Segment3{movedAlong(from, from, end, offset), end};
}

Segment3 LinearDimension::getDimensionLine() const
{
    const Segment3 base = getBaseline();
    const double theta = get2DAngle(base);
    const double dx = mDimLinePoint.x - base.start.x;
    const double dy = mDimLinePoint.y - base.start.y;
    const double phi = std::atan2(dy, dx);
    const double offset = planarLength(dx, dy) * std::sin(phi - theta);
    const double ox = offset * std::cos(theta + M_PI / 2.0);
    const double oy = offset * std::sin(theta + M_PI / 2.0);
    Segment3 line = base;
    line.start.x += ox;
    line.start.y += oy;
    line.end.x += ox;
    line.end.y += oy;
    return line;
}

Segment3 AlignedDimension::getBaseline() const
{
    return Segment3{getXLine1Point(), getXLine2Point()};
}

Segment3 RotatedDimension::getBaseline() const
{
    const Point3& p1 = getXLine1Point();
    const Point3& p2 = getXLine2Point();
    const double span = planarLength(p2.x - p1.x, p2.y - p1.y);
    const double alpha = std::atan2(p2.y - p1.y, p2.x - p1.x);
    const double length = span * std::cos(alpha - mRotation);
    Point3 end = p1;
    end.x += length * std::cos(mRotation);
    end.y += length * std::sin(mRotation);
    return Segment3{p1, end};
}

double Angular3PtDimension::getRadius() const
{
    return distance3(mCenter, mArcPoint);
}

Segment3 Angular3PtDimension::getDimensionLine() const
{
    const double radius = getRadius();
    const auto onArc = [this, radius](const Point3& start) {
        return movedAlong(start, mCenter, start, radius - distance3(mCenter, start));
    };
    return Segment3{onArc(getXLine1Start()), onArc(getXLine2Start())};
}

bool Angular3PtDimension::swapAngles() const
{
    const double a0 = angleTo(mCenter, mArcPoint);
    const double a1 = angleTo(mCenter, getXLine1Start());
    double a2 = angleTo(mCenter, getXLine2Start());
    if (a2 < a1)
        a2 += 2.0 * M_PI;
    return a0 < a1 || a0 > a2;
}

Segment3 Angular3PtDimension::arcExtension(Point3 p, Point3 q) const
{
    double beyond = getDimexe();
    double offset = getDimexo();
    if (distance3(mCenter, q) + offset < distance3(mCenter, p) + beyond) {
        std::swap(p, q);
        std::swap(beyond, offset);
    }
    return extensionLine(p, q, beyond, offset);
}

Segment3 Angular3PtDimension::getFirstExtension() const
{
    const Segment3 line = getDimensionLine();
    return swapAngles() ? arcExtension(getXLine2Start(), line.end) : arcExtension(getXLine1Start(), line.start);
}

Segment3 Angular3PtDimension::getSecondExtension() const
{
    const Segment3 line = getDimensionLine();
    return swapAngles() ? arcExtension(getXLine1Start(), line.start) : arcExtension(getXLine2Start(), line.end);
}

double Angular3PtDimension::getStartAngle() const
{
    return angleTo(mCenter, getFirstExtension().start);
}

double Angular3PtDimension::getEndAngle() const
{
    return angleTo(mCenter, getSecondExtension().start);
}

} // namespace DWGDirectToolkit
