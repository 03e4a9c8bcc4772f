#include "ZKModel/Shape/WireOnSurface.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt2d.hxx>

#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Shape.h"
#include "ZKModel/Shape/Surface.h"

namespace wire_on_surface_detail {

constexpr double kTolerance = 1e-7;

std::vector<Line const*> edgesOf(polyLine const& outline)
{
    std::vector<Line const*> lines;
    for (long i = 0; i < outline.numEdges(); ++i)
        if (Line const* edge = outline.getEdgePtr(i))
            lines.push_back(edge);
    return lines;
}

} // namespace wire_on_surface_detail

WireOnSurface::WireOnSurface(polyLine const& outline, Surface const& surface)
{
    using wire_on_surface_detail::kTolerance;
    std::vector<Line const*> const lines = wire_on_surface_detail::edgesOf(outline);
    std::size_t const n = lines.size();
    BRep_Builder builder;
    std::vector<gp_Pnt2d> uv(n);
    std::vector<TopoDS_Vertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i) {
        location const start = lines[i]->getLoc(STARTV);
        uv[i] = surface.transformParametric(start);
        Location3 const p = surface.fromParametric(start);
        builder.MakeVertex(vertices[i], gp_Pnt(p.getX(), p.getY(), p.getZ()), kTolerance);
    }
    degenerated.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        degenerated[i] = uv[i].Distance(uv[(i + 1) % n]) <= kTolerance;
    for (std::size_t i = 0; i < n; ++i) {
        if (!degenerated[i])
            continue;
        for (std::size_t step = 1; step < n; ++step) {
            std::size_t const j = (i + step) % n;
            if (!degenerated[j]) {
                uv[i] = uv[j];
                vertices[i] = vertices[j];
                break;
            }
        }
    }

    Handle(Geom_Surface) const& geometry = surface.getSurface();
    builder.MakeWire(wire);
    edges.resize(n);
    for (std::size_t l = n; l-- > 0;) {
        std::size_t const e = (l + 1) % n;
        TopoDS_Edge edge;
        builder.MakeEdge(edge);
        builder.Add(edge, vertices[e].Oriented(TopAbs_FORWARD));
        builder.Add(edge, vertices[l].Oriented(TopAbs_REVERSED));
        if (degenerated[l]) {
            builder.Degenerated(edge, Standard_True);
        } else {
            double first = 0.0;
            double last = 0.0;
            Handle(Geom2d_Curve) const curve = surface.makeCurve(*lines[l], first, last);
            builder.UpdateEdge(edge, curve, geometry, TopLoc_Location(), kTolerance);
            builder.Range(edge, first, last);
            Shape::Build3DCurve(edge, geometry);
        }
        BRep_Tool::SetUVPoints(edge, geometry, TopLoc_Location(), uv[e], uv[l]);
        edges[l] = edge;
        if (!degenerated[l])
            builder.Add(wire, edge);
    }
}
