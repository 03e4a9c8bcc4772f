#pragma once
// A real shown frame with an OpenGL canvas and a context made current on it, for tests that need OpenGL.

#include <memory>

namespace opengl_test_support {

class GLWindow
{
public:
    // A frame of width x height client pixels with a single- or double-buffered RGBA canvas; the context is
    // current once ok() answers true.
    GLWindow(bool doubleBuffered, int width, int height);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    bool ok() const;
    int width() const;
    int height() const;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

} // namespace opengl_test_support
