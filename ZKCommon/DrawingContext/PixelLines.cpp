#include "ZKCommon/DrawingContext/PixelLines.h"

namespace pixel_lines {

void lineIncludingEnd(LegacyDeviceContext& device, const POINT& from, const POINT& to)
{
    device.moveToEx(from.x, from.y, nullptr);
    if (from.x != to.x || from.y != to.y)
        device.lineTo(to.x, to.y);
    // One pixel further to the right, so that the end pixel itself is painted.
    device.lineTo(to.x + 1, to.y);
}

void lineOrPixel(LegacyDeviceContext& device, const POINT& from, const POINT& to)
{
    if (from.x == to.x && from.y == to.y) {
        lineIncludingEnd(device, from, to);
        return;
    }
    device.moveToEx(from.x, from.y, nullptr);
    device.lineTo(to.x, to.y);
}

} // namespace pixel_lines
