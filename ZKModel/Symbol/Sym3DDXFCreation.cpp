// Making a 3-D symbol from the program's faces, and splitting its warped quadrilaterals.

#include <algorithm>
#include <cmath>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/FaceTools.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Symbol/FaceSelectionSettings.h"
#include "ZKModel/Symbol/Sym3DDXF.h"

namespace sym3d_creation_detail {

using Triangle3 = std::array<Location3, 3>;

constexpr double kWarpTolerance = 0.01;

bool isLeftOut(const Face& face)
{
    return face.getInvisible() || face.getFaceType() == FaceEnums::Tree ||
           face.getFaceType() == FaceEnums::BillboardNoRotate;
}

std::int32_t materialPosition(const Face& face, const std::vector<short>& materials)
{
    const auto found = std::find(materials.begin(), materials.end(), face.getMaterial());
    return found == materials.end() ? 0 : static_cast<std::int32_t>(found - materials.begin());
}

// Concave when at some corner whose neighbours are not in line with it the turn runs against the normal.
bool isConcave(const std::vector<Location3>& corners, const Vector3& normal, double tolerance)
{
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Location3& previous = corners[(i + n - 1) % n];
        const Location3& next = corners[(i + 1) % n];
        if (areCollinear(previous, corners[i], next, tolerance))
            continue;
        if (dot(cross(next - corners[i], previous - corners[i]), normal) < 0.0)
            return true;
    }
    return false;
}

// Turns the loop clockwise, keeping its first point first.
void makeClockwise(std::vector<location>& p)
{
    if (!isClockwise(p))
        std::reverse(p.begin() + 1, p.end());
}

std::vector<std::array<location, 3>> cutQuadrilateral(std::vector<location> p)
{
    makeClockwise(p);
    if (p[3].DistToLoc(p[1]) <= p[2].DistToLoc(p[0]))
        return {{p[0], p[1], p[3]}, {p[1], p[2], p[3]}};
    return {{p[0], p[1], p[2]}, {p[0], p[2], p[3]}};
}

std::vector<std::array<location, 3>> cutInPlane(const std::vector<location>& p, bool convexQuadrilateral)
{
    if (p.size() == 3) {
        std::vector<location> triangle(p);
        makeClockwise(triangle);
        return {{triangle[0], triangle[1], triangle[2]}};
    }
    if (convexQuadrilateral)
        return cutQuadrilateral(p);
    std::vector<std::array<location, 3>> result;
    for (const Triangle<location>& triangle : PolyOp::triangulate(p))
        result.push_back({triangle.corners[0], triangle.corners[1], triangle.corners[2]});
    return result;
}

// A face of the three corners, its normal computed.
Face makePiece(const Triangle3& corners)
{
    Face piece(3);
    for (unsigned i = 0; i < 3; ++i)
        piece.setVertex(i, corners[i]);
    piece.logExtSurface();
    return piece;
}

void scaleToInches(sym3DFace& face)
{
    const double factor = 1.0 / sm_in;
    for (unsigned i = 0; i < face.getVertCount(); ++i) {
        const Location3 p = face.getVertex(i);
        face.setVertex(i, Location3(p.getX() * factor, p.getY() * factor, p.getZ() * factor));
    }
}

bool runsOpposite(const vector3f& a, const vector3f& b) { return a.dot(b) < 0.0; }

} // namespace sym3d_creation_detail

std::vector<std::array<Location3, 3>> sym3DDxf::cutFaceIntoTriangles(const Face& face)
{
    using namespace sym3d_creation_detail;
    const std::vector<Location3>& corners = face.getVertexList();
    const Vector3 normal = FaceTools::findNormal(corners);
    const transform3 toPlane = transformBetweenPlanes(Plane(corners.front(), normal),
                                                      Plane(Location3(), Vector3(0.0, 0.0, 1.0)));
    const transform3 back = getInverse(toPlane);
    std::vector<location> flat;
    for (const Location3& corner : corners)
        flat.push_back((toPlane * corner).tolocation());
    const bool convexQuadrilateral =
        corners.size() == 4 && !isConcave(corners, normal, FaceTools::getFaceTolerance(corners));
    std::vector<Triangle3> result;
    for (const std::array<location, 3>& triangle : cutInPlane(flat, convexQuadrilateral))
        result.push_back({back * Location3(triangle[0], 0.0), back * Location3(triangle[1], 0.0),
                          back * Location3(triangle[2], 0.0)});
    return result;
}

