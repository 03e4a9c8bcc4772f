// imageObj: the pixel copies made for textures and for alpha-blended drawing.

#include <algorithm>
#include <cstring>

#include "ZKCommon/Imaging/imageObj.h"

namespace image_copies_detail {

int roundUpToEight(int value)
{
    return (value + 7) / 8 * 8;
}

// One 4-byte pixel: straight red-green-blue-alpha, or premultiplied blue-green-red-alpha.
void putPixel(unsigned char* out, const unsigned char* rgb, unsigned char alphaValue, bool rgbaOrder)
{
    if (rgbaOrder)
    {
        out[0] = rgb[0];
        out[1] = rgb[1];
        out[2] = rgb[2];
    }
    else
    {
        out[0] = static_cast<unsigned char>(rgb[2] * alphaValue / 256);
        out[1] = static_cast<unsigned char>(rgb[1] * alphaValue / 256);
        out[2] = static_cast<unsigned char>(rgb[0] * alphaValue / 256);
    }
    out[3] = alphaValue;
}

} // namespace image_copies_detail

bool imageObj::isMaskPixel(const unsigned char* pixel) const
{
    return HasMask() && pixel[0] == GetMaskRed() && pixel[1] == GetMaskGreen() && pixel[2] == GetMaskBlue();
}

unsigned char* imageObj::copyRGB() const
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (width < 0 || height < 0)
        return nullptr;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    auto* out = new unsigned char[rowBytes * static_cast<std::size_t>(height)];
    const unsigned char* pixels = GetData();
#pragma omp parallel for schedule(static)
    for (int row = 0; row < height; ++row)
        std::memcpy(out + rowBytes * row, pixels + rowBytes * (height - 1 - row), rowBytes);
    return out;
}

std::size_t imageObj::rgbaByteCount(bool padToEight) const
{
    using image_copies_detail::roundUpToEight;
    const int width = std::max(GetWidth(), 0);
    const int height = std::max(GetHeight(), 0);
    if (padToEight)
        return static_cast<std::size_t>(roundUpToEight(width)) * roundUpToEight(height) * 4;
    return static_cast<std::size_t>(width) * height * 4;
}

unsigned char* imageObj::copyRGBA(unsigned char* buffer, bool rgbaOrder, bool padToEight) const
{
    unsigned char* out = buffer != nullptr ? buffer : new unsigned char[rgbaByteCount(padToEight)];
    if (!IsOk())
        return out;
    if (padToEight && (GetWidth() % 8 != 0 || GetHeight() % 8 != 0))
        fillPaddedRGBA(out, rgbaOrder);
    else
        fillRGBA(out, rgbaOrder);
    return out;
}

void imageObj::fillRGBA(unsigned char* out, bool rgbaOrder) const
{
    const int width = GetWidth();
    const int height = GetHeight();
    const unsigned char* pixels = GetData();
    const bool fullAlpha = hasFullAlpha();
#pragma omp parallel for schedule(static)
    for (int row = 0; row < height; ++row)
    {
        const std::size_t sourceRow = static_cast<std::size_t>(height - 1 - row) * width;
        for (int column = 0; column < width; ++column)
        {
            const std::size_t source = sourceRow + column;
            const unsigned char* rgb = pixels + source * 3;
            const unsigned char alphaValue = fullAlpha ? alpha[source] : isMaskPixel(rgb) ? 0 : 255;
            image_copies_detail::putPixel(out + (static_cast<std::size_t>(row) * width + column) * 4, rgb,
                                          alphaValue, rgbaOrder);
        }
    }
}

void imageObj::fillPaddedRGBA(unsigned char* out, bool rgbaOrder) const
{
    using image_copies_detail::roundUpToEight;
    const int width = GetWidth();
    const int height = GetHeight();
    const int paddedWidth = roundUpToEight(width);
    const int paddedHeight = roundUpToEight(height);
    const int leftMargin = (paddedWidth - width) / 2;
    const int bottomMargin = (paddedHeight - height + 1) / 2;

    unsigned char margin[4] = {0, 0, 0, 0};
    if (rgbaOrder && HasMask() && !hasFullAlpha())
    {
        margin[0] = GetMaskRed();
        margin[1] = GetMaskGreen();
        margin[2] = GetMaskBlue();
    }
    for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(paddedWidth) * paddedHeight; ++pixel)
        std::memcpy(out + pixel * 4, margin, 4);

    // The unpadded copy, then each of its rows moved into place inside the margins.
    std::vector<unsigned char> inner(rgbaByteCount(false));
    fillRGBA(inner.data(), rgbaOrder);
    const std::size_t innerRowBytes = static_cast<std::size_t>(width) * 4;
#pragma omp parallel for schedule(static)
    for (int row = 0; row < height; ++row)
    {
        const std::size_t target = (static_cast<std::size_t>(row + bottomMargin) * paddedWidth + leftMargin) * 4;
        std::memcpy(out + target, inner.data() + innerRowBytes * row, innerRowBytes);
    }
}
