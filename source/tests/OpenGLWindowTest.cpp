// Opens a real frame with an OpenGL canvas, draws a coloured triangle and reads the centre pixel back.
#include <GL/glew.h>

#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <array>

namespace {

std::array<unsigned char, 3> drawTriangleAndReadCentre(wxGLCanvas& canvas, wxGLContext& context)
{
    canvas.SetCurrent(context);
    EXPECT_EQ(glewInit(), GLEW_OK);
    wxSize const size = canvas.GetClientSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 128, 0);
    glBegin(GL_TRIANGLES);
    glVertex2f(-0.8f, -0.8f);
    glVertex2f(0.8f, -0.8f);
    glVertex2f(0.0f, 0.8f);
    glEnd();
    glFinish();
    std::array<unsigned char, 3> pixel{};
    glReadBuffer(GL_BACK);
    glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

} // namespace

TEST(OpenGLWindow, TriangleColourReadsBackFromTheCanvas)
{
    SKIP_WITHOUT_DISPLAY();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "OpenGL test", wxDefaultPosition, wxSize(320, 240));
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    ASSERT_TRUE(wxGLCanvas::IsDisplaySupported(attributes));
    auto* canvas = new wxGLCanvas(frame, attributes, wxID_ANY, wxDefaultPosition, wxSize(320, 240));
    frame->Show();
    testsupport::pumpEvents(300);

    wxGLContext context(canvas);
    ASSERT_TRUE(context.IsOK());
    std::array<unsigned char, 3> const pixel = drawTriangleAndReadCentre(*canvas, context);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 128);
    EXPECT_EQ(pixel[2], 0);
    frame->Destroy();
    testsupport::pumpEvents(50);
}
