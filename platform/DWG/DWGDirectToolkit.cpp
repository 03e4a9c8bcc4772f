// The computed lines of the linear dimension entities.
#include "platform/DWG/DWGDirectToolkit.h"

#include <cmath>

namespace DWGDirectToolkit {

namespace {

double planarLength(double dx, double dy)
{
    return std::hypot(dx, dy);
}

} // namespace

double get2DAngle(const Segment3& segment)
{
    return std::atan2(segment.end.y - segment.start.y, segment.end.x - segment.start.x);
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

} // namespace DWGDirectToolkit
