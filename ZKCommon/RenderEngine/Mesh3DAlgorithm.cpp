#include "ZKCommon/RenderEngine/Mesh3DAlgorithm.h"

#include <algorithm>
#include <cfloat>
#include <exception>
#include <map>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"

namespace mesh_algorithm_detail {

constexpr long consolidationFailedMessage = 272032379;

// A corner of a polygon while a face or line is clipped.
struct ClipVertex
{
    Location3 position;
    Vector3 normal;
    double u = 0.0;
    double v = 0.0;
    std::uint32_t index = 0;
};

bool isInside(Location3 const& p, PVector3 const& plane)
{
    return dot(p - plane.getLocation3(), plane.getVector3()) >= DBL_EPSILON;
}

ClipVertex clipVertexOf(MeshSmoothingGroup const& group, std::uint32_t index, tPoint<double> uv)
{
    MeshVertex const& vertex = group.vertices()[index];
    return ClipVertex{vertex.position, vertex.normal, uv.x, uv.y, index};
}

// Where the segment from a to b meets the plane, with normal and texture coordinates interpolated.
ClipVertex crossingPoint(ClipVertex const& a, ClipVertex const& b, PVector3 const& plane)
{
    const double length = a.position.distanceTo(b.position);
    if (length < DBL_EPSILON)
        return a;
    const PVector3 segment(a.position, b.position - a.position);
    bool parallel = false;
    const Location3 crossing = plane.planeLineIntersect(segment, parallel);
    const double t = segment.distanceAlong(crossing) / length;
    if (t <= 0.0)
        return a;
    if (t >= 1.0)
        return b;
    ClipVertex result;
    result.position = crossing;
    result.u = a.u + t * (b.u - a.u);
    result.v = a.v + t * (b.v - a.v);
    result.normal = (a.normal + t * (b.normal - a.normal)).unitVector();
    return result;
}

// Appends the crossing point as a new vertex of the group and returns it with the new index.
ClipVertex appendCrossing(MeshSmoothingGroup& group, ClipVertex const& a, ClipVertex const& b, PVector3 const& plane)
{
    ClipVertex crossing = crossingPoint(a, b, plane);
    crossing.index = static_cast<std::uint32_t>(group.vertices().size());
    group.vertices().push_back(MeshVertex{crossing.position, crossing.normal});
    return crossing;
}

MeshFace faceOf(ClipVertex const& a, ClipVertex const& b, ClipVertex const& c, MeshFace const& original)
{
    MeshFace face(a.index, b.index, c.index);
    face.uv = {tPoint<double>{a.u, a.v}, tPoint<double>{b.u, b.v}, tPoint<double>{c.u, c.v}};
    face.copyAttributes(original);
    return face;
}

// Replaces the face by the triangles of its polygon on the inside; a quadrilateral gives two triangles
// linked across the diagonal Q0-Q2.
void replaceByPolygon(MeshSmoothingGroup& group, std::size_t faceIndex, std::vector<ClipVertex> const& polygon)
{
    if (polygon.size() < 3)
        return;
    const MeshFace original = group.faces()[faceIndex];
    group.faces()[faceIndex] = MeshFace(0, 0, 0);
    MeshFace first = faceOf(polygon[0], polygon[1], polygon[2], original);
    if (polygon.size() == 4) {
        const auto secondIndex = static_cast<std::int32_t>(group.faces().size());
        MeshFace second = faceOf(polygon[0], polygon[2], polygon[3], original);
        second.adjacent[0] = secondIndex + 1;
        first.adjacent[2] = secondIndex;
        group.faces().push_back(second);
    }
    group.faces().push_back(first);
}

void clipFace(MeshSmoothingGroup& group, std::size_t faceIndex, PVector3 const& plane)
{
    const MeshFace face = group.faces()[faceIndex];
    std::array<ClipVertex, 3> corners;
    std::array<bool, 3> inside{};
    for (unsigned i = 0; i < 3; ++i) {
        corners[i] = clipVertexOf(group, face.vertex[i], face.uv[i]);
        inside[i] = isInside(corners[i].position, plane);
    }
    if (inside[0] && inside[1] && inside[2])
        return;
    if (!inside[0] && !inside[1] && !inside[2]) {
        group.faces()[faceIndex].vertex = {0, 0, 0};
        return;
    }
    std::vector<ClipVertex> polygon;
    for (unsigned i = 0; i < 3; ++i) {
        const unsigned j = (i + 1) % 3;
        if (inside[i])
            polygon.push_back(corners[i]);
        if (inside[i] != inside[j])
            polygon.push_back(appendCrossing(group, corners[i], corners[j], plane));
    }
    replaceByPolygon(group, faceIndex, polygon);
}

void clipLine(MeshSmoothingGroup& group, std::size_t lineIndex, PVector3 const& plane)
{
    MeshLine& line = group.lines()[lineIndex];
    const ClipVertex start = clipVertexOf(group, line.vertex[0], tPoint<double>{});
    const ClipVertex end = clipVertexOf(group, line.vertex[1], tPoint<double>{});
    const bool startInside = isInside(start.position, plane);
    const bool endInside = isInside(end.position, plane);
    if (startInside && endInside)
        return;
    if (!startInside && !endInside) {
        line.vertex = {0, 0};
        return;
    }
    const std::uint32_t crossing = appendCrossing(group, start, end, plane).index;
    line.vertex[startInside ? 1 : 0] = crossing;
}

void clipGroup(MeshSmoothingGroup& group, PVector3 const& plane)
{
    const std::size_t faceCount = group.faces().size();
    for (std::size_t face = 0; face < faceCount; ++face)
        clipFace(group, face, plane);
    const std::size_t lineCount = group.lines().size();
    for (std::size_t line = 0; line < lineCount; ++line)
        clipLine(group, line, plane);
    std::vector<MeshLine>& lines = group.lines();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](MeshLine const& line) { return !line.valid(); }),
                lines.end());
    Mesh3DAlgorithm::consolidateData(group);
}

