#pragma once
// OpenGLMeshPtrSet: keeps one instance of each drawable mesh of a plan, so that the many equal meshes of
// repeated objects (the same window placed twenty times) share their buffers. Meshes are bucketed by a hash of
// their buffers and matched on the full buffers, so two different meshes are never merged. Both operations
// take the set's lock.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Rendering/OpenGLMesh.h"

namespace render_engine {

class OpenGLMeshPtrSet
{
public:
    // The held mesh equal to `mesh`, else `mesh`, which the set then holds. A null mesh is answered as it is.
    std::shared_ptr<OpenGLMesh> insert(std::shared_ptr<OpenGLMesh> mesh);
    // Drops every mesh that only the set still holds.
    void clean();
    std::size_t size() const;

private:
    mutable std::mutex mutex;
    std::multimap<std::size_t, std::shared_ptr<OpenGLMesh>> meshes;
};

} // namespace render_engine
