#pragma once
// OpenGLInfo: what the graphics driver offers, probed once per process before the first 3-D view opens:
// the framebuffer configurations for a single-buffered, a double-buffered and a multisampled surface, the
// driver's identification strings and versions, and its light limit. A failed probe leaves the initial
// values (and whatever it found before failing) and sets the error text to "OpenGL Error" (2742); it never
// ends the program, also where there is no display at all.
//
// A configuration's "format" is its GLX framebuffer configuration id (GLX_FBCONFIG_ID); 0 means none.

#include "ZKCommon/OpenGL/OpenGLVersion.h"

#include <stdexcept>
#include <string>
#include <vector>

class OpenGLInfoException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One chosen framebuffer configuration.
struct PixelFormatChoice
{
    enum Acceleration : int {
        noAcceleration = 0,      // a software renderer
        fullAcceleration = 1,    // a hardware driver
        genericAcceleration = 2, // kept for the names of list 2760; not reported by GLX drivers
    };

    int format = 0;
    bool accumulation = false; // the configuration has an accumulation buffer
    int acceleration = noAcceleration;

    bool operator==(const PixelFormatChoice& other) const = default;
};

class OpenGLInfo
{
public:
    enum pfd_type : int {
        multisampleFormat = 0,
        singleBufferedFormat = 1,
        doubleBufferedFormat = 2,
    };

    // A multisampled configuration the driver offered, with the sizes that rank it.
    struct Candidate
    {
        int format = 0;
        int accumulationBits = 0; // red, green, blue and alpha together
        int depthBits = 0;
        int samples = 0;
    };

    static constexpr unsigned noErrorText = 2741;   // "No errors"
    static constexpr unsigned probeErrorText = 2742; // "OpenGL Error"
    static constexpr unsigned accelerationNames = 2760;
    static constexpr int unusableRank = 0x7fffffff;

    // The process's information, probed on the first call.
    static OpenGLInfo& instance();
    // The string-table text of the error text id.
    static std::string get_error_string();
    static unsigned get_error_id();

    // The name (list 2760) of the acceleration of the chosen configuration.
    std::string get_acceleration(pfd_type type) const;
    const PixelFormatChoice& get_choice(pfd_type type) const;
    // The "Render Preview" preference asks for multisampling and the driver offered a configuration for it.
    bool will_use_multisample() const;

    // Smaller is better: 1 for 32 accumulation, 32 depth bits and 8 samples, down to 10 for no accumulation
    // buffer; unusableRank for sizes the views cannot draw with.
    static int rank_candidate(int accumulationBits, int depthBits, int samples);
    // The format of the best-ranked usable candidate (the first of equal ranks); 0 when none is usable.
    static int choose_best_candidate(const std::vector<Candidate>& candidates);
    // Software rasterisers (llvmpipe, softpipe, swrast) are not accelerated; every other renderer is.
    static int acceleration_of_renderer(const std::string& renderer);

    int maxLights = 8;
    std::string vendor;
    std::string renderer;
    std::string version = "1.0";
    std::string extensions;
    std::string gluVersion = "1.0";
    std::string gluExtensions;
    OpenGLVersion glVersion{1, 0};
    OpenGLSLVersion glslVersion{0, 0};
    PixelFormatChoice multisampleChoice;
    PixelFormatChoice singleBufferedChoice;
    PixelFormatChoice doubleBufferedChoice;

    OpenGLInfo(const OpenGLInfo&) = delete;
    OpenGLInfo& operator=(const OpenGLInfo&) = delete;

private:
    OpenGLInfo() = default;

    // Fills the fields from the display's driver; throws OpenGLInfoException when a step fails.
    void probe();
    void reportFewLights() const;

    static unsigned& errorId();
};
