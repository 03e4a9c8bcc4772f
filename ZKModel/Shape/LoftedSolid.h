#pragma once
// LoftedSolid: the solid between two surfaces, bounded by an outline drawn on the bottom surface and one drawn
// on the top surface. The outlines are taken with their holes, pair by pair; each pair gives a bottom and a
// top wire and, when both have the same number of edges, one side face between each pair of corresponding
// edges (a plane, a cylinder or a ruled surface). Roof and wall layers build their solids with it, and object
// layers use it for the vertical prism that clips them to an outline.
//
// PolylineToFace: a face on a surface bounded by an outline and its holes.
//
// Outlines and surfaces are not owned and are read during construction only. Kernel failures (for example
// coincident corners of a side edge) are not caught here. Include from sources that use Open CASCADE
// topology themselves.

#include <vector>

#include <BRep_Builder.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

class Surface;
class WireOnSurface;
class polyLine;

class LoftedSolid
{
public:
    LoftedSolid(polyLine* bottom, polyLine* top, Surface* bottomSurface, Surface* topSurface);

    TopoDS_Solid getSolid() const { return solid; }

private:
    void build();
    void addSideFaces(WireOnSurface const& bottomWire, WireOnSurface const& topWire);
    void addCap(Surface const& surface, std::vector<TopoDS_Wire> const& wires, bool reversed);

    polyLine* bottom;
    polyLine* top;
    Surface* bottomSurface;
    Surface* topSurface;
    BRep_Builder builder;
    TopoDS_Shell shell;
    TopoDS_Solid solid;
};

class PolylineToFace
{
public:
    PolylineToFace(polyLine* outline, Surface* surface);

    TopoDS_Face const& getFace() const { return face; }

private:
    void build();

    polyLine* outline;
    Surface* surface;
    BRep_Builder builder;
    TopoDS_Face face;
};
