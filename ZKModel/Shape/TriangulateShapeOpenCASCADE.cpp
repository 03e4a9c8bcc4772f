#include "ZKModel/Shape/TriangulateShape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt2d.hxx>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/SolidAtCanonicalAngles.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/RenderEngine/MeshSmoothingGroup.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/Shape/Triangulation.h"

namespace triangulate_shape_detail {

using TerrainSpace::TPolygon;
using TerrainSpace::Triangle;

// The refinement of one face may take this many steps per point it starts with before it stops; a sound
// face needs far fewer, near-degenerate input could otherwise insert points forever.
constexpr std::size_t refinementStepsPerPoint = 64;
constexpr std::size_t refinementMinimumSteps = 4096;

// Two points closer than this in the scaled parameter plane are the same point.
constexpr double samePointDistance = 0.001;

double circleRadius(Handle(Geom_Curve) curve)
{
    while (auto const trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    auto const circle = Handle(Geom_Circle)::DownCast(curve);
    return circle.IsNull() ? 0.0 : circle->Radius();
}

// The radius that scales u, or 0 when the surface is not round.
double roundRadius(Handle(Geom_Surface) const& surface)
{
    if (auto const trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        return roundRadius(trimmed->BasisSurface());
    if (auto const cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface))
        return cylinder->Radius();
    if (auto const extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(surface))
        return circleRadius(extrusion->BasisCurve());
    return 0.0;
}

bool isSkippedEdge(TopoDS_Edge const& edge)
{
    return edge.Orientation() == TopAbs_INTERNAL || edge.Orientation() == TopAbs_EXTERNAL;
}

// Inserts a copy of p; true when the triangulation took it.
bool insertCopy(Triangulation& triangulation, Location3 const& p)
{
    auto point = std::make_unique<Location3>(p);
    if (!triangulation.insertAndAddPoint(point.get()))
        return false;
    point.release();
    return true;
}

std::array<Location3*, 3> cornersOf(Triangle const& triangle)
{
    return {triangle.getPointA(), triangle.getPointB(), triangle.getPointC()};
}

// Puts a point at every canonical angle and every height step inside the face, except on its outline or
// where a point already is.
void insertCanonicalGrid(Triangulation& triangulation, double uScale, double step)
{
    BoundingBox box(BoundingBox::planAndModel, false);
    triangulation.getPointsBoundingBox(box);
    std::vector<double> angles;
    std::vector<double> heights;
    SolidAtCanonicalAngles::calcCanonicalAngles(box.getXmin() / uScale, box.getXmax() / uScale, step, angles);
    SolidAtCanonicalAngles::calcCanonicalAngles(box.getYmin(), box.getYmax(), uScale * step, heights);
    for (double y : heights) {
        for (double angle : angles) {
            Location3 const p(angle * uScale, y, 0.0);
            if (triangulation.getBoundary().onPoly(p) || triangulation.findPoint(p) != nullptr)
                continue;
            insertCopy(triangulation, p);
        }
    }
}

// Splits the first edge of the triangle that crosses a canonical angle in its interior; true when a point
// went in (the triangle is then gone).
bool splitAtCanonicalAngle(Triangulation& triangulation, Triangle const& triangle, double uScale, double step)
{
    auto const corners = cornersOf(triangle);
    for (std::size_t k = 0; k < 3; ++k) {
        Location3 const& from = *corners[k];
        Location3 const& to = *corners[(k + 1) % 3];
        if (from.getX() == to.getX())
            continue;
        double const xa = std::min(from.getX(), to.getX()) / uScale;
        double const xb = std::max(from.getX(), to.getX()) / uScale;
        std::vector<double> angles;
        SolidAtCanonicalAngles::calcCanonicalAngles(xa, xb, step, angles);
        for (double angle : angles) {
            if (angle == xa || angle == xb)
                continue;
            double const x = angle * uScale;
            double const along = (x - from.getX()) / (to.getX() - from.getX());
            Location3 const p(x, from.getY() + (to.getY() - from.getY()) * along,
                              from.getZ() + (to.getZ() - from.getZ()) * along);
            if (triangulation.findPoint(p) != nullptr)
                continue;
            if (insertCopy(triangulation, p))
                return true;
        }
    }
    return false;
}

Location3 surfacePoint(Handle(Geom_Surface) const& surface, Location3 const& scaled, double uScale, double vScale)
{
    gp_Pnt const p = surface->Value(scaled.getX() / uScale, scaled.getY() / vScale);
    return Location3(p.X(), p.Y(), p.Z());
}

} // namespace triangulate_shape_detail

TriangulateShape::TriangulateShape(TopoDS_Shape const& body, double chordDeflection, double angleStep,
                                   Build3D& faceBuilder, std::vector<Face*>& madeFaces)
    : shape(body), deflection(chordDeflection), facetAngle(angleStep), builder(&faceBuilder), faces(&madeFaces)
{
    meshBody();
}

TriangulateShape::TriangulateShape(TopoDS_Shape const& body, double chordDeflection, double angleStep,
                                   std::vector<MeshSmoothingGroup>& madeGroups)
    : shape(body), deflection(chordDeflection), facetAngle(angleStep), groups(&madeGroups)
{
    meshBody();
}

void TriangulateShape::meshBody()
{
    computeEdgeParameters();
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        meshFace(TopoDS::Face(explorer.Current()));
}

void TriangulateShape::computeEdgeParameters()
{
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
    for (int i = 1; i <= facesOfEdges.Extent(); ++i) {
        TopoDS_Edge const& edge = TopoDS::Edge(facesOfEdges.FindKey(i));
        if (BRep_Tool::Degenerated(edge))
            continue;
        std::vector<FaceFacetAnglePair> cylindricalFaces;
        for (TopTools_ListIteratorOfListOfShape it(facesOfEdges.FindFromIndex(i)); it.More(); it.Next()) {
            TopoDS_Face const& face = TopoDS::Face(it.Value());
            if (SolidAtCanonicalAngles::isCylindricalSurface(BRep_Tool::Surface(face)))
                cylindricalFaces.push_back({face, facetAngle});
        }
        std::vector<double>& parameters = edgeParameters[edge.TShape().get()];
        parameters.clear();
        SolidAtCanonicalAngles::calculateParameters(edge, cylindricalFaces, deflection, parameters);
    }
}

void TriangulateShape::meshFace(TopoDS_Face const& face)
{
    Handle(Geom_Surface) const surface = BRep_Tool::Surface(face);
    Scales scales;
    double const radius = triangulate_shape_detail::roundRadius(surface);
    if (radius != 0.0)
        scales.u = radius;

    Triangulation triangulation;
    addWirePolygons(face, scales, triangulation);
    triangulation.build(true);
    if (SolidAtCanonicalAngles::isCylindricalSurface(surface))
        refineAtCanonicalAngles(triangulation, scales.u);
    triangulation.correctTriangleOrientations(face.Orientation() == TopAbs_REVERSED);

    if (builder != nullptr)
        emitFaces(face, scales, triangulation);
    else
        emitSmoothingGroup(face, scales, triangulation);
}

// The first wire becomes the outline, every further wire a hole, each as the edges' split points mapped onto
// the face's curves and scaled, in the order the edges connect; each edge leaves its end point to the next.
void TriangulateShape::addWirePolygons(TopoDS_Face const& face, Scales const& scales,
                                       Triangulation& triangulation) const
{
    TerrainSpace::TPolygon outline;
    bool first = true;
    for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next()) {
        TopoDS_Wire const& wire = TopoDS::Wire(wires.Current());
        bool const wireReversed = wire.Orientation() == TopAbs_REVERSED;
        TerrainSpace::TPolygon polygon;
        polygon.close(true);
        // The wire explorer walks the edges in the order they connect, which the stored order need not be.
        for (BRepTools_WireExplorer edges(wire, face); edges.More(); edges.Next()) {
            TopoDS_Edge const& edge = TopoDS::Edge(edges.Current());
            auto const found = edgeParameters.find(edge.TShape().get());
            if (triangulate_shape_detail::isSkippedEdge(edge) || found == edgeParameters.end() ||
                found->second.size() < 2)
                continue;
            double f3 = 0, l3 = 0, f2 = 0, l2 = 0;
            BRep_Tool::Range(edge, f3, l3);
            Handle(Geom2d_Curve) const curve = BRep_Tool::CurveOnSurface(edge, face, f2, l2);
            if (curve.IsNull() || l3 == f3)
                continue;
            double const k = (l2 - f2) / (l3 - f3);
            double const m = f2 - f3 * k;
            std::vector<double> const& parameters = found->second;
            bool const backwards = wireReversed != (edge.Orientation() == TopAbs_REVERSED);
            std::size_t const n = parameters.size();
            for (std::size_t i = 0; i + 1 < n; ++i) {
                double const t = backwards ? parameters[n - 1 - i] : parameters[i];
                gp_Pnt2d const uv = curve->Value(t * k + m);
                polygon.add(Location3(uv.X() * scales.u, uv.Y() * scales.v, 0.0));
            }
        }
        if (wireReversed)
            polygon.reverse();
        if (first)
            outline = polygon;
        else
            outline.addHole(polygon);
        first = false;
    }
    triangulation.setBoundary(outline, true);
}

