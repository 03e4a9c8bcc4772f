#pragma once
// WireOnSurface: a closed polyline drawn in the drawing coordinates of a surface, made into an Open CASCADE
// wire whose edges lie on that surface. Each polyline edge becomes an edge with its curve in (u, v), its 3-D
// curve and the surface parameters of its ends, running from the polyline edge's end to its start. Edges
// that collapse to one point of (u, v) become degenerated edges: they are kept in the edge list but left out
// of the wire, and their vertices are those of the next real edge.
//
// The polyline and the surface are read during construction only. Include from sources that use Open CASCADE
// topology themselves.

#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

class Surface;
class polyLine;

class WireOnSurface
{
public:
    WireOnSurface(polyLine const& outline, Surface const& surface);

    // The real edges from the polyline's last edge to its first.
    TopoDS_Wire const& getWire() const { return wire; }
    // One edge per polyline edge, in the polyline's order, degenerated ones included.
    std::vector<TopoDS_Edge> const& getEdges() const { return edges; }
    bool isDegenerated(std::size_t index) const { return degenerated[index]; }

private:
    std::vector<bool> degenerated;
    TopoDS_Wire wire;
    std::vector<TopoDS_Edge> edges;
};
