#pragma once
// MemoryDeviceContext: a device context that draws on a bitmap in memory (DeviceBitmap). Pictures are
// composed on it off screen and then copied or blended onto another device (PixelTransfer.h). It has the
// pixels per inch of the device it was made compatible with, blends pixel by pixel, and fills, sets, reads
// and writes the pixels of its selected bitmap (polygons included); without a bitmap it draws nothing and reads nothing. Clip
// regions do not limit what it draws.

#include <memory>

#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

class MemoryDeviceContext : public LegacyDeviceContext
{
public:
    // With the pixels per inch of `compatible`, or 96 x 96 when it is null.
    explicit MemoryDeviceContext(HDC compatible);

    // Makes the bitmap the one drawn on and answers the one it replaces (null at first).
    DeviceBitmapPtr selectBitmap(DeviceBitmapPtr bitmap);
    const DeviceBitmapPtr& getSelectedBitmap() const { return mBitmap; }

    bool readPixels(const RECT& deviceArea, PixelBlock& pixels) const override;
    void drawPixels(const POINT& deviceCorner, const PixelBlock& pixels, bool blend) override;
    bool hasPixelAlpha() const override { return true; }

protected:
    // Text is measured in the selected font as the screen would draw it.
    std::optional<SIZE> measureText(const std::string& text) const override;
    void fillDeviceArea(const RECT& deviceArea, std::uint32_t colour) override;
    tPoint<int> pixelsPerInch() const override { return mPixelsPerInch; }

private:
    DeviceBitmapPtr mBitmap;
    tPoint<int> mPixelsPerInch;
};

// A memory device context like the device (CreateCompatibleDC).
std::unique_ptr<MemoryDeviceContext> createCompatibleDC(HDC device);
