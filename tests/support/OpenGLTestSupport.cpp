#include "tests/support/OpenGLTestSupport.h"

#include "tests/support/WxTestApp.h"

#include <wx/frame.h>
#include <wx/glcanvas.h>

namespace opengl_test_support {

struct GLWindow::Parts
{
    wxFrame* frame = nullptr;
    wxGLCanvas* canvas = nullptr;
    std::unique_ptr<wxGLContext> context;
    bool current = false;
};

GLWindow::GLWindow(bool doubleBuffered, int width, int height) : mParts(std::make_unique<Parts>())
{
    if (!testsupport::ensureWxApp())
        return;
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().MinRGBA(8, 8, 8, 8).Depth(24);
    if (doubleBuffered)
        attributes.DoubleBuffer();
    attributes.EndList();
    if (!wxGLCanvas::IsDisplaySupported(attributes))
        return;
    mParts->frame = new wxFrame(nullptr, wxID_ANY, "OpenGL test");
    mParts->frame->SetClientSize(width, height);
    mParts->canvas = new wxGLCanvas(mParts->frame, attributes, wxID_ANY, wxDefaultPosition, wxSize(width, height));
    mParts->frame->Show();
    testsupport::pumpEvents(200);
    mParts->context = std::make_unique<wxGLContext>(mParts->canvas);
    mParts->current = mParts->context->IsOK() && mParts->canvas->SetCurrent(*mParts->context);
}

GLWindow::~GLWindow()
{
    mParts->context.reset();
    if (mParts->frame != nullptr)
        mParts->frame->Destroy();
    testsupport::pumpEvents(20);
}

bool GLWindow::ok() const
{
    return mParts->current;
}

int GLWindow::width() const
{
    return mParts->canvas->GetClientSize().x;
}

int GLWindow::height() const
{
    return mParts->canvas->GetClientSize().y;
}

} // namespace opengl_test_support
