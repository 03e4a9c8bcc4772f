#pragma once
// Mesh3D: the triangle mesh into which the 3-D scene turns the faces of an object before it draws them, a
// list of smoothing groups. Meshes are shared between scene nodes through std::shared_ptr.
//
// The scene builds a mesh in this order: construct from the groups, setSingleSided(false),
// auto_calculate_normals, auto_calculate_adjacency, auto_calculate_edge_lines. A mesh has no lock: it must
// not change while another thread reads it.

#include <cstddef>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/RenderEngine/MeshSmoothingGroup.h"

class Mesh3D
{
public:
    Mesh3D() = default;
    explicit Mesh3D(std::vector<MeshSmoothingGroup> groups) : m_groups(std::move(groups)) {}

    std::vector<MeshSmoothingGroup>& get_smoothing_groups() { return m_groups; }
    std::vector<MeshSmoothingGroup> const& get_smoothing_groups() const { return m_groups; }

    // Appends copies of the other mesh's groups.
    Mesh3D& operator+=(Mesh3D const& other);
    bool invariant_check() const { return true; }
    // The same number of groups, pairwise equivalent.
    bool equivalent(Mesh3D const& other) const;

    void auto_calculate_normals();
    void auto_calculate_adjacency();
    void auto_calculate_edge_lines();
    // Every group's texture flag := whether all its faces carry usable texture coordinates.
    void auto_calculate_initial_state();
    void setSingleSided(bool singleSided);
    void reverse_faces();
    void reverse_normals();
    // The box of all vertex positions; an empty box for a mesh without vertices.
    BoundingBox calculate_bounding_box() const;

    // (p2 - p0) x (p1 - p0) over the corner positions, not normalized (its length is twice the area).
    static Vector3 calculate_face_normal(MeshFace const& face, std::vector<MeshVertex> const& vertices);
    // Links face a to face b across the first edge of a whose two corners each occur exactly once in b; with
    // `mutual` set, also links b back to a. False when a == b, either face is invalid, no edge matched, or
    // the link back failed.
    static bool calculateAdjacency(std::vector<MeshFace>& faces, std::size_t a, std::size_t b, bool mutual);

private:
    template <class Operation>
    void forEachGroup(Operation operation)
    {
        for (MeshSmoothingGroup& group : m_groups)
            operation(group);
    }

    std::vector<MeshSmoothingGroup> m_groups;
};
