#include "ZKCommon/Colors/rgbColorF.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace color_float_detail {

constexpr float kOneThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;

// The low eight bits of channel x 255 truncated toward zero; 0 for a channel that is not finite.
unsigned char channelToByte(float channel)
{
    const double scaled = std::trunc(static_cast<double>(channel * 255.0f));
    if (!std::isfinite(scaled))
        return 0;
    double lowBits = std::fmod(scaled, 256.0);
    if (lowBits < 0.0)
        lowBits += 256.0;
    return static_cast<unsigned char>(lowBits);
}

// One channel of an HSL colour from the hue of that channel (t) and the two bounds m1 <= m2.
float hueToChannel(float m1, float m2, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    else if (t > 1.0f)
        t -= 1.0f;
    if (6.0f * t < 1.0f)
        return m1 + (m2 - m1) * 6.0f * t;
    if (2.0f * t < 1.0f)
        return m2;
    if (3.0f * t < 2.0f)
        return m1 + (m2 - m1) * (kTwoThirds - t) * 6.0f;
    return m1;
}

// The hue in sixths of a turn (0 to 6) of a colour with the given extreme channels and delta = max - min.
float hueSixths(const rgbColorF& colour, float max, float min, float delta)
{
    const float r = (max - colour.red()) / delta;
    const float g = (max - colour.green()) / delta;
    const float b = (max - colour.blue()) / delta;
    if (colour.red() == max)
        return colour.green() == min ? 5.0f + b : 1.0f - g;
    if (colour.green() == max)
        return colour.blue() == min ? 1.0f + r : 3.0f - b;
    return colour.red() == min ? 3.0f + g : 5.0f - r;
}

} // namespace color_float_detail

rgbColorF::rgbColorF(float gray) : mChannels{gray, gray, gray}
{
}

rgbColorF::rgbColorF(float red, float green, float blue) : mChannels{red, green, blue}
{
}

rgbColorF::rgbColorF(const RGBColor& colour)
    : mChannels{colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f}
{
}

rgbColorF::rgbColorF(std::uint32_t packed) : rgbColorF(RGBColor(packed))
{
}

rgbColorF::rgbColorF(const PaletteEntry& entry) : rgbColorF(RGBColor(entry))
{
}

rgbColorF& rgbColorF::operator+=(const rgbColorF& other)
{
    for (int i = 0; i < 3; ++i)
        mChannels[i] += other.mChannels[i];
    return *this;
}

rgbColorF& rgbColorF::operator-=(const rgbColorF& other)
{
    for (int i = 0; i < 3; ++i)
        mChannels[i] -= other.mChannels[i];
    return *this;
}

rgbColorF& rgbColorF::operator*=(const rgbColorF& other)
{
    for (int i = 0; i < 3; ++i)
        mChannels[i] *= other.mChannels[i];
    return *this;
}

rgbColorF& rgbColorF::operator/=(const rgbColorF& other)
{
    for (int i = 0; i < 3; ++i)
        mChannels[i] /= other.mChannels[i];
    return *this;
}

rgbColorF& rgbColorF::operator*=(float factor)
{
    return *this *= rgbColorF(factor);
}

rgbColorF& rgbColorF::operator/=(float divisor)
{
    return *this /= rgbColorF(divisor);
}

void rgbColorF::doGammaCorrection(float gamma)
{
    for (float& channel : mChannels)
        channel = std::pow(channel, 1.0f / gamma);
}

void rgbColorF::clamp()
{
    for (float& channel : mChannels)
        channel = std::clamp(channel, 0.0f, 1.0f);
}

baseIOStream& rgbColorF::read(baseIOStream& stream)
{
    return stream >> mChannels[0] >> mChannels[1] >> mChannels[2];
}

baseIOStream& rgbColorF::write(baseIOStream& stream) const
{
    return stream << mChannels[0] << mChannels[1] << mChannels[2];
}

float brightness(const rgbColorF& colour)
{
    return (colour.red() + colour.green() + colour.blue()) / 3.0f;
}

bool operator==(const rgbColorF& a, const rgbColorF& b)
{
    constexpr float kTolerance = 0.001f;
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(a[i] - b[i]) < kTolerance))
            return false;
    return true;
}

float color_difference(const rgbColorF& a, const rgbColorF& b)
{
    const float dr = a.red() - b.red();
    const float dg = a.green() - b.green();
    const float db = a.blue() - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
}

RGBColor to_rgbColor(const rgbColorF& colour)
{
    return RGBColor(color_float_detail::channelToByte(colour.red()), color_float_detail::channelToByte(colour.green()),
                    color_float_detail::channelToByte(colour.blue()));
}

rgbColorF hsl_to_rgb(float hue, float saturation, float lightness)
{
    if (saturation == 0.0f)
        return rgbColorF(lightness);
    const float m2 =
        lightness < 0.5f ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
    const float m1 = 2.0f * lightness - m2;
    return rgbColorF(color_float_detail::hueToChannel(m1, m2, hue + color_float_detail::kOneThird),
                     color_float_detail::hueToChannel(m1, m2, hue),
                     color_float_detail::hueToChannel(m1, m2, hue - color_float_detail::kOneThird));
}

void rgb_to_hsl(const rgbColorF& colour, float& hue, float& saturation, float& lightness)
{
    hue = 0.0f;
    saturation = 0.0f;
    const float max = std::max({colour.red(), colour.green(), colour.blue()});
    const float min = std::min({colour.red(), colour.green(), colour.blue()});
    lightness = (max + min) / 2.0f;
    if (lightness <= 0.0f)
        return;
    const float delta = max - min;
    saturation = delta;
    if (delta <= 0.0f)
        return;
    saturation = lightness <= 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    hue = color_float_detail::hueSixths(colour, max, min, delta) / 6.0f;
}
