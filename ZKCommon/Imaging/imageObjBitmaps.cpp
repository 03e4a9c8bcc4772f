#include "ZKCommon/Imaging/imageObj.h"

#include <algorithm>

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
    if (bitmap)
        copyRGBA(bitmap->bits(), false, false);
    if (cacheRGBA)
        cachedDIB = bitmap;
    return bitmap;
}

void imageObj::setCacheRGBA(bool cache)
{
    cacheRGBA = cache;
    cachedDIB.reset();
}
