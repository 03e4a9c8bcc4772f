#include "platform/Rendering/Renderer.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <array>

#include "ZKCommon/Colors/LineAttributesSource.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "platform/Rendering/Geometry.h"
#include "platform/Rendering/tests/support/GLSceneTestSupport.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace renderer_test {

using namespace gl_scene_test_support;
using namespace rendering_test_support;

const RGBColor red(255, 0, 0);
const RGBColor green(0, 255, 0);

std::shared_ptr<MaterialAttributesInterface> plain(RGBColor const& colour, float transparency = 0.0f)
{
    return std::make_shared<PlainMaterial>(colour, transparency);
}

class RendererTest : public GLSceneTest
{
protected:
    std::shared_ptr<render_engine::Node> add(MeshSmoothingGroup group, std::shared_ptr<MaterialAttributesInterface> m)
    {
        std::shared_ptr<render_engine::Node> node = objectNode(std::move(group), m);
        root->add_child(node);
        root->update_geometric_state();
        return node;
    }

    render_engine::RenderStats draw(std::optional<render_engine::AlphaState> const& alpha = std::nullopt)
    {
        render_engine::RenderStats stats;
        renderer.draw_scene(everythingBelow(*root), stats, nullptr, alpha);
        return stats;
    }

    std::shared_ptr<render_engine::Node> root = std::make_shared<render_engine::Node>();
    render_engine::OpenGLRenderer renderer;
};

// Layers the line strategies of these tests never ask for.
class NoLayers : public LayerOwner
{
public:
    layerGroup const& getLayerGroup() const override { throw std::logic_error("no layers in these tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers in these tests"); }
};

// How many pixels of the row (from the top) have the colour.
std::size_t countInRow(unsigned row, RGBColor const& colour)
{
    glFinish();
    const OpenGLCapturedBuffer capture(0, row, windowSize, 1, windowSize, windowSize, OpenGLCapturedBuffer::backBuffer);
    std::size_t count = 0;
    for (unsigned column = 0; column < windowSize; ++column)
        count += near(capture(0, column), colour) ? 1 : 0;
    return count;
}

template <std::size_t n>
std::array<double, n> doubles(GLenum which)
{
    std::array<double, n> values{};
    glGetDoublev(which, values.data());
    return values;
}

} // namespace renderer_test

using namespace renderer_test;

TEST_F(RendererTest, DrawsAGeometryInItsMaterialColourUntilItIsPruned)
{
    const std::shared_ptr<render_engine::Node> node = add(square(Location3(0, 0, 0), 0.5), plain(red));
    render_engine::RenderStats stats = draw();
    EXPECT_TRUE(near(centre(), red));
    EXPECT_TRUE(near(pixel(4, 4), clearColour));
    EXPECT_EQ(stats.geometries, 1u);
    EXPECT_EQ(stats.triangles, 2u);
    EXPECT_EQ(stats.lines, 4u);

    node->mark_for_removal();
    root->prune_tree();
    clear();
    stats = draw();
    EXPECT_TRUE(near(centre(), clearColour));
    EXPECT_EQ(stats.geometries, 0u);
}

// A pattern line across the square's diagonal, drawn in the colour its geometry's strategy gives, and in black
// while the renderer has no layers to hand to the strategy.
TEST_F(RendererTest, LinesTakeTheColourOfTheLineAttributeStrategy)
{
    MeshSmoothingGroup group = square(Location3(0, 0, 0), 1.0);
    group.lines().emplace_back(0, 2, MeshLine::surfacePatternLine);
    const std::shared_ptr<render_engine::Node> node = add(group, plain(red));
    geometryOf(*node)->set_line_attributes_strategy(
        [](LineAttributesSource const&) { return LineAttributes(green, 1, 0); });
    const NoLayers layers;
    const LineAttributesSource source(layers);

    renderer.set_line_attributes_source(&source);
    EXPECT_EQ(draw().lines, 5u);
    EXPECT_GE(countInRow(windowSize / 2, green), 1u);
    EXPECT_GE(countInRow(windowSize / 2, red), 20u);

    renderer.set_line_attributes_source(nullptr);
    clear();
    draw();
    EXPECT_EQ(countInRow(windowSize / 2, green), 0u);
    EXPECT_GE(countInRow(windowSize / 2, RGBColor(0, 0, 0)), 1u);
}

