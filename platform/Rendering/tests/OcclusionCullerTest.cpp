#include "platform/Rendering/OcclusionCuller.h"

#include "platform/Rendering/Renderer.h"
#include "platform/Rendering/tests/support/GLSceneTestSupport.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace occlusion_culler_test {

using namespace gl_scene_test_support;
using namespace rendering_test_support;

class OcclusionCullerTest : public GLSceneTest
{
};

} // namespace occlusion_culler_test

using namespace occlusion_culler_test;

// The large square at z = 0 is drawn first; a small box is then culled only while it lies behind it.
TEST_F(OcclusionCullerTest, CullsWhatTheDrawnDepthHidesAndKeepsWhatLiesInFront)
{
    auto wall = std::make_shared<render_engine::Node>();
    wall->add_child(objectNode(square(Location3(0, 0, 0), 1.5), std::make_shared<PlainMaterial>(RGBColor(255, 0, 0))));
    wall->update_geometric_state();
    render_engine::RenderStats stats;
    render_engine::OpenGLRenderer().draw_scene(everythingBelow(*wall), stats, nullptr);

    struct Case
    {
        char const* where;
        Location3 corner;
        std::size_t visible;
    };
    for (Case const& c : {Case{"behind", {-0.25, -0.25, -2}, 0}, Case{"in front", {-0.25, -0.25, 2}, 1},
                          Case{"beside", {1.6, 1.6, -2}, 1}}) {
        SCOPED_TRACE(c.where);
        auto root = std::make_shared<render_engine::Node>();
        const std::shared_ptr<render_engine::Node> box = objectNode(unitCube(), nullptr);
        box->set_local_transform(transform3::makeTranslation(c.corner.toVector3()) *
                                 transform3::makeResize(Vector3(0.5, 0.5, 0.5)));
        root->add_child(box);
        root->update_geometric_state();
        render_engine::VisibleCollection visible;
        root->create_visible_set(render_engine::OcclusionCuller(), visible);
        EXPECT_EQ(visible.size(), c.visible);
    }
    EXPECT_TRUE(near(centre(), RGBColor(255, 0, 0)));
}
