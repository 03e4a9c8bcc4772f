#include "ZKCommon/RenderEngine/Triangulate.h"

#include <cmath>
#include <stdexcept>

#include "ZKCommon/Geometry/pvector.h"

namespace triangulate_detail {

constexpr double collinearTolerance = 2.220446049250313e-14;
constexpr double parallelTolerance = 0.01;
constexpr double needleTolerance = 2.220446049250313e-12;

} // namespace triangulate_detail

// The ear cutting over one polygon; indices are taken modulo the current vertex count.
class Triangulate::Cutter
{
public:
    Cutter(unsigned uAxis, unsigned vAxis, std::vector<MeshConversionVertex>& polygonVertices,
           std::vector<MeshConversionVertex>& output)
        : u(uAxis), v(vAxis), polygon(polygonVertices), triangles(output)
    {
    }

    bool run()
    {
        while (count() != 3) {
            if (!cutDegenerateNeighbour() && !cutEar())
                return false;
        }
        appendLastTriangle();
        return true;
    }

private:
    int count() const { return static_cast<int>(polygon.size()); }
    int wrap(int i) const { return ((i % count()) + count()) % count(); }
    Location3 const& at(int i) const { return polygon[static_cast<std::size_t>(wrap(i))].position; }

    // The projected cross product s[u] t[v] - s[v] t[u].
    double cr(Vector3 const& s, Vector3 const& t) const { return s[u] * t[v] - s[v] * t[u]; }
    location projected(Location3 const& p) const { return location(p[u], p[v]); }

    // Whether the direction from vertex a to vertex b lies inside the polygon's angle at a.
    bool inCone(int a, int b) const
    {
        if (areCollinear(at(a), at(a - 1), at(a + 1), triangulate_detail::collinearTolerance))
            return true;
        const Vector3 toB = at(b) - at(a);
        const Vector3 toPrevious = at(a - 1) - at(a);
        const Vector3 toNext = at(a + 1) - at(a);
        if (cr(toNext, toPrevious) > 0.0)
            return cr(toB, toNext) < 0.0 && cr(toB, toPrevious) > 0.0;
        return cr(toB, toNext) > 0.0 || cr(toB, toPrevious) < 0.0;
    }

    // Whether the projected segments AB and CD cross; parallel ones cross when C lies on the line of AB.
    bool crosses(Location3 const& a, Location3 const& b, Location3 const& c, Location3 const& d) const
    {
        const pvector first(projected(a), projected(b));
        const pvector second(projected(c), projected(d));
        std::int16_t parallel = 0;
        const location crossing = first.cross(second, parallel, triangulate_detail::parallelTolerance);
        if (parallel != 0) {
            const double du = first.vec.vGetx();
            const double dv = first.vec.vGety();
            return std::fabs((a[v] - c[v]) * du - (a[u] - c[u]) * dv) < triangulate_detail::collinearTolerance;
        }
        return first.locInPvect(crossing) && second.locInPvect(crossing);
    }

    // Whether the segment from vertex a to vertex b is a diagonal inside the polygon.
    bool isDiagonal(int a, int b) const
    {
        if (!inCone(a, b))
            return false;
        const int first = wrap(a);
        const int second = wrap(b);
        for (int k = 0; k < count(); ++k) {
            const int previous = wrap(k - 1);
            if (previous == first || previous == second || k == first || k == second)
                continue;
            if (crosses(at(first), at(second), at(previous), at(k)))
                return false;
        }
        return true;
    }

    // Appends the triangle of vertices a, b, c and erases vertex `erased`.
    void cut(int a, int b, int c, int erased)
    {
        for (int corner : {a, b, c})
            triangles.push_back(polygon[static_cast<std::size_t>(wrap(corner))]);
        polygon.erase(polygon.begin() + wrap(erased));
    }

    // Cuts away a vertex k whose following vertices k + 1 and k + 2 lie on one line with it.
    bool cutDegenerateNeighbour()
    {
        for (int k = 0; k < count(); ++k) {
            if (areCollinear(at(k), at(k + 1), at(k + 2), triangulate_detail::collinearTolerance) &&
                isDiagonal(k - 1, k + 1)) {
                cut(k - 1, k, k + 1, k);
                return true;
            }
        }
        return false;
    }

    bool cutEar()
    {
        for (int i = 0; i < count(); ++i) {
            if (isDiagonal(i, i + 2)) {
                cut(i, i + 1, i + 2, i + 1);
                return true;
            }
        }
        return false;
    }

    // The remaining three vertices, unless they form a needle or a point.
    void appendLastTriangle()
    {
        const Vector3 e1 = at(1) - at(0);
        const Vector3 e2 = at(2) - at(0);
        const double area = cross(e1, e2).getLengthSquared();
        const double limit =
            triangulate_detail::needleTolerance * std::min(e1.getLengthSquared() * e2.getLengthSquared(), 1.0);
        if (area < limit)
            return;
        triangles.insert(triangles.end(), polygon.begin(), polygon.end());
    }

    unsigned u;
    unsigned v;
    std::vector<MeshConversionVertex>& polygon;
    std::vector<MeshConversionVertex>& triangles;
};

Triangulate::Triangulate(ProjectionDirection direction)
{
    switch (direction) {
    case alongX:
        u = 1;
        v = 2;
        break;
    case alongY:
        u = 0;
        v = 2;
        break;
    case alongZ:
        u = 0;
        v = 1;
        break;
    default:
        throw std::invalid_argument("Triangulate: the projection direction must be 0, 1 or 2");
    }
}

bool Triangulate::triangulate(std::vector<MeshConversionVertex>& polygon,
                              std::vector<MeshConversionVertex>& triangles) const
{
    if (polygon.size() < 3)
        return false;
    return Cutter(u, v, polygon, triangles).run();
}
