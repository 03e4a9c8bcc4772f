// The members of DrawingContextCommon that work on the context's device: backgrounds, single pixels and
// copies of the device's picture.
#include "ZKModel/DrawingContext/DrawingContextCommon.h"

#include <cmath>

#include <wx/gdicmn.h>

#include "ZKCommon/DrawingContext/MemoryDeviceContext.h"
#include "ZKCommon/DrawingContext/PixelTransfer.h"
#include "ZKCommon/DrawingContext/SystemColors.h"
#include "ZKCommon/Imaging/imageObj.h"

namespace drawing_context_device_detail {

RECT roundedArea(const tRect<double>& area)
{
    return RECT{static_cast<std::int32_t>(std::lround(area.left)), static_cast<std::int32_t>(std::lround(area.top)),
                static_cast<std::int32_t>(std::lround(area.right)),
                static_cast<std::int32_t>(std::lround(area.bottom))};
}

} // namespace drawing_context_device_detail

void DrawingContextCommon::initBackground(const tRect<double>& deviceArea, const RGBColor& colour)
{
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    device->setBkColor(colour.getColorRef());
    const gdi::OwnedObject<gdi::Brush> brush(gdi::createSolidBrush(colour.getColorRef()));
    device->fillRect(drawing_context_device_detail::roundedArea(deviceArea), brush.get());
}

void DrawingContextCommon::initBackgroundSystem(const tRect<double>& deviceArea, int systemColorIndex)
{
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    device->setBkColor(getBackgroundColor().getColorRef());
    device->fillRect(drawing_context_device_detail::roundedArea(deviceArea), gdi::getSysColorBrush(systemColorIndex));
}

void DrawingContextCommon::setPixel(const location& at, const RGBColor& colour)
{
    HDC device = getLegacyDC();
    if (device == nullptr)
        return;
    const location onDevice = toDevice(at);
    device->setPixel(onDevice.pGetxRound(), onDevice.pGetyRound(), colour.getColorRef());
}

imageObj* DrawingContextCommon::getImage(const wxRect& deviceRect) const
{
    HDC device = getLegacyDC();
    if (device == nullptr)
        return nullptr;
    const DeviceBitmapPtr bitmap = DeviceBitmap::create(deviceRect.width, -deviceRect.height, 24);
    if (!bitmap)
        return nullptr;
    const auto memory = createCompatibleDC(device);
    memory->selectBitmap(bitmap);
    gdi::bitBlt(memory.get(), 0, 0, deviceRect.width, deviceRect.height, device, deviceRect.x, deviceRect.y);
    return new imageObj(*bitmap);
}
