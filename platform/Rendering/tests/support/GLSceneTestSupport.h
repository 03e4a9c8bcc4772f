#pragma once
// A fixture drawing scene graphs into a real 64 x 64 OpenGL window under an orthographic view of the box from
// (-2, -2, -10) to (2, 2, 10) seen from +z, cleared to blue, read back pixel by pixel.

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ZKCommon/OpenGL/OpenGLCapturedBuffer.h"
#include "platform/Rendering/Node.h"
#include "platform/Rendering/VisibleCollection.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"
#include "tests/support/OpenGLTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace gl_scene_test_support {

constexpr int windowSize = 64;
const RGBColor clearColour(0, 0, 255);

inline ::testing::AssertionResult near(RGBColor const& actual, RGBColor const& expected)
{
    const auto off = [](unsigned char a, unsigned char b) { return std::abs(int(a) - int(b)) > 2; };
    if (off(actual.Red(), expected.Red()) || off(actual.Green(), expected.Green()) ||
        off(actual.Blue(), expected.Blue()))
        return ::testing::AssertionFailure() << "(" << int(actual.Red()) << ", " << int(actual.Green()) << ", "
                                             << int(actual.Blue()) << ")";
    return ::testing::AssertionSuccess();
}

class GLSceneTest : public ::testing::Test
{
protected:
    // Skips only without a display; with one, a window without a current context fails the test.
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display";
        window = std::make_unique<opengl_test_support::GLWindow>(true, windowSize, windowSize);
        ASSERT_TRUE(window->ok());
        setUpView();
    }

    // The view and the clear colour, in the current context.
    static void setUpView()
    {
        glViewport(0, 0, windowSize, windowSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        clear();
    }

    static void clear()
    {
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The pixel in column x, row y from the top.
    static RGBColor pixel(unsigned x, unsigned y)
    {
        glFinish();
        const OpenGLCapturedBuffer capture(x, y, 1, 1, windowSize, windowSize, OpenGLCapturedBuffer::backBuffer);
        return capture(0, 0);
    }

    static RGBColor centre() { return pixel(windowSize / 2, windowSize / 2); }

    static render_engine::VisibleCollection everythingBelow(render_engine::Node const& root)
    {
        render_engine::VisibleCollection visible;
        root.create_visible_set(rendering_test_support::KeepsEverything(), visible);
        return visible;
    }

    std::unique_ptr<opengl_test_support::GLWindow> window;
};

} // namespace gl_scene_test_support
