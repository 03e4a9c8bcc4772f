#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"

#include "ZKCommon/DrawingContext/WxDeviceContext.h"

#include <algorithm>
#include <utility>

MemoryDeviceContext::MemoryDeviceContext(HDC compatible) : mPixelsPerInch{96, 96}
{
    if (compatible != nullptr)
        mPixelsPerInch = tPoint<int>{compatible->getDeviceCaps(LOGPIXELSX), compatible->getDeviceCaps(LOGPIXELSY)};
}

DeviceBitmapPtr MemoryDeviceContext::selectBitmap(DeviceBitmapPtr bitmap)
{
    return std::exchange(mBitmap, std::move(bitmap));
}

bool MemoryDeviceContext::readPixels(const RECT& deviceArea, PixelBlock& pixels) const
{
    if (!mBitmap)
        return false;
    pixels = mBitmap->read(deviceArea.left, deviceArea.top, deviceArea.right - deviceArea.left,
                           deviceArea.bottom - deviceArea.top);
    return true;
}

void MemoryDeviceContext::drawPixels(const POINT& deviceCorner, const PixelBlock& pixels, bool blend)
{
    if (mBitmap)
        mBitmap->write(deviceCorner.x, deviceCorner.y, pixels, blend);
}

std::optional<SIZE> MemoryDeviceContext::measureText(const std::string& text) const
{
    return measureTextInFont(currentFont(), text);
}

void MemoryDeviceContext::fillDeviceArea(const RECT& deviceArea, std::uint32_t colour)
{
    PixelBlock fill(deviceArea.right - deviceArea.left, deviceArea.bottom - deviceArea.top);
    for (std::size_t index = 0; index < fill.bytes.size(); index += 4) {
        fill.bytes[index] = static_cast<std::uint8_t>(colour >> 16);
        fill.bytes[index + 1] = static_cast<std::uint8_t>(colour >> 8);
        fill.bytes[index + 2] = static_cast<std::uint8_t>(colour);
        fill.bytes[index + 3] = 255;
    }
    drawPixels(POINT{deviceArea.left, deviceArea.top}, fill, false);
}

std::unique_ptr<MemoryDeviceContext> createCompatibleDC(HDC device)
{
    return std::make_unique<MemoryDeviceContext>(device);
}