TEST_F(RendererTest, TransparentGeometryIsBlendedOverTheOpaqueOnlyWithAnAlphaState)
{
    add(square(Location3(0, 0, 1), 0.5), plain(green, 0.5f));
    add(square(Location3(0, 0, 0), 0.5), plain(red));
    draw();
    // Drawn in collection order, the nearer green square hides the red one.
    EXPECT_TRUE(near(centre(), green));

    clear();
    const render_engine::RenderStats stats = draw(render_engine::AlphaState{});
    EXPECT_TRUE(near(centre(), RGBColor(128, 128, 0)));
    EXPECT_EQ(stats.geometries, 2u);
}

// A failure in one view must not spoil the next: every state and matrix the drawing changes comes back.
TEST_F(RendererTest, DrawingLeavesTheOpenGLStateAsItFoundIt)
{
    add(square(Location3(0, 0, 0), 0.5), plain(red, 0.5f));
    glMatrixMode(GL_PROJECTION);
    glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    const auto modelView = doubles<16>(GL_MODELVIEW_MATRIX);
    const auto projection = doubles<16>(GL_PROJECTION_MATRIX);
    const auto colour = doubles<4>(GL_CURRENT_COLOR);

    draw(render_engine::AlphaState{});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(matrixMode, GL_PROJECTION);
    EXPECT_EQ(doubles<16>(GL_MODELVIEW_MATRIX), modelView);
    EXPECT_EQ(doubles<16>(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(doubles<4>(GL_CURRENT_COLOR), colour);
    for (GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_POLYGON_OFFSET_FILL, GL_VERTEX_ARRAY, GL_NORMAL_ARRAY})
        EXPECT_FALSE(glIsEnabled(capability)) << capability;
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
}

TEST_F(RendererTest, HorizonLinesFollowTheEyeAndAreDrawnWithTheGeometry)
{
    const std::shared_ptr<render_engine::Node> cube = add(unitCube(), plain(red));
    const std::shared_ptr<render_engine::Geometry> geometry = geometryOf(*cube);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(30.0, 1.0, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(10, 3, 2, 0.5, 0.5, 0.5, 0, 0, 1);
    const render_engine::VisibleCollection visible = everythingBelow(*root);

    renderer.horizonLines = false;
    renderer.update_horizon_lines(visible, {});
    EXPECT_EQ(geometry->get_decorator_mesh(), nullptr);

    renderer.horizonLines = true;
    renderer.update_horizon_lines(visible, {});
    ASSERT_NE(geometry->get_decorator_mesh(), nullptr);
    EXPECT_EQ(geometry->get_decorator_mesh()->edgeLineCount(), 6u);
    EXPECT_EQ(geometry->get_decorator_mesh()->faceCount(), 0u);
    EXPECT_EQ(draw().lines, 6u);

    // Seen from straight above only the top's outline (4 lines) remains, once the update is asked to redo lines.
    glLoadIdentity();
    gluLookAt(0.5, 0.5, 20, 0.5, 0.5, 0.5, 0, 1, 0);
    const std::shared_ptr<render_engine::OpenGLMeshBase> fromTheSide = geometry->get_decorator_mesh();
    renderer.update_horizon_lines(visible, {});
    EXPECT_EQ(geometry->get_decorator_mesh(), fromTheSide);
    for (render_engine::HorizonUpdateInfo redo : {render_engine::HorizonUpdateInfo{true, false, false},
                                                  render_engine::HorizonUpdateInfo{false, true, false}}) {
        geometry->set_decorator_mesh(fromTheSide);
        renderer.update_horizon_lines(visible, redo);
        ASSERT_NE(geometry->get_decorator_mesh(), nullptr);
        EXPECT_EQ(geometry->get_decorator_mesh()->edgeLineCount(), 4u);
    }

    renderer.update_horizon_lines(visible, render_engine::HorizonUpdateInfo{false, false, true});
    EXPECT_EQ(geometry->get_decorator_mesh(), nullptr);
}
