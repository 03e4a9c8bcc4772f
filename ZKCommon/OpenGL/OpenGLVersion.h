#pragma once
// The versions of OpenGL and of its shading language that the current driver offers.

#include <string>

struct OpenGLVersionCore
{
    int major = 0;
    int minor = 0;

    OpenGLVersionCore() = default;
    OpenGLVersionCore(int majorNumber, int minorNumber) : major(majorNumber), minor(minorNumber) {}

    // "<major>.<minor>".
    std::string to_string() const;

    // Reads the major number, skips one character and reads the minor number; what cannot be read stays 0
    // ("2.1.2 vendor text" gives 2.1, text starting with letters 0.0). Null counts as empty.
    static OpenGLVersionCore parse(const char* text);

    auto operator<=>(const OpenGLVersionCore& other) const = default;
};

struct OpenGLVersion : OpenGLVersionCore
{
    using OpenGLVersionCore::OpenGLVersionCore;
    explicit OpenGLVersion(const OpenGLVersionCore& core) : OpenGLVersionCore(core) {}

    // The version of the first call's current context, kept for the rest of the process; 1.1 when that call
    // found no current context.
    static OpenGLVersion get_current_version();
};

// A version read once and then kept: the form behind OpenGLVersion::get_current_version.
class OpenGLVersionCache
{
public:
    OpenGLVersion get();

private:
    bool mFixed = false;
    OpenGLVersion mVersion{1, 1};
};

struct OpenGLSLVersion : OpenGLVersionCore
{
    using OpenGLVersionCore::OpenGLVersionCore;
    explicit OpenGLSLVersion(const OpenGLVersionCore& core) : OpenGLVersionCore(core) {}

    // Read from the current context each time.
    static OpenGLSLVersion get_current_version();
    // Below OpenGL 2.0: 1.0 when the extensions name "GL_ARB_shading_language_100", else 0.0; from 2.0 on
    // the parsed shading-language version, 0.0 when there is none. Null texts count as missing.
    static OpenGLSLVersion from_driver_strings(const OpenGLVersion& glVersion, const char* extensions,
                                               const char* shadingLanguageVersion);
};
