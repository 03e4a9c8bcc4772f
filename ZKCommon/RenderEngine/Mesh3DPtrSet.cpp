#include "ZKCommon/RenderEngine/Mesh3DPtrSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mesh_ptr_set_detail {

constexpr double fingerprintTolerance = 2.220446049250313e-14;

double vertexWeight(MeshVertex const& vertex)
{
    Location3 const& p = vertex.position;
    Vector3 const& n = vertex.normal;
    return 0.4441 * p.getX() + 0.6569 * p.getY() + 0.7829 * p.getZ() + 0.1049 * n.getDX() + 0.1433 * n.getDY() +
           0.1657 * n.getDZ();
}

// Independent of which corner comes first: the corner weights are sorted.
double faceWeight(MeshFace const& face, std::vector<MeshVertex> const& vertices)
{
    std::array<double, 3> corners{};
    double uSum = 0.0;
    double vSum = 0.0;
    for (unsigned corner = 0; corner < 3; ++corner) {
        corners[corner] = vertexWeight(vertices[face.vertex[corner]]);
        uSum += face.uv[corner].x;
        vSum += face.uv[corner].y;
    }
    std::sort(corners.begin(), corners.end());
    return 0.7901 * corners[0] + 0.6841 * corners[1] + 0.3967 * corners[2] + 0.1901 * uSum + 0.2027 * vSum;
}

double lineWeight(MeshLine const& line, std::vector<MeshVertex> const& vertices)
{
    return 0.7259 * vertexWeight(vertices[line.vertex[0]]) + 0.5197 * vertexWeight(vertices[line.vertex[1]]);
}

Mesh3DFingerprint groupFingerprint(MeshSmoothingGroup const& group)
{
    const auto counts = static_cast<std::uint32_t>(group.vertices().size() + 2791 * group.faces().size() +
                                                   439 * group.lines().size());
    double first = static_cast<double>(counts);
    if (group.attributes().getSingleSidedSurfaces())
        first += 5399.0;
    double second = 0.0;
    for (MeshFace const& face : group.faces())
        second += faceWeight(face, group.vertices());
    for (MeshLine const& line : group.lines())
        second += lineWeight(line, group.vertices());
    double third = 0.0;
    for (MeshVertex const& vertex : group.vertices())
        third += vertexWeight(vertex);
    return {first, second, third};
}

bool withinTolerance(Mesh3DFingerprint const& a, Mesh3DFingerprint const& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > fingerprintTolerance)
            return false;
    }
    return true;
}

bool sameMesh(std::shared_ptr<Mesh3D> const& a, std::shared_ptr<Mesh3D> const& b)
{
    if (!a || !b)
        return a == b;
    return a == b || a->equivalent(*b);
}

} // namespace mesh_ptr_set_detail

Mesh3DFingerprint Mesh3DPtrSet::fingerprint(std::shared_ptr<Mesh3D> const& mesh)
{
    Mesh3DFingerprint sum{0.0, 0.0, 0.0};
    if (!mesh)
        return sum;
    for (MeshSmoothingGroup const& group : mesh->get_smoothing_groups()) {
        const Mesh3DFingerprint part = mesh_ptr_set_detail::groupFingerprint(group);
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += part[i];
    }
    return sum;
}

Mesh3DPtrSet::MeshMap::const_iterator Mesh3DPtrSet::findEquivalent(Mesh3DFingerprint const& key,
                                                                   std::shared_ptr<Mesh3D> const& mesh) const
{
    using mesh_ptr_set_detail::fingerprintTolerance;
    constexpr double lowest = -std::numeric_limits<double>::infinity();
    constexpr double highest = std::numeric_limits<double>::infinity();
    // Every key whose first component lies within the tolerance sits between these two bounds.
    const auto first = meshes.lower_bound({key[0] - fingerprintTolerance, lowest, lowest});
    const auto last = meshes.upper_bound({key[0] + fingerprintTolerance, highest, highest});
    for (auto entry = first; entry != last; ++entry) {
        if (mesh_ptr_set_detail::withinTolerance(entry->first, key) &&
            mesh_ptr_set_detail::sameMesh(entry->second, mesh))
            return entry;
    }
    return meshes.end();
}

std::shared_ptr<Mesh3D> Mesh3DPtrSet::insert(std::shared_ptr<Mesh3D> mesh)
{
    const Mesh3DFingerprint key = fingerprint(mesh);
    const std::lock_guard<std::mutex> lock(mutex);
    const auto held = findEquivalent(key, mesh);
    if (held != meshes.end())
        return held->second;
    meshes.emplace(key, mesh);
    return mesh;
}

void Mesh3DPtrSet::clean()
{
    const std::lock_guard<std::mutex> lock(mutex);
    for (auto entry = meshes.begin(); entry != meshes.end();) {
        if (entry->second && entry->second.use_count() == 1)
            entry = meshes.erase(entry);
        else
            ++entry;
    }
}

std::size_t Mesh3DPtrSet::size() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return meshes.size();
}
