// imageObj: colour adjustments and the ways a colour is made transparent. All work in place on the
// red-green-blue pixels; mask pixels keep their colour so that they stay transparent, unless said otherwise.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Imaging/ParallelSort.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "ZKCommon/Numeric/ClampValue.h"
#include "ZKCommon/Numeric/Rounding.h"

namespace image_adjust_detail {

constexpr std::array<double, 3> perceivedWeights = {0.299, 0.587, 0.114};

std::size_t pixelCount(const wxImage& image)
{
    return static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
}

double perceivedGrey(const unsigned char* pixel)
{
    return perceivedWeights[0] * pixel[0] + perceivedWeights[1] * pixel[1] + perceivedWeights[2] * pixel[2];
}

std::uint32_t packColour(const unsigned char* pixel)
{
    return pixel[0] + 256u * pixel[1] + 65536u * pixel[2];
}

// The value with the longest run in an ascending list (the first of equal runs: the smallest value).
std::uint32_t mostFrequent(const std::vector<std::uint32_t>& sorted)
{
    std::uint32_t best = sorted.front();
    std::size_t bestCount = 0;
    for (std::size_t start = 0; start < sorted.size();)
    {
        std::size_t end = start;
        while (end < sorted.size() && sorted[end] == sorted[start])
            ++end;
        if (end - start > bestCount)
        {
            best = sorted[start];
            bestCount = end - start;
        }
        start = end;
    }
    return best;
}

// The channels of a colour ordered by value: indexes of the smallest, the middle and the largest.
struct ChannelOrder
{
    int min;
    int mid;
    int max;
};

ChannelOrder orderChannels(const std::array<double, 3>& channels)
{
    std::array<int, 3> index = {0, 1, 2};
    std::sort(index.begin(), index.end(), [&](int a, int b) { return channels[a] < channels[b]; });
    return {index[0], index[1], index[2]};
}

// Floyd-Steinberg to pure black and white of the mean of the channels.
std::vector<unsigned char> ditheredPixels(const unsigned char* pixels, int width, int height)
{
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<double> error(count, 0.0);
    std::vector<unsigned char> out(count * 3);
    const auto spread = [&](int x, int y, double share) {
        if (x >= 0 && x < width && y < height)
            error[static_cast<std::size_t>(y) * width + x] += share;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const unsigned char* p = pixels + i * 3;
            const double value = (p[0] + p[1] + p[2]) / 3.0 + error[i];
            const unsigned char level = value >= 128.0 ? 255 : 0;
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * 3), 3, level);
            const double difference = value - level;
            spread(x + 1, y, difference * 7.0 / 16.0);
            spread(x - 1, y + 1, difference * 3.0 / 16.0);
            spread(x, y + 1, difference * 5.0 / 16.0);
            spread(x + 1, y + 1, difference * 1.0 / 16.0);
        }
    return out;
}

} // namespace image_adjust_detail

void imageObj::changeLinear(double factor, double offset)
{
    if (!IsOk())
        return;
    unsigned char* pixels = GetData();
    const std::size_t count = image_adjust_detail::pixelCount(*this);
    for (std::size_t i = 0; i < count; ++i)
    {
        unsigned char* pixel = pixels + i * 3;
        if (isMaskPixel(pixel))
            continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = cRoundoff(pixel[channel] * factor + offset);
    }
}

void imageObj::changeContrast(int c)
{
    const double x = c < 0 ? (c + 100) / 100.0 : 128.0 * c / 100.0;
    if (x == 0.0)
        changeLinear(0.0, 128.0);
    else
        changeLinear(x, 128.0 - 128.0 * x);
}

void imageObj::changeBrightness(int c)
{
    changeLinear(1.0, c / 100.0 * 255.0);
}

void imageObj::changeToGrey()
{
    if (!IsOk())
        return;
    unsigned char* pixels = GetData();
    const std::size_t count = image_adjust_detail::pixelCount(*this);
    for (std::size_t i = 0; i < count; ++i)
    {
        unsigned char* pixel = pixels + i * 3;
        if (!isMaskPixel(pixel))
            std::fill_n(pixel, 3, cRoundoff(image_adjust_detail::perceivedGrey(pixel)));
    }
}

void imageObj::paintOver(const RGBColor& color)
{
    using namespace image_adjust_detail;
    if (!IsOk())
        return;
    changeToGrey();
    RGBColor average;
    getAverageColor(average);
    const double averageGrey = average.Red();
    RGBColor target = color;
    target.convertToPerceivedGray();
    const double targetGrey = target.Red();

    const std::array<double, 3> channels = {double(color.Red()), double(color.Green()),
                                            double(color.Blue())};
    const ChannelOrder order = orderChannels(channels);
    const double min = channels[order.min];
    const double mid = channels[order.mid];
    const double max = channels[order.max];
    const double saturation = isNearlyEqual(max, 0.0, 10000.0) ? 0.0 : 1.0 - min / max;
    const double position = isNearlyEqual(max, min, 10000.0) ? 0.0 : (mid - min) / (max - min);
    const double minFactor = 1.0 - saturation;
    const double midFactor = 1.0 - saturation + saturation * position;
    const double k = 1.0 / (perceivedWeights[order.max] + perceivedWeights[order.mid] * midFactor +
                            perceivedWeights[order.min] * minFactor);

    unsigned char* pixels = GetData();
    const std::size_t count = pixelCount(*this);
    for (std::size_t i = 0; i < count; ++i)
    {
        unsigned char* pixel = pixels + i * 3;
        const double a = (pixel[0] + targetGrey - averageGrey) * k;
        pixel[order.max] = cRoundoff(clampValue(a, 0.0, 255.0));
        pixel[order.mid] = cRoundoff(clampValue(a * midFactor, 0.0, 255.0));
        pixel[order.min] = cRoundoff(clampValue(a * minFactor, 0.0, 255.0));
    }
}

