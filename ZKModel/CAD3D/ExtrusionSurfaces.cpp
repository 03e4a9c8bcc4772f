// The faces of an extrusion: one band of faces per pair of neighbouring profile points and path segment, and
// the caps that close its ends.
#include "ZKModel/CAD3D/Extrusion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/3D/Build3DScopes.h"
#include "ZKModel/3D/TextureUtil.h"
#include "ZKModel/Polyline/PolygonOperations.h"

namespace extrusion_faces_detail {

constexpr char const* kSourcePath = "ZKModel/CAD3D/Extrusion";
constexpr double kShortestLine = 0.0001;
constexpr double kDroppedCornerDistance = 0.001;
constexpr double kSteepLine = 0.707;
constexpr double kEndFacing = 0.1732;
constexpr std::int32_t kBoxValueCount = 10;

double roughDistance(Location3 const& a, Location3 const& b)
{
    return std::fabs(a.getX() - b.getX()) + std::fabs(a.getY() - b.getY()) + std::fabs(a.getZ() - b.getZ());
}

// A face outline: the corners and the edge flags (edge i from corner i to the next).
struct Outline
{
    std::vector<Location3> corners;
    std::vector<std::int16_t> flags;
};

// Drops every corner lying within the dropped-corner distance of the corner after it, with its edge.
Outline withoutCoincidentCorners(Outline const& quad)
{
    Outline kept;
    std::size_t const count = quad.corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (roughDistance(quad.corners[i], quad.corners[(i + 1) % count]) < kDroppedCornerDistance)
            continue;
        kept.corners.push_back(quad.corners[i]);
        kept.flags.push_back(quad.flags[i]);
    }
    return kept;
}

// The index of the plan point nearest to p.
std::size_t nearestIndex(location const& p, std::vector<location> const& plan)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < plan.size(); ++i)
        if (plan[i].distSquare(p) < plan[best].distSquare(p))
            best = i;
    return best;
}

double signedArea(std::vector<location> const& plan, std::vector<std::size_t> const& loop)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        location const& a = plan[loop[i]];
        location const& b = plan[loop[(i + 1) % loop.size()]];
        twice += a.pGetx() * b.pGety() - b.pGetx() * a.pGety();
    }
    return twice / 2.0;
}

// A triangle of the cap, turned like the cap, with its sides on the cap's outline drawn.
Outline capTriangle(std::vector<std::size_t> corners, std::vector<location> const& plan,
                    std::vector<Location3> const& points, bool capCounterClockwise)
{
    if ((signedArea(plan, corners) > 0.0) != capCounterClockwise)
        std::swap(corners[1], corners[2]);
    std::size_t const n = points.size();
    Outline triangle;
    for (std::size_t i = 0; i < 3; ++i) {
        std::size_t const a = corners[i];
        std::size_t const b = corners[(i + 1) % 3];
        triangle.corners.push_back(points[a]);
        triangle.flags.push_back(std::int16_t((a + 1) % n == b || (b + 1) % n == a));
    }
    return triangle;
}

} // namespace extrusion_faces_detail

// ---------------------------------------------------------------------------------------------- entry points

void Extrusion::build3D(Build3D* builder)
{
    if (symbol == nullptr && !profileBox.empty())
        buildBoxThenProfile(builder);
    else {
        build();
        makeSurfaces(builder);
    }
}

void Extrusion::buildBoxThenProfile(Build3D* builder)
{
    double* const savedProfile = profile;
    std::int32_t const savedOpen = lnum;
    std::int32_t const savedClosed = lnum2;
    std::vector<double> box = profileBox;
    profile = box.data();
    lnum = lnum2 = extrusion_faces_detail::kBoxValueCount;
    faceMarks |= kLowDetailCopy;
    build();
    makeSurfaces(builder);
    profile = savedProfile;
    lnum = savedOpen;
    lnum2 = savedClosed;
    faceMarks = static_cast<std::uint8_t>((faceMarks & ~kLowDetailCopy) | kDetailedCopy);
    build();
    makeSurfaces(builder);
    faceMarks = static_cast<std::uint8_t>(faceMarks & ~(kLowDetailCopy | kDetailedCopy));
}

void Extrusion::makeSurfaces(Build3D* builder)
{
    if (builder == nullptr)
        return;
    if (symbol != nullptr)
        makeSymbolSurfaces(*builder);
    else
        makeExtrusionSurfaces(*builder);
}

