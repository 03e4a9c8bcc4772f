#pragma once
// rgbColorF: a colour of three 32-bit floats (red, green, blue), nominally 0 to 1, for shading, lights and
// image work. Stream form: the three floats. Hue in the HSL helpers is a fraction of a turn (0 to 1).

#include <cstdint>

#include "ZKCommon/Colors/PaletteEntry.h"

class baseIOStream;
class RGBColor;

class rgbColorF
{
public:
    // Black.
    rgbColorF() : mChannels{0.0f, 0.0f, 0.0f} {}
    explicit rgbColorF(float gray);
    rgbColorF(float red, float green, float blue);
    // Each channel divided by 255.
    explicit rgbColorF(const RGBColor& colour);
    explicit rgbColorF(std::uint32_t packed);
    explicit rgbColorF(const PaletteEntry& entry);

    float red() const { return mChannels[0]; }
    float green() const { return mChannels[1]; }
    float blue() const { return mChannels[2]; }
    float& red() { return mChannels[0]; }
    float& green() { return mChannels[1]; }
    float& blue() { return mChannels[2]; }
    // 0 red, 1 green, 2 blue.
    float operator[](int channel) const { return mChannels[channel]; }
    float& operator[](int channel) { return mChannels[channel]; }

    rgbColorF& operator+=(const rgbColorF& other);
    rgbColorF& operator-=(const rgbColorF& other);
    rgbColorF& operator*=(const rgbColorF& other);
    rgbColorF& operator/=(const rgbColorF& other);
    rgbColorF& operator*=(float factor);
    rgbColorF& operator/=(float divisor);

    // Each channel becomes channel^(1/gamma).
    void doGammaCorrection(float gamma);
    // Limits each channel to 0 to 1.
    void clamp();

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    float mChannels[3];
};

// The mean of the three channels.
float brightness(const rgbColorF& colour);
// True when every channel differs by less than 0.001.
bool operator==(const rgbColorF& a, const rgbColorF& b);
// The Euclidean distance of the two colours.
float color_difference(const rgbColorF& a, const rgbColorF& b);
// Each channel times 255, truncated toward zero, of which the low eight bits are kept (a channel that is not
// a finite number gives 0). Call clamp() first for channels that may leave 0 to 1.
RGBColor to_rgbColor(const rgbColorF& colour);
rgbColorF hsl_to_rgb(float hue, float saturation, float lightness);
void rgb_to_hsl(const rgbColorF& colour, float& hue, float& saturation, float& lightness);
