#include "ZKCommon/ImagePostProcess/Image.h"

#include "ZKCommon/GeneralUtils/Raisers.h"

#include <cmath>
#include <numbers>

namespace image_post
{

namespace image_filters_detail
{
void replicateRows(Image& padded, std::int32_t border)
{
    const std::int32_t width = padded.width();
    const std::int32_t firstRow = border;
    const std::int32_t lastRow = padded.height() - border - 1;
    for (std::int32_t y = 0; y < border; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            padded(x, y) = padded(x, firstRow);
            padded(x, lastRow + 1 + y) = padded(x, lastRow);
        }
    }
}

void replicateColumns(Image& padded, std::int32_t border)
{
    const std::int32_t firstColumn = border;
    const std::int32_t lastColumn = padded.width() - border - 1;
    for (std::int32_t y = 0; y < padded.height(); ++y) {
        for (std::int32_t x = 0; x < border; ++x) {
            padded(x, y) = padded(firstColumn, y);
            padded(lastColumn + 1 + x, y) = padded(lastColumn, y);
        }
    }
}

std::vector<float> gaussianKernel(float sigma)
{
    const int taps = static_cast<int>(std::ceil(6.0f * sigma)) | 1;
    if (taps <= 1)
        return {1.0f};
    std::vector<float> kernel(taps);
    const int centre = taps / 2;
    const double norm = std::sqrt(2.0 * std::numbers::pi) * sigma;
    float sum = 0.0f;
    for (int i = 0; i < taps; ++i) {
        const double offset = i - centre;
        kernel[i] = static_cast<float>(std::exp(-offset * offset / (2.0 * sigma * sigma)) / norm);
        sum += kernel[i];
    }
    for (float& weight : kernel)
        weight /= sum;
    return kernel;
}

// One pass of the separable blur over the source area of the padded pictures; (stepX, stepY) is the direction
// along which the kernel runs.
void blurPass(const Image& from, Image& to, const std::vector<float>& kernel, std::int32_t radius,
              std::int32_t stepX, std::int32_t stepY)
{
    const std::int32_t width = from.width() - 2 * radius;
    const std::int32_t height = from.height() - 2 * radius;
    const std::int32_t taps = static_cast<std::int32_t>(kernel.size());
#pragma omp parallel for schedule(static)
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t startX = x + radius * (1 - stepX);
            const std::int32_t startY = y + radius * (1 - stepY);
            rgbColorF sum;
            for (std::int32_t i = 0; i < taps; ++i) {
                rgbColorF tap = from(startX + i * stepX, startY + i * stepY);
                tap *= kernel[i];
                sum += tap;
            }
            to(x + radius, y + radius) = sum;
        }
    }
}
} // namespace image_filters_detail

float luminance(const rgbColorF& colour)
{
    return 0.3f * colour.red() + 0.59f * colour.green() + 0.11f * colour.blue();
}

Image expand(const Image& image, unsigned border)
{
    const auto b = static_cast<std::int32_t>(border);
    Image padded(image.width() + 2 * b, image.height() + 2 * b);
    for (std::int32_t y = 0; y < image.height(); ++y)
        for (std::int32_t x = 0; x < image.width(); ++x)
            padded(x + b, y + b) = image(x, y);
    if (image.width() > 0 && image.height() > 0) {
        image_filters_detail::replicateRows(padded, b);
        image_filters_detail::replicateColumns(padded, b);
    }
    return padded;
}

Image contract(const Image& image, unsigned border)
{
    const auto b = static_cast<std::int32_t>(border);
    ZK_THROW_UNLESS(image.width() >= 2 * b && image.height() >= 2 * b);
    Image cropped(image.width() - 2 * b, image.height() - 2 * b);
    for (std::int32_t y = 0; y < cropped.height(); ++y)
        for (std::int32_t x = 0; x < cropped.width(); ++x)
            cropped(x, y) = image(x + b, y + b);
    return cropped;
}

Array2D<float> differerence(const Image& a, const Image& b)
{
    ZK_THROW_UNLESS(b.width() >= a.width() && b.height() >= a.height());
    Array2D<float> distances(a.width(), a.height());
#pragma omp parallel for schedule(static)
    for (std::int32_t y = 0; y < a.height(); ++y)
        for (std::int32_t x = 0; x < a.width(); ++x)
            distances(x, y) = color_difference(a(x, y), b(x, y));
    return distances;
}

Gradient::Gradient(const Image& image, const Pair& point)
{
    const auto x = static_cast<std::int32_t>(std::lround(point.x));
    const auto y = static_cast<std::int32_t>(std::lround(point.y));
    if (x <= 0 || y <= 0 || x >= image.width() - 1 || y >= image.height() - 1)
        return;
    const auto L = [&image](std::int32_t u, std::int32_t v) { return luminance(image(u, v)); };
    const float weights[3] = {1.0f, 2.0f, 1.0f};
    for (std::int32_t k = 0; k < 3; ++k) {
        dx += weights[k] * (L(x + 1, y - 1 + k) - L(x - 1, y - 1 + k));
        dy += weights[k] * (L(x - 1 + k, y + 1) - L(x - 1 + k, y - 1));
    }
}

GaussianBlur::GaussianBlur(float sigma) : mKernel(image_filters_detail::gaussianKernel(std::max(sigma, 0.0f))) {}

Image GaussianBlur::apply(const Image& source) const
{
    const auto radius = static_cast<std::int32_t>(mKernel.size() / 2);
    Image padded = expand(source, radius);
    Image blurred = padded;
    image_filters_detail::blurPass(padded, blurred, mKernel, radius, 1, 0);
    padded.swap(blurred);
    image_filters_detail::blurPass(padded, blurred, mKernel, radius, 0, 1);
    return contract(blurred, radius);
}

} // namespace image_post