// Inserts points until no triangle edge crosses a multiple of the facet angle in its interior.
void TriangulateShape::refineAtCanonicalAngles(Triangulation& triangulation, double uScale) const
{
    using triangulate_shape_detail::Triangle;
    triangulate_shape_detail::insertCanonicalGrid(triangulation, uScale, facetAngle);

    std::deque<Triangle*> queue;
    triangulation.setTriangleRemovedCallback(
        [&queue](Triangle* gone) { queue.erase(std::remove(queue.begin(), queue.end(), gone), queue.end()); });
    triangulation.setTriangleAddedCallback([&queue](Triangle* made) { queue.push_back(made); });
    for (Triangle* triangle : triangulation.getTriangles())
        queue.push_back(triangle);

    std::size_t steps = std::max(triangulate_shape_detail::refinementMinimumSteps,
                                 triangulate_shape_detail::refinementStepsPerPoint * triangulation.getPoints().size());
    while (!queue.empty() && steps-- > 0) {
        if (!triangulate_shape_detail::splitAtCanonicalAngle(triangulation, *queue.front(), uScale, facetAngle))
            queue.pop_front();
    }
    triangulation.setTriangleRemovedCallback({});
    triangulation.setTriangleAddedCallback({});
}

void TriangulateShape::emitFaces(TopoDS_Face const& face, Scales const& scales, Triangulation& triangulation)
{
    Handle(Geom_Surface) const surface = BRep_Tool::Surface(face);
    auto const triangles = triangulation.getTriangles();
    std::vector<Face*> made;
    made.reserve(triangles.size());
    for (triangulate_shape_detail::Triangle* triangle : triangles) {
        auto* meshFace = new Face(3);
        auto const corners = triangulate_shape_detail::cornersOf(*triangle);
        for (unsigned k = 0; k < 3; ++k)
            meshFace->setVertex(k, triangulate_shape_detail::surfacePoint(surface, *corners[k], scales.u, scales.v));
        meshFace->setVisibleEdges(0x7);
        triangle->setFaceIndex(static_cast<std::int32_t>(made.size()));
        made.push_back(meshFace);
    }
    builder->addFaces(made);
    for (triangulate_shape_detail::Triangle const* triangle : triangles) {
        Face* meshFace = made.at(static_cast<std::size_t>(triangle->getFaceIndex()));
        std::array<triangulate_shape_detail::Triangle const*, 3> const neighbours{
            triangle->getNab(), triangle->getNbc(), triangle->getNca()};
        for (unsigned k = 0; k < 3; ++k) {
            if (neighbours[k] == nullptr || neighbours[k]->getFaceIndex() < 0)
                continue;
            Face const* other = made.at(static_cast<std::size_t>(neighbours[k]->getFaceIndex()));
            meshFace->setAdjacentSurface(k, other->getSurfaceId());
        }
    }
    faces->insert(faces->end(), made.begin(), made.end());
}

