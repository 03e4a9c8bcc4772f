#include "ZKModel/Shape/EightCornerSolid.h"

#include <cmath>
#include <initializer_list>

#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_TShape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt2d.hxx>

#include "ZKCommon/Geometry/Vector3.h"

namespace eight_corner_solid_detail {

constexpr double kTolerance = 1e-7;
constexpr int kEdgeCount = 12;

// The corners each of the twelve edges joins, first to second.
constexpr std::array<std::array<int, 2>, kEdgeCount> kEdgeCorners{
    {{0, 1}, {0, 2}, {2, 3}, {1, 3}, {4, 5}, {4, 6}, {6, 7}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

// The four oriented edges (k + 12: edge k reversed) that run around each of the six faces.
constexpr std::array<std::array<int, 4>, 6> kSideEdges{
    {{12, 1, 2, 15}, {4, 7, 18, 17}, {0, 9, 16, 20}, {13, 8, 5, 22}, {14, 10, 6, 23}, {3, 11, 19, 21}}};

gp_Pnt toPoint(Location3 const& p)
{
    return gp_Pnt(p.getX(), p.getY(), p.getZ());
}

// The unit vector from one point towards another; Open CASCADE raises a failure for equal points.
gp_Vec unitTowards(Location3 const& from, Location3 const& to)
{
    return gp_Vec(toPoint(from), toPoint(to)).Normalized();
}

// The plane through origin with the unit x direction and the normal xDirection x other.
Handle(Geom_Plane) makePlane(Location3 const& origin, gp_Vec const& xDirection, gp_Vec const& other)
{
    return new Geom_Plane(gp_Ax3(toPoint(origin), gp_Dir(xDirection.Crossed(other)), gp_Dir(xDirection)));
}

bool areCoplanar(Location3 const& a, Location3 const& b, Location3 const& c, Location3 const& d)
{
    return std::fabs(dot(cross(c - a, d - a), b - a)) <= kTolerance;
}

} // namespace eight_corner_solid_detail

EightCornerSolid::EightCornerSolid(std::array<Location3, 8> const& cornerPoints) : corners(cornerPoints)
{
    perform();
}

void EightCornerSolid::perform()
{
    shareVertices();
    makeEdges();
    builder.MakeShell(shell);
    for (std::array<int, 4> const& side : eight_corner_solid_detail::kSideEdges)
        addSide(side);
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
}

void EightCornerSolid::shareVertices()
{
    for (int i = 0; i < 8; ++i)
    {
        vertexSource[i] = i;
        for (int j = 0; j < i; ++j)
            if (corners[j] == corners[i])
                vertexSource[i] = j;
        if (vertexSource[i] == i)
            builder.MakeVertex(vertices[i], eight_corner_solid_detail::toPoint(corners[i]),
                               eight_corner_solid_detail::kTolerance);
        else
            vertices[i] = vertices[vertexSource[i]];
    }
}

void EightCornerSolid::makeEdges()
{
    using eight_corner_solid_detail::kEdgeCount;
    for (int k = 0; k < kEdgeCount; ++k)
    {
        auto const& [from, to] = eight_corner_solid_detail::kEdgeCorners[k];
        edges[k] = makeEdge(from, to);
        edges[k + kEdgeCount] = edges[k].IsNull() ? TopoDS_Edge() : TopoDS::Edge(edges[k].Reversed());
    }
}

TopoDS_Edge EightCornerSolid::makeEdge(int from, int to)
{
    TopoDS_Edge edge;
    if (corners[from] == corners[to])
        return edge;
    const gp_Vec direction = eight_corner_solid_detail::unitTowards(corners[from], corners[to]);
    Handle(Geom_Line) line = new Geom_Line(eight_corner_solid_detail::toPoint(corners[from]), gp_Dir(direction));
    builder.MakeEdge(edge, line, 0.0);
    builder.Add(edge, vertices[from].Oriented(TopAbs_FORWARD));
    builder.Add(edge, vertices[to].Oriented(TopAbs_REVERSED));
    builder.Range(edge, 0.0, corners[from].distanceTo(corners[to]));
    return edge;
}

EightCornerSolid::BoundaryEdge EightCornerSolid::boundaryEdge(int orientedEdge) const
{
    using eight_corner_solid_detail::kEdgeCount;
    const bool reversed = orientedEdge >= kEdgeCount;
    auto const& [first, second] = eight_corner_solid_detail::kEdgeCorners[orientedEdge % kEdgeCount];
    return reversed ? BoundaryEdge{edges[orientedEdge], second, first} : BoundaryEdge{edges[orientedEdge], first, second};
}

void EightCornerSolid::addSide(std::array<int, 4> const& orientedEdges)
{
    const std::array<BoundaryEdge, 4> e{boundaryEdge(orientedEdges[0]), boundaryEdge(orientedEdges[1]),
                                        boundaryEdge(orientedEdges[2]), boundaryEdge(orientedEdges[3])};
    int collapsed = 0;
    for (BoundaryEdge const& side : e)
        collapsed += side.edge.IsNull() ? 1 : 0;
    // A wire cannot be built from a null edge; Open CASCADE would fail on it without a clear message.
    if (collapsed > 1)
        throw Standard_ConstructionError("EightCornerSolid: a face has more than one collapsed edge.");

    Location3 const& a = corners[e[0].start];
    Location3 const& b = corners[e[0].end];
    Location3 const& c = corners[e[2].start];
    Location3 const& d = corners[e[2].end];
    if (a == b)
        addTriangle(e[1], e[2], e[3]);
    else if (b == c)
        addTriangle(e[0], e[2], e[3]);
    else if (c == d)
        addTriangle(e[0], e[1], e[3]);
    else if (d == a)
        addTriangle(e[0], e[1], e[2]);
    else if (!eight_corner_solid_detail::areCoplanar(a, b, c, d))
        addSplitSide(e);
    else
        addFace(eight_corner_solid_detail::makePlane(a, eight_corner_solid_detail::unitTowards(a, b),
                                                     eight_corner_solid_detail::unitTowards(a, d)),
                {e[0], e[1], e[2], e[3]});
}

void EightCornerSolid::addSplitSide(std::array<BoundaryEdge, 4> const& e)
{
    const BoundaryEdge diagonal{makeEdge(e[0].end, e[2].end), e[0].end, e[2].end};
    const BoundaryEdge backwards{TopoDS::Edge(diagonal.edge.Reversed()), diagonal.end, diagonal.start};
    addTriangle(e[3], e[0], diagonal);
    addTriangle(e[1], e[2], backwards);
}

void EightCornerSolid::addTriangle(BoundaryEdge const& first, BoundaryEdge const& second, BoundaryEdge const& third)
{
    Location3 const& p0 = corners[first.start];
    Location3 const& p1 = corners[first.end];
    Location3 const& p2 = corners[second.end];
    addFace(eight_corner_solid_detail::makePlane(p0, eight_corner_solid_detail::unitTowards(p1, p2),
                                                 eight_corner_solid_detail::unitTowards(p1, p0)),
            {first, second, third});
}

void EightCornerSolid::addFace(Handle(Geom_Plane) const& plane, std::initializer_list<BoundaryEdge> boundary)
{
    TopoDS_Face face;
    builder.MakeFace(face, plane, eight_corner_solid_detail::kTolerance);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (BoundaryEdge const& side : boundary)
    {
        builder.Add(wire, side.edge);
        addCurveOnPlane(side.edge, face, plane);
    }
    builder.Add(face, wire);
    face.TShape()->Checked(Standard_True);
    builder.Add(shell, face);
}

void EightCornerSolid::addCurveOnPlane(TopoDS_Edge const& edge, TopoDS_Face const& face,
                                       Handle(Geom_Plane) const& plane)
{
    TopLoc_Location location;
    double first = 0.0;
    double last = 0.0;
    Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(BRep_Tool::Curve(edge, location, first, last));
    if (line.IsNull())
        throw StdFail_NotDone("Unexpected curve.");
    const gp_Ax3 frame = plane->Position();
    double u = 0.0;
    double v = 0.0;
    ElSLib::PlaneParameters(frame, line->Position().Location(), u, v);
    gp_Pnt origin;
    gp_Vec xAxis;
    gp_Vec yAxis;
    ElSLib::PlaneD1(u, v, frame, origin, xAxis, yAxis);
    const gp_Vec direction(line->Position().Direction());
    Handle(Geom2d_Line) curve = new Geom2d_Line(gp_Pnt2d(u, v), gp_Dir2d(direction.Dot(xAxis), direction.Dot(yAxis)));
    builder.UpdateEdge(edge, curve, face, eight_corner_solid_detail::kTolerance);
    builder.Range(edge, face, first, last);
    BRep_Tool::SetUVPoints(edge, face, curve->Value(first), curve->Value(last));
}
