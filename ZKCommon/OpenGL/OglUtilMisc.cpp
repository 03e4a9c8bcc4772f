#include "ZKCommon/OpenGL/OglUtilMisc.h"

#include <GL/gl.h>

namespace OglUtilMisc {

unsigned int get_texture_id()
{
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}

void free_texture_id(unsigned int id)
{
    if (glIsTexture(id) == GL_TRUE)
        glDeleteTextures(1, &id);
}

} // namespace OglUtilMisc
