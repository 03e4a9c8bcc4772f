// Face: cutting a face by the plane of another face, and clipping it against planes.

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/FaceInterface.h"
#include "ZKCommon/Face/SurfaceIdSource.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/Plane.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/Units.h"

namespace face_splitting_detail {
constexpr unsigned kEdgeBits = 32;
} // namespace face_splitting_detail

// The loop of a piece while it is collected, with its edge data and coordinates.
struct FacePieceLoop
{
    std::vector<Location3> points;
    std::vector<std::int32_t> adjacency;
    std::uint32_t visibility = 0;
    int cutEdge = -1;
    std::vector<location> texture;
    std::vector<location> pattern;

    void setVisible(std::size_t edge, bool visible)
    {
        if (edge >= face_splitting_detail::kEdgeBits)
            return;
        const std::uint32_t bit = 1u << edge;
        visibility = visible ? visibility | bit : visibility & ~bit;
    }
    void add(Location3 const& p, std::int32_t adjacent)
    {
        points.push_back(p);
        adjacency.push_back(adjacent);
    }
};

namespace face_splitting_detail {

constexpr const char* kSourcePath = "ZKCommon\\Face\\FaceProjection";
constexpr double kTolerance = 2.220446049250313e-13;
constexpr long kOddSplitCount = 314000383;
constexpr int kOddSplitCountLine = 424;
constexpr int kCapacityLine = 503;
constexpr long kSplitIndexOutOfRange = 314000332;
constexpr int kSplitIndexOutOfRangeLine = 505;
constexpr long kPieceBufferOverfull = 314000334;
constexpr int kPieceBufferOverfullLine = 780;
constexpr long kEdgeOverflow = 272010063;
constexpr int kEdgeOverflowLine = 682;
constexpr double kNormalLengthFactor = 1e7;
// Extra points nearer than this (in inches) to the ends of the closing edge are not added.
constexpr double kSmallestExtraGapInches = 0.3;

// A split point while it is being found and sorted.
struct CutPoint
{
    Location3 loc;
    std::int16_t index = 0;
    std::int16_t kind = splitLocs::CrossesEdge;
    double position = 0.0;
    std::int16_t runEndIndex = 0;
    Location3 runEndLoc;
    double runEndPosition = 0.0;
};

bool isOnPlane(double d)
{
    return std::fabs(d) < kTolerance;
}

bool haveSameSign(double a, double b)
{
    return (a >= 0.0) == (b >= 0.0);
}

// Walks the loop from the vertex after the first one off the plane and records where the plane meets it.
std::vector<CutPoint> findCutPoints(std::vector<Location3> const& loop, std::vector<double> const& d,
                                    std::size_t firstOff)
{
    std::vector<CutPoint> points;
    const std::size_t count = loop.size();
    const std::size_t begin = (firstOff + 1) % count;
    std::size_t lastOff = firstOff;
    std::size_t h = begin;
    do {
        std::size_t j = (h + 1) % count;
        if (isOnPlane(d[h])) {
            std::size_t runEnd = h;
            while (isOnPlane(d[j])) {
                runEnd = j;
                j = (j + 1) % count;
            }
            const auto start = static_cast<std::int16_t>(h);
            const auto end = static_cast<std::int16_t>(runEnd);
            if (haveSameSign(d[lastOff], d[j])) {
                points.push_back({loop[h], start, splitLocs::Touches, 0.0, start, loop[h]});
                points.push_back({loop[runEnd], end, splitLocs::Touches, 0.0, end, loop[runEnd]});
            } else {
                const auto kind = runEnd != h ? splitLocs::AlongRun : splitLocs::ThroughVertex;
                points.push_back({loop[h], start, kind, 0.0, end, loop[runEnd]});
            }
        } else {
            lastOff = h;
            if (!haveSameSign(d[h], d[j]) && !isOnPlane(d[j])) {
                const double t = -d[h] / (d[j] - d[h]);
                const Location3 at = loop[h] + (loop[j] - loop[h]) * t;
                const auto index = static_cast<std::int16_t>(h);
                points.push_back({at, index, splitLocs::CrossesEdge, 0.0, index, at});
            }
        }
        h = j;
    } while (h != begin);
    return points;
}

// Drops the pairs in which the plane only touches the face.
void removeTouchingPairs(std::vector<CutPoint>& points)
{
    std::size_t k = 0;
    while (k < points.size()) {
        if (points[k].kind != splitLocs::Touches) {
            ++k;
        } else if (k % 2 == 0) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(k),
                         points.begin() + static_cast<std::ptrdiff_t>(std::min(k + 2, points.size())));
        } else {
            k += 2;
        }
    }
}

