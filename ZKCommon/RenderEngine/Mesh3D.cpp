#include "ZKCommon/RenderEngine/Mesh3D.h"

#include <algorithm>

namespace mesh3d_detail {

// How often `index` occurs among the corners of face.
int cornerCount(MeshFace const& face, std::uint32_t index)
{
    return static_cast<int>(std::count(face.vertex.begin(), face.vertex.end(), index));
}

} // namespace mesh3d_detail

Mesh3D& Mesh3D::operator+=(Mesh3D const& other)
{
    const std::vector<MeshSmoothingGroup> appended = other.m_groups;
    m_groups.insert(m_groups.end(), appended.begin(), appended.end());
    return *this;
}

bool Mesh3D::equivalent(Mesh3D const& other) const
{
    return std::equal(m_groups.begin(), m_groups.end(), other.m_groups.begin(), other.m_groups.end(),
                      [](MeshSmoothingGroup const& a, MeshSmoothingGroup const& b) { return a.equivalent(b); });
}

void Mesh3D::auto_calculate_normals()
{
    forEachGroup([](MeshSmoothingGroup& group) { group.calculateNormals(); });
}

void Mesh3D::auto_calculate_adjacency()
{
    forEachGroup([](MeshSmoothingGroup& group) { group.calculateAdjacency(); });
}

void Mesh3D::auto_calculate_edge_lines()
{
    forEachGroup([](MeshSmoothingGroup& group) { group.calculateEdgeLines(); });
}

void Mesh3D::auto_calculate_initial_state()
{
    forEachGroup([](MeshSmoothingGroup& group) { group.attributes().setUVPrecalculated(group.hasUVCalculated()); });
}

void Mesh3D::setSingleSided(bool singleSided)
{
    forEachGroup([singleSided](MeshSmoothingGroup& group) { group.attributes().setSingleSidedSurfaces(singleSided); });
}

void Mesh3D::reverse_faces()
{
    forEachGroup([](MeshSmoothingGroup& group) { group.reverseFaces(); });
}

void Mesh3D::reverse_normals()
{
    forEachGroup([](MeshSmoothingGroup& group) { group.reverseNormals(); });
}

BoundingBox Mesh3D::calculate_bounding_box() const
{
    BoundingBox box(BoundingBox::planAndModel, true, false);
    for (MeshSmoothingGroup const& group : m_groups) {
        for (MeshVertex const& vertex : group.vertices())
            box.include(vertex.position);
    }
    return box;
}

Vector3 Mesh3D::calculate_face_normal(MeshFace const& face, std::vector<MeshVertex> const& vertices)
{
    Location3 const& p0 = vertices[face.vertex[0]].position;
    Location3 const& p1 = vertices[face.vertex[1]].position;
    Location3 const& p2 = vertices[face.vertex[2]].position;
    return cross(p2 - p0, p1 - p0);
}

bool Mesh3D::calculateAdjacency(std::vector<MeshFace>& faces, std::size_t a, std::size_t b, bool mutual)
{
    if (a == b || !faces[a].valid() || !faces[b].valid())
        return false;
    for (unsigned edge = 0; edge < 3; ++edge) {
        const std::uint32_t from = faces[a].vertex[edge];
        const std::uint32_t to = faces[a].vertex[(edge + 1) % 3];
        if (mesh3d_detail::cornerCount(faces[b], from) != 1 || mesh3d_detail::cornerCount(faces[b], to) != 1)
            continue;
        faces[a].adjacent[edge] = static_cast<std::int32_t>(b);
        return !mutual || calculateAdjacency(faces, b, a, false);
    }
    return false;
}