void TriangulateShape::emitSmoothingGroup(TopoDS_Face const& face, Scales const& scales,
                                          Triangulation const& triangulation)
{
    Handle(Geom_Surface) const surface = BRep_Tool::Surface(face);
    MeshSmoothingGroup group;
    group.attributes().setPlanar(!Handle(Geom_Plane)::DownCast(surface).IsNull());

    std::unordered_map<Location3 const*, std::uint32_t> vertexIndex;
    for (Location3 const* point : triangulation.getPoints()) {
        gp_Pnt at;
        gp_Vec alongU, alongV;
        surface->D1(point->getX() / scales.u, point->getY() / scales.v, at, alongU, alongV);
        gp_Vec const normal = alongU.Crossed(alongV);
        vertexIndex[point] = static_cast<std::uint32_t>(group.vertices().size());
        group.vertices().push_back(
            {Location3(at.X(), at.Y(), at.Z()), Vector3(normal.X(), normal.Y(), normal.Z())});
    }
    for (triangulate_shape_detail::Triangle const* triangle : triangulation.getTriangles()) {
        auto const corners = triangulate_shape_detail::cornersOf(*triangle);
        MeshFace meshFace(vertexIndex.at(corners[0]), vertexIndex.at(corners[1]), vertexIndex.at(corners[2]));
        for (std::size_t k = 0; k < 3; ++k)
            meshFace.uv[k] = {corners[k]->getX(), corners[k]->getY()};
        group.faces().push_back(meshFace);
    }
    groups->push_back(std::move(group));
}
