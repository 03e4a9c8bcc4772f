#include "ZKCommon/Geometry/location.h"

#include "ZKCommon/Geometry/GeometryStreamIO.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IO/baseIOStream.h"

void location::vresize(location const& center, double fx, double fy)
{
    const double factorY = fy != 0.0 ? fy : fx;
    x = center.x + (x - center.x) * fx;
    y = center.y + (y - center.y) * factorY;
}

void location::vreflect(pvector const& line)
{
    const double side = line.distanceToSide(*this);
    x -= 2.0 * side * line.vec.vGety();
    y += 2.0 * side * line.vec.vGetx();
}

bool location::isInDrect(tRect<double> const& rect) const
{
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

int16_t location::isInFrect(tRect<double> const& rect) const
{
    return rect.left <= x && x <= rect.right && rect.bottom <= y && y <= rect.top ? 1 : 0;
}

location const& location::getClosest(std::vector<location> const& points) const
{
    static const location origin;
    location const* closest = &origin;
    double closestDistance = 0.0;
    for (location const& point : points) {
        const double distance = DistToLoc(point);
        if (closest == &origin || distance < closestDistance) {
            closest = &point;
            closestDistance = distance;
        }
    }
    return *closest;
}

baseIOStream& location::read(baseIOStream& stream)
{
    geometry_io::skipPre300Header(stream);
    geometry_io::readDouble(stream, x);
    geometry_io::readDouble(stream, y);
    return stream;
}

baseIOStream& location::write(baseIOStream& stream) const
{
    geometry_io::writeDouble(stream, x);
    geometry_io::writeDouble(stream, y);
    return stream;
}
