#pragma once
// LineAttributes: the look of a line or of a layer's lines: colour (black by default), weight (1) and line
// style (0, solid). Stream form: the colour, then weight and style as uint16.

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"

class baseIOStream;

class LineAttributes
{
public:
    LineAttributes() = default;
    LineAttributes(const RGBColor& colour, const unsigned short& weight, const unsigned short& style);

    const RGBColor& getColor() const { return mColor; }
    void setColor(const RGBColor& colour) { mColor = colour; }
    unsigned short getWeight() const { return mWeight; }
    void setWeight(unsigned short weight) { mWeight = weight; }
    unsigned short getStyle() const { return mStyle; }
    void setStyle(unsigned short style) { mStyle = style; }

    bool operator==(const LineAttributes& other) const;
    bool operator!=(const LineAttributes& other) const { return !(*this == other); }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    RGBColor mColor;
    std::uint16_t mWeight = 1;
    std::uint16_t mStyle = 0;
};