void Extrusion::makeCasingX(Build3D* builder, std::int16_t flip)
{
    if (extendEnds == 0) {
        startCap = endCap = 1;
        build3D(builder);
        return;
    }
    if (l3 == nullptr) {
        error::assertionFailed(extrusion_faces_detail::kSourcePath, __LINE__, "l3 != NULL");
        return;
    }
    if (pointCount < 2)
        return;
    // The extended path lives here: one point before the caller's first and one after the last.
    std::vector<Location3> extended(static_cast<std::size_t>(pointCount) + 2);
    std::copy(l3, l3 + pointCount, extended.begin() + 1);
    auto sideways = [flip](Vector3 const& segment) {
        Vector3 const plan = Vector3(segment.getDX(), segment.getDY(), 0.0).unitVector();
        Vector3 const left(-plan.getDY(), plan.getDX(), 0.0);
        return flip != 0 ? -left : left;
    };
    Vector3 const first = segmentVector(0);
    Vector3 const last = segmentVector(pointCount - 2);
    extended.front() = l3[0] + sideways(first);
    extended.back() = l3[pointCount - 1] + sideways(last);
    Vector3 const firstOut = -first.unitVector();
    Vector3 const lastOut = last.unitVector();
    outVectors.front() = vector3f(firstOut.getDX(), firstOut.getDY(), firstOut.getDZ());
    outVectors.back() = vector3f(lastOut.getDX(), lastOut.getDY(), lastOut.getDZ());

    Location3* const callersPath = l3;
    std::int32_t const callersCount = pointCount;
    l3 = extended.data();
    pointCount += 2;
    build3D(builder);
    l3 = callersPath;
    pointCount = callersCount;
}

// ---------------------------------------------------------------------------------------------- profile faces

void Extrusion::makeExtrusionSurfaces(Build3D& builder)
{
    if (pointCount < 2 || segments.empty())
        return;
    if (grainDocument != nullptr && grainDocument->isWoodGrainMappingOff())
        woodGrain = 0;
    applyEndTrims();
    repairDegenerateLines();
    SurfaceMergeStackObject merge(builder, true);
    if (startCap != 0)
        makeCap(builder, 0);
    if (endCap != 0)
        makeCap(builder, 1);
    for (std::int32_t i = 0; i < getBuiltSegmentCount(); ++i)
        for (std::int32_t k = 1; k <= lnum / 2 - 1; ++k)
            makeSideFaces(builder, i, k);
}

void Extrusion::repairDegenerateLines()
{
    if (segments.empty())
        return;
    repairShortEndLines();
    bridgeCollapsedLines();
}

// The path is closed when its first line starts where its last segment's first line ends.
bool Extrusion::isClosedPath() const
{
    return (segments.back()[0].getLoc(1) - segments.front()[0].getLoc(0)).getLength() < sm_in;
}

// On an open path the first and last lines that have (nearly) no length are lengthened.
void Extrusion::repairShortEndLines()
{
    using namespace extrusion_faces_detail;
    pvector3f* const firstLines = segments.front();
    pvector3f* const lastLines = segments.back();
    if (isClosedPath())
        return;
    auto lengthen = [](pvector3f& line, Vector3 const& fallback) {
        double const length = line.getvector().getVectorLength();
        if (length >= kShortestLine)
            return;
        Vector3 const direction = length > 0.0 ? Vector3(line.getvector()).unitVector() : fallback;
        line = pvector3f(line.getLoc(0), line.getLoc(0) + direction * kShortestLine);
    };
    for (std::int32_t k = 0; k < profilePointCount(); ++k) {
        lengthen(firstLines[k], segmentVector(0).unitVector());
        lengthen(lastLines[k], segmentVector(pointCount - 2).unitVector());
    }
}

void Extrusion::makeSideFaces(Build3D& builder, std::int32_t segment, std::int32_t point)
{
    using namespace extrusion_faces_detail;
    pvector3f const& before = segments[static_cast<std::size_t>(segment)][point - 1];
    pvector3f const& line = segments[static_cast<std::size_t>(segment)][point];
    bool const firstSegment = segment == 0;
    bool const lastSegment = segment == getBuiltSegmentCount() - 1;
    bool const lastPair = point == lnum / 2 - 1;
    Outline quad;
    quad.corners = {before.getLoc(0), line.getLoc(0), line.getLoc(1), before.getLoc(1)};
    quad.flags = {std::int16_t(!(firstSegment && (noEndEdges != 0 || noStartEdge != 0))),
                  std::int16_t(!(lastPair && noLastProfileEdge != 0)),
                  std::int16_t(!(lastSegment && (noEndEdges != 0 || noEndEdge != 0))), 1};
    Outline const kept = withoutCoincidentCorners(quad);
    std::vector<Outline> faces;
    if (builtMitred && kept.corners.size() == 4) {
        faces.push_back({{kept.corners[0], kept.corners[1], kept.corners[2]}, {kept.flags[0], kept.flags[1], 0}});
        faces.push_back({{kept.corners[2], kept.corners[3], kept.corners[0]}, {kept.flags[2], kept.flags[3], 0}});
    } else if (kept.corners.size() >= 3)
        faces.push_back(kept);
    bool const colour = materialIndex == kNoMaterial;
    for (Outline const& outline : faces) {
        Face* face = builder.makeGenSurf(outline.corners.data(), outline.flags.data(),
                                         static_cast<std::int32_t>(outline.corners.size()), reverseFaces != 0,
                                         objectId, faceType, surfaceId, owner, colour);
        if (face != nullptr)
            finishFace(*face, segment, point);
    }
}

