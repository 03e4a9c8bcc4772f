#include "ZKCommon/DrawingContext/PixelTransfer.h"

#include <optional>

namespace pixel_transfer_detail {

struct Transfer
{
    POINT corner;     // destination, device pixels
    PixelBlock block; // resized to the destination size
};

// The source pixels resized to the destination rectangle, and where they go; nothing when either rectangle
// has no area or the source cannot be read.
std::optional<Transfer> prepare(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, HDC source, const RECT& sourceArea)
{
    if (destination == nullptr || source == nullptr || width <= 0 || height <= 0 ||
        sourceArea.right <= sourceArea.left || sourceArea.bottom <= sourceArea.top)
        return std::nullopt;
    POINT corners[2] = {POINT{x, y}, POINT{x + width, y + height}};
    destination->lpToDp(corners, 2);
    const int deviceWidth = corners[1].x - corners[0].x;
    const int deviceHeight = corners[1].y - corners[0].y;
    PixelBlock pixels;
    if (deviceWidth <= 0 || deviceHeight <= 0 || !source->readPixels(sourceArea, pixels))
        return std::nullopt;
    const auto resampling = destination->getStretchBltMode() == gdi::HALFTONE
                                ? pixel_blocks::Resampling::averaging
                                : pixel_blocks::Resampling::nearest;
    return Transfer{corners[0], pixel_blocks::resized(pixels, deviceWidth, deviceHeight, resampling)};
}

RECT areaOf(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    return RECT{x, y, x + width, y + height};
}

} // namespace pixel_transfer_detail

namespace gdi {

bool stretchBlt(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, HDC source,
                std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth, std::int32_t sourceHeight)
{
    auto transfer = pixel_transfer_detail::prepare(
        destination, x, y, width, height, source,
        pixel_transfer_detail::areaOf(sourceX, sourceY, sourceWidth, sourceHeight));
    if (!transfer)
        return false;
    pixel_blocks::makeOpaque(transfer->block);
    destination->drawPixels(transfer->corner, transfer->block, false);
    return true;
}

bool bitBlt(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, HDC source,
            std::int32_t sourceX, std::int32_t sourceY)
{
    return stretchBlt(destination, x, y, width, height, source, sourceX, sourceY, width, height);
}

bool alphaBlend(HDC destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                HDC source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth,
                std::int32_t sourceHeight, const BLENDFUNCTION& blend)
{
    auto transfer = pixel_transfer_detail::prepare(
        destination, x, y, width, height, source,
        pixel_transfer_detail::areaOf(sourceX, sourceY, sourceWidth, sourceHeight));
    if (!transfer)
        return false;
    if (blend.AlphaFormat != AC_SRC_ALPHA)
        pixel_blocks::makeOpaque(transfer->block);
    pixel_blocks::fade(transfer->block, blend.SourceConstantAlpha);
    destination->drawPixels(transfer->corner, transfer->block, true);
    return true;
}

} // namespace gdi
