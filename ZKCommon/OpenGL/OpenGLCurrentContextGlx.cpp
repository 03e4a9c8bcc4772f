#include "ZKCommon/OpenGL/OpenGLCurrentContext.h"

#include <GL/glx.h>

bool hasCurrentOpenGLContext()
{
    return glXGetCurrentContext() != nullptr;
}

const void* currentOpenGLContextId()
{
    return glXGetCurrentContext();
}

bool isCurrentContextDoubleBuffered()
{
    if (!hasCurrentOpenGLContext())
        return false;
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    return doubleBuffered == GL_TRUE;
}
