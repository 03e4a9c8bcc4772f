#include "ZKModel/Shape/Surface.h"

#include <limits>
#include <stdexcept>

#include <ElSLib.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Shape/ParametricMapping.h"

namespace surface_detail {

constexpr char const* kSourcePath = "ZKModel/Shape/Surface";

void requireSurface(Surface::SurfaceHandle const& surface, unsigned line)
{
    if (surface.IsNull())
        StdRaiser<std::runtime_error>::Throw("!surface.IsNull()", kSourcePath, line);
}

Surface::SurfaceHandle copiedGeometry(Surface::SurfaceHandle const& surface)
{
    return Surface::SurfaceHandle::DownCast(surface->Copy());
}

gp_Pnt toPoint(Location3 const& p)
{
    return gp_Pnt(p.getX(), p.getY(), p.getZ());
}

Vector3 toVector3(gp_Vec const& v)
{
    return Vector3(v.X(), v.Y(), v.Z());
}

// Brings a periodic parameter into [low, high]: up past the low bound first, then down past the high one.
double intoPeriod(double value, double low, double high, double period)
{
    while (value < low)
        value += period;
    while (value > high)
        value -= period;
    return value;
}

} // namespace surface_detail

Surface::Surface()
    : Surface(SurfaceHandle(new Geom_Plane(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0))))
{
}

Surface::Surface(SurfaceHandle const& newSurface)
    : surface(newSurface), mapping(std::make_shared<ParametricMapping>()), facetAngle(CircularArc::DefaultFacetAngle)
{
    surface_detail::requireSurface(surface, __LINE__);
}

Surface::Surface(Surface const& other)
    : surface(surface_detail::copiedGeometry(other.surface)), mapping(other.mapping->makeCopy()),
      facetAngle(other.facetAngle)
{
}

Surface& Surface::operator=(Surface const& other)
{
    if (&other != this) {
        surface = surface_detail::copiedGeometry(other.surface);
        mapping = other.mapping->makeCopy();
        facetAngle = other.facetAngle;
    }
    return *this;
}

Surface::~Surface() = default;

bool Surface::operator==(Surface const& other) const
{
    return mapping->isEqual(*other.mapping) && facetAngle == other.facetAngle;
}

Surface Surface::makePlane(Location3 const& origin, Vector3 const& normal, Vector3 const& xDirection)
{
    gp_Ax3 const axes(surface_detail::toPoint(origin), gp_Dir(normal.getDX(), normal.getDY(), normal.getDZ()),
                      gp_Dir(xDirection.getDX(), xDirection.getDY(), xDirection.getDZ()));
    return Surface(SurfaceHandle(new Geom_Plane(axes)));
}

void Surface::setSurface(SurfaceHandle const& newSurface)
{
    surface_detail::requireSurface(newSurface, __LINE__);
    surface = newSurface;
}

void Surface::setParametricMapping(std::shared_ptr<ParametricMapping> const& newMapping)
{
    if (!newMapping)
        StdRaiser<std::runtime_error>::Throw("newMapping", surface_detail::kSourcePath, __LINE__);
    mapping = newMapping;
}

Surface::SurfaceHandle Surface::getBasisSurface() const
{
    return getBasisSurface(surface);
}

Surface::SurfaceHandle Surface::getBasisSurface(SurfaceHandle const& s)
{
    auto const trimmed = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast(s);
    return trimmed.IsNull() ? s : trimmed->BasisSurface();
}

void Surface::move3(Vector3 const& d)
{
    surface = SurfaceHandle::DownCast(surface->Translated(gp_Vec(d.getDX(), d.getDY(), d.getDZ())));
    mapping->move3(d);
}

gp_Pnt2d Surface::transformParametric(location const& p) const
{
    return mapping->transformParametric(p);
}

location Surface::untransformParametric(gp_Pnt2d const& uv) const
{
    return mapping->untransformParametric(uv);
}

