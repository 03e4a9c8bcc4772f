#include "ZKCommon/Geometry/Vector3.h"

#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/GeometryStreamIO.h"
#include "ZKCommon/Geometry/PVector3.h"

double Vector3::roughDiff(Vector3 const& other) const
{
    const Vector3 difference = unitVector() - other.unitVector();
    return std::fabs(difference.dx) + std::fabs(difference.dy) + std::fabs(difference.dz);
}

Vector3 Vector3::perpTo(Vector3 const& other) const
{
    const Vector3 direction = other.unitVector();
    return *this - direction * dot(*this, direction);
}

Vector3 Vector3::perpendicularTo(Vector3 const& other) const
{
    const Vector3 direction = other.unitVector();
    const double along = dot(*this, direction);
    if (std::fabs(along) <= std::numeric_limits<double>::epsilon())
        return *this;
    return *this - direction * along;
}

Vector3 Vector3::unitVectPerpendicular() const
{
    const Vector3 direction = unitVector();
    const Vector3 helperAxis = isNearlyEqual(std::fabs(direction.dx), 1.0, 1.0) ? Vector3(0.0, 1.0, 0.0)
                                                                                 : Vector3(1.0, 0.0, 0.0);
    return cross(direction, helperAxis).unitVector();
}

Vector3 Vector3::rotVect(Vector3 const& axis, double angle) const
{
    const Vector3 direction = axis.unitVector();
    const Vector3 along = direction * dot(*this, direction);
    const Vector3 across = *this - along;
    const Vector3 turned = cross(direction, *this);
    return along + across * std::cos(angle) + turned * std::sin(angle);
}

void Vector3::makeOrthoNormal(Vector3& a, Vector3& b, Vector3& c)
{
    bool missingA = a.isNearZeroLength();
    const bool missingB = b.isNearZeroLength();
    const bool missingC = c.isNearZeroLength();

    if (missingA && missingB && missingC) {
        a = Vector3(1.0, 0.0, 0.0);
        b = Vector3(0.0, 1.0, 0.0);
        c = Vector3(0.0, 0.0, 1.0);
    } else if (missingA && missingB) {
        // Only the third vector is given: keep it and take the first from the x axis (the y axis when c
        // lies near x), made perpendicular to c; b then follows as c x a.
        const Vector3 planeNormal = c.unitVector();
        const Vector3 axis = std::fabs(planeNormal.dx) > 0.9 ? Vector3(0.0, 1.0, 0.0) : Vector3(1.0, 0.0, 0.0);
        a = axis.perpTo(planeNormal);
        missingA = false;
    } else if (missingC) {
        c = Vector3(0.0, 0.0, 1.0);
    }

    if (missingB)
        b = cross(c, a);
    if (missingA)
        a = cross(b, c);
    c = cross(a, b);

    if (missingB)
        b = Vector3(0.0, 1.0, 0.0);
    if (missingA)
        a = cross(b, c);
    b = cross(c, a);
    if (missingA)
        a = cross(b, c);

    a = a.unitVector();
    b = b.unitVector();
    c = c.unitVector();
}

void Vector3::reflect3(PVector3 const& plane)
{
    const Vector3 normal = plane.getVector3().unitVector();
    *this -= normal * (2.0 * dot(*this, normal));
}

baseIOStream& Vector3::read(baseIOStream& stream)
{
    geometry_io::readTriple(stream, dx, dy, dz);
    return stream;
}

baseIOStream& Vector3::write(baseIOStream& stream) const
{
    geometry_io::writeTriple(stream, dx, dy, dz);
    return stream;
}
