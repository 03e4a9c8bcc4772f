#pragma once
// Small builders of meshes for the mesh tests.

#include <initializer_list>
#include <memory>
#include <vector>

#include "ZKCommon/RenderEngine/Mesh3D.h"

namespace meshtest {

inline std::vector<MeshVertex> vertices(std::initializer_list<Location3> positions)
{
    std::vector<MeshVertex> result;
    for (Location3 const& position : positions)
        result.push_back(MeshVertex{position, Vector3()});
    return result;
}

inline std::vector<MeshFace> faces(std::initializer_list<std::array<std::uint32_t, 3>> corners)
{
    std::vector<MeshFace> result;
    for (auto const& c : corners)
        result.emplace_back(c[0], c[1], c[2]);
    return result;
}

// Two triangles sharing the edge 0-2 of the unit square in the plane z = 0.
inline MeshSmoothingGroup unitSquare()
{
    return MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), faces({{0, 1, 2}, {0, 2, 3}}));
}

inline std::shared_ptr<Mesh3D> meshOf(MeshSmoothingGroup group)
{
    return std::make_shared<Mesh3D>(std::vector<MeshSmoothingGroup>{std::move(group)});
}

} // namespace meshtest
