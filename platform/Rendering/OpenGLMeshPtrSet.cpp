#include "platform/Rendering/OpenGLMeshPtrSet.h"

namespace render_engine {

std::shared_ptr<OpenGLMesh> OpenGLMeshPtrSet::insert(std::shared_ptr<OpenGLMesh> mesh)
{
    if (!mesh)
        return mesh;
    const std::size_t key = mesh->hash();
    const std::lock_guard<std::mutex> lock(mutex);
    const auto [first, last] = meshes.equal_range(key);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second == mesh || *entry->second == *mesh)
            return entry->second;
    meshes.emplace(key, mesh);
    return mesh;
}

void OpenGLMeshPtrSet::clean()
{
    const std::lock_guard<std::mutex> lock(mutex);
    std::erase_if(meshes, [](auto const& entry) { return entry.second.use_count() == 1; });
}

std::size_t OpenGLMeshPtrSet::size() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return meshes.size();
}

} // namespace render_engine
