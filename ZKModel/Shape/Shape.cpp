#include "ZKModel/Shape/Shape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <locale>
#include <mutex>
#include <sstream>
#include <string>
#include <unordered_map>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Trsf.hxx>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/GeneratePolylineEngine.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKCommon/IO/StoredCount.h"

namespace shape_detail {

// Bodies are always written in the oldest text format, so that files stay readable by every reader.
constexpr TopTools_FormatVersion storedBrepVersion = TopTools_FormatVersion_VERSION_1;
constexpr std::size_t brepReadChunk = 1 << 16;

std::mutex& buildCurveMutex()
{
    static std::mutex mutex;
    return mutex;
}

TopoDS_Shape copyOf(TopoDS_Shape const& source)
{
    if (source.IsNull())
        return TopoDS_Shape();
    BRepBuilderAPI_Copy copier(source);
    return copier.Shape();
}

TopoDS_Shape transformed(TopoDS_Shape const& source, gp_Trsf const& trsf)
{
    BRepBuilderAPI_Transform transformer(source, trsf, Standard_False);
    return transformer.Shape();
}

gp_Pnt toPoint(location const& p)
{
    return gp_Pnt(p.pGetx(), p.pGety(), 0.0);
}

// Every directed edge of the triangles of one body face, mapped to the builder's id of the face that has it.
struct DirectedEdgeHash
{
    std::size_t operator()(std::pair<int, int> const& edge) const
    {
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(edge.first) << 32) ^
                                         static_cast<std::uint32_t>(edge.second));
    }
};
using DirectedEdgeMap = std::unordered_map<std::pair<int, int>, std::int32_t, DirectedEdgeHash>;

void emitFaceTriangles(TopoDS_Face const& bodyFace, Build3D& builder, std::vector<Face*>& faces)
{
    TopLoc_Location where;
    Handle(Poly_Triangulation) const mesh = BRep_Tool::Triangulation(bodyFace, where);
    if (mesh.IsNull())
        return;
    gp_Trsf const trsf = where.Transformation();
    std::vector<Location3> points(static_cast<std::size_t>(mesh->NbNodes()) + 1);
    for (int i = 1; i <= mesh->NbNodes(); ++i) {
        gp_Pnt const p = mesh->Node(i).Transformed(trsf);
        points[static_cast<std::size_t>(i)] = Location3(p.X(), p.Y(), p.Z());
    }
    bool const forward = bodyFace.Orientation() == TopAbs_FORWARD;
    DirectedEdgeMap owners;
    std::vector<std::pair<Face*, std::array<int, 3>>> created;
    for (int t = 1; t <= mesh->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        mesh->Triangle(t).Get(a, b, c);
        std::array<int, 3> const corners = forward ? std::array<int, 3>{c, b, a} : std::array<int, 3>{a, b, c};
        Location3 const& p0 = points[static_cast<std::size_t>(corners[0])];
        Location3 const& p1 = points[static_cast<std::size_t>(corners[1])];
        Location3 const& p2 = points[static_cast<std::size_t>(corners[2])];
        if (p0 == p1 || p1 == p2 || p2 == p0)
            continue;
        auto* face = new Face(3);
        face->setVertex(0, p0);
        face->setVertex(1, p1);
        face->setVertex(2, p2);
        face->setVisibleEdges(0x7);
        builder.addFace(face, -1, static_cast<FaceEnums::Type>(0), 0, nullptr, false);
        faces.push_back(face);
        created.emplace_back(face, corners);
        for (int k = 0; k < 3; ++k)
            owners[{corners[k], corners[(k + 1) % 3]}] = face->getSurfaceId();
    }
    for (auto const& [face, corners] : created) {
        for (int k = 0; k < 3; ++k) {
            auto const across = owners.find({corners[(k + 1) % 3], corners[k]});
            face->setAdjacentSurface(static_cast<unsigned>(k), across != owners.end() ? across->second : -1);
        }
    }
}

