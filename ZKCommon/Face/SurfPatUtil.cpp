#include "ZKCommon/Face/SurfPatUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/transform3.h"

namespace surface_pattern_detail {

// How near a normal component must be to 1 (or the plan part to 0) for a face to be square to an axis.
constexpr double kSquareToAxis = 2.220446049250313e-15;
constexpr const char* kSourcePath = "ZKCommon\\Face\\SurfPatUtil";
constexpr int kCallingPatternLine = 222;
constexpr int kCallingRecordLine = 223;

enum Axis : std::int16_t {
    AxisX = 0,
    AxisY = 1,
    AxisZ = 2,
};

double clampToUnit(double value)
{
    return std::clamp(value, -1.0, 1.0);
}

bool isUnitComponent(double component)
{
    return std::fabs(std::fabs(component) - 1.0) < kSquareToAxis;
}

// Turns the face's plane upright (its normal horizontal), then turns it about the vertical to face along y.
transform3 makeUprightTransform(Vector3 const& n)
{
    const Vector3 up(0.0, 0.0, n.getDZ() < 0.0 ? -1.0 : 1.0);
    const Vector3 tiltAxis = up.crossProd(n);
    const transform3 upright =
        transform3::rotateAbout(Location3(), tiltAxis, std::acos(clampToUnit(tiltAxis.getLength())));
    const Vector3 side(0.0, n.getDY() < 0.0 ? -1.0 : 1.0, 0.0);
    const Vector3 planDirection = Vector3(n.getDX(), n.getDY(), 0.0).unitVector();
    const Vector3 turnAxis = planDirection.crossProd(side);
    const transform3 turn =
        transform3::rotateAbout(Location3(), turnAxis, std::asin(clampToUnit(turnAxis.getLength())));
    return turn * upright;
}

} // namespace surface_pattern_detail

void initSurfaceBox(Face& face, std::int16_t& axis1, std::int16_t& axis2, transform3* t, std::int16_t& useTransform)
{
    using namespace surface_pattern_detail;
    const Vector3 n = Vector3(face.getNormal()).unitVector();
    bool mirrored = false;
    if (isUnitComponent(n.getDX())) {
        axis1 = AxisY;
        axis2 = AxisZ;
        mirrored = n.getDX() < 0.0;
    } else if (isUnitComponent(n.getDY())) {
        axis1 = AxisX;
        axis2 = AxisZ;
        mirrored = n.getDY() > 0.0;
    } else if (isUnitComponent(n.getDZ()) && std::fabs(n.getDY()) + std::fabs(n.getDX()) < kSquareToAxis) {
        axis1 = AxisX;
        axis2 = AxisY;
        mirrored = n.getDZ() < 0.0;
    } else {
        if (t != nullptr)
            *t = makeUprightTransform(n);
        useTransform = 1;
        axis1 = AxisX;
        axis2 = AxisZ;
        mirrored = n.getDY() >= 0.0;
    }
    face.setPatternMirrored(mirrored);
}

thread_local int box_calc_depth = 0;

namespace surface_pattern_detail {

// One face's pattern placement as getSurfaceBox hands it around.
struct Placement
{
    std::int16_t axis1 = AxisY;
    std::int16_t axis2 = AxisZ;
    transform3 transform;
    std::int16_t useTransform = 0;

