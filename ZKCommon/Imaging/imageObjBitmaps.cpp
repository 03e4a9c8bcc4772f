#include "ZKCommon/Imaging/imageObj.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace image_bitmaps_detail {

// Colour times alpha over 255, rounded, so that an opaque pixel keeps its colour exactly when blended.
std::uint8_t premultiplied(std::uint8_t colour, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

// Straight red-green-blue-alpha pixels turned, in place, into premultiplied blue-green-red-alpha.
void premultiplyToBGRA(std::uint8_t* pixels, std::size_t pixelCount)
{
    for (std::size_t index = 0; index < pixelCount; ++index) {
        std::uint8_t* pixel = pixels + index * 4;
        const std::uint8_t alpha = pixel[3];
        const std::uint8_t red = pixel[0];
        pixel[0] = premultiplied(pixel[2], alpha);
        pixel[1] = premultiplied(pixel[1], alpha);
        pixel[2] = premultiplied(red, alpha);
    }
}

} // namespace image_bitmaps_detail

imageObj::imageObj(const DeviceBitmap& bitmap) : wxImage(bitmap.width(), bitmap.height(), false)
{
    const std::vector<std::uint8_t> rgba =
        pixel_blocks::toStraightRGBA(bitmap.read(0, 0, bitmap.width(), bitmap.height()));
    unsigned char* rgb = GetData();
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel)
        std::copy_n(&rgba[pixel * 4], 3, rgb + pixel * 3);
}

DeviceBitmapPtr imageObj::makeOpaqueDIB() const
{
    if (!IsOk())
        return nullptr;
    DeviceBitmapPtr bitmap = DeviceBitmap::create(GetWidth(), -GetHeight(), 24);
    if (!bitmap)
        return nullptr;
    const unsigned char* rgb = GetData();
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x, rgb += 3) {
            std::uint8_t* target = bitmap->pixel(x, y);
            target[0] = rgb[2];
            target[1] = rgb[1];
            target[2] = rgb[0];
        }
    }
    return bitmap;
}

DeviceBitmapPtr imageObj::makeAlphaDIB()
{
    if (cacheRGBA && cachedDIB)
        return cachedDIB;
    DeviceBitmapPtr bitmap = IsOk() ? DeviceBitmap::create(GetWidth(), GetHeight(), 32) : nullptr;
    if (bitmap) {
        copyRGBA(bitmap->bits(), true, false);
        image_bitmaps_detail::premultiplyToBGRA(bitmap->bits(), bitmap->byteCount() / 4);
    }
    if (cacheRGBA)
        cachedDIB = bitmap;
    return bitmap;
}

void imageObj::setCacheRGBA(bool cache)
{
    cacheRGBA = cache;
    cachedDIB.reset();
}