// The plane and cylinder cases of a 3-D curve made from a straight curve on the surface; false when the
// general construction is needed.
bool buildCurveFromLine(TopoDS_Edge& edge, Handle(Geom2d_Curve) const& curve2d, double first, double last,
                        Handle(Geom_Surface) const& surface)
{
    BRep_Builder builder;
    if (Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface); !plane.IsNull()) {
        gp_Pnt2d const uv1 = curve2d->Value(first);
        gp_Pnt2d const uv2 = curve2d->Value(last);
        gp_Pnt const p1 = plane->Value(uv1.X(), uv1.Y());
        gp_Pnt const p2 = plane->Value(uv2.X(), uv2.Y());
        builder.UpdateEdge(edge, new Geom_Line(p1, gp_Dir(gp_Vec(p1, p2))), 0.0);
        return true;
    }
    Handle(Geom_CylindricalSurface) cylinder =
        Handle(Geom_CylindricalSurface)::DownCast(Surface::getBasisSurface(surface));
    if (cylinder.IsNull())
        return false;
    gp_Pnt2d const uvA = curve2d->Value(first);
    gp_Pnt2d const uvB = curve2d->Value(last);
    gp_Pnt const p = cylinder->Value(uvA.X(), uvA.Y());
    double const du = std::abs(uvA.X() - uvB.X());
    double const dv = std::abs(uvA.Y() - uvB.Y());
    gp_Ax3 const axes = cylinder->Position();
    if (du < 1e-7) {
        gp_Dir direction = axes.Direction();
        if (uvA.Y() > uvB.Y())
            direction.Reverse();
        builder.UpdateEdge(edge, new Geom_Line(p, direction), du);
        return true;
    }
    if (dv < 1e-7) {
        gp_Pnt const centre = axes.Location().Translated(gp_Vec(axes.Direction()) * uvA.Y());
        gp_Dir main = axes.Direction();
        if (!axes.Direct())
            main.Reverse();
        if (uvA.X() > uvB.X())
            main.Reverse();
        gp_Ax2 const circleAxes(centre, main, gp_Dir(gp_Vec(centre, p)));
        builder.UpdateEdge(edge, new Geom_Circle(circleAxes, cylinder->Radius()), dv);
        return true;
    }
    return false;
}

bool sameDirection(gp_Dir const& a, gp_Dir const& b)
{
    return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

// Exact equality of the plane's axis system: location and all three directions.
bool samePlane(gp_Pln const& a, gp_Pln const& b)
{
    gp_Ax3 const& p = a.Position();
    gp_Ax3 const& q = b.Position();
    gp_Pnt const& o = p.Location();
    gp_Pnt const& r = q.Location();
    return o.X() == r.X() && o.Y() == r.Y() && o.Z() == r.Z() && sameDirection(p.Direction(), q.Direction()) &&
           sameDirection(p.XDirection(), q.XDirection()) && sameDirection(p.YDirection(), q.YDirection());
}

location planeParameters(gp_Pln const& plane, gp_Pnt const& point)
{
    double u = 0.0, v = 0.0;
    ElSLib::PlaneParameters(plane.Position(), point, u, v);
    return location(u, v);
}

// Each section edge as a chord in the plane's coordinates, from its curve's first to its last point.
std::vector<pvector> sectionChords(TopoDS_Shape const& section, gp_Pln const& plane)
{
    std::vector<pvector> chords;
    for (TopExp_Explorer edges(section, TopAbs_EDGE); edges.More(); edges.Next()) {
        double first = 0.0, last = 0.0;
        Handle(Geom_Curve) const curve = BRep_Tool::Curve(TopoDS::Edge(edges.Current()), first, last);
        if (!curve.IsNull())
            chords.emplace_back(planeParameters(plane, curve->Value(first)), planeParameters(plane, curve->Value(last)));
    }
    return chords;
}

bool hasCurveOnSomeSurface(TopoDS_Edge const& edge)
{
    Handle(Geom2d_Curve) curve;
    Handle(Geom_Surface) surface;
    TopLoc_Location where;
    double first = 0.0, last = 0.0;
    BRep_Tool::CurveOnSurface(edge, curve, surface, where, first, last);
    return !curve.IsNull();
}

} // namespace shape_detail

Shape::Shape(TopoDS_Shape const& body) : shape(body) {}

