#include "platform/Rendering/OcclusionCuller.h"

#include <GL/glew.h>

#include <boost/array.hpp>

#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "platform/Rendering/GlewLoader.h"

namespace occlusion_culler_detail {

// The corners of each side of a box, by the corner order of BoundingBox::getCorners (bit 0 x, bit 1 y,
// bit 2 z set: the larger coordinate).
constexpr int sides[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

void drawBox(BoundingBox const& box)
{
    boost::array<Location3, 8> corners;
    box.getCorners(corners);
    glBegin(GL_QUADS);
    for (auto const& side : sides)
        for (int corner : side)
            glVertex3d(corners[corner].getX(), corners[corner].getY(), corners[corner].getZ());
    glEnd();
}

} // namespace occlusion_culler_detail

namespace render_engine {

OcclusionCuller::~OcclusionCuller() = default;

void OcclusionCuller::set_render_state_impl() const
{
    if (!opengl15_available())
        return;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    GLuint name = 0;
    glGenQueries(1, &name);
    query = name;
}

void OcclusionCuller::restore_render_state_impl() const
{
    if (query == 0)
        return;
    const GLuint name = query;
    glDeleteQueries(1, &name);
    query = 0;
    glPopAttrib();
}

bool OcclusionCuller::is_culled_impl(SpatialInterface const& element) const
{
    BoundingBox const& box = element.get_bounding_box();
    if (query == 0 || !box.isGood())
        return false;
    glBeginQuery(GL_SAMPLES_PASSED, query);
    occlusion_culler_detail::drawBox(box);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    return samples == 0;
}

} // namespace render_engine