    double coordinate(Face* face, int vertex, std::int16_t axis) const
    {
        return getLoc3Coord(face, transform, useTransform, vertex, axis);
    }
    double coordinate(Location3 const& p, std::int16_t axis) const
    {
        return getLoc3Coordxyz(p.getX(), p.getY(), p.getZ(), transform, useTransform, axis);
    }
};

Placement storedPlacement(adjacency_material_information const& record)
{
    return Placement{record.getPatternAxis1(), record.getPatternAxis2(), record.getPat_trans(),
                     record.getTransformFlag()};
}

adjacency_material_information& ensureRecord(Face& face)
{
    return face.ensureAdjacencyMaterialInformation();
}

void storePlacement(adjacency_material_information& record, Placement const& placement)
{
    record.setTransformFlag(placement.useTransform);
    record.setPat_trans(placement.transform);
    record.setPatternAxes(placement.axis1, placement.axis2);
}

bool isSame(double a, double b)
{
    return std::fabs(a - b) < kSquareToAxis;
}

bool isSamePoint(Location3 const& a, Location3 const& b)
{
    return isSame(a.getX(), b.getX()) && isSame(a.getY(), b.getY()) && isSame(a.getZ(), b.getZ());
}

// Offsets that make face's pattern coordinates equal the calling face's at their first shared vertex.
bool offsetsFromSharedVertex(Face& face, Placement const& placement, Face& calling, double& u, double& v)
{
    adjacency_material_information const& callingRecord = *calling.getAdjacencyMaterialInformation();
    const bool flip = face.getPatternMirrored() != calling.getPatternMirrored();
    for (unsigned i = 0; i < calling.getVertexCount(); ++i)
        for (unsigned j = 0; j < face.getVertexCount(); ++j) {
            if (!isSamePoint(calling.getVertex(i), face.getVertex(j)))
                continue;
            const tPoint<double> callingUV = callingRecord.getPatternCoordinate(i);
            const int vertex = static_cast<int>(j);
            u = (flip ? -callingUV.x : callingUV.x) - placement.coordinate(&face, vertex, placement.axis1);
            v = callingUV.y - placement.coordinate(&face, vertex, placement.axis2);
            return true;
        }
    return false;
}

// Offsets that carry the pattern across a horizontal seam: one face's top meets the other's bottom at a
// point with equal x and y.
bool offsetsFromHorizontalSeam(Face& face, Placement const& placement, Face& calling, double& u, double& v)
{
    adjacency_material_information const& callingRecord = *calling.getAdjacencyMaterialInformation();
    const Placement callingPlacement = storedPlacement(callingRecord);
    const bool flip = face.getPatternMirrored() != calling.getPatternMirrored();
    const double seams[2][2] = {{z_max_surf(&face), z_min_surf(&calling)}, {z_min_surf(&face), z_max_surf(&calling)}};
    for (auto const& seam : seams) {
        if (!isSame(seam[0], seam[1]))
            continue;
        for (unsigned j = 0; j < face.getVertexCount(); ++j)
            for (unsigned i = 0; i < calling.getVertexCount(); ++i) {
                const Location3& a = face.getVertex(j);
                const Location3& b = calling.getVertex(i);
                if (!isSame(a.getZ(), seam[0]) || !isSame(b.getZ(), seam[1]) || !isSame(a.getX(), b.getX()) ||
                    !isSame(a.getY(), b.getY()))
                    continue;
                const Location3 p(a.getX(), a.getY(), seam[0]);
                const double own1 = placement.coordinate(p, placement.axis1);
                u = callingRecord.getUOffset() + callingPlacement.coordinate(p, callingPlacement.axis1) -
                    (flip ? -own1 : own1);
                v = callingRecord.getVOffset() + callingPlacement.coordinate(p, callingPlacement.axis2) -
                    placement.coordinate(p, placement.axis2);
                return true;
            }
    }
    return false;
}

// Continues the calling face's pattern onto face; false when it cannot (face stays without placement).
bool continueFromCallingFace(Face& face, Placement const& placement, Face& calling)
{
    adjacency_material_information& record = ensureRecord(face);
    storePlacement(record, placement);
    record.setOffsets(0.0, 0.0);
    if (calling.getMaterial() != face.getMaterial())
        return false;
    const bool callingCalculated = calling.getPatternCalculated();
    const bool callingHasRecord = calling.getAdjacencyMaterialInformation() != nullptr;
    if (!callingCalculated)
        error::assertionFailed(kSourcePath, kCallingPatternLine, "calling_adjacent_surf->getPatternCalculated()");
    if (!callingHasRecord)
        error::assertionFailed(kSourcePath, kCallingRecordLine,
                               "calling_adjacent_surf->getAdjacencyMaterialInformation() != NULL");
    if (!callingCalculated || !callingHasRecord) {
        face.setPatternCalculated(false);
        return false;
    }
    double u = 0.0;
    double v = 0.0;
    if (!offsetsFromSharedVertex(face, placement, calling, u, v) &&
        !offsetsFromHorizontalSeam(face, placement, calling, u, v)) {
        face.setPatternCalculated(false);
        return false;
    }
    record.setOffsets(u, v);
    return true;
}

void setPatternCoordinates(Face& face, Placement const& placement)
{
    adjacency_material_information& record = *face.getAdjacencyMaterialInformation();
    face.setPatternCalculated(true);
    for (unsigned i = 0; i < face.getVertexCount(); ++i) {
        const int vertex = static_cast<int>(i);
        record.setPatternCoordinate(i, {placement.coordinate(&face, vertex, placement.axis1) + record.getUOffset(),
                                        placement.coordinate(&face, vertex, placement.axis2) + record.getVOffset()});
    }
}

// Hands the pattern on to the listed faces across face's edges that have none yet.
void propagate(std::vector<Face*> const& faces, Face& face)
{
    ++box_calc_depth;
    for (std::int32_t neighbour : face.getAdjacentSurfaces()) {
        if (neighbour < 0 || static_cast<std::size_t>(neighbour) >= faces.size())
            continue;
        Face* next = faces[static_cast<std::size_t>(neighbour)];
        if (next == nullptr || next->getPatternCalculated())
            continue;
        adjacency_material_information& record = ensureRecord(*next);
        if (box_calc_depth >= kMostSurfaceBoxDepth)
            continue;
        Placement placement = storedPlacement(record);
        bool mirrored = false;
        getSurfaceBox(&faces, next, placement.axis1, placement.axis2, &placement.transform, placement.useTransform,
                      mirrored, &face);
        adjacency_material_information& updated = *next->getAdjacencyMaterialInformation();
        storePlacement(updated, placement);
        next->setPatternMirrored(mirrored);
    }
    --box_calc_depth;
}

} // namespace surface_pattern_detail

