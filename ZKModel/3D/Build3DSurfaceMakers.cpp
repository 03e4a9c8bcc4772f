// The surface makers of Build3D that work on point lists.
#include "ZKModel/3D/Build3D.h"

#include <algorithm>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"

namespace build3d_makers_detail {

constexpr char const* kSourcePath = "ZKModel/3D/Build3D";
constexpr std::int32_t kMaximumCapPoints = 80;
constexpr long kTooManyCapPointsId = 314001121;
constexpr unsigned kEdgeBitCount = 32;
constexpr std::int8_t kNoMolding = -1;

// Edge flag i of a face whose vertices were reversed: each flag stays with its own edge.
std::int16_t flagOfEdge(const std::int16_t edgeFlags[], std::int32_t count, std::int32_t edge, bool reverse)
{
    if (!reverse)
        return edgeFlags[edge];
    return edge == count - 1 ? edgeFlags[count - 1] : edgeFlags[count - 2 - edge];
}

std::uint32_t edgeBits(const std::int16_t edgeFlags[], std::int32_t count, bool reverse)
{
    std::uint32_t bits = 0;
    auto const edges = std::min<std::int32_t>(count, kEdgeBitCount);
    for (std::int32_t edge = 0; edge < edges; ++edge)
        if (edgeFlags == nullptr || flagOfEdge(edgeFlags, count, edge, reverse) != 0)
            bits |= std::uint32_t(1) << edge;
    return bits;
}

// The height at a plan point: z, rising along the slope line by its vector length per unit of run.
double heightAt(const location& p, double z, const pvector* slopeLine)
{
    if (slopeLine == nullptr)
        return z;
    return z + slopeLine->distAlong(0, p) * slopeLine->vec.getVectorLength();
}

} // namespace build3d_makers_detail

Face* Build3D::makeGenSurf(const Location3 points[], const std::int16_t edgeFlags[], std::int32_t count, bool reverse,
                           std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId, FaceInterface* owner,
                           bool colour)
{
    if (count <= 0 || points == nullptr)
        return nullptr;
    auto* face = new Face(static_cast<unsigned>(count));
    for (std::int32_t i = 0; i < count; ++i)
        face->setVertex(static_cast<unsigned>(i), points[reverse ? count - 1 - i : i]);
    face->setVisibleEdges(build3d_makers_detail::edgeBits(edgeFlags, count, reverse));
    addFace(face, objectId, type, surfaceId, owner, colour);
    return face;
}

Face* Build3D::makeHorizSurface(const location points[], double z, std::int32_t count, bool reverse,
                                std::int32_t objectId, FaceEnums::Type type, std::int32_t surfaceId,
                                const pvector* slopeLine, FaceInterface* owner)
{
    using namespace build3d_makers_detail;
    if (count > kMaximumCapPoints) {
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__, kTooManyCapPointsId);
        count = kMaximumCapPoints;
    }
    std::vector<Location3> vertices;
    for (std::int32_t i = 0; i < count; ++i)
        vertices.emplace_back(points[i], heightAt(points[i], z, slopeLine));
    return makeGenSurf(vertices.data(), nullptr, count, reverse, objectId, type, surfaceId, owner, false);
}

Face* Build3D::makeSideQuad(const location& from, const location& to, double bottom, double top,
                            const pvector* bottomSlope, const pvector* topSlope, bool reverse, std::int32_t objectId,
                            FaceEnums::Type type, std::int32_t surfaceId, FaceInterface* owner, bool rotateTexture)
{
    using build3d_makers_detail::heightAt;
    Location3 const corners[] = {
        Location3(from, heightAt(from, top, topSlope)), Location3(from, heightAt(from, bottom, bottomSlope)),
        Location3(to, heightAt(to, bottom, bottomSlope)), Location3(to, heightAt(to, top, topSlope))};
    Face* face = makeGenSurf(corners, nullptr, 4, reverse, objectId, type, surfaceId, owner, true);
    face->setMoldingIndex(build3d_makers_detail::kNoMolding);
    face->setRotateTexture(rotateTexture);
    return face;
}

Face* Build3D::makeCap(const location points[], std::int32_t count, double z, bool reverse, std::int32_t objectId,
                       FaceEnums::Type type, std::int32_t surfaceId, const pvector* slopeLine, FaceInterface* owner)
{
    Face* face = makeHorizSurface(points, z, count, reverse, objectId, type, surfaceId, slopeLine, owner);
    if (face == nullptr)
        return nullptr;
    colorSurface(*face);
    face->link(owner);
    face->setMoldingIndex(build3d_makers_detail::kNoMolding);
    return face;
}

void Build3D::polyVertSurface(const location points[], std::int32_t count, double bottom, double top, bool close,
                              std::int16_t flags, std::int32_t objectId, FaceEnums::Type type,
                              const std::int32_t surfaceIds[], bool reverse, const pvector* slopeLine,
                              FaceInterface* owner)
{
    const pvector* bottomSlope = (flags & 0x10) != 0 ? slopeLine : nullptr;
    const pvector* topSlope = (flags & 0x20) != 0 ? slopeLine : nullptr;
    bool const rotateTexture = (flags & 4) != 0;
    std::int32_t nextId = 0;
    auto const peekSurfaceId = [&] { return surfaceIds != nullptr ? surfaceIds[nextId] : 0; };
    auto const takeSurfaceId = [&] {
        std::int32_t const id = peekSurfaceId();
        ++nextId;
        return id;
    };
    if (count <= 0 || points == nullptr)
        return;
    for (std::int32_t i = 1; i < count; ++i) {
        makeSideQuad(points[i - 1], points[i], bottom, top, bottomSlope, topSlope, reverse, objectId, type,
                     takeSurfaceId(), owner, rotateTexture);
    }
    if (close) {
        makeSideQuad(points[0], points[count - 1], bottom, top, bottomSlope, topSlope, !reverse, objectId, type,
                     takeSurfaceId(), owner, rotateTexture);
    }
    if ((flags & 1) != 0)
        makeCap(points, count, bottom, !reverse, objectId, type, takeSurfaceId(), bottomSlope, owner);
    if ((flags & 2) != 0)
        makeCap(points, count, top, reverse, objectId, type, peekSurfaceId(), topSlope, owner);
}