// The faces reached from `start` through adjacency, ascending.
std::vector<std::size_t> connectedFaces(std::vector<MeshFace> const& faces, std::size_t start)
{
    std::vector<bool> visited(faces.size(), false);
    std::vector<std::size_t> pending{start};
    while (!pending.empty()) {
        const std::size_t face = pending.back();
        pending.pop_back();
        if (visited[face])
            continue;
        visited[face] = true;
        for (std::int32_t neighbour : faces[face].adjacent) {
            if (neighbour >= 0 && static_cast<std::size_t>(neighbour) < faces.size())
                pending.push_back(static_cast<std::size_t>(neighbour));
        }
    }
    std::vector<std::size_t> reached;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (visited[face])
            reached.push_back(face);
    }
    return reached;
}

} // namespace mesh_algorithm_detail

std::shared_ptr<Mesh3D> Mesh3DAlgorithm::clipMesh(std::shared_ptr<Mesh3D> const& input, PVector3 const& plane)
{
    if (!input)
        NullPointerRaiser::Throw("input.get()", __FILE__, __LINE__);
    auto clipped = std::make_shared<Mesh3D>(*input);
    for (MeshSmoothingGroup& group : clipped->get_smoothing_groups())
        mesh_algorithm_detail::clipGroup(group, plane);
    clipped->auto_calculate_adjacency();
    return clipped;
}

void Mesh3DAlgorithm::consolidateData(MeshSmoothingGroup& group)
{
    try {
        consolidateVertices(group);
        consolidateFaces(group);
    } catch (std::exception const&) {
        error::MessagingSystem::control().notifySafely(__FILE__, __LINE__, error::errorTrait,
                                                        mesh_algorithm_detail::consolidationFailedMessage, "");
    }
}

void Mesh3DAlgorithm::consolidateVertices(MeshSmoothingGroup& group)
{
    // Works on copies so that a bad index leaves the group untouched.
    std::vector<MeshLine> lines = group.lines();
    std::vector<MeshFace> faces = group.faces();
    std::vector<MeshVertex> merged;
    std::map<MeshVertex, std::uint32_t> newIndexOf;
    std::vector<MeshVertex> const& old = group.vertices();
    const auto renumber = [&](std::uint32_t& index) {
        MeshVertex const& vertex = old.at(index);
        const auto [entry, added] = newIndexOf.emplace(vertex, static_cast<std::uint32_t>(merged.size()));
        if (added)
            merged.push_back(vertex);
        index = entry->second;
    };
    for (MeshLine& line : lines) {
        for (std::uint32_t& index : line.vertex)
            renumber(index);
    }
    for (MeshFace& face : faces) {
        for (std::uint32_t& index : face.vertex)
            renumber(index);
    }
    group.lines() = std::move(lines);
    group.faces() = std::move(faces);
    group.vertices() = std::move(merged);
}

void Mesh3DAlgorithm::consolidateFaces(MeshSmoothingGroup& group)
{
    std::vector<MeshFace> const& old = group.faces();
    std::vector<std::int32_t> newIndexOf(old.size(), -1);
    std::vector<MeshFace> kept;
    for (std::size_t face = 0; face < old.size(); ++face) {
        if (!old[face].valid())
            continue;
        newIndexOf[face] = static_cast<std::int32_t>(kept.size());
        kept.push_back(old[face]);
    }
    for (MeshFace& face : kept) {
        for (std::int32_t& neighbour : face.adjacent) {
            if (neighbour >= 0)
                neighbour = static_cast<std::size_t>(neighbour) < newIndexOf.size() ? newIndexOf[neighbour] : -1;
        }
    }
    group.faces() = std::move(kept);
}

std::vector<MeshSmoothingGroup> Mesh3DAlgorithm::separateSmoothingGroupsByAdjacency(MeshSmoothingGroup const& group)
{
    MeshSmoothingGroup remaining = group;
    std::vector<MeshSmoothingGroup> pieces;
    for (std::size_t start = 0; start < remaining.faces().size(); ++start) {
        if (!remaining.faces()[start].valid())
            continue;
        MeshSmoothingGroup piece = remaining;
        piece.lines().clear();
        std::fill(piece.faces().begin(), piece.faces().end(), MeshFace(0, 0, 0));
        for (std::size_t face : mesh_algorithm_detail::connectedFaces(remaining.faces(), start))
            std::swap(piece.faces()[face], remaining.faces()[face]);
        consolidateData(piece);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
