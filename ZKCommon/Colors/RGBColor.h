#pragma once
// The colour values of every drawable thing.
//
// RGBColor: three 8-bit channels (red, green, blue; black by default) with the conversions that printing and
// highlighting need. RGBDefaultColor: the same value marked as a default (layer) colour; the sixteen standard
// colours are handed out as this type. ColorInfo: a colour plus the flag that says the default (layer) colour
// applies instead of it.
//
// A colour packed into 32 bits holds red in the low byte, green in the next and blue in the third (top byte 0).
//
// Stream forms: RGBColor is red, green, blue, one byte each; streams older than version 1028 carry one more
// byte after blue, which reading skips. ColorInfo is one flag byte (bit 0: the default colour applies) and
// then the colour.

#include <cstdint>
#include <string>

#include "ZKCommon/Colors/PaletteEntry.h"

class baseIOStream;
class wxColour;

class RGBColor
{
public:
    RGBColor() = default;
    RGBColor(unsigned char red, unsigned char green, unsigned char blue);
    RGBColor(const RGBColor&) = default;
    // Red from bits 0-7, green from bits 8-15, blue from bits 16-23; the top byte is ignored.
    explicit RGBColor(std::uint32_t packed);
    explicit RGBColor(const PaletteEntry& entry);
    explicit RGBColor(const wxColour& colour);
    // Six hexadecimal digits, two each for red, green and blue ("FF8000"). A text of another length gives
    // black; a pair that is not hexadecimal gives 0 for its channel.
    explicit RGBColor(const std::string& hexText);
    virtual ~RGBColor() = default;

    RGBColor& operator=(const RGBColor&) = default;

    // True for a colour that stands for the layer's colour.
    virtual bool isByLayer() const;

    unsigned char Red() const { return mRed; }
    unsigned char Green() const { return mGreen; }
    unsigned char Blue() const { return mBlue; }
    void setRed(unsigned char red) { mRed = red; }
    void setGreen(unsigned char green) { mGreen = green; }
    void setBlue(unsigned char blue) { mBlue = blue; }

    void setColor(unsigned char red, unsigned char green, unsigned char blue);
    void setColor(const RGBColor& other);
    void setColor(std::uint32_t packed);
    void setColor(const PaletteEntry& entry);

    // red | green << 8 | blue << 16.
    std::uint32_t getColorRef() const;
    // The three channels with alpha 255.
    wxColour getWXColour() const;

    bool isBlack() const;
    bool isWhite() const;
    bool isGray(unsigned char level) const;
    // True when the two colours are further apart than 20 in RGB space.
    bool isDistinct(const RGBColor& other) const;

    bool operator==(const RGBColor& other) const;
    bool operator!=(const RGBColor& other) const { return !(*this == other); }
    // Red first, then green, then blue.
    bool operator<(const RGBColor& other) const;
    // Black for white, white for every other colour.
    RGBColor operator!() const;

    // Each channel becomes the complement of (this channel XOR the other's).
    void xorColor(const RGBColor& other);
    // White stays white; every other colour becomes black.
    void convertToBW();
    // Every channel becomes the luminance 0.299 R + 0.587 G + 0.114 B, rounded half up.
    void convertToPerceivedGray();
    // White when the luminance is above 128, black otherwise.
    void convertToNearestBW();
    // Each channel keeps its top `bits` bits.
    void quantize(unsigned int bits);
    // Each channel becomes (other * alpha + this * (256 - alpha)) >> 8.
    void blend(const RGBColor& other, unsigned char alpha);

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    // The value of two hexadecimal digits; 0 for any other text.
    static unsigned char convertToColorValue(const std::string& hexPair);
    double luminance() const;

    unsigned char mRed = 0;
    unsigned char mGreen = 0;
    unsigned char mBlue = 0;
};

class RGBDefaultColor : public RGBColor
{
public:
    RGBDefaultColor() = default;
    RGBDefaultColor(const RGBDefaultColor&) = default;
    explicit RGBDefaultColor(const RGBColor& colour);
    RGBDefaultColor& operator=(const RGBDefaultColor&) = default;

    bool isByLayer() const override;

    // Standard colour `index` (0 white ... 15 purple). An index outside 0-15 takes the nearest end of the
    // table; with `warn` it also queues warning 272032114 (safe from any thread).
    static RGBDefaultColor getDefaultColor(int index, bool warn);

    // The number of standard colours.
    static constexpr int kDefaultColorCount = 16;
};

class ColorInfo
{
public:
    // The index that setColorByIndex takes for "by layer".
    static constexpr int kByLayerIndex = 255;

    // Black, default colour applies.
    ColorInfo() = default;
    // The colour; the default colour does not apply.
    ColorInfo(const RGBColor& colour);
    ColorInfo(const RGBColor& colour, bool isDefault);

    const RGBColor& getColorRGB() const { return mColor; }
    void setColor(const RGBColor& colour, bool isDefault);
    bool isDefaultColor() const { return mIsDefault; }
    void setDefaultColor(bool isDefault) { mIsDefault = isDefault; }
    // 255: black with the default flag; any other index: that standard colour, flag clear.
    void setColorByIndex(int index, bool warn);

    bool operator==(const ColorInfo& other) const;
    bool operator!=(const ColorInfo& other) const { return !(*this == other); }
    // True only when this colour sorts strictly before the other's and it is not the case that this one is a
    // default colour while the other is not.
    bool operator<=(const ColorInfo& other) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    RGBColor mColor;
    bool mIsDefault = true;
};
