#pragma once
// Copying and blending pictures from one device context onto another. Destination rectangles are in the
// destination's logical coordinates, source rectangles in the source's device pixels. A stretch resizes the
// source to the destination rectangle as the destination's stretch mode says (HALFTONE averages, any other
// mode takes the nearest pixel). Each answers false, drawing nothing, for a null device, a rectangle without
// area, or a source that cannot be read.

#include <cstdint>

#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

namespace gdi {

// Blend operation and source format of an alpha blend.
constexpr std::uint8_t AC_SRC_OVER = 0;
constexpr std::uint8_t AC_SRC_ALPHA = 1;

struct BLENDFUNCTION
{
    std::uint8_t BlendOp = AC_SRC_OVER;
    std::uint8_t BlendFlags = 0;
    // Multiplies the whole source (255: unchanged).
    std::uint8_t SourceConstantAlpha = 255;
    // AC_SRC_ALPHA: the source has premultiplied per-pixel alpha; 0: the source counts as opaque.
    std::uint8_t AlphaFormat = 0;
};

// Copies the source rectangle onto the destination rectangle, resized (the raster operation is a copy).
bool stretchBlt(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, HDC source,
                std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth, std::int32_t sourceHeight);
// Copies a rectangle of the source at the same size.
bool bitBlt(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, HDC source,
            std::int32_t sourceX, std::int32_t sourceY);
// Lays the source rectangle, resized, over the destination rectangle (source over).
bool alphaBlend(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                HDC source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth,
                std::int32_t sourceHeight, const BLENDFUNCTION& blend);

} // namespace gdi
