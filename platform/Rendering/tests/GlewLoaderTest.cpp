#include "platform/Rendering/GlewLoader.h"

#include "platform/Rendering/tests/support/GLSceneTestSupport.h"

namespace glew_loader_test {

class GlewLoaderTest : public gl_scene_test_support::GLSceneTest
{
};

} // namespace glew_loader_test

using glew_loader_test::GlewLoaderTest;

TEST_F(GlewLoaderTest, BufferObjectsAndQueriesAreOfferedByTheTestDriver)
{
    EXPECT_TRUE(render_engine::ensure_glew_loaded());
    EXPECT_TRUE(render_engine::opengl15_available());
}
