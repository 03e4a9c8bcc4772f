#include "platform/Rendering/OpenGLMeshPtrSet.h"

#include <gtest/gtest.h>

#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace mesh_ptr_set_test {

std::shared_ptr<render_engine::OpenGLMesh> squareAt(double z)
{
    return rendering_test_support::drawableOf(rendering_test_support::square(Location3(0, 0, z), 1.0), 0);
}

} // namespace mesh_ptr_set_test

using mesh_ptr_set_test::squareAt;

TEST(OpenGLMeshPtrSet, EqualMeshesShareTheFirstInstanceUntilOnlyTheSetHoldsIt)
{
    render_engine::OpenGLMeshPtrSet set;
    std::shared_ptr<render_engine::OpenGLMesh> first = squareAt(0);
    EXPECT_EQ(set.insert(first), first);
    EXPECT_EQ(set.insert(squareAt(0)), first);
    EXPECT_EQ(set.size(), 1u);

    set.clean();
    EXPECT_EQ(set.size(), 1u);
    first.reset();
    set.clean();
    EXPECT_EQ(set.size(), 0u);
    EXPECT_EQ(set.insert(nullptr), nullptr);
}

// Equality is decided on the whole buffers: meshes that differ anywhere stay apart.
TEST(OpenGLMeshPtrSet, MeshesThatDifferInOneValueAreBothKept)
{
    const std::vector<std::pair<std::string, std::function<void(render_engine::OpenGLMesh&)>>> differences{
        {"one index", [](render_engine::OpenGLMesh& mesh) { std::swap(mesh.triangleIndices[4], mesh.triangleIndices[5]); }},
        {"one position", [](render_engine::OpenGLMesh& mesh) { mesh.positions[0] += 0.001f; }},
        {"one normal", [](render_engine::OpenGLMesh& mesh) { mesh.normals[2] += 0.5f; }},
        {"one line", [](render_engine::OpenGLMesh& mesh) { mesh.edgeLineIndices.resize(6); }},
        {"the flags", [](render_engine::OpenGLMesh& mesh) { mesh.attributes.setSingleSidedSurfaces(true); }},
    };
    for (auto const& [name, change] : differences) {
        SCOPED_TRACE(name);
        render_engine::OpenGLMeshPtrSet set;
        const std::shared_ptr<render_engine::OpenGLMesh> first = squareAt(0);
        const std::shared_ptr<render_engine::OpenGLMesh> second = squareAt(0);
        change(*second);
        second->finish();
        set.insert(first);
        EXPECT_EQ(set.insert(second), second);
        EXPECT_EQ(set.size(), 2u);
    }
}
