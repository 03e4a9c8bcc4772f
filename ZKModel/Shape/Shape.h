#pragma once
// Shape: a solid or surface body of the model, a value wrapper around an Open CASCADE shape. It stores itself
// as BREP text, measures area and volume, moves, rotates, scales and mirrors itself, and meshes itself into
// triangles for the 3-D face builder. Its static helpers turn CAD lines and polylines into edges and faces and
// give an edge built on a surface its 3-D curve.
//
// A copy owns a deep copy of the body. The body may be null (the default).
//
// Planar cross-sections are cached per plane; every change of the body (assignment, setShape, the transforms,
// read) empties the cache, and a copy starts with an empty one. Cached polylines are shared with the callers.

#include <memory>
#include <vector>

#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>

class BoundingBox;
class Build3D;
class Face;
class Geom_Surface;
class Line;
class Location3;
class PVector3;
class TopoDS_Edge;
class TopoDS_Face;
class Vector3;
class baseIOStream;
class fileString;
class polyLine;
class transform3;

class Shape
{
public:
    Shape() = default;
    explicit Shape(TopoDS_Shape const& body);
    Shape(Shape const& other);
    Shape& operator=(Shape const& other);

    using PolylineList = std::vector<std::shared_ptr<polyLine>>;

    TopoDS_Shape const& getShape() const { return shape; }
    void setShape(TopoDS_Shape const& body);
    bool isNull() const { return shape.IsNull(); }

    // ---- Persistence: a 32-bit byte count N, then N bytes of BREP text without a terminating zero. A count
    // larger than the data left, or negative, throws baseIOStream::badFormat; no data gives a null body.
    void write(baseIOStream& stream) const;
    void read(baseIOStream& stream);
    void write(std::ostream& stream) const;
    void read(std::istream& stream);
    // False when the file cannot be opened.
    bool writeToBREP(fileString const& path) const;
    bool readFromBREP(fileString const& path);

    // ---- Measures
    double calcArea() const;
    double calcVolume() const;
    // Overwrites the box with the body's bounds; a null body leaves it alone.
    void getBoundingBox(BoundingBox& box) const;

    // ---- Transforms
    void move3(Vector3 const& d);
    void rotate3(transform3 const& t);
    // Uniform scaling by the x component of scale about origin; y and z are not used.
    void resize3(Location3 const& origin, Vector3 const& scale);
    // The mirror image in the plane through the segment's start with its vector as normal.
    void reflect3(PVector3 const& plane);

    // ---- Meshing
    // Meshes the body unless one of its faces already carries a triangulation; failures are ignored.
    void triangulate(double deflection) const;
    // Adds one triangle face per mesh triangle to the builder (and to faces), with adjacency between the
    // triangles of one body face. Triangles with two equal corners are dropped; failures end the work quietly.
    void generateSurfaces(Build3D& builder, std::vector<Face*>& faces, double deflection) const;

    // ---- Cross-sections
    // The section of the body by the plane as closed polylines in the plane's (u, v) coordinates, curved
    // section edges taken as chords. A plane asked before (location and the three directions exactly equal)
    // gives the same polyline objects again. A null body, or a kernel failure, leaves result as it was.
    void getCrossSection(gp_Pln const& plane, PolylineList& result) const;

    // ---- Static helpers (all in the plane z = 0 for CAD geometry)
    // The edge runs from the line's end (or the start of the next edge of its polyline) to its start.
    static void lineToEdge(Line const& line, TopoDS_Edge& edge);
    // A face bounded by the polyline's edges, taken from the last to the first; zero-length edges skipped.
    static void polyLineToFace(polyLine const& outline, TopoDS_Face& face);
    // Gives the edge its 3-D curve from its curve on the surface; throws StdFail_NotDone
    // ("BRepLib::BuildCurve3d failed.") when none can be made. The general case is serialised process-wide.
    static void Build3DCurve(TopoDS_Edge& edge, opencascade::handle<Geom_Surface> const& surface);

private:
    struct CrossSection
    {
        gp_Pln plane;
        PolylineList polylines;
    };

    void bodyChanged() { crossSections.clear(); }
    PolylineList computeCrossSection(gp_Pln const& plane) const;

    TopoDS_Shape shape;
    mutable std::vector<CrossSection> crossSections;
};