void imageObj::ditherBW()
{
    if (!IsOk())
        return;
    unsigned char* pixels = GetData();
    std::vector<unsigned char> out = image_adjust_detail::ditheredPixels(pixels, GetWidth(), GetHeight());
    const std::size_t count = image_adjust_detail::pixelCount(*this);
    for (std::size_t i = 0; i < count; ++i)
        if (isMaskPixel(pixels + i * 3))
            std::copy_n(pixels + i * 3, 3, out.begin() + static_cast<std::ptrdiff_t>(i * 3));
    std::copy(out.begin(), out.end(), pixels);
}

bool imageObj::getAverageColor(RGBColor& out) const
{
    if (!IsOk() || !isValid() || GetWidth() < 1 || GetHeight() < 1)
        return false;
    std::array<double, 3> sums = {0.0, 0.0, 0.0};
    std::size_t counted = 0;
    const unsigned char* pixels = GetData();
    const std::size_t count = image_adjust_detail::pixelCount(*this);
    for (std::size_t i = 0; i < count; ++i)
    {
        const unsigned char* pixel = pixels + i * 3;
        if (isMaskPixel(pixel))
            continue;
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += pixel[channel];
        ++counted;
    }
    const auto channelAverage = [&](int channel) {
        const double mean = counted == 0 ? 0.0 : std::min(sums[channel] / counted, 255.0);
        return static_cast<unsigned char>(std::nearbyint(mean));
    };
    out.setColor(channelAverage(0), channelAverage(1), channelAverage(2));
    return true;
}

bool imageObj::calcBackGroundColor(RGBColor& out) const
{
    if (!IsOk() || !isValid() || GetWidth() < 1 || GetHeight() < 1)
        return false;
    const int width = GetWidth();
    const int height = GetHeight();
    std::map<RGBColor, int> counts;
    const auto count = [&](int x, int y) {
        const unsigned char* p = GetData() + (static_cast<std::size_t>(y) * width + x) * 3;
        ++counts[RGBColor(p[0], p[1], p[2])];
    };
    for (int x = 0; x < width; ++x)
    {
        count(x, 0);
        count(x, height - 1);
    }
    for (int y = 0; y < height; ++y)
    {
        count(0, y);
        count(width - 1, y);
    }
    // The map is ordered by colour, so the first of equal counts is the smallest colour.
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    out = best->first;
    return true;
}

void imageObj::removeTransparency(const RGBColor& color)
{
    if (!IsOk() || !HasMask())
        return;
    const unsigned char maskRed = GetMaskRed();
    const unsigned char maskGreen = GetMaskGreen();
    const unsigned char maskBlue = GetMaskBlue();
    SetMask(false);
    Replace(maskRed, maskGreen, maskBlue, color.Red(), color.Green(), color.Blue());
}

void imageObj::makeColorTransparent(const RGBColor& color, int tolerance, bool replace)
{
    if (!IsOk())
        return;
    const std::size_t count = image_adjust_detail::pixelCount(*this);
    // Every entry is set below; an alpha of another length is made full.
    alpha.resize(count, 0);
    SetMaskColour(color.Red(), color.Green(), color.Blue());
    const unsigned char target[3] = {color.Red(), color.Green(), color.Blue()};
    unsigned char* pixels = GetData();
    for (std::size_t i = 0; i < count; ++i)
    {
        unsigned char* pixel = pixels + i * 3;
        int difference = 0;
        for (int channel = 0; channel < 3; ++channel)
            difference += std::abs(int(target[channel]) - int(pixel[channel]));
        const bool transparent = difference <= tolerance;
        alpha[i] = transparent ? 0 : 255;
        if (transparent && replace)
            std::copy_n(target, 3, pixel);
    }
}

void imageObj::setTransparentColor(ImageTransColor kind, const RGBColor& color)
{
    if (!IsOk())
        return;
    switch (kind)
    {
    case transAuto: {
        if (HasMask() || GetWidth() < 1)
            return;
        std::vector<std::uint32_t> topRow(static_cast<std::size_t>(GetWidth()));
        for (std::size_t x = 0; x < topRow.size(); ++x)
            topRow[x] = image_adjust_detail::packColour(GetData() + x * 3);
        parallelSort(topRow);
        const std::uint32_t mask = image_adjust_detail::mostFrequent(topRow);
        SetMaskColour(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF);
        return;
    }
    case transWhite:
        SetMaskColour(255, 255, 255);
        return;
    case transBlack:
        SetMaskColour(0, 0, 0);
        return;
    case transColor:
        SetMaskColour(color.Red(), color.Green(), color.Blue());
        return;
    default:
        return;
    }
}
