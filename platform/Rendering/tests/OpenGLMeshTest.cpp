#include "platform/Rendering/OpenGLMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Rendering/Renderer.h"
#include "platform/Rendering/tests/support/GLSceneTestSupport.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"

using render_engine::OpenGLMesh;

TEST(OpenGLMesh, IsEmptyWithoutTrianglesAndLines)
{
    const std::shared_ptr<OpenGLMesh> mesh = OpenGLMesh::create();
    mesh->finish();
    EXPECT_TRUE(mesh->isEmpty());
    EXPECT_FALSE(mesh->get_bounding_box().isGood());

    mesh->positions = {0, 0, 0, 1, 0, 0};
    mesh->edgeLineIndices = {0, 1};
    mesh->finish();
    EXPECT_FALSE(mesh->isEmpty());
    EXPECT_EQ(mesh->get_bounding_box().getMax(), Location3(1, 0, 0));
}

TEST(OpenGLMesh, ReadsAsTheMeshDataOfItsTrianglesAndLines)
{
    MeshSmoothingGroup group = rendering_test_support::square(Location3(0, 0, 1), 1.0);
    group.lines().emplace_back(0, 2, MeshLine::surfacePatternLine);
    const std::shared_ptr<OpenGLMesh> mesh = rendering_test_support::drawableOf(group, 3);
    ASSERT_EQ(mesh->faceCount(), 2u);
    EXPECT_EQ(mesh->faceVertexIndex(1, 2), 3u);
    EXPECT_EQ(mesh->vertexLocation(2), Location3(1, 1, 1));
    EXPECT_EQ(mesh->getNormal(0), Vector3(0, 0, 1));
    EXPECT_EQ(mesh->edgeLineCount(), 4u);
    EXPECT_EQ(mesh->patternLineCount(), 1u);
    EXPECT_EQ(mesh->getPatternLine(0), MeshLine(0, 2, MeshLine::surfacePatternLine));
    EXPECT_EQ(mesh->getEdgeLine(0).kind, MeshLine::edgeLine);
    EXPECT_EQ(mesh->triangleGroup(1), 3);
    EXPECT_EQ(mesh->triangleGroup(2), -1);
}

TEST(OpenGLMesh, FinishRefusesBuffersThatDoNotFit)
{
    const std::vector<std::pair<std::string, std::function<void(OpenGLMesh&)>>> faults{
        {"half a position", [](OpenGLMesh& mesh) { mesh.positions.push_back(1.0f); }},
        {"normals short", [](OpenGLMesh& mesh) { mesh.normals.pop_back(); }},
        {"coordinates short", [](OpenGLMesh& mesh) { mesh.textureCoordinates = {0, 0}; }},
        {"half a triangle", [](OpenGLMesh& mesh) { mesh.triangleIndices.pop_back(); }},
        {"missing vertex", [](OpenGLMesh& mesh) { mesh.triangleIndices[0] = 4; }},
        {"half a line", [](OpenGLMesh& mesh) { mesh.edgeLineIndices.push_back(0); }},
        {"pattern line off the end", [](OpenGLMesh& mesh) { mesh.patternLineIndices = {0, 9}; }},
        {"one group too many", [](OpenGLMesh& mesh) { mesh.triangleGroups.push_back(0); }},
    };
    for (auto const& [name, fault] : faults) {
        SCOPED_TRACE(name);
        const std::shared_ptr<OpenGLMesh> mesh =
            rendering_test_support::drawableOf(rendering_test_support::square(Location3(), 1.0), 0);
        fault(*mesh);
        EXPECT_THROW(mesh->finish(), std::invalid_argument);
    }
}

namespace opengl_mesh_test {

class OpenGLMeshContextTest : public gl_scene_test_support::GLSceneTest
{
protected:
    static std::shared_ptr<render_engine::Node> squareIn(RGBColor const& colour)
    {
        auto root = std::make_shared<render_engine::Node>();
        root->add_child(rendering_test_support::objectNode(rendering_test_support::square(Location3(), 1.0),
                                                           std::make_shared<rendering_test_support::PlainMaterial>(colour)));
        root->update_geometric_state();
        return root;
    }

    static RGBColor drawnCentre(render_engine::Node const& root)
    {
        clear();
        render_engine::RenderStats stats;
        render_engine::OpenGLRenderer().draw_scene(everythingBelow(root), stats, nullptr);
        return centre();
    }
};

} // namespace opengl_mesh_test

using opengl_mesh_test::OpenGLMeshContextTest;

// Buffer names are per context: a mesh drawn first in one view is drawn from memory in another, and its names,
// released, are deleted in its own context only, never taken from the other view's meshes.
TEST_F(OpenGLMeshContextTest, BuffersStayWithTheContextThatMadeThem)
{
    const RGBColor red(255, 0, 0);
    const RGBColor green(0, 255, 0);
    std::shared_ptr<render_engine::Node> first = squareIn(red);
    EXPECT_TRUE(gl_scene_test_support::near(drawnCentre(*first), red));

    opengl_test_support::GLWindow other(true, gl_scene_test_support::windowSize, gl_scene_test_support::windowSize);
    ASSERT_TRUE(other.ok());
    setUpView();
    const std::shared_ptr<render_engine::Node> second = squareIn(green);
    EXPECT_TRUE(gl_scene_test_support::near(drawnCentre(*second), green));
    EXPECT_TRUE(gl_scene_test_support::near(drawnCentre(*first), red));

    first.reset();
    EXPECT_TRUE(gl_scene_test_support::near(drawnCentre(*second), green));
    EXPECT_TRUE(gl_scene_test_support::near(drawnCentre(*second), green));
}
