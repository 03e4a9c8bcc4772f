#include "ZKCommon/Geometry/vector.h"

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/GeometryStreamIO.h"
#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKCommon/IO/baseIOStream.h"

void vector::setAngleDeg(double degrees)
{
    setangle(normalizeDegrees(degrees) * std::numbers::pi / 180.0);
    fixNegativeLength();
}

double vector::angleDeg() const
{
    return normalizeDegrees(angleRad() * 180.0 / std::numbers::pi);
}

bool vector::perpenTo(vector const& other, double tolerance) const
{
    const bool otherPointsRight = std::fabs(uy - other.ux) + std::fabs(other.uy + ux) < tolerance;
    const bool otherPointsLeft = std::fabs(ux - other.uy) + std::fabs(other.ux + uy) < tolerance;
    return otherPointsRight || otherPointsLeft;
}

void vector::rotate(double angle)
{
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    const double oldX = ux;
    ux = c * oldX - s * uy;
    uy = c * uy + s * oldX;
}

void vector::rotateDeg(double degrees)
{
    rotate(degrees * std::numbers::pi / 180.0);
}

void vector::reflect(vector const& axis)
{
    const double k = sinewith(axis);
    ux -= 2.0 * k * axis.uy;
    uy += 2.0 * k * axis.ux;
}

baseIOStream& vector::read(baseIOStream& stream)
{
    geometry_io::skipPre300Header(stream);
    geometry_io::readDouble(stream, ux);
    geometry_io::readDouble(stream, uy);
    geometry_io::readDouble(stream, length);
    // Streams before version 916 carry two more bytes after the numbers; they are not used.
    if (stream.getVersion() < 916)
        stream.skip(2);
    if (std::isnan(length))
        length = 1.0;
    fixNegativeLength();
    return stream;
}

baseIOStream& vector::write(baseIOStream& stream) const
{
    geometry_io::writeDouble(stream, ux);
    geometry_io::writeDouble(stream, uy);
    geometry_io::writeDouble(stream, length);
    return stream;
}