// The point as written: a run end that lies nearer the pair's other point stands for the run.
splitLocs writtenPoint(CutPoint const& point, CutPoint const& partner)
{
    const double pairSpan = std::fabs(partner.position - point.position);
    if (point.kind == splitLocs::AlongRun && std::fabs(partner.position - point.runEndPosition) < pairSpan)
        return splitLocs{point.runEndLoc, point.runEndIndex, point.kind};
    return splitLocs{point.loc, point.index, point.kind};
}

void reportEdgeOverflow(Face const& face, std::size_t held, std::size_t limit)
{
    if (held > limit)
        surfaceEdgeOverFlow(&face);
}

location interpolate(tPoint<double> const& a, tPoint<double> const& b, double t)
{
    return location(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// The parameter of p's projection onto the edge a-b (0 for an edge too short to measure).
double edgeParameter(Location3 const& a, Location3 const& b, Location3 const& p)
{
    const Vector3 edge = b - a;
    const double length = edge.getLength();
    if (length < kTolerance)
        return 0.0;
    return dot(p - a, edge) / (length * length);
}

// Whether every point lies within the tolerance on the line from the first point to the last.
bool isDegenerateLoop(std::vector<Location3> const& points)
{
    if (points.size() < 3)
        return true;
    const Vector3 line = points.back() - points.front();
    const double length = line.getLength();
    const Vector3 unit = line.unitVector();
    return std::all_of(points.begin(), points.end(), [&](Location3 const& p) {
        const Vector3 offset = p - points.front();
        const Vector3 across = offset - unit * dot(offset, unit);
        const double size = std::fabs(across.getDX()) + std::fabs(across.getDY()) + std::fabs(across.getDZ());
        return size * length <= kTolerance;
    });
}

double axisCoordinate(Location3 const& p, int axis)
{
    return axis == 0 ? p.getX() : axis == 1 ? p.getY() : p.getZ();
}

// Adds the parts of the extra segment that lie on the closing edge, from the loop's last point to its first.
void addExtraSegment(FacePieceLoop& piece, Face const& face, Location3 const* extra)
{
    const Location3 last = piece.points.back();
    const Location3 first = piece.points.front();
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (std::fabs(axisCoordinate(first, a) - axisCoordinate(last, a)) >
            std::fabs(axisCoordinate(first, axis) - axisCoordinate(last, axis)))
            axis = a;
    const double difference = axisCoordinate(first, axis) - axisCoordinate(last, axis);
    const double gap = kSmallestExtraGapInches * sm_in;
    if (!(std::fabs(difference) > gap))
        return;
    const double margin = gap / std::fabs(difference);
    double t0 = (axisCoordinate(extra[0], axis) - axisCoordinate(last, axis)) / difference;
    double t1 = (axisCoordinate(extra[1], axis) - axisCoordinate(last, axis)) / difference;
    Location3 p0 = extra[0];
    Location3 p1 = extra[1];
    if (t1 < t0) {
        std::swap(t0, t1);
        std::swap(p0, p1);
    }
    if (!(t0 < 1.0 - margin && t1 > margin))
        return;
    if (t0 > margin) {
        piece.add(p0, -1);
        reportEdgeOverflow(face, piece.points.size(), kEdgeBits);
    }
    piece.setVisible(piece.points.size() - 1, true);
    if (t1 < 1.0 - margin) {
        piece.add(p1, -1);
    }
}

} // namespace face_splitting_detail

void surfaceEdgeOverFlow(Face const* face)
{
    if (face == nullptr || face->getFaceType() != FaceEnums::WallSurface)
        return;
    error::MessagingSystem::control().notifySafely(face_splitting_detail::kSourcePath,
                                                   face_splitting_detail::kEdgeOverflowLine, error::warningTrait,
                                                   face_splitting_detail::kEdgeOverflow, std::string());
}

short Face::getSplitLocs(Face const& other, splitLocs* out, short capacity) const
{
    using namespace face_splitting_detail;
    if (capacity <= 1)
        error::assertionFailed(kSourcePath, kCapacityLine, "1 < asize");
    if (other.vertices.empty() || vertices.empty())
        return 0;
    const Vector3 n = Vector3(other.normal).unitVector();
    const double planeOffset = dot(n, other.vertices.front().toVector3());
    std::vector<double> d(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        d[i] = dot(n, vertices[i].toVector3()) - planeOffset;
    const auto firstOff = std::find_if(d.begin(), d.end(), [](double v) { return !isOnPlane(v); });
    if (firstOff == d.end())
        return 0;
    std::vector<CutPoint> points = findCutPoints(vertices, d, static_cast<std::size_t>(firstOff - d.begin()));
    if (points.size() % 2 != 0) {
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kOddSplitCountLine, kOddSplitCount);
        points.pop_back();
    }
    if (points.empty())
        return 0;
    const Vector3 direction = cross(Vector3(normal), n).unitVector();
    const Location3 origin = points.front().loc;
    for (CutPoint& point : points) {
        point.position = dot(point.loc - origin, direction);
        point.runEndPosition = dot(point.runEndLoc - origin, direction);
    }
    std::stable_sort(points.begin(), points.end(),
                     [](CutPoint const& a, CutPoint const& b) { return a.position < b.position; });
    removeTouchingPairs(points);
    if (points.empty() || points.size() > static_cast<std::size_t>(std::max<short>(capacity, 0)))
        return 0;
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        out[k] = writtenPoint(points[k], points[k + 1]);
        out[k + 1] = writtenPoint(points[k + 1], points[k]);
    }
    const CutPoint& firstSorted = points.front();
    const std::size_t w = static_cast<std::size_t>(
        firstSorted.kind == splitLocs::AlongRun ? firstSorted.runEndIndex : firstSorted.index);
    if (d[(w + 1) % vertices.size()] < 0.0)
        std::reverse(out, out + points.size());
    const auto written = static_cast<short>(points.size());
    const auto isVertexIndex = [this](std::int16_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
    };
    if (!isVertexIndex(out[0].index) || !isVertexIndex(out[1].index))
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kSplitIndexOutOfRangeLine,
                                                               kSplitIndexOutOfRange);
    return written;
}

