#pragma once
// Mesh3DPtrSet: lets the 3-D scene keep one copy of each mesh it produces again and again (the same door,
// window or symbol placed many times). Before a mesh is attached to a scene node the set is asked for an
// equal mesh it already holds, and the node shares that one; clean() drops the meshes nothing uses any
// longer.
//
// Meshes are found by a fingerprint of three doubles computed from their contents; fingerprints whose
// components all lie within 2.2e-14 of each other match. A match is confirmed group by group
// (Mesh3D::equivalent), so two different meshes that happen to share a fingerprint are both kept and each
// is handed out for its own copies. Both operations take the set's lock: one set may serve several threads.

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

#include "ZKCommon/RenderEngine/Mesh3D.h"

using Mesh3DFingerprint = std::array<double, 3>;

class Mesh3DPtrSet
{
public:
    // The mesh already held that is equivalent to `mesh`, else `mesh`, which the set then holds.
    std::shared_ptr<Mesh3D> insert(std::shared_ptr<Mesh3D> mesh);
    // Drops every mesh that only the set still holds.
    void clean();
    // The number of meshes held.
    std::size_t size() const;

    // The component-wise sum of the fingerprints of the mesh's groups; (0, 0, 0) for no mesh.
    static Mesh3DFingerprint fingerprint(std::shared_ptr<Mesh3D> const& mesh);

private:
    // Exact order: neighbouring keys within the tolerance are searched explicitly.
    using MeshMap = std::multimap<Mesh3DFingerprint, std::shared_ptr<Mesh3D>>;

    MeshMap::const_iterator findEquivalent(Mesh3DFingerprint const& key, std::shared_ptr<Mesh3D> const& mesh) const;

    mutable std::mutex mutex;
    MeshMap meshes;
};