void getSurfaceBox(const std::vector<Face*>* faces, Face* face, std::int16_t& axis1, std::int16_t& axis2,
                   transform3* t, std::int16_t& useTransform, bool& mirrored, Face* callingFace)
{
    using namespace surface_pattern_detail;
    mirrored = false;
    if (face == nullptr) {
        axis1 = AxisY;
        axis2 = AxisZ;
        return;
    }
    adjacency_material_information const* record = face->getAdjacencyMaterialInformation();
    if (face->getPatternCalculated() && record != nullptr) {
        axis1 = record->getPatternAxis1();
        axis2 = record->getPatternAxis2();
        if (t != nullptr)
            *t = record->getPat_trans();
        useTransform = record->getTransformFlag();
        mirrored = face->getPatternMirrored();
        return;
    }
    initSurfaceBox(*face, axis1, axis2, t, useTransform);
    mirrored = face->getPatternMirrored();
    const Placement placement{axis1, axis2, t != nullptr ? *t : transform3(), useTransform};
    if (callingFace != nullptr) {
        if (!continueFromCallingFace(*face, placement, *callingFace))
            return;
    } else {
        if (!face->getContinuePattern())
            return;
        adjacency_material_information& own = ensureRecord(*face);
        storePlacement(own, placement);
        own.setOffsets(0.0, 0.0);
    }
    if (face->getContinuePattern())
        setPatternCoordinates(*face, placement);
    if (faces != nullptr)
        propagate(*faces, *face);
}

double getLoc3Coord(Face* face, transform3 const& t, std::int16_t useTransform, int vertex, std::int16_t axis)
{
    if (face == nullptr)
        return 0.0;
    const Location3& p = face->getVertex(static_cast<unsigned>(vertex));
    const Location3 mapped = useTransform != 0 ? t * p : p;
    return axis == surface_pattern_detail::AxisX ? mapped.getX()
         : axis == surface_pattern_detail::AxisY ? mapped.getY()
                                                 : mapped.getZ();
}

double getLoc3Coordxyz(double x, double y, double z, transform3 const& t, std::int16_t useTransform,
                       std::int16_t axis)
{
    const Vector3 turned = useTransform != 0 ? t * Vector3(x, y, z) : Vector3(x, y, z);
    return turned[axis == surface_pattern_detail::AxisX ? 0 : axis == surface_pattern_detail::AxisY ? 1 : 2];
}

double z_max_surf(Face* face)
{
    if (face == nullptr)
        return 0.0;
    double highest = -std::numeric_limits<double>::max();
    for (Location3 const& p : face->getVertexList())
        highest = std::max(highest, p.getZ());
    return highest;
}

double z_min_surf(Face* face)
{
    if (face == nullptr)
        return 0.0;
    double lowest = std::numeric_limits<double>::max();
    for (Location3 const& p : face->getVertexList())
        lowest = std::min(lowest, p.getZ());
    return lowest;
}
