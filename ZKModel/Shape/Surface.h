#pragma once
// Surface: a surface in space on which 2-D drawing takes place (a plane for plan and elevation views, a
// cylinder or any other geometric surface for curved objects), coupled with the mapping between its drawing
// coordinates and its own parameters (u, v). Views, CAD objects, dimensions and snapping use it to go from
// drawing coordinates to points in space and back and to find where a pick ray meets the surface.
//
// A value class: a copy owns a copy of the geometry and of the mapping. The geometric surface is never null
// and the mapping is never empty.

#include <memory>
#include <vector>

#include <Standard_Handle.hxx>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

class Geom2d_Curve;
class Geom_Surface;
class Line;
class PVector3;
class ParametricMapping;
class gp_Pnt2d;

class Surface
{
public:
    using SurfaceHandle = opencascade::handle<Geom_Surface>;

    // The plane z = 0 with normal +z.
    Surface();
    // Shares the given surface; a null handle throws std::runtime_error.
    explicit Surface(SurfaceHandle const& surface);
    // Copies the geometry and the mapping.
    Surface(Surface const& other);
    Surface& operator=(Surface const& other);
    ~Surface();

    // Equal mappings and exactly equal facet angles; the geometry is not compared.
    bool operator==(Surface const& other) const;
    bool operator!=(Surface const& other) const { return !(*this == other); }

    // The plane on the axes (origin, normal, x direction), with the identity mapping.
    static Surface makePlane(Location3 const& origin, Vector3 const& normal, Vector3 const& xDirection);

    SurfaceHandle const& getSurface() const { return surface; }
    // Replaces the geometry (shared); a null handle throws std::runtime_error.
    void setSurface(SurfaceHandle const& newSurface);
    std::shared_ptr<ParametricMapping> const& getParametricMapping() const { return mapping; }
    // Shares the given mapping; an empty pointer throws std::runtime_error.
    void setParametricMapping(std::shared_ptr<ParametricMapping> const& newMapping);
    double getFacetAngle() const { return facetAngle; }
    void setFacetAngle(double radians) { facetAngle = radians; }

    // The basis of a rectangular trimmed surface (one level), otherwise the surface itself.
    SurfaceHandle getBasisSurface() const;
    static SurfaceHandle getBasisSurface(SurfaceHandle const& s);

    // Moves the geometry by d and lets the mapping follow.
    void move3(Vector3 const& d);

    gp_Pnt2d transformParametric(location const& p) const;
    location untransformParametric(gp_Pnt2d const& uv) const;
    // The point of the surface at the drawing point p.
    Location3 fromParametric(location const& p) const;
    // The drawing point of a point in space (projected onto the surface when it is not on it).
    location toParametric(Location3 const& point) const;
    // The surface parameters of a point; a general surface that cannot take the point answers (x, y).
    static gp_Pnt2d toParametric(SurfaceHandle const& s, Location3 const& point);
    // Where a pick ray meets the surface, in drawing coordinates: the hit nearest the ray's start (also behind
    // it unless forwardOnly). No hit: missed is true and the answer is (0, 0).
    location toParametric(PVector3 const& ray, bool& missed, bool forwardOnly) const;
    // Brings a periodic parameter into the surface's bounds (written back into uv) and tests the bounds.
    bool isInUVBounds(gp_Pnt2d& uv) const;

    // A line or arc drawn on the surface as a curve in (u, v), and back (see ParametricMapping).
    opencascade::handle<Geom2d_Curve> makeCurve(Line const& line, double& first, double& last) const;
    std::unique_ptr<Line> fromCurve(opencascade::handle<Geom2d_Curve> const& curve, double first,
                                    double last) const;
    // Appends points in space, from the line's start to its end, that follow the line drawn on the surface
    // within the deflection: just the two ends for a straight line on a plane. When the kernel fails the
    // points appended so far stay.
    void getFacetedPoints(Line const& line, double deflection, std::vector<Location3>& points) const;

    // The unit normal at the drawing point.
    Vector3 calcNormal(location const& p) const;
    // The direction in space of a drawing direction at p: the unit u and v derivatives weighted by the unit
    // (u, v) direction; not normalised again.
    Vector3 calcTangent(location const& p, vector const& dir) const;

private:
    SurfaceHandle surface;
    std::shared_ptr<ParametricMapping> mapping;
    double facetAngle;
};
