#pragma once
// image_post: filters that post-process rendered pictures. Image is a float picture of rgbColorF pixels, row
// by row in one block (pixel (x, y) is element x + y * width); rows keep the order of their source.

#include "ZKCommon/Colors/rgbColorF.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace image_post
{

template <class T, class Allocator = std::allocator<T>>
class Array2D
{
public:
    Array2D() = default;
    Array2D(std::int32_t width, std::int32_t height, const T& value = T())
        : mWidth(width), mHeight(height), mElements(static_cast<std::size_t>(width) * height, value)
    {
    }

    std::int32_t width() const { return mWidth; }
    std::int32_t height() const { return mHeight; }

    T& operator()(std::int32_t x, std::int32_t y) { return mElements[index(x, y)]; }
    const T& operator()(std::int32_t x, std::int32_t y) const { return mElements[index(x, y)]; }

    T* data() { return mElements.data(); }
    const T* data() const { return mElements.data(); }

    void swap(Array2D& other) noexcept
    {
        std::swap(mWidth, other.mWidth);
        std::swap(mHeight, other.mHeight);
        mElements.swap(other.mElements);
    }

    bool operator==(const Array2D& other) const = default;

private:
    std::size_t index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * mWidth;
    }

    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    std::vector<T, Allocator> mElements;
};

class Image : public Array2D<rgbColorF>
{
public:
    Image() = default;
    Image(std::int32_t width, std::int32_t height, const rgbColorF& colour = rgbColorF())
        : Array2D<rgbColorF>(width, height, colour)
    {
    }

    // The rectangle (0, 0)-(width, height) of the current OpenGL read buffer, bottom row first; alpha is
    // dropped. Call on the thread that holds the current OpenGL context.
    static Image create_from_opengl(int width, int height);
    // Draws the image at raster position (0, 0) with alpha 1. Same thread rule.
    void to_opengl() const;
};

struct Pair
{
    float x = 0.0f;
    float y = 0.0f;
};

// 0.3 red + 0.59 green + 0.11 blue.
float luminance(const rgbColorF& colour);

// A copy padded by border pixels on every side, the edge pixels replicated outwards.
Image expand(const Image& image, unsigned border);
// The copy with border pixels cut from every side.
Image contract(const Image& image, unsigned border);
// The colour distance of each pixel of a to the same pixel of b; b must be at least as large as a.
Array2D<float> differerence(const Image& a, const Image& b);

// Sobel derivatives of the luminance at the pixel nearest to a point; (0, 0) at the border and outside.
struct Gradient
{
    Gradient(const Image& image, const Pair& point);

    float dx = 0.0f;
    float dy = 0.0f;
};

// A separable Gaussian blur. A negative sigma is taken as 0 (no blur).
class GaussianBlur
{
public:
    explicit GaussianBlur(float sigma);

    const std::vector<float>& kernel() const { return mKernel; }
    Image apply(const Image& source) const;

private:
    std::vector<float> mKernel;
};

} // namespace image_post
