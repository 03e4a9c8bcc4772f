#include "ZKCommon/DrawingContext/DeviceBitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace device_bitmap_detail {

constexpr std::size_t kMaxBitmapBytes = std::size_t(1) << 30;

std::size_t rowBytes(int width, int bitsPerPixel)
{
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel / 8);
    return (bytes + 3) / 4 * 4;
}

// Premultiplied source over destination, one byte.
std::uint8_t over(std::uint8_t source, std::uint8_t destination, std::uint8_t sourceAlpha)
{
    return static_cast<std::uint8_t>(std::min(255, source + destination * (255 - sourceAlpha) / 255));
}

// The source pixels [first, last) that fall on destination pixel `index` when `sourceSize` pixels become
// `destinationSize`.
std::pair<int, int> coveredRange(int index, int sourceSize, int destinationSize)
{
    const int first = static_cast<int>(static_cast<long long>(index) * sourceSize / destinationSize);
    const int last = static_cast<int>((static_cast<long long>(index + 1) * sourceSize + destinationSize - 1) /
                                      destinationSize);
    return {first, std::max(first + 1, last)};
}

void averagePixel(const PixelBlock& block, std::pair<int, int> columns, std::pair<int, int> rows,
                  std::uint8_t* out)
{
    std::array<unsigned, 4> sums{};
    for (int y = rows.first; y < rows.second; ++y)
        for (int x = columns.first; x < columns.second; ++x)
            for (int channel = 0; channel < 4; ++channel)
                sums[channel] += block.pixel(x, y)[channel];
    const unsigned count = static_cast<unsigned>((rows.second - rows.first) * (columns.second - columns.first));
    for (int channel = 0; channel < 4; ++channel)
        out[channel] = static_cast<std::uint8_t>((sums[channel] + count / 2) / count);
}

void nearestPixel(const PixelBlock& block, int x, int y, int width, int height, std::uint8_t* out)
{
    const int sourceX = static_cast<int>((2LL * x + 1) * block.width / (2LL * width));
    const int sourceY = static_cast<int>((2LL * y + 1) * block.height / (2LL * height));
    std::copy_n(block.pixel(sourceX, sourceY), 4, out);
}

} // namespace device_bitmap_detail

PixelBlock::PixelBlock(int blockWidth, int blockHeight)
    : width(std::max(0, blockWidth)), height(std::max(0, blockHeight)),
      bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)
{
}

DeviceBitmap::DeviceBitmap(int width, int height, int bitsPerPixel, bool topDown)
    : mWidth(width), mHeight(height), mBitsPerPixel(bitsPerPixel), mTopDown(topDown),
      mStride(device_bitmap_detail::rowBytes(width, bitsPerPixel)), mBits(mStride * static_cast<std::size_t>(height), 0)
{
}

std::shared_ptr<DeviceBitmap> DeviceBitmap::create(int width, int height, int bitsPerPixel)
{
    if (width <= 0 || height == 0 || height == INT32_MIN || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return nullptr;
    const int rows = std::abs(height);
    if (device_bitmap_detail::rowBytes(width, bitsPerPixel) > device_bitmap_detail::kMaxBitmapBytes / rows)
        return nullptr;
    return std::shared_ptr<DeviceBitmap>(new DeviceBitmap(width, rows, bitsPerPixel, height < 0));
}

std::uint8_t* DeviceBitmap::pixel(int x, int y)
{
    const int row = mTopDown ? y : mHeight - 1 - y;
    return mBits.data() + static_cast<std::size_t>(row) * mStride + static_cast<std::size_t>(x) * (mBitsPerPixel / 8);
}

const std::uint8_t* DeviceBitmap::pixel(int x, int y) const
{
    return const_cast<DeviceBitmap*>(this)->pixel(x, y);
}

PixelBlock DeviceBitmap::read(int left, int top, int width, int height) const
{
    PixelBlock block(width, height);
    for (int y = std::max(0, -top); y < block.height && top + y < mHeight; ++y) {
        for (int x = std::max(0, -left); x < block.width && left + x < mWidth; ++x) {
            const std::uint8_t* source = pixel(left + x, top + y);
            std::uint8_t* target = block.pixel(x, y);
            std::copy_n(source, 3, target);
            target[3] = mBitsPerPixel == 32 ? source[3] : 255;
        }
    }
    return block;
}

void DeviceBitmap::write(int left, int top, const PixelBlock& block, bool blend)
{
    const int channels = mBitsPerPixel / 8;
    for (int y = std::max(0, -top); y < block.height && top + y < mHeight; ++y) {
        for (int x = std::max(0, -left); x < block.width && left + x < mWidth; ++x) {
            const std::uint8_t* source = block.pixel(x, y);
            std::uint8_t* target = pixel(left + x, top + y);
            for (int channel = 0; channel < channels; ++channel)
                target[channel] = blend ? device_bitmap_detail::over(source[channel], target[channel], source[3])
                                        : source[channel];
        }
    }
}

namespace pixel_blocks {

PixelBlock resized(const PixelBlock& block, int width, int height, Resampling resampling)
{
    if (width <= 0 || height <= 0 || block.empty())
        return PixelBlock();
    if (width == block.width && height == block.height)
        return block;
    PixelBlock result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (resampling == Resampling::nearest)
                device_bitmap_detail::nearestPixel(block, x, y, width, height, result.pixel(x, y));
            else
                device_bitmap_detail::averagePixel(block, device_bitmap_detail::coveredRange(x, block.width, width),
                                                   device_bitmap_detail::coveredRange(y, block.height, height),
                                                   result.pixel(x, y));
        }
    }
    return result;
}

void fade(PixelBlock& block, std::uint8_t constantAlpha)
{
    for (std::uint8_t& byte : block.bytes)
        byte = static_cast<std::uint8_t>(byte * constantAlpha / 255);
}

void makeOpaque(PixelBlock& block)
{
    for (std::size_t index = 3; index < block.bytes.size(); index += 4)
        block.bytes[index] = 255;
}

std::vector<std::uint8_t> toStraightRGBA(const PixelBlock& block)
{
    std::vector<std::uint8_t> rgba(block.bytes.size());
    for (std::size_t index = 0; index < block.bytes.size(); index += 4) {
        const unsigned alpha = block.bytes[index + 3];
        for (int channel = 0; channel < 3; ++channel) {
            const unsigned premultiplied = block.bytes[index + 2 - channel];
            rgba[index + channel] =
                alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
        }
        rgba[index + 3] = static_cast<std::uint8_t>(alpha);
    }
    return rgba;
}

} // namespace pixel_blocks
