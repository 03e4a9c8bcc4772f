#pragma once
// EightCornerSolid: an Open CASCADE solid built from eight corner points: a box that may be sheared, tapered
// or collapsed at some corners (the layer solids of roofs). Corners 0 to 3 form the bottom face and 4 to 7
// the top face, corner i + 4 above corner i; for an axis-aligned box bit 0 of the corner number selects the
// larger x, bit 1 the larger y and bit 2 the larger z. In that numbering all six faces face outwards.
//
// Corners that are exactly equal share one vertex, and an edge between them collapses: a face with one
// collapsed edge becomes a triangle. A face whose four corners are not in one plane is split into two
// triangles along the diagonal from the end of its first edge to the end of its third. A face with more
// than one collapsed edge cannot be built: the constructor throws Standard_ConstructionError. Other Open
// CASCADE failures (coincident or collinear points of a face) reach the caller as Standard_Failure too.
//
// All the work happens in the constructor; the object then carries the result (getSolid).

#include <array>
#include <initializer_list>

#include <BRep_Builder.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>

#include "ZKCommon/Geometry/Location3.h"

class Geom_Plane;

class EightCornerSolid
{
public:
    explicit EightCornerSolid(std::array<Location3, 8> const& cornerPoints);

    // Builds the solid from the corners (again).
    void perform();

    TopoDS_Solid const& getSolid() const { return solid; }

private:
    // An edge of a face's boundary as it runs there, with the corners it starts and ends at.
    struct BoundaryEdge
    {
        TopoDS_Edge edge;
        int start;
        int end;
    };

    void shareVertices();
    void makeEdges();
    // A straight edge between two corners; a null edge when the corners are equal.
    TopoDS_Edge makeEdge(int from, int to);
    BoundaryEdge boundaryEdge(int orientedEdge) const;
    void addSide(std::array<int, 4> const& orientedEdges);
    void addSplitSide(std::array<BoundaryEdge, 4> const& sides);
    void addTriangle(BoundaryEdge const& first, BoundaryEdge const& second, BoundaryEdge const& third);
    void addFace(opencascade::handle<Geom_Plane> const& plane, std::initializer_list<BoundaryEdge> boundary);
    void addCurveOnPlane(TopoDS_Edge const& edge, TopoDS_Face const& face,
                         opencascade::handle<Geom_Plane> const& plane);

    std::array<Location3, 8> corners;
    // The corner whose vertex each corner uses.
    std::array<int, 8> vertexSource{};
    BRep_Builder builder;
    std::array<TopoDS_Vertex, 8> vertices;
    // Edges 0 to 11 between corner pairs, edge k + 12 is edge k reversed; collapsed edges are null.
    std::array<TopoDS_Edge, 24> edges;
    TopoDS_Shell shell;
    TopoDS_Solid solid;
};
