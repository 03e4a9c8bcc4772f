// The driver probe of OpenGLInfo over GLX: a hidden window of the chosen framebuffer configuration on a
// display connection of its own, a context made current on it, and the driver's answers read through it.
// X11 and GLEW headers define macros of their own: this file is kept out of the unity batches.
#include <GL/glew.h>

#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/OpenGL/OpenGLInfo.h"

#include <cfenv>
#include <cstring>

namespace opengl_probe_detail {

constexpr long extensionLoaderFailed = 314003689;
constexpr long tooFewLights = 314007788;
constexpr int maximumCandidates = 512;

// X errors during the probe (a driver refusing a configuration, say) are noted instead of ending the process,
// which is what the default handler does.
class XErrorTrap
{
public:
    XErrorTrap() : mPrevious(XSetErrorHandler(&XErrorTrap::noteError)) {}
    ~XErrorTrap() { XSetErrorHandler(mPrevious); }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

private:
    static int noteError(Display*, XErrorEvent*) { return 0; }

    int (*mPrevious)(Display*, XErrorEvent*);
};

// Masks every floating-point exception for the driver calls, and puts the caller's environment back.
class FloatingPointHold
{
public:
    FloatingPointHold() { feholdexcept(&mSaved); }
    ~FloatingPointHold() { fesetenv(&mSaved); }
    FloatingPointHold(const FloatingPointHold&) = delete;
    FloatingPointHold& operator=(const FloatingPointHold&) = delete;

private:
    std::fenv_t mSaved{};
};

int configAttribute(Display* display, GLXFBConfig config, int attribute)
{
    int value = 0;
    if (glXGetFBConfigAttrib(display, config, attribute, &value) != Success)
        return 0;
    return value;
}

int accumulationBits(Display* display, GLXFBConfig config)
{
    return configAttribute(display, config, GLX_ACCUM_RED_SIZE) +
           configAttribute(display, config, GLX_ACCUM_GREEN_SIZE) +
           configAttribute(display, config, GLX_ACCUM_BLUE_SIZE) +
           configAttribute(display, config, GLX_ACCUM_ALPHA_SIZE);
}

bool hasGlxExtension(Display* display, const char* name)
{
    const char* names = glXQueryExtensionsString(display, DefaultScreen(display));
    return names != nullptr && std::strstr(names, name) != nullptr;
}

// Everything the probe makes, released in reverse order whatever step failed.
class ProbeSurface
{
public:
    ProbeSurface()
    {
        mDisplay = XOpenDisplay(nullptr);
        if (mDisplay == nullptr)
            throw OpenGLInfoException("XOpenDisplay failed.");
        int major = 0;
        int minor = 0;
        if (!glXQueryVersion(mDisplay, &major, &minor) || (major == 1 && minor < 3))
            throw OpenGLInfoException("glXQueryVersion failed.");
    }

    ~ProbeSurface()
    {
        if (mContext != nullptr) {
            glXMakeContextCurrent(mDisplay, 0, 0, nullptr);
            glXDestroyContext(mDisplay, mContext);
        }
        if (mGlxWindow != 0)
            glXDestroyWindow(mDisplay, mGlxWindow);
        if (mWindow != 0)
            XDestroyWindow(mDisplay, mWindow);
        if (mColormap != 0)
            XFreeColormap(mDisplay, mColormap);
        XSync(mDisplay, False);
        XCloseDisplay(mDisplay);
    }

    ProbeSurface(const ProbeSurface&) = delete;
    ProbeSurface& operator=(const ProbeSurface&) = delete;

    Display* display() const { return mDisplay; }

    // The first configuration the driver offers for a classic RGBA surface, single- or double-buffered.
    PixelFormatChoice chooseClassic(bool doubleBuffered)
    {
        const int attributes[] = {GLX_X_RENDERABLE, True,
                                  GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                                  GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                  GLX_DOUBLEBUFFER, doubleBuffered ? True : False,
                                  GLX_RED_SIZE, 8,
                                  GLX_GREEN_SIZE, 8,
                                  GLX_BLUE_SIZE, 8,
                                  GLX_DEPTH_SIZE, 24,
                                  GLX_STENCIL_SIZE, 8,
                                  None};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(mDisplay, DefaultScreen(mDisplay), attributes, &count);
        if (configs == nullptr || count == 0) {
            XFree(configs);
            return {};
        }
        const GLXFBConfig config = configs[0];
        XFree(configs);
        return describe(config);
    }

    // Makes the hidden window with the configuration of `format` and a context current on it.
    void makeCurrent(int format)
    {
        const GLXFBConfig config = configOf(format);
        if (config == nullptr)
            throw OpenGLInfoException("glXChooseFBConfig failed.");
        createWindow(config);
        mContext = glXCreateNewContext(mDisplay, config, GLX_RGBA_TYPE, nullptr, True);
        if (mContext == nullptr)
            throw OpenGLInfoException("glXCreateNewContext failed.");
        if (!glXMakeContextCurrent(mDisplay, mGlxWindow, mGlxWindow, mContext))
            throw OpenGLInfoException("glXMakeContextCurrent failed.");
    }

