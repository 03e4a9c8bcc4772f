#include "ZKCommon/OpenGL/OglGeom.h"

#include "ZKCommon/Numeric/Rounding.h"

#include <cmath>

namespace OglGeom {

void translate_vertex(xyzCoord& p)
{
    p = xyzCoord(p.x, p.z, -p.y);
}

bool vdelta(xyzCoord& out, const double a[3], const double b[3])
{
    out = xyzCoord(fRoundoff(a[0] - b[0]), fRoundoff(a[1] - b[1]), fRoundoff(a[2] - b[2]));
    return true;
}

void get_plane_coefficients(double coefficients[4], const double points[3][3])
{
    const double x0 = points[0][0], y0 = points[0][1], z0 = points[0][2];
    const double x1 = points[1][0], y1 = points[1][1], z1 = points[1][2];
    const double x2 = points[2][0], y2 = points[2][1], z2 = points[2][2];
    coefficients[0] = y0 * (z1 - z2) + y1 * (z2 - z0) + y2 * (z0 - z1);
    coefficients[1] = z0 * (x1 - x2) + z1 * (x2 - x0) + z2 * (x0 - x1);
    coefficients[2] = x0 * (y1 - y2) + x1 * (y2 - y0) + x2 * (y0 - y1);
    coefficients[3] = -(x0 * (y1 * z2 - y2 * z1) + x1 * (y2 * z0 - y0 * z2) + x2 * (y0 * z1 - y1 * z0));
}

void get_vector_average(double out[3], const double a[3], const double b[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = (a[i] + b[i]) / 2.0;
}

bool intersect_with_plane(xyzCoord& out, const xyzCoord& p, const xyzCoord& q, const double plane[4])
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double dz = q.z - p.z;
    const double along = dx * plane[0] + dy * plane[1] + dz * plane[2];
    if (std::fabs(along) < 0.00001)
        return false;
    const double t = (-(p.x * plane[0] + p.y * plane[1] + p.z * plane[2]) - plane[3]) / along;
    out = xyzCoord(static_cast<float>(p.x + dx * t), static_cast<float>(p.y + dy * t),
                   static_cast<float>(p.z + dz * t));
    return true;
}

float get_length(xyzCoord& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

void normalize(xyzCoord& p)
{
    const float length = get_length(p);
    if (length > 0.0f)
        p = xyzCoord(p.x / length, p.y / length, p.z / length);
}

bool make_normal(double out[3], const double a[3], const double b[3], const double c[3])
{
    xyzCoord u;
    xyzCoord v;
    vdelta(u, a, b);
    vdelta(v, b, c);
    xyzCoord normal(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    normalize(normal);
    out[0] = normal.x;
    out[1] = normal.y;
    out[2] = normal.z;
    return true;
}

} // namespace OglGeom
