#pragma once
// Small vector helpers shared by the extrusion's builds.

#include <cmath>

#include "ZKCommon/Geometry/Vector3.h"

namespace extrusion_geometry {

// v made perpendicular to the axis, of unit length.
inline Vector3 perpendicularUnit(Vector3 const& v, Vector3 const& axis)
{
    Vector3 const unitAxis = axis.unitVector();
    return (v - unitAxis * dot(v, unitAxis)).unitVector();
}

// Rodrigues' rotation of v about the unit axis by the angle.
inline Vector3 rotateAbout(Vector3 const& v, Vector3 const& unitAxis, double angle)
{
    double const c = std::cos(angle);
    double const s = std::sin(angle);
    return v * c + cross(unitAxis, v) * s + unitAxis * (dot(unitAxis, v) * (1.0 - c));
}

} // namespace extrusion_geometry
