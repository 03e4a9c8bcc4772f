#include "ZKCommon/ImagePostProcess/Image.h"
#include "tests/support/OpenGLTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

TEST(ImagePostProcessOpenGL, ImageRoundTripsThroughTheFrameBuffer)
{
    SKIP_WITHOUT_DISPLAY();
    opengl_test_support::GLWindow window(false, 64, 64);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL context";
    glViewport(0, 0, window.width(), window.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, window.width(), 0, window.height(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawBuffer(GL_FRONT);
    glReadBuffer(GL_FRONT);

    image_post::Image drawn(8, 4, rgbColorF(0.2f, 0.6f, 1.0f));
    drawn(0, 0) = rgbColorF(1.0f, 0.0f, 0.0f); // bottom left
    drawn.to_opengl();
    glFinish();

    const image_post::Image read = image_post::Image::create_from_opengl(8, 4);
    ASSERT_EQ(read.width(), 8);
    ASSERT_EQ(read.height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(read(x, y)[c], drawn(x, y)[c], 1.0f / 255) << x << "," << y << " channel " << c;
}
