// Lines and arcs drawn on a surface: their curves in (u, v) and their approximation by points in space.

#include <Adaptor3d_CurveOnSurface.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>

#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Shape/ParametricMapping.h"
#include "ZKModel/Shape/Surface.h"

Handle(Geom2d_Curve) Surface::makeCurve(Line const& line, double& first, double& last) const
{
    return mapping->makeCurve(line, first, last);
}

std::unique_ptr<Line> Surface::fromCurve(Handle(Geom2d_Curve) const& curve, double first, double last) const
{
    return mapping->fromCurve(curve, first, last);
}

void Surface::getFacetedPoints(Line const& line, double deflection, std::vector<Location3>& points) const
{
    bool const straight = dynamic_cast<cirArc const*>(&line) == nullptr;
    if (straight && !Handle(Geom_Plane)::DownCast(surface).IsNull()) {
        points.push_back(fromParametric(line.getLoc(STARTV)));
        points.push_back(fromParametric(line.getLoc(ENDV)));
        return;
    }
    try {
        double first = 0.0;
        double last = 0.0;
        Handle(Geom2d_Curve) const curve = makeCurve(line, first, last);
        Handle(Geom2dAdaptor_Curve) const curveAdaptor = new Geom2dAdaptor_Curve(curve);
        Handle(GeomAdaptor_Surface) const surfaceAdaptor = new GeomAdaptor_Surface(surface);
        Adaptor3d_CurveOnSurface const onSurface(curveAdaptor, surfaceAdaptor);
        GCPnts_QuasiUniformDeflection const sampler(onSurface, deflection, first, last, GeomAbs_C1);
        if (!sampler.IsDone())
            return;
        // The curve runs from the line's end back to its start: taken backwards, the points start at the start.
        for (int i = sampler.NbPoints(); i >= 1; --i) {
            gp_Pnt const p = sampler.Value(i);
            points.emplace_back(p.X(), p.Y(), p.Z());
        }
    } catch (Standard_Failure const&) {
        // A curve the kernel cannot sample contributes the points found so far.
    }
}
