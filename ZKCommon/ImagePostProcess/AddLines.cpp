#include "ZKCommon/ImagePostProcess/AddLines.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/ImagePostProcess/Image.h"
#include "ZKCommon/Imaging/imageObj.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace image_post
{

namespace add_lines_detail
{
constexpr int kRampSize = 10;

Image imageFromPicture(const imageObj& picture)
{
    Image image(picture.GetWidth(), picture.GetHeight());
    const unsigned char* rgb = picture.GetData();
    for (std::int32_t y = 0; y < image.height(); ++y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            const unsigned char* pixel = rgb + 3 * (static_cast<std::size_t>(y) * image.width() + x);
            image(x, y) = rgbColorF(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f);
        }
    }
    return image;
}

// Per channel, the maximum minus the minimum over the window centred on each pixel.
Image morphologicalGradient(const Image& image, int windowSize)
{
    const std::int32_t half = windowSize / 2;
    const Image padded = expand(image, half);
    Image gradient(image.width(), image.height());
    for (std::int32_t y = 0; y < image.height(); ++y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            rgbColorF highest = padded(x, y);
            rgbColorF lowest = highest;
            for (std::int32_t v = 0; v < windowSize; ++v) {
                for (std::int32_t u = 0; u < windowSize; ++u) {
                    const rgbColorF& sample = padded(x + u, y + v);
                    for (int c = 0; c < 3; ++c) {
                        highest[c] = std::max(highest[c], sample[c]);
                        lowest[c] = std::min(lowest[c], sample[c]);
                    }
                }
            }
            highest -= lowest;
            gradient(x, y) = highest;
        }
    }
    return gradient;
}

std::array<rgbColorF, kRampSize> colourRamp(const rgbColorF& edge, const rgbColorF& paper)
{
    std::array<rgbColorF, kRampSize> ramp;
    ramp[0] = paper;
    rgbColorF span = paper;
    span -= edge;
    for (int k = 1; k < kRampSize; ++k) {
        rgbColorF step = span;
        step *= static_cast<float>(std::log(static_cast<double>(k)) / std::log(9.0));
        ramp[k] = paper;
        ramp[k] -= step;
    }
    return ramp;
}

float edgeStrength(const Image& gradient, std::int32_t x, std::int32_t y)
{
    const bool inner = x > 0 && y > 0 && x < gradient.width() - 1 && y < gradient.height() - 1;
    if (!inner)
        return luminance(gradient(x, y));
    const Gradient sobel(gradient, Pair{static_cast<float>(x), static_cast<float>(y)});
    return std::sqrt(sobel.dx * sobel.dx + sobel.dy * sobel.dy);
}
} // namespace add_lines_detail

int lineWindowSize(int thickness)
{
    return std::max(thickness, 2) | 1;
}

void addLines(std::shared_ptr<imageObj> image, int thickness, const rgbColorF& edge_color,
              const rgbColorF& paper_color)
{
    if (!(image && image->IsOk()))
        StdRaiser<std::runtime_error>::Throw("image && image->IsOk()", "ZKCommon/ImagePostProcess/AddLines", 55);
    const Image gradient =
        add_lines_detail::morphologicalGradient(add_lines_detail::imageFromPicture(*image), lineWindowSize(thickness));
    const auto ramp = add_lines_detail::colourRamp(edge_color, paper_color);
    unsigned char* rgb = image->GetData();
    for (std::int32_t y = 0; y < gradient.height(); ++y) {
        for (std::int32_t x = 0; x < gradient.width(); ++x) {
            const float strength = add_lines_detail::edgeStrength(gradient, x, y);
            const auto index = static_cast<int>(std::clamp(strength * 10.0f, 0.0f, 9.0f));
            const RGBColor colour = to_rgbColor(ramp[index]);
            unsigned char* pixel = rgb + 3 * (static_cast<std::size_t>(y) * gradient.width() + x);
            pixel[0] = colour.Red();
            pixel[1] = colour.Green();
            pixel[2] = colour.Blue();
        }
    }
}

} // namespace image_post
