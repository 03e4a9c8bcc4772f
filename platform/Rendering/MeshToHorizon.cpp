#include "platform/Rendering/MeshToHorizon.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace mesh_to_horizon_detail {

enum class Facing { toward, away, neither };

struct EdgeFaces
{
    MeshLine line;
    bool toward = false;
    bool away = false;
};

// facing(face) tells how each triangle faces the viewer.
std::vector<MeshLine> silhouette(MeshDataInterface const& mesh, std::function<Facing(std::size_t)> const& facing)
{
    mesh.prepareForReading();
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> edgeSlots;
    std::vector<EdgeFaces> edges;
    for (std::size_t face = 0; face < mesh.faceCount(); ++face) {
        const Facing side = facing(face);
        for (unsigned corner = 0; corner < 3; ++corner) {
            const std::uint32_t a = mesh.faceVertexIndex(face, corner);
            const std::uint32_t b = mesh.faceVertexIndex(face, (corner + 1) % 3);
            const auto [slot, added] = edgeSlots.try_emplace(std::minmax(a, b), edges.size());
            if (added)
                edges.push_back(EdgeFaces{MeshLine(a, b, MeshLine::edgeLine)});
            edges[slot->second].toward |= side == Facing::toward;
            edges[slot->second].away |= side == Facing::away;
        }
    }
    std::vector<MeshLine> lines;
    for (EdgeFaces const& edge : edges)
        if (edge.toward && edge.away && edge.line.valid())
            lines.push_back(edge.line);
    return lines;
}

Facing facingOf(double towardViewer, Vector3 const& normal)
{
    if (normal == Vector3())
        return Facing::neither;
    return towardViewer > 0.0 ? Facing::toward : Facing::away;
}

} // namespace mesh_to_horizon_detail

namespace render_engine {

std::vector<MeshLine> MeshToHorizon::getHorizonLines(Location3 const& eye, MeshDataInterface const& mesh) const
{
    using namespace mesh_to_horizon_detail;
    return silhouette(mesh, [&](std::size_t face) {
        const Vector3 normal = mesh.getNormal(face);
        return facingOf(dot(normal, eye - mesh.vertexLocation(mesh.faceVertexIndex(face, 0))), normal);
    });
}

std::vector<MeshLine> MeshToHorizon::getHorizonLines(Vector3 const& viewDirection, MeshDataInterface const& mesh) const
{
    using namespace mesh_to_horizon_detail;
    return silhouette(mesh, [&](std::size_t face) {
        const Vector3 normal = mesh.getNormal(face);
        return facingOf(-dot(normal, viewDirection), normal);
    });
}

} // namespace render_engine
