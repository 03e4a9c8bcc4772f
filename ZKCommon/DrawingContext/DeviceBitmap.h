#pragma once
// Pixels in memory for drawing: the bitmaps a memory device context draws on and blits from, and the block of
// pixels that devices exchange when one device's picture is copied or blended onto another.
//
// A DeviceBitmap has the layouts drawing code fills directly: 24 bits a pixel (blue, green, red; each row padded
// to a multiple of 4 bytes) or 32 bits a pixel (blue, green, red, alpha with the colours premultiplied by the
// alpha), rows from the top down or from the bottom up. It owns its bytes; bitmaps are shared (a picture may
// keep the one it made for drawing while a memory device context has it selected).
//
// A PixelBlock is always 4 bytes a pixel, premultiplied blue, green, red, alpha, rows from the top down, no
// padding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct PixelBlock
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes; // width x height x 4

    PixelBlock() = default;
    // Transparent black.
    PixelBlock(int blockWidth, int blockHeight);
    std::uint8_t* pixel(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

class DeviceBitmap
{
public:
    // A bitmap of width x |height| pixels, rows from the top down when height is negative, from the bottom up
    // when it is positive, of 24 or 32 bits a pixel, all bytes 0. Null for a side of 0 or less, for another
    // pixel size and for a bitmap of more than 1 GiB.
    static std::shared_ptr<DeviceBitmap> create(int width, int height, int bitsPerPixel);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int bitsPerPixel() const { return mBitsPerPixel; }
    bool isTopDown() const { return mTopDown; }
    // Bytes from the start of one row to the start of the next.
    std::size_t stride() const { return mStride; }
    std::uint8_t* bits() { return mBits.data(); }
    const std::uint8_t* bits() const { return mBits.data(); }
    std::size_t byteCount() const { return mBits.size(); }

    // The bytes of the pixel at (x, y), y counted from the top row whatever the row order.
    std::uint8_t* pixel(int x, int y);
    const std::uint8_t* pixel(int x, int y) const;

    // The pixels of the rectangle (clipped to the bitmap; pixels outside it read as transparent black). A
    // 24-bit bitmap reads as opaque.
    PixelBlock read(int left, int top, int width, int height) const;
    // Puts the block with its top left corner at (left, top): copied, or with `blend` laid over the bitmap's
    // pixels (premultiplied source over). Parts outside the bitmap are dropped.
    void write(int left, int top, const PixelBlock& block, bool blend);

private:
    DeviceBitmap(int width, int height, int bitsPerPixel, bool topDown);

    int mWidth;
    int mHeight;
    int mBitsPerPixel;
    bool mTopDown;
    std::size_t mStride;
    std::vector<std::uint8_t> mBits;
};

using DeviceBitmapPtr = std::shared_ptr<DeviceBitmap>;

namespace pixel_blocks {

// How a block is resized: nearest pixel (COLORONCOLOR) or averaging the pixels that fall together (HALFTONE).
enum class Resampling
{
    nearest,
    averaging
};

// The block resized to width x height; empty for a side of 0 or less.
PixelBlock resized(const PixelBlock& block, int width, int height, Resampling resampling);

// Every byte multiplied by constantAlpha / 255, as a blend with a constant alpha weakens the whole source.
void fade(PixelBlock& block, std::uint8_t constantAlpha);

// Every pixel's alpha set to 255 (its colour bytes unchanged).
void makeOpaque(PixelBlock& block);

// The colour bytes divided by the alpha again: red, green, blue, alpha a pixel, as pictures keep them.
std::vector<std::uint8_t> toStraightRGBA(const PixelBlock& block);

} // namespace pixel_blocks