Shape::Shape(Shape const& other) : shape(shape_detail::copyOf(other.shape)) {}

Shape& Shape::operator=(Shape const& other)
{
    if (this != &other)
        shape = shape_detail::copyOf(other.shape);
    bodyChanged();
    return *this;
}

void Shape::setShape(TopoDS_Shape const& body)
{
    shape = body;
    bodyChanged();
}

void Shape::write(std::ostream& stream) const
{
    stream.imbue(std::locale::classic());
    BRepTools::Write(shape, stream, Standard_True, Standard_False, shape_detail::storedBrepVersion,
                     Message_ProgressRange());
}

void Shape::read(std::istream& stream)
{
    stream.imbue(std::locale::classic());
    TopoDS_Shape fresh;
    BRep_Builder builder;
    BRepTools::Read(fresh, stream, builder, Message_ProgressRange());
    shape = fresh;
    bodyChanged();
}

void Shape::write(baseIOStream& stream) const
{
    std::ostringstream text;
    write(text);
    std::string const bytes = text.str();
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        throw baseIOStream::writeFailed;
    stream << static_cast<std::int32_t>(bytes.size());
    stream.writeByteArray(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void Shape::read(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, 1);
    std::size_t const wanted = static_cast<std::size_t>(count);
    // Read in pieces so that a buffered stream with a false count cannot make us reserve it all at once.
    std::string bytes;
    while (bytes.size() < wanted) {
        std::size_t const start = bytes.size();
        std::size_t const piece = std::min(wanted - start, shape_detail::brepReadChunk);
        bytes.resize(start + piece);
        stream.readByteArray(bytes.data() + start, static_cast<unsigned>(piece));
    }
    std::istringstream text(bytes);
    read(text);
}

bool Shape::writeToBREP(fileString const& path) const
{
    std::ofstream file(path);
    if (!file)
        return false;
    write(file);
    return static_cast<bool>(file);
}

bool Shape::readFromBREP(fileString const& path)
{
    std::ifstream file(path);
    if (!file)
        return false;
    read(file);
    return true;
}

double Shape::calcArea() const
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties);
    return properties.Mass();
}

double Shape::calcVolume() const
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties, Standard_False);
    return properties.Mass();
}

void Shape::getBoundingBox(BoundingBox& box) const
{
    if (shape.IsNull())
        return;
    Bnd_Box bounds;
    BRepBndLib::Add(shape, bounds);
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    bounds.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    box.setXmin(xmin);
    box.setYmin(ymin);
    box.setZmin(zmin);
    box.setXmax(xmax);
    box.setYmax(ymax);
    box.setZmax(zmax);
}

void Shape::move3(Vector3 const& d)
{
    gp_Trsf translation;
    translation.SetTranslation(gp_Vec(d.getDX(), d.getDY(), d.getDZ()));
    shape.Location(TopLoc_Location(translation) * shape.Location());
    bodyChanged();
}

void Shape::rotate3(transform3 const& t)
{
    gp_Trsf trsf;
    t.toOpenCASCADETransform(trsf);
    shape.Location(TopLoc_Location(trsf) * shape.Location());
    bodyChanged();
}

void Shape::resize3(Location3 const& origin, Vector3 const& scale)
{
    if (shape.IsNull())
        return;
    gp_Vec const toOrigin(origin.getX(), origin.getY(), origin.getZ());
    gp_Trsf there, scaling, back;
    there.SetTranslation(-toOrigin);
    scaling.SetScale(gp_Pnt(0, 0, 0), scale.getDX());
    back.SetTranslation(toOrigin);
    shape = shape_detail::transformed(shape, back * scaling * there);
    bodyChanged();
}

void Shape::reflect3(PVector3 const& plane)
{
    if (shape.IsNull())
        return;
    Location3 const& p = plane.getLocation3();
    Vector3 const& n = plane.getVector3();
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(gp_Pnt(p.getX(), p.getY(), p.getZ()), gp_Dir(n.getDX(), n.getDY(), n.getDZ())));
    shape = shape_detail::transformed(shape, mirror);
    bodyChanged();
}

