#include "ZKCommon/ImagePostProcess/Image.h"

#include <GL/gl.h>

namespace image_post
{

namespace image_opengl_detail
{
constexpr int kChannels = 4; // blue, green, red, alpha
}

Image Image::create_from_opengl(int width, int height)
{
    using image_opengl_detail::kChannels;
    Image image(width, height);
    if (width <= 0 || height <= 0)
        return image;
    std::vector<float> pixels(static_cast<std::size_t>(width) * height * kChannels);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_FLOAT, pixels.data());
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const float* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
            image(x, y) = rgbColorF(pixel[2], pixel[1], pixel[0]);
        }
    }
    return image;
}

void Image::to_opengl() const
{
    using image_opengl_detail::kChannels;
    std::vector<float> pixels(static_cast<std::size_t>(width()) * height() * kChannels);
    for (std::int32_t y = 0; y < height(); ++y) {
        for (std::int32_t x = 0; x < width(); ++x) {
            float* pixel = &pixels[(static_cast<std::size_t>(y) * width() + x) * kChannels];
            const rgbColorF& colour = (*this)(x, y);
            pixel[0] = colour.blue();
            pixel[1] = colour.green();
            pixel[2] = colour.red();
            pixel[3] = 1.0f;
        }
    }
    glRasterPos2i(0, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(width(), height(), GL_BGRA, GL_FLOAT, pixels.data());
}

} // namespace image_post