    // The best-ranked multisampled double-buffered configuration; none without the multisample extension.
    PixelFormatChoice chooseMultisample()
    {
        const std::vector<OpenGLInfo::Candidate> candidates = multisampleCandidates();
        const int format = OpenGLInfo::choose_best_candidate(candidates);
        if (format == 0)
            return {};
        return describe(configOf(format));
    }

private:
    PixelFormatChoice describe(GLXFBConfig config) const
    {
        PixelFormatChoice choice;
        choice.format = configAttribute(mDisplay, config, GLX_FBCONFIG_ID);
        choice.accumulation = accumulationBits(mDisplay, config) > 0;
        return choice;
    }

    GLXFBConfig configOf(int format) const
    {
        const int attributes[] = {GLX_FBCONFIG_ID, format, None};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(mDisplay, DefaultScreen(mDisplay), attributes, &count);
        const GLXFBConfig config = (configs != nullptr && count > 0) ? configs[0] : nullptr;
        XFree(configs);
        return config;
    }

    std::vector<OpenGLInfo::Candidate> multisampleCandidates() const
    {
        std::vector<OpenGLInfo::Candidate> candidates;
        if (!hasGlxExtension(mDisplay, "GLX_ARB_multisample"))
            return candidates;
        const int attributes[] = {GLX_X_RENDERABLE, True,
                                  GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                                  GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                  GLX_DOUBLEBUFFER, True,
                                  GLX_RED_SIZE, 8,
                                  GLX_GREEN_SIZE, 8,
                                  GLX_BLUE_SIZE, 8,
                                  GLX_ALPHA_SIZE, 8,
                                  GLX_DEPTH_SIZE, 24,
                                  GLX_STENCIL_SIZE, 8,
                                  GLX_SAMPLE_BUFFERS, 1,
                                  GLX_SAMPLES, 2,
                                  None};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(mDisplay, DefaultScreen(mDisplay), attributes, &count);
        for (int i = 0; configs != nullptr && i < count && i < maximumCandidates; ++i)
            candidates.push_back({configAttribute(mDisplay, configs[i], GLX_FBCONFIG_ID),
                                  accumulationBits(mDisplay, configs[i]),
                                  configAttribute(mDisplay, configs[i], GLX_DEPTH_SIZE),
                                  configAttribute(mDisplay, configs[i], GLX_SAMPLES)});
        XFree(configs);
        return candidates;
    }

    // An unmapped 100 x 100 window: the surface is never shown.
    void createWindow(GLXFBConfig config)
    {
        XVisualInfo* visual = glXGetVisualFromFBConfig(mDisplay, config);
        if (visual == nullptr)
            throw OpenGLInfoException("Window creation failed.");
        const Window root = RootWindow(mDisplay, visual->screen);
        mColormap = XCreateColormap(mDisplay, root, visual->visual, AllocNone);
        XSetWindowAttributes attributes{};
        attributes.colormap = mColormap;
        attributes.border_pixel = 0;
        mWindow = XCreateWindow(mDisplay, root, 0, 0, 100, 100, 0, visual->depth, InputOutput, visual->visual,
                                CWColormap | CWBorderPixel, &attributes);
        XFree(visual);
        if (mWindow == 0)
            throw OpenGLInfoException("Window creation failed.");
        mGlxWindow = glXCreateWindow(mDisplay, config, mWindow, nullptr);
        if (mGlxWindow == 0)
            throw OpenGLInfoException("Window creation failed.");
    }

    Display* mDisplay = nullptr;
    Colormap mColormap = 0;
    Window mWindow = 0;
    GLXWindow mGlxWindow = 0;
    GLXContext mContext = nullptr;
};

std::string driverString(const GLubyte* text)
{
    if (text == nullptr)
        throw OpenGLInfoException("getOpenGLString failed");
    return reinterpret_cast<const char*>(text);
}

} // namespace opengl_probe_detail

void OpenGLInfo::probe()
{
    using namespace opengl_probe_detail;
    XErrorTrap trap;
    ProbeSurface surface;
    singleBufferedChoice = surface.chooseClassic(false);
    doubleBufferedChoice = surface.chooseClassic(true);
    const int surfaceFormat = doubleBufferedChoice.format != 0 ? doubleBufferedChoice.format
                                                               : singleBufferedChoice.format;
    if (surfaceFormat == 0)
        throw OpenGLInfoException("glXChooseFBConfig failed.");
    surface.makeCurrent(surfaceFormat);

    glewExperimental = GL_TRUE;
    if (glewInit() == GLEW_OK)
        multisampleChoice = surface.chooseMultisample();
    else
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, extensionLoaderFailed);

    FloatingPointHold floatingPoint;
    vendor = driverString(glGetString(GL_VENDOR));
    renderer = driverString(glGetString(GL_RENDERER));
    version = driverString(glGetString(GL_VERSION));
    extensions = driverString(glGetString(GL_EXTENSIONS));
    gluVersion = driverString(gluGetString(GLU_VERSION));
    gluExtensions = driverString(gluGetString(GLU_EXTENSIONS));
    glVersion = OpenGLVersion::get_current_version();
    glslVersion = OpenGLSLVersion::get_current_version();

    const int acceleration = acceleration_of_renderer(renderer);
    for (PixelFormatChoice* choice : {&multisampleChoice, &singleBufferedChoice, &doubleBufferedChoice})
        if (choice->format != 0)
            choice->acceleration = acceleration;

    GLint lights = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &lights);
    maxLights = lights;
    if (lights < 8)
        reportFewLights();
}

void OpenGLInfo::reportFewLights() const
{
    error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, opengl_probe_detail::tooFewLights);
}
