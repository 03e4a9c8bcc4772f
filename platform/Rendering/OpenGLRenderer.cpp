#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "ZKCommon/Colors/LineAttributesSource.h"
#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/OpenGL/OglContext.h"
#include "ZKModel/Material/MaterialAttributesInterface.h"
#include "ZKModel/OpenGL/material_manager.h"
#include "ZKModel/OpenGL/openglMaterial.h"
#include "platform/Rendering/Geometry.h"
#include "platform/Rendering/Renderer.h"

namespace opengl_renderer_detail {

// The lighting values of a material: its description's when it has one, else its own colour and factors.
material_object materialObjectOf(MaterialAttributesInterface const* material)
{
    if (material == nullptr)
        return material_manager::kDef_mat;
    if (matDesc const* description = material->getMatDesc())
        return material_object(nullptr, nullptr, false, false, description);
    const rgbColorF colour(material->getBaseColor());
    material_object made(nullptr, &colour, material->getTransparency() > 0.0f, material->getEmissive() > 0.0f,
                         nullptr);
    made.alpha = std::clamp(1.0f - material->getTransparency(), 0.0f, 1.0f);
    return made;
}

void applyMaterial(material_object const& material)
{
    const openglMaterial values(material, false, -1.0f);
    glColor4f(material.color.red(), material.color.green(), material.color.blue(), material.alpha);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, values.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, values.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, values.specular.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, values.emission.data());
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(values.shininess, 0, 128));
}

bool isTransparent(render_engine::Geometry const& geometry)
{
    return materialObjectOf(geometry.get_material().get()).alpha < 1.0f;
}

// The eye-space depth of the geometry's centre under the current model-view matrix (more negative: farther).
double eyeDepth(render_engine::Geometry const& geometry, transform3 const& modelView)
{
    return (modelView * geometry.get_bounding_box().getCenter()).getZ();
}

transform3 currentModelView()
{
    std::array<double, 16> values{};
    glGetDoublev(GL_MODELVIEW_MATRIX, values.data());
    return transform3(values);
}

} // namespace opengl_renderer_detail

namespace render_engine {

void OpenGLRenderer::draw_scene(VisibleCollection const& visible, RenderStats& stats, ShaderManager*,
                                std::optional<AlphaState> const& alpha)
{
    using namespace opengl_renderer_detail;
    delete_released_buffers();
    std::vector<Geometry const*> opaque;
    std::vector<Geometry const*> transparent;
    for (std::shared_ptr<Geometry const> const& geometry : visible)
        if (geometry->getValidGeometry() != nullptr)
            (alpha && isTransparent(*geometry) ? transparent : opaque).push_back(geometry.get());
    const transform3 modelView = currentModelView();
    std::sort(transparent.begin(), transparent.end(), [&](Geometry const* a, Geometry const* b) {
        return eyeDepth(*a, modelView) < eyeDepth(*b, modelView);
    });

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The triangles lie a little behind their lines.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    for (Geometry const* geometry : opaque)
        drawGeometry(*geometry, stats);
    if (!transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(alpha->sourceFactor, alpha->destinationFactor);
        glDepthMask(alpha->writeDepth ? GL_TRUE : GL_FALSE);
        for (Geometry const* geometry : transparent)
            drawGeometry(*geometry, stats);
    }
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

void OpenGLRenderer::drawGeometry(Geometry const& geometry, RenderStats& stats) const
{
    glPushMatrix();
    OglContext::multiply_matrix(geometry.get_world_transform());
    opengl_renderer_detail::applyMaterial(opengl_renderer_detail::materialObjectOf(geometry.get_material().get()));
    geometry.get_persistent_mesh()->drawTriangles();
    drawLines(geometry, stats);
    glPopMatrix();
    ++stats.geometries;
    stats.triangles += geometry.get_persistent_mesh()->faceCount();
}

void OpenGLRenderer::drawLines(Geometry const& geometry, RenderStats& stats) const
{
    OpenGLMeshBase const& mesh = *geometry.get_persistent_mesh();
    std::shared_ptr<OpenGLMeshBase> const& horizon = geometry.get_decorator_mesh();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const RGBColor colour = geometry.get_line_attributes_strategy() && lineSource != nullptr
                                ? geometry.get_line_attributes_strategy()(*lineSource).getColor()
                                : RGBColor(0, 0, 0);
    glColor3ub(colour.Red(), colour.Green(), colour.Blue());
    mesh.drawEdgeLines();
    mesh.drawPatternLines();
    stats.lines += mesh.edgeLineCount() + mesh.patternLineCount();
    if (horizon) {
        horizon->drawEdgeLines();
        stats.lines += horizon->edgeLineCount();
    }
    glPopAttrib();
}

} // namespace render_engine
