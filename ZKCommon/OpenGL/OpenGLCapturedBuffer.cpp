#include "ZKCommon/OpenGL/OpenGLCapturedBuffer.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/OpenGL/OpenGLCurrentContext.h"

#include <GL/gl.h>

#include <stdexcept>

namespace captured_buffer_detail {

constexpr const char* sourceName = "OpenGLCapturedBuffer";

// The rectangle lies within the surface, which OpenGL needs for a read from the top-measured corner.
void checkRectangle(unsigned y, unsigned height, unsigned windowHeight)
{
    if (static_cast<std::uint64_t>(y) + height > windowHeight)
        throw std::out_of_range("OpenGLCapturedBuffer: the rectangle reaches below the window");
}

} // namespace captured_buffer_detail

OpenGLCapturedBuffer::OpenGLCapturedBuffer(unsigned x, unsigned y, unsigned width, unsigned height,
                                           unsigned windowWidth, unsigned windowHeight,
                                           OpenGLBufferSelection selection)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height * 4, 0)
{
    if (!hasCurrentOpenGLContext())
        NullPointerRaiser::Throw("glXGetCurrentContext()", captured_buffer_detail::sourceName, 21);
    if (mPixels.empty())
        return;
    captured_buffer_detail::checkRectangle(y, height, windowHeight);
    readPixels(x, y, windowHeight, selection);
}

void OpenGLCapturedBuffer::readPixels(unsigned x, unsigned y, unsigned windowHeight,
                                      OpenGLBufferSelection selection)
{
    const bool back = selection == backBuffer && isCurrentContextDoubleBuffered();
    glReadBuffer(back ? GL_BACK : GL_FRONT);
    glReadPixels(static_cast<GLint>(x), static_cast<GLint>(windowHeight - y - mHeight),
                 static_cast<GLsizei>(mWidth), static_cast<GLsizei>(mHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                 mPixels.data());
}

std::size_t OpenGLCapturedBuffer::offsetOf(unsigned row, unsigned column) const
{
    return 4 * (static_cast<std::size_t>(column) + static_cast<std::size_t>(mWidth) * (mHeight - 1 - row));
}

RGBColor OpenGLCapturedBuffer::operator()(unsigned row, unsigned column) const
{
    if (row >= mHeight || column >= mWidth)
        throw std::out_of_range("OpenGLCapturedBuffer: pixel outside the captured rectangle");
    const std::size_t offset = offsetOf(row, column);
    return RGBColor(mPixels[offset], mPixels[offset + 1], mPixels[offset + 2]);
}

void OpenGLCapturedBuffer::get_buffer(unsigned char* out) const
{
    if (out == nullptr)
        NullPointerRaiser::Throw("buffer", captured_buffer_detail::sourceName, 50);
    for (unsigned row = 0; row < mHeight; ++row)
        for (unsigned column = 0; column < mWidth; ++column) {
            const std::size_t offset = offsetOf(row, column);
            *out++ = mPixels[offset];
            *out++ = mPixels[offset + 1];
            *out++ = mPixels[offset + 2];
        }
}

void OpenGLCapturedBuffer::get_buffer(unsigned char* out, std::size_t size) const
{
    if (size < static_cast<std::size_t>(mWidth) * mHeight * 3)
        throw std::length_error("OpenGLCapturedBuffer: the buffer is too small for the captured rectangle");
    get_buffer(out);
}

std::vector<unsigned char> OpenGLCapturedBuffer::get_buffer() const
{
    std::vector<unsigned char> rows(static_cast<std::size_t>(mWidth) * mHeight * 3);
    if (!rows.empty())
        get_buffer(rows.data());
    return rows;
}
