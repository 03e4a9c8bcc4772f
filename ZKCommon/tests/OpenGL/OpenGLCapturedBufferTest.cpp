#include "ZKCommon/OpenGL/OpenGLCapturedBuffer.h"

#include "ZKCommon/Error/ArtException.h"
#include "tests/support/OpenGLTestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace captured_buffer_test {

// Blue everywhere, with a red band over the top `band` rows, drawn into `buffer`.
void drawRedTopBand(const opengl_test_support::GLWindow& window, GLenum buffer, int band)
{
    glDrawBuffer(buffer);
    glViewport(0, 0, window.width(), window.height());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, window.height() - band, window.width(), band);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glFinish();
}

const RGBColor red(255, 0, 0);
const RGBColor blue(0, 0, 255);

} // namespace captured_buffer_test

TEST(OpenGLCapturedBuffer, RowZeroIsTheTopRowOnScreen)
{
    opengl_test_support::GLWindow window(true, 40, 30);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    captured_buffer_test::drawRedTopBand(window, GL_BACK, 4);
    const unsigned height = static_cast<unsigned>(window.height());
    const OpenGLCapturedBuffer capture(2, 2, 3, 4, window.width(), height, OpenGLCapturedBuffer::backBuffer);
    EXPECT_EQ(capture(0, 0), captured_buffer_test::red);
    EXPECT_EQ(capture(1, 2), captured_buffer_test::red);
    EXPECT_EQ(capture(2, 0), captured_buffer_test::blue);
    EXPECT_EQ(capture(3, 2), captured_buffer_test::blue);
    const std::vector<unsigned char> rows = capture.get_buffer();
    ASSERT_EQ(rows.size(), 3u * 4u * 3u);
    const std::vector<unsigned char> redRow{255, 0, 0, 255, 0, 0, 255, 0, 0};
    const std::vector<unsigned char> blueRow{0, 0, 255, 0, 0, 255, 0, 0, 255};
    EXPECT_EQ(std::vector<unsigned char>(rows.begin(), rows.begin() + 9), redRow);
    EXPECT_EQ(std::vector<unsigned char>(rows.end() - 9, rows.end()), blueRow);
    std::vector<unsigned char> raw(rows.size());
    capture.get_buffer(raw.data(), raw.size());
    EXPECT_EQ(raw, rows);
}

TEST(OpenGLCapturedBuffer, BackOnASingleBufferedContextReadsTheFront)
{
    opengl_test_support::GLWindow window(false, 40, 30);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    captured_buffer_test::drawRedTopBand(window, GL_FRONT, 5);
    const OpenGLCapturedBuffer capture(0, 0, 2, 10, window.width(), window.height(), OpenGLCapturedBuffer::backBuffer);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "no read of a missing back buffer";
    EXPECT_EQ(capture(0, 1), captured_buffer_test::red);
    EXPECT_EQ(capture(9, 0), captured_buffer_test::blue);
}

TEST(OpenGLCapturedBuffer, EmptyRectangleReadsAndWritesNothing)
{
    opengl_test_support::GLWindow window(true, 20, 20);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    const OpenGLCapturedBuffer capture(0, 0, 0, 0, 20, 20, OpenGLCapturedBuffer::backBuffer);
    unsigned char untouched[3] = {7, 7, 7};
    capture.get_buffer(untouched);
    EXPECT_EQ(untouched[0], 7);
    EXPECT_TRUE(capture.get_buffer().empty());
    EXPECT_THROW(capture(0, 0), std::out_of_range);
}

TEST(OpenGLCapturedBuffer, BadRequestsAreRefused)
{
    opengl_test_support::GLWindow window(true, 20, 20);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    EXPECT_THROW(OpenGLCapturedBuffer(0, 15, 4, 10, 20, 20, OpenGLCapturedBuffer::backBuffer), std::out_of_range);
    const OpenGLCapturedBuffer capture(0, 0, 4, 2, 20, 20, OpenGLCapturedBuffer::backBuffer);
    EXPECT_THROW(capture(2, 0), std::out_of_range);
    EXPECT_THROW(capture(0, 4), std::out_of_range);
    std::vector<unsigned char> small(4 * 2 * 3 - 1);
    EXPECT_THROW(capture.get_buffer(small.data(), small.size()), std::length_error);
    EXPECT_THROW(capture.get_buffer(nullptr), ArtException);
}

TEST(OpenGLCapturedBuffer, WithoutACurrentContextItThrows)
{
    // A new thread has no current context.
    bool threw = false;
    std::thread worker([&] {
        try {
            OpenGLCapturedBuffer(0, 0, 4, 4, 10, 10, OpenGLCapturedBuffer::backBuffer);
        } catch (const ArtException&) {
            threw = true;
        }
    });
    worker.join();
    EXPECT_TRUE(threw);
}
