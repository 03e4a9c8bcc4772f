#include "ZKCommon/OpenGL/WriteOpenGLLightVisitor.h"

#include <GL/gl.h>

void WriteOpenGLLightVisitor::writeCommon(const OpenglLight& light) const
{
    const GLenum id = light.get_opengl_id();
    glLightfv(id, GL_DIFFUSE, light.get_opengl_diffuse(mScale).data());
    glLightfv(id, GL_AMBIENT, light.get_opengl_ambient(mScale).data());
    glLightfv(id, GL_SPECULAR, light.get_opengl_diffuse(mScale).data());
    glLightf(id, GL_SPOT_CUTOFF, light.get_opengl_cutoff());
    glLightf(id, GL_SPOT_EXPONENT, light.get_opengl_exponent());
}

void WriteOpenGLLightVisitor::visit(OpenglDirectionalLight* light)
{
    writeCommon(*light);
    const OpenglVector4 direction = light->get_opengl_direction();
    const OpenglVector4 towardsLight{-direction[0], -direction[1], -direction[2], direction[3]};
    glLightfv(light->get_opengl_id(), GL_POSITION, towardsLight.data());
}

void WriteOpenGLLightVisitor::visit(OpenglSpotLight* light)
{
    writeCommon(*light);
    glLightfv(light->get_opengl_id(), GL_POSITION, light->get_opengl_position().data());
    glLightfv(light->get_opengl_id(), GL_SPOT_DIRECTION, light->get_opengl_direction().data());
}

void WriteOpenGLLightVisitor::visit(OpenglPointLight* light)
{
    writeCommon(*light);
    glLightfv(light->get_opengl_id(), GL_POSITION, light->get_opengl_position().data());
}
