#pragma once
// OpenGLCapturedBuffer: a rectangle of the current context's front or back buffer, read once at
// construction, handed out as single pixels or as top-to-bottom RGB rows.

#include "ZKCommon/Colors/RGBColor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// GL_BACK (1029) asks for the back buffer; any other value reads the front buffer.
using OpenGLBufferSelection = unsigned int;

class OpenGLCapturedBuffer
{
public:
    static constexpr OpenGLBufferSelection backBuffer = 1029;

    // x and y are the rectangle's top left corner in window pixels from the top; windowHeight is the height
    // of the drawing surface (windowWidth is not needed). The back buffer is read only when asked for and the
    // context is double-buffered. Without a current context NullPointerRaiser throws; a rectangle that does
    // not lie within the window throws std::out_of_range.
    OpenGLCapturedBuffer(unsigned x, unsigned y, unsigned width, unsigned height, unsigned windowWidth,
                         unsigned windowHeight, OpenGLBufferSelection selection);

    unsigned getWidth() const { return mWidth; }
    unsigned getHeight() const { return mHeight; }

    // The pixel at `row` (0 = top) and `column`; std::out_of_range outside the rectangle.
    RGBColor operator()(unsigned row, unsigned column) const;
    // Writes width x height x 3 bytes (R, G, B; rows top to bottom) to `out`, which the caller sized; null
    // throws through NullPointerRaiser.
    void get_buffer(unsigned char* out) const;
    // The same into `out` of `size` bytes; std::length_error when it is too small.
    void get_buffer(unsigned char* out, std::size_t size) const;
    // The rows as a new vector.
    std::vector<unsigned char> get_buffer() const;

private:
    void readPixels(unsigned x, unsigned y, unsigned windowHeight, OpenGLBufferSelection selection);
    std::size_t offsetOf(unsigned row, unsigned column) const;

    std::uint32_t mWidth;
    std::uint32_t mHeight;
    std::vector<unsigned char> mPixels; // RGBA, rows bottom to top
};
