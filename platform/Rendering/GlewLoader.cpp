#include "platform/Rendering/GlewLoader.h"

#include <GL/glew.h>

namespace render_engine {

bool ensure_glew_loaded()
{
    static bool loaded = false;
    if (!loaded) {
        glewExperimental = GL_TRUE;
        loaded = glewInit() == GLEW_OK;
    }
    return loaded;
}

bool opengl15_available()
{
    return ensure_glew_loaded() && GLEW_VERSION_1_5;
}

} // namespace render_engine