void Shape::triangulate(double deflection) const
{
    if (shape.IsNull())
        return;
    try {
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
            TopLoc_Location where;
            if (!BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), where).IsNull())
                return;
        }
        BRepMesh_IncrementalMesh mesher(shape, deflection, Standard_False, 0.5);
    } catch (...) {
        // A body that cannot be meshed simply shows no triangles.
    }
}

void Shape::generateSurfaces(Build3D& builder, std::vector<Face*>& faces, double deflection) const
{
    triangulate(deflection);
    if (shape.IsNull())
        return;
    try {
        for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
            shape_detail::emitFaceTriangles(TopoDS::Face(explorer.Current()), builder, faces);
    } catch (...) {
        // The faces made so far stay with the builder and the caller.
    }
}

void Shape::getCrossSection(gp_Pln const& plane, PolylineList& result) const
{
    if (shape.IsNull())
        return;
    for (CrossSection const& cached : crossSections) {
        if (shape_detail::samePlane(cached.plane, plane)) {
            result = cached.polylines;
            return;
        }
    }
    try {
        PolylineList polylines = computeCrossSection(plane);
        crossSections.push_back({plane, polylines});
        result = std::move(polylines);
    } catch (Standard_Failure const&) {
        // No section for this plane; the caller's list stays as it was.
    }
}

Shape::PolylineList Shape::computeCrossSection(gp_Pln const& plane) const
{
    BRepAlgoAPI_Section section(shape, plane, Standard_True);
    std::vector<Line*> lines;
    for (pvector const& chord : shape_detail::sectionChords(section.Shape(), plane))
        lines.push_back(new Line(chord));
    // The engine takes the lines over, whatever happens.
    return GeneratePolylineEngine::makePolylinesFromLines(lines, false, true, true);
}

void Shape::lineToEdge(Line const& line, TopoDS_Edge& edge)
{
    gp_Pnt const start = shape_detail::toPoint(line.getLoc(0));
    gp_Pnt const end = shape_detail::toPoint(line.getNextStartLoc());
    if (auto const* arc = dynamic_cast<cirArc const*>(&line)) {
        gp_Dir const axis(0.0, 0.0, arc->getSide() == 0 ? 1.0 : -1.0);
        gp_Circ const circle(gp_Ax2(shape_detail::toPoint(arc->getCenter()), axis), arc->getArcRadius());
        edge = BRepBuilderAPI_MakeEdge(circle, end, start);
        return;
    }
    edge = BRepBuilderAPI_MakeEdge(end, start);
}

void Shape::polyLineToFace(polyLine const& outline, TopoDS_Face& face)
{
    BRepBuilderAPI_MakeWire wire;
    for (long i = outline.numEdges() - 1; i >= 0; --i) {
        Line const* line = outline.getEdgePtr(i);
        if (line == nullptr || line->getPvector().vec.getVectorLength() == 0.0)
            continue;
        TopoDS_Edge edge;
        lineToEdge(*line, edge);
        wire.Add(edge);
    }
    face = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_False);
}

void Shape::Build3DCurve(TopoDS_Edge& edge, Handle(Geom_Surface) const& surface)
{
    double first = 0.0, last = 0.0;
    Handle(Geom2d_Curve) const curve2d = BRep_Tool::CurveOnSurface(edge, surface, TopLoc_Location(), first, last);
    if (!curve2d.IsNull() && curve2d->IsKind(STANDARD_TYPE(Geom2d_Line)) &&
        shape_detail::buildCurveFromLine(edge, curve2d, first, last, surface))
        return;
    // An edge without any curve on a surface has nothing to build from; the builder would fail on a null
    // object, so report it as the same failure as any other edge that gets no 3-D curve.
    if (shape_detail::hasCurveOnSomeSurface(edge)) {
        std::lock_guard<std::mutex> const lock(shape_detail::buildCurveMutex());
        BRepLib::BuildCurve3d(edge, 1e-5, GeomAbs_C1, 14, 0);
    }
    double f = 0.0, l = 0.0;
    if (BRep_Tool::Curve(edge, f, l).IsNull())
        throw StdFail_NotDone("BRepLib::BuildCurve3d failed.");
}
