#pragma once
// Small float geometry for OpenGL code: points as xyzCoord, vectors and planes as double arrays.

#include "ZKCommon/Geometry/xyzCoord.h"

namespace OglGeom {

// Turns a model point (z up) into the OpenGL frame (y up): (x, y, z) becomes (x, z, -y).
void translate_vertex(xyzCoord& p);
// out = a - b, each difference narrowed to the nearest float; true.
bool vdelta(xyzCoord& out, const double a[3], const double b[3]);
// (a, b, c, d) of the plane ax + by + cz + d = 0 through the three points, not normalised.
void get_plane_coefficients(double coefficients[4], const double points[3][3]);
// The midpoint of a and b.
void get_vector_average(double out[3], const double a[3], const double b[3]);
// Where the line through p and q meets the plane; false when it runs parallel to it.
bool intersect_with_plane(xyzCoord& out, const xyzCoord& p, const xyzCoord& q, const double plane[4]);
float get_length(xyzCoord& p);
// Unit length; a zero vector stays as it is.
void normalize(xyzCoord& p);
// The unit normal (a - b) x (b - c); true.
bool make_normal(double out[3], const double a[3], const double b[3], const double c[3]);

} // namespace OglGeom