// Adds a point of the piece's loop with the coordinates it has on this face's edge (a vertex when p is the
// edge's start).
void Face::collectPiecePoint(FacePieceLoop& piece, unsigned edge, Location3 const& p) const
{
    using face_splitting_detail::interpolate;
    if (!textureValid || textureVertexCount() != getVertexCount())
        return;
    const unsigned next = (edge + 1) % getVertexCount();
    const double t = face_splitting_detail::edgeParameter(vertices[edge], vertices[next], p);
    adjacency_material_information const& record = *adjacencyMaterialInformation;
    piece.texture.push_back(
        interpolate(record.getTextureCoordinatePair(edge), record.getTextureCoordinatePair(next), t));
    piece.pattern.push_back(interpolate(record.getPatternCoordinate(edge), record.getPatternCoordinate(next), t));
}

Face* Face::halfSurface(short start, short end, Location3 const& startLoc, Location3 const& endLoc,
                        short /*startKind*/, short endKind, Location3 const* extra, short mode,
                        SurfaceIdSource const* scene) const
{
    using namespace face_splitting_detail;
    const std::size_t count = vertices.size();
    if (start < 0 || end < 0 || static_cast<std::size_t>(start) >= count || static_cast<std::size_t>(end) >= count)
        return nullptr;
    const bool copyAdjacency = mode < 0 && continuePattern;
    FacePieceLoop piece;
    for (std::size_t e = static_cast<std::size_t>(start);; e = (e + 1) % count) {
        reportEdgeOverflow(*this, piece.points.size(), kEdgeBits - 1);
        const std::size_t edge = piece.points.size();
        piece.setVisible(edge, isEdgeVisible(static_cast<unsigned>(e)));
        if (e == cutEdge)
            piece.cutEdge = static_cast<int>(edge);
        const Location3& p = edge == 0 ? startLoc : vertices[e];
        piece.add(p, copyAdjacency ? adjacentSurfaces[e] : -1);
        collectPiecePoint(piece, static_cast<unsigned>(e), p);
        if (e == static_cast<std::size_t>(end))
            break;
        if (piece.points.size() >= count + 2) {
            error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kPieceBufferOverfullLine,
                                                                   kPieceBufferOverfull);
            break;
        }
    }
    if (endKind != 0) {
        // The cut leaves through vertex end: the edge from it back to the start runs along the cut.
        reportEdgeOverflow(*this, piece.points.size(), kEdgeBits);
        const std::size_t last = piece.points.size() - 1;
        piece.setVisible(last, false);
        if (piece.cutEdge == static_cast<int>(last))
            piece.cutEdge = -1;
    } else {
        piece.add(endLoc, -1);
        collectPiecePoint(piece, static_cast<unsigned>(end), endLoc);
    }
    if (isDegenerateLoop(piece.points))
        return nullptr;
    if (extra != nullptr) {
        const std::size_t before = piece.points.size();
        addExtraSegment(piece, *this, extra);
        // The added points have no coordinates of their own; the piece then gets none.
        if (piece.points.size() != before) {
            piece.texture.clear();
            piece.pattern.clear();
        }
    } else if (mode == 2) {
        piece.setVisible(piece.points.size() - 1, true);
    }
    return makePiece(piece, mode, scene);
}