Location3 Surface::fromParametric(location const& p) const
{
    gp_Pnt2d const uv = transformParametric(p);
    gp_Pnt const point = surface->Value(uv.X(), uv.Y());
    return Location3(point.X(), point.Y(), point.Z());
}

location Surface::toParametric(Location3 const& point) const
{
    return untransformParametric(toParametric(surface, point));
}

gp_Pnt2d Surface::toParametric(SurfaceHandle const& s, Location3 const& point)
{
    SurfaceHandle const basis = getBasisSurface(s);
    gp_Pnt const p = surface_detail::toPoint(point);
    double u = 0.0;
    double v = 0.0;
    if (auto const plane = opencascade::handle<Geom_Plane>::DownCast(basis); !plane.IsNull()) {
        ElSLib::PlaneParameters(plane->Position(), p, u, v);
    } else if (auto const cylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast(basis);
               !cylinder.IsNull()) {
        ElSLib::CylinderParameters(cylinder->Position(), cylinder->Radius(), p, u, v);
    } else {
        GeomAPI_ProjectPointOnSurf projection(p, basis);
        if (projection.NbPoints() == 0)
            return gp_Pnt2d(point.getX(), point.getY());
        projection.LowerDistanceParameters(u, v);
    }
    return gp_Pnt2d(u, v);
}

location Surface::toParametric(PVector3 const& ray, bool& missed, bool forwardOnly) const
{
    missed = true;
    Vector3 const& direction = ray.getVector3();
    opencascade::handle<Geom_Line> const line = new Geom_Line(
        surface_detail::toPoint(ray.getLocation3()), gp_Dir(direction.getDX(), direction.getDY(), direction.getDZ()));
    GeomAPI_IntCS intersection(line, surface);
    location result(0.0, 0.0);
    if (!intersection.IsDone())
        return result;
    double best = std::numeric_limits<double>::max();
    for (int i = 1; i <= intersection.NbPoints(); ++i) {
        double u = 0.0;
        double v = 0.0;
        double w = 0.0;
        intersection.Parameters(i, u, v, w);
        gp_Pnt2d uv(u, v);
        if (!isInUVBounds(uv) || (forwardOnly && w < 0.0) || !(w < best))
            continue;
        best = w;
        result = untransformParametric(uv);
        missed = false;
    }
    return result;
}

bool Surface::isInUVBounds(gp_Pnt2d& uv) const
{
    double uMin = 0.0;
    double uMax = 0.0;
    double vMin = 0.0;
    double vMax = 0.0;
    surface->Bounds(uMin, uMax, vMin, vMax);
    SurfaceHandle const basis = getBasisSurface();
    if (basis->IsUPeriodic())
        uv.SetX(surface_detail::intoPeriod(uv.X(), uMin, uMax, basis->UPeriod()));
    if (basis->IsVPeriodic())
        uv.SetY(surface_detail::intoPeriod(uv.Y(), vMin, vMax, basis->VPeriod()));
    return uMin <= uv.X() && uv.X() <= uMax && vMin <= uv.Y() && uv.Y() <= vMax;
}

Vector3 Surface::calcNormal(location const& p) const
{
    gp_Pnt2d const uv = transformParametric(p);
    gp_Pnt point;
    gp_Vec d1u;
    gp_Vec d1v;
    surface->D1(uv.X(), uv.Y(), point, d1u, d1v);
    return surface_detail::toVector3(d1u.Crossed(d1v).Normalized());
}

Vector3 Surface::calcTangent(location const& p, vector const& dir) const
{
    gp_Pnt2d const uv = transformParametric(p);
    gp_Pnt point;
    gp_Vec d1u;
    gp_Vec d1v;
    surface->D1(uv.X(), uv.Y(), point, d1u, d1v);
    gp_Dir2d const step = mapping->transformParametricVector(dir);
    return surface_detail::toVector3(d1u.Normalized() * step.X() + d1v.Normalized() * step.Y());
}