// The texture frame of wood grain: the start and direction of the segment's longest profile line.
pvector3f Extrusion::grainOf(std::int32_t segment) const
{
    pvector3f const* longest = nullptr;
    double longestLength = -1.0;
    for (std::int32_t point = 0; point < profilePointCount(); ++point) {
        pvector3f const& line = segments[static_cast<std::size_t>(segment)][point];
        double const length = Vector3(line.getvector()).getLength();
        if (length > longestLength) {
            longestLength = length;
            longest = &line;
        }
    }
    Vector3 const direction = Vector3(longest->getvector()).unitVector();
    return pvector3f(longest->getLoc(0), vector3f(direction.getDX(), direction.getDY(), direction.getDZ()));
}

void Extrusion::finishFace(Face& face, std::int32_t segment, std::int32_t point) const
{
    using namespace extrusion_faces_detail;
    face.setMoldingIndex(moldingIndex);
    if (materialIndex != kNoMaterial)
        face.setMaterial(materialIndex);
    if ((faceMarks & kDoubleSided) != 0)
        face.setDoubleSided(true);
    if ((faceMarks & kLowDetailCopy) != 0)
        face.setUsageFlag3(true);
    if ((faceMarks & kDetailedCopy) != 0)
        face.setUsageFlag4(true);
    Vector3 const along = Vector3(segments[static_cast<std::size_t>(segment)][point].getvector()).unitVector();
    face.setRotateTexture((std::fabs(along.getDZ()) > kSteepLine) != (invertRotation != 0));
    if (woodGrain != 0)
        face.setUVCoordinates(grainOf(segment));
    if (markEndEdges == 0)
        return;
    for (std::int32_t end : {0, 1}) {
        bool const atThisEnd = end == 0 ? segment == 0 : segment == getBuiltSegmentCount() - 1;
        if (!atThisEnd)
            continue;
        double const facing = dot(Vector3(face.getNormal()).unitVector(), endFrameNormal(end).unitVector());
        if (std::fabs(facing) >= kEndFacing) {
            unsigned const edge = reverseFaces != 0 ? 2 : 0;
            face.setVisibleEdges(face.getVisibleEdges() | (std::uint32_t(1) << edge));
        }
    }
}

// out x up of the first (end 0) or last (end 1) vectors of the lists.
Vector3 Extrusion::endFrameNormal(std::int32_t end) const
{
    Vector3 const segment = segmentVector(end == 0 ? 0 : pointCount - 2);
    Frame const frame = end == 0 ? completedFrame(outVectors.front(), upVectors.front(), segment)
                                 : completedFrame(outVectors.back(), upVectors.back(), segment);
    return cross(frame.out, frame.up);
}

// ---------------------------------------------------------------------------------------------- caps

void Extrusion::makeCap(Build3D& builder, std::int32_t end)
{
    using namespace extrusion_faces_detail;
    std::size_t const segment = end == 0 ? 0 : segments.size() - 1;
    std::vector<Location3> points;
    for (std::int32_t k = 0; k < profilePointCount(); ++k)
        points.push_back(segments[segment][k].getLoc(static_cast<short>(end)));
    // The closing point of a closed profile repeats the first.
    while (points.size() > 3 && roughDistance(points.back(), points.front()) < kDroppedCornerDistance)
        points.pop_back();
    if (points.size() < 3)
        return;
    bool const reverse = end == 0 ? reverseFaces == 0 : reverseFaces != 0;
    bool const colour = materialIndex == kNoMaterial;
    auto finish = [&](Face* face) {
        if (face == nullptr)
            return;
        face->setMoldingIndex(moldingIndex);
        if (materialIndex != kNoMaterial)
            face->setMaterial(materialIndex);
    };
    if (endPlanes[end].size() <= 1) {
        Face* face = builder.makeGenSurf(points.data(), nullptr, static_cast<std::int32_t>(points.size()), reverse,
                                         objectId, faceType, surfaceId, owner, colour);
        finish(face);
        std::vector<Face*> pieces;
        builder.makeConvex3D(face, &pieces);
        for (Face* piece : pieces)
            finish(piece);
        return;
    }
    // Cut by several planes the cap is not flat: triangles over its projection along the path.
    Vector3 const normal = endFrameNormal(end).unitVector();
    Vector3 const u = (points[1] - points[0]).unitVector();
    Vector3 const v = cross(normal, u).unitVector();
    std::vector<location> plan;
    std::vector<std::size_t> loop;
    for (Location3 const& p : points) {
        loop.push_back(plan.size());
        plan.emplace_back(dot(p - points[0], u), dot(p - points[0], v));
    }
    bool const counterClockwise = signedArea(plan, loop) > 0.0;
    for (auto const& triangle : PolyOp::triangulate(plan)) {
        std::vector<std::size_t> const corners = {nearestIndex(triangle.corners[0], plan),
                                                  nearestIndex(triangle.corners[1], plan),
                                                  nearestIndex(triangle.corners[2], plan)};
        Outline const piece = capTriangle(corners, plan, points, counterClockwise);
        finish(builder.makeGenSurf(piece.corners.data(), piece.flags.data(), 3, reverse, objectId, faceType,
                                   surfaceId, owner, colour));
    }
}
