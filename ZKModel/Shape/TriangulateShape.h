#pragma once
// TriangulateShape: meshes an Open CASCADE body face by face with the constrained triangulation instead of
// the Open CASCADE mesher, so that curved faces are cut at canonical angles. On a cylindrical face every facet
// edge lies between two multiples of the facet angle around the axis, and faces that share an edge mesh it
// with the same points, because each edge's split parameters are computed once for the whole body.
//
// Each face is triangulated in the plane of its surface parameters scaled by (uScale, vScale): a cylinder (or
// a linear extrusion of a circle) scales u by its radius, so that one unit of scaled u is one unit of length
// around the circumference; other surfaces keep (1, 1).
//
// The whole work happens in the constructor; afterwards the object holds nothing the caller needs. Open
// CASCADE exceptions are not caught and reach the caller.

#include <map>
#include <vector>

class Build3D;
class Face;
class MeshSmoothingGroup;
class TopoDS_Face;
class TopoDS_Shape;
class TopoDS_TShape;
class Triangulation;

class TriangulateShape
{
public:
    // Adds one face per triangle to the builder, with the neighbours of each triangle within its body face
    // as adjacent surfaces, and appends the faces to `faces`.
    TriangulateShape(TopoDS_Shape const& shape, double deflection, double facetAngle, Build3D& builder,
                     std::vector<Face*>& faces);
    // Appends one smoothing group per body face, with vertex normals from the surface.
    TriangulateShape(TopoDS_Shape const& shape, double deflection, double facetAngle,
                     std::vector<MeshSmoothingGroup>& groups);

    TriangulateShape(TriangulateShape const&) = delete;
    TriangulateShape& operator=(TriangulateShape const&) = delete;

private:
    struct Scales
    {
        double u = 1.0;
        double v = 1.0;
    };

    void meshBody();
    void computeEdgeParameters();
    void meshFace(TopoDS_Face const& face);
    void addWirePolygons(TopoDS_Face const& face, Scales const& scales, Triangulation& triangulation) const;
    void refineAtCanonicalAngles(Triangulation& triangulation, double uScale) const;
    void emitFaces(TopoDS_Face const& face, Scales const& scales, Triangulation& triangulation);
    void emitSmoothingGroup(TopoDS_Face const& face, Scales const& scales, Triangulation const& triangulation);

    TopoDS_Shape const& shape;
    double deflection;
    double facetAngle;
    Build3D* builder = nullptr;
    std::vector<Face*>* faces = nullptr;
    std::vector<MeshSmoothingGroup>* groups = nullptr;
    // Ascending parameters on each edge's 3-D curve at which the edge is split, keyed by the shared edge.
    std::map<TopoDS_TShape const*, std::vector<double>> edgeParameters;
};
