#pragma once
// IntersectSurfaceSurface: where two surfaces meet, for example the line along which two roof planes cut
// each other. The intersection comes back as polylines in the drawing coordinates of the first surface (and,
// on request, of the second), optionally trimmed to the part between two points; each curve piece used is
// also kept as an Open CASCADE edge carrying its 3-D curve and its curves on both faces.
//
// The surfaces are not owned and must outlive the object. intersect() never throws: a failure of the
// geometry kernel ends it early and keeps the polylines made so far.

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"

class Line;
class Surface;
class TopoDS_Edge;
class TopoDS_Face;
class polyLine;

class IntersectSurfaceSurface
{
public:
    using PolylineList = std::vector<std::shared_ptr<polyLine>>;

    IntersectSurfaceSurface(Surface const& s1, Surface const& s2);
    ~IntersectSurfaceSurface();
    IntersectSurfaceSurface(IntersectSurfaceSurface const&) = delete;
    IntersectSurfaceSurface& operator=(IntersectSurfaceSurface const&) = delete;

    // Only the part of each intersection curve between the points nearest to start and end is used; the
    // polylines then run from the start side towards the end side.
    void setTrim(Location3 const& start, Location3 const& end);
    // Also make the polylines in the drawing coordinates of the second surface.
    void setMakePolylines2();

    // Computes the results; a second call appends to them.
    void intersect();

    // The faces built on the two surfaces (empty before intersect).
    TopoDS_Face const& getFace1() const;
    TopoDS_Face const& getFace2() const;
    // One edge for each intersection curve piece used.
    std::vector<TopoDS_Edge> const& getEdges() const;

    // The candidate closest to the line, reversed in place when it runs against the line. The list must hold
    // at least one polyline with edges; a single candidate is returned as it is.
    static polyLine& getClosestPolyline(Line const& line, PolylineList const& candidates);

    // The results: the intersection in drawing coordinates of the first surface, and of the second.
    PolylineList polylines;
    PolylineList polylines2;

private:
    struct Geometry;
    struct Piece;

    void buildFaces();
    // The part of the curve between the trim points (the shorter way round a periodic curve).
    void addTrimmedCurve(Piece const& piece, double first, double last);
    // Keeps the edge of the curve from a to b and adds its polylines, running from a to b.
    void addPiece(Piece const& piece, double a, double b);

    Surface const* surface1;
    Surface const* surface2;
    bool trim = false;
    bool makePolylines2 = false;
    Location3 trimStart;
    Location3 trimEnd;
    std::unique_ptr<Geometry> geometry;
};
