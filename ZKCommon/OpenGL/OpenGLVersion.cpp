#include "ZKCommon/OpenGL/OpenGLVersion.h"

#include <GL/gl.h>

#include <cstring>
#include <sstream>

namespace opengl_version_detail {

const char* driverString(GLenum name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

} // namespace opengl_version_detail

std::string OpenGLVersionCore::to_string() const
{
    return std::to_string(major) + "." + std::to_string(minor);
}

OpenGLVersionCore OpenGLVersionCore::parse(const char* text)
{
    OpenGLVersionCore version;
    std::istringstream in(text != nullptr ? text : "");
    in.exceptions(std::ios::badbit);
    in >> version.major;
    in.get();
    in >> version.minor;
    return version;
}

OpenGLVersion OpenGLVersionCache::get()
{
    if (!mFixed) {
        if (const char* text = opengl_version_detail::driverString(GL_VERSION))
            mVersion = OpenGLVersion(OpenGLVersionCore::parse(text));
        mFixed = true;
    }
    return mVersion;
}

OpenGLVersion OpenGLVersion::get_current_version()
{
    static OpenGLVersionCache cache;
    return cache.get();
}

OpenGLSLVersion OpenGLSLVersion::from_driver_strings(const OpenGLVersion& glVersion, const char* extensions,
                                                     const char* shadingLanguageVersion)
{
    if (glVersion < OpenGLVersion(2, 0)) {
        const bool hasExtension =
            extensions != nullptr && std::strstr(extensions, "GL_ARB_shading_language_100") != nullptr;
        return hasExtension ? OpenGLSLVersion(1, 0) : OpenGLSLVersion(0, 0);
    }
    if (shadingLanguageVersion == nullptr)
        return OpenGLSLVersion(0, 0);
    return OpenGLSLVersion(OpenGLVersionCore::parse(shadingLanguageVersion));
}

OpenGLSLVersion OpenGLSLVersion::get_current_version()
{
    using opengl_version_detail::driverString;
    const OpenGLVersion glVersion = OpenGLVersion::get_current_version();
    if (glVersion < OpenGLVersion(2, 0))
        return from_driver_strings(glVersion, driverString(GL_EXTENSIONS), nullptr);
    return from_driver_strings(glVersion, nullptr, driverString(GL_SHADING_LANGUAGE_VERSION));
}