Face* Face::makePiece(FacePieceLoop const& piece, short mode, SurfaceIdSource const* scene) const
{
    auto made = std::make_unique<Face>(static_cast<unsigned>(piece.points.size()));
    Face& result = *made;
    for (std::size_t i = 0; i < piece.points.size(); ++i)
        result.vertices[i] = piece.points[i];
    result.type = type;
    result.materialFromDescription = materialFromDescription;
    result.ownerNumber = derivedCopy || splitPiece ? ownerNumber : surfaceId;
    result.ownerPart = ownerPart;
    result.shadeIndex = shadeIndex;
    result.glazing = glazing;
    result.material = material;
    result.componentLayer = componentLayer;
    result.copyssbitsProperties(*this);
    result.copyRenderInfoProperties(*this);
    result.materialSlot = materialSlot;
    result.link(owner);
    result.floor = floor;
    result.deviceNormal = deviceNormal;
    if (mode >= 0) {
        result.copyUsageProperties(*this);
        result.continuePattern = false;
        result.splitPiece = true;
    }
    result.visibleEdges = piece.visibility;
    result.cutEdge = piece.cutEdge < 0 ? 255 : static_cast<std::uint8_t>(piece.cutEdge);
    result.adjacentSurfaces = piece.adjacency;
    result.logExtSurface();
    if (!piece.texture.empty()) {
        result.setTextureCoordinates(piece.texture);
        result.textureCoordinatesKept = textureCoordinatesKept;
        result.setPatternCoordinates(piece.pattern);
    }
    const Vector3 n(result.normal.getDX(), result.normal.getDY(), result.normal.getDZ());
    if (!isNearlyEqual(n.getLength(), 1.0, face_splitting_detail::kNormalLengthFactor))
        return nullptr;
    if (scene != nullptr)
        result.surfaceId = scene->nextSurfaceId();
    return made.release();
}

// The pieces take the placement data of the face they were cut from.
void Face::takeCutPieceProperties(Face& piece) const
{
    piece.floor = floor;
    piece.copyUsageProperties(*this);
    piece.deviceStamp = deviceStamp;
    piece.ownerNumber = ownerNumber;
    piece.materialSlot = materialSlot;
    piece.copyRenderInfoProperties(*this);
}

Face* Face::clipSurfacePart(Face const& other, Face** second, short& side, short flags) const
{
    *second = nullptr;
    double sum = 0.0;
    const Vector3 otherNormal(other.normal);
    for (Location3 const& vertex : vertices)
        sum += other.vertices.empty() ? 0.0 : dot(vertex - other.vertices.front(), otherNormal);
    side = sum > 0.0 ? 1 : 0;
    constexpr short kCapacity = 10;
    splitLocs points[kCapacity];
    if (getSplitLocs(other, points, kCapacity) != 2)
        return nullptr;
    const short mode = (flags & 2) != 0 ? -2 : -1;
    Face* first = halfSurface(points[1].index, points[0].index, points[1].loc, points[0].loc, points[1].kind,
                              points[0].kind, nullptr, mode, nullptr);
    if (first == nullptr)
        return nullptr;
    takeCutPieceProperties(*first);
    if ((flags & 1) != 0)
        return first;
    *second = halfSurface(points[0].index, points[1].index, points[0].loc, points[1].loc, points[0].kind,
                          points[1].kind, nullptr, mode, nullptr);
    if (*second != nullptr)
        takeCutPieceProperties(**second);
    return first;
}

bool Face::clipSurfaceAgainstPlane(Plane const& plane)
{
    std::unique_ptr<Face> representative = plane.calcRepresentativeFace();
    if (representative == nullptr)
        return false;
    representative->reverseSurface();
    Face* other = nullptr;
    short side = 0;
    std::unique_ptr<Face> kept(clipSurfacePart(*representative, &other, side, 1));
    std::unique_ptr<Face> dropped(other);
    if (kept == nullptr)
        return side != 1;
    copyVerts(*kept);
    for (unsigned i = 0; i < kept->getVertexCount() && i < face_splitting_detail::kEdgeBits; ++i) {
        const std::uint32_t bit = 1u << i;
        visibleEdges = kept->isEdgeVisible(i) ? visibleEdges | bit : visibleEdges & ~bit;
    }
    return true;
}

bool Face::clipSurfaceAgainstPlanes(std::vector<Plane> const& planes)
{
    return std::all_of(planes.begin(), planes.end(), [this](Plane const& plane) { return clipSurfaceAgainstPlane(plane); });
}
