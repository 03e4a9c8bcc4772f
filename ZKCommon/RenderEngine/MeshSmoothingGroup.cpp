#include "ZKCommon/RenderEngine/MeshSmoothingGroup.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/RenderEngine/Mesh3D.h"

namespace smoothing_group_detail {

// Equality of two positions in the tolerant order: neither precedes the other.
bool samePosition(Location3 const& a, Location3 const& b)
{
    return !location3Less::locLess(a, b, meshPositionTolerance) &&
           !location3Less::locLess(b, a, meshPositionTolerance);
}

// The edge line from corner `edge` to the next corner, its lexicographically smaller end first.
MeshLine edgeLineOf(MeshFace const& face, unsigned edge, std::vector<MeshVertex> const& vertices)
{
    const std::uint32_t from = face.vertex[edge];
    const std::uint32_t to = face.vertex[(edge + 1) % 3];
    if (location3Less::locLess(vertices[to].position, vertices[from].position, meshPositionTolerance))
        return MeshLine(to, from, MeshLine::edgeLine);
    return MeshLine(from, to, MeshLine::edgeLine);
}

// Lines whose kinds and end positions are equal within the tolerance.
bool sameEdge(MeshLine const& a, MeshLine const& b, std::vector<MeshVertex> const& vertices)
{
    return a.kind == b.kind && samePosition(vertices[a.vertex[0]].position, vertices[b.vertex[0]].position) &&
           samePosition(vertices[a.vertex[1]].position, vertices[b.vertex[1]].position);
}

// By kind, then by the position of the first end, then by the position of the second end.
bool edgeLinePrecedes(MeshLine const& a, MeshLine const& b, std::vector<MeshVertex> const& vertices)
{
    if (a.kind != b.kind)
        return a.kind < b.kind;
    for (unsigned end = 0; end < 2; ++end) {
        Location3 const& first = vertices[a.vertex[end]].position;
        Location3 const& second = vertices[b.vertex[end]].position;
        if (location3Less::locLess(first, second, meshPositionTolerance))
            return true;
        if (location3Less::locLess(second, first, meshPositionTolerance))
            return false;
    }
    return false;
}

std::vector<MeshLine> boundaryEdgeLines(std::vector<MeshFace> const& faces, std::vector<MeshVertex> const& vertices)
{
    std::vector<MeshLine> edges;
    for (MeshFace const& face : faces) {
        for (unsigned edge = 0; edge < 3; ++edge) {
            if (face.adjacent[edge] < 0)
                edges.push_back(edgeLineOf(face, edge, vertices));
        }
    }
    std::stable_sort(edges.begin(), edges.end(), [&vertices](MeshLine const& a, MeshLine const& b) {
        return edgeLinePrecedes(a, b, vertices);
    });
    const auto duplicates = std::unique(edges.begin(), edges.end(), [&vertices](MeshLine const& a, MeshLine const& b) {
        return sameEdge(a, b, vertices);
    });
    edges.erase(duplicates, edges.end());
    return edges;
}

} // namespace smoothing_group_detail

MeshSmoothingGroup::MeshSmoothingGroup(std::vector<MeshVertex> vertices, std::vector<MeshFace> faces,
                                       std::vector<MeshLine> lines)
    : m_vertices(std::move(vertices)), m_faces(std::move(faces)), m_lines(std::move(lines))
{
}

Location3 MeshSmoothingGroup::vertexLocation(std::size_t index) const
{
    if (m_vertices.empty() || index >= m_vertices.size())
        StdRaiser<std::runtime_error>::Throw("!m_vertices.empty() && vIndex == vertIndex", __FILE__, __LINE__);
    return m_vertices[index].position;
}

MeshLine MeshSmoothingGroup::getEdgeLine(std::size_t index) const
{
    if (m_lines.empty() || index >= m_lines.size())
        StdRaiser<std::runtime_error>::Throw("!m_lines.empty() && lIndex == index", __FILE__, __LINE__);
    return m_lines[index];
}

bool MeshSmoothingGroup::hasUVCalculated() const
{
    return std::all_of(m_faces.begin(), m_faces.end(), [](MeshFace const& face) { return face.hasUV(); });
}

bool MeshSmoothingGroup::equivalent(MeshSmoothingGroup const& other) const
{
    return m_vertices == other.m_vertices && m_faces == other.m_faces && m_lines == other.m_lines &&
           m_attributes == other.m_attributes && m_matComponent == other.m_matComponent;
}

void MeshSmoothingGroup::calculateNormals()
{
    for (MeshFace const& face : m_faces) {
        const Vector3 faceNormal = Mesh3D::calculate_face_normal(face, m_vertices);
        for (std::uint32_t corner : face.vertex)
            m_vertices[corner].normal += faceNormal;
    }
    for (MeshVertex& vertex : m_vertices)
        vertex.normal = vertex.normal.unitVector();

    m_attributes.setPlanar(true);
    for (MeshVertex const& vertex : m_vertices) {
        if (!vertex.normal.equalWithin(m_vertices.front().normal, 10)) {
            m_attributes.setPlanar(false);
            break;
        }
    }
}

void MeshSmoothingGroup::calculateAdjacency()
{
    std::map<std::uint32_t, std::vector<std::size_t>> facesOfVertex;
    for (std::size_t face = 0; face < m_faces.size(); ++face) {
        for (std::uint32_t corner : m_faces[face].vertex)
            facesOfVertex[corner].push_back(face);
    }
    for (auto const& [vertex, users] : facesOfVertex) {
        for (std::size_t i = 0; i < users.size(); ++i) {
            for (std::size_t k = i + 1; k < users.size(); ++k)
                Mesh3D::calculateAdjacency(m_faces, users[i], users[k], true);
        }
    }
}

void MeshSmoothingGroup::calculateEdgeLines()
{
    std::vector<MeshLine> edges = smoothing_group_detail::boundaryEdgeLines(m_faces, m_vertices);
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(),
                                 [](MeshLine const& line) { return line.kind == MeshLine::edgeLine; }),
                  m_lines.end());
    m_lines.insert(m_lines.end(), edges.begin(), edges.end());
}

void MeshSmoothingGroup::reverseFaces()
{
    for (MeshFace& face : m_faces) {
        std::swap(face.vertex[1], face.vertex[2]);
        std::swap(face.uv[1], face.uv[2]);
    }
}

void MeshSmoothingGroup::reverseNormals()
{
    for (MeshVertex& vertex : m_vertices)
        vertex.normal *= -1.0;
}