std::unique_ptr<sym3DDxf> sym3DDxf::createSym3DDxfFrom(const std::vector<Face*>& sourceFaces,
                                                       std::vector<short> materials, TrelmView& view)
{
    using namespace sym3d_creation_detail;
    auto* settingsSource = dynamic_cast<FaceSelectionViewInterface*>(&view);
    const FaceSelectionSettings* vs = settingsSource != nullptr ? settingsSource->getFaceSelectionSettings() : nullptr;
    if (vs == nullptr)
        NullPointerRaiser::Throw("vs", "ZKModel/Symbol/Sym3DDXF", __LINE__);
    auto symbol = std::make_unique<sym3DDxf>();
    for (const Face* face : sourceFaces) {
        if (face == nullptr || !vs->acceptsFace(*face) || isLeftOut(*face))
            continue;
        const std::int32_t material = materialPosition(*face, materials);
        if (face->getVertexCount() <= sym3DFace::kMaxStoredCorners) {
            symbol->addFaceOf(*face, material);
            continue;
        }
        std::vector<Triangle3> triangles;
        try {
            triangles = cutFaceIntoTriangles(*face);
        } catch (const FaceCheckException&) {
            continue;
        }
        for (const Triangle3& triangle : triangles) {
            const Face piece = makePiece(triangle);
            std::unique_ptr<sym3DFace> symbolFace = sym3DFace::createSym3DFaceFrom(piece, material);
            if (sm_index != 0)
                scaleToInches(*symbolFace);
            symbol->finalizeFace(*symbolFace, runsOpposite(piece.getNormal(), face->getNormal()));
        }
    }
    symbol->finishAfterCreation();
    return symbol;
}

std::unique_ptr<sym3DDxf> sym3DDxf::createSym3DDxfFrom(const std::vector<Face*>& sourceFaces,
                                                       const std::map<FaceEnums::Type, long>& materialMap)
{
    auto symbol = std::make_unique<sym3DDxf>();
    for (const Face* face : sourceFaces) {
        if (face == nullptr)
            continue;
        const auto material = materialMap.find(face->getFaceType());
        if (material == materialMap.end())
            continue;
        std::unique_ptr<sym3DFace> symbolFace =
            sym3DFace::createSym3DFaceFrom(*face, static_cast<std::int32_t>(material->second));
        symbol->finalizeFace(*symbolFace, false);
    }
    symbol->finishAfterCreation();
    return symbol;
}

void sym3DDxf::addFaceOf(const Face& face, std::int32_t materialIndex)
{
    std::unique_ptr<sym3DFace> symbolFace = sym3DFace::createSym3DFaceFrom(face, materialIndex);
    if (sm_index != 0)
        sym3d_creation_detail::scaleToInches(*symbolFace);
    finalizeFace(*symbolFace, false);
}

void sym3DDxf::finishAfterCreation()
{
    autoEdges = true;
    bits.reset(kSharpAngleComputed);
    bits.reset(kSharpAngleFromKind);
    sharpAngle = kDefaultSharpAngle;
    horizonDXF();
}

void sym3DDxf::finalize3D()
{
    const std::size_t count = faces.size();
    for (std::size_t i = 0; i < count; ++i)
        splitIfWarped(i);
}

bool sym3DDxf::splitIfWarped(std::size_t i)
{
    sym3DFace& face = faces[i];
    if (face.getVertCount() <= 3)
        return false;
    const vector3f normal = face.getNormal().unitVector();
    const Location3 origin = face.getVertex(0);
    double highest = 0.0;
    double lowest = 0.0;
    for (unsigned k = 1; k < face.getVertCount(); ++k) {
        const Vector3 offset = face.getVertex(k) - origin;
        const double distance =
            normal.getDX() * offset.getDX() + normal.getDY() * offset.getDY() + normal.getDZ() * offset.getDZ();
        highest = std::max(highest, distance);
        lowest = std::min(lowest, distance);
    }
    if (highest - lowest <= sym3d_creation_detail::kWarpTolerance)
        return false;
    sym3DFace added;
    added.setEdgeVisibility(0);
    for (unsigned k : {0u, 2u, 3u})
        added.addVert(face.getVertex(k));
    added.setMaterialIndex(face.getMaterialIndex());
    added.setFlags(face.getFlags());
    added.setEdgeVisible(1, face.isEdgeVisible(2));
    added.setEdgeVisible(2, face.isEdgeVisible(3));
    if (face.getTexUVCount() >= 4) {
        for (unsigned k : {0u, 2u, 3u})
            added.appendTexUV(face.getTexUVAt(k));
        face.removeTexUVAt(3);
    }
    face.truncate(3);
    face.setEdgeVisibility(static_cast<std::uint16_t>(face.getEdgeVisibility() & 0x3));
    for (unsigned k = 0; k < 3; ++k) {
        face.setHorizon(k, -1);
        added.setHorizon(k, -1);
    }
    added.setNormal(face.getNormal());
    faces.push_back(added);
    return true;
}
