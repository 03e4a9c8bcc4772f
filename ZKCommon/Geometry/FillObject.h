#pragma once
// FillObject: how a closed drawing object is filled: the pattern (0 no fill, 1 solid, other numbers a
// pattern), its spacing in sixteenths of an inch and its angle, the fill colour and the pen weight of
// pattern lines. Flag bit 0 is the pattern option handed to paintPattern; bit 1 fills with the background
// colour preference instead of the stored colour.
//
// Stream form: spacing int16, angle int16, style uint16, colour (ColorInfo), flag byte, weight int16.
// Streams of version 1102 and below end after the flag byte (only bit 0 was stored) and have weight 1.

#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"

class baseIOStream;

class FillObject
{
public:
    static constexpr std::uint8_t kPatternOption = 0x01;
    static constexpr std::uint8_t kBackgroundFill = 0x02;
    // The last stream version whose fills carry no pen weight.
    static constexpr int kLastVersionWithoutWeight = 1102;

    FillObject() = default;
    FillObject(const FillObject&) = default;
    // Copies every field, but stores the source's resolved colour (getFillColor): a fill in the background
    // colour hands over that colour, not its stored one.
    FillObject& operator=(const FillObject& other);

    // The background colour preference (not by layer) when bit 1 is set; otherwise the stored colour.
    ColorInfo getFillColor() const;
    // true: no fill; false: a solid fill in the background colour.
    void setTransparentBackground(bool transparent);
    bool isBackgroundFill() const { return (mFlags & kBackgroundFill) != 0; }

    std::int16_t getSpacing() const { return mSpacing; }
    void setSpacing(std::int16_t spacing) { mSpacing = spacing; }
    std::int16_t getAngle() const { return mAngle; }
    void setAngle(std::int16_t angle) { mAngle = angle; }
    std::uint16_t getStyle() const { return mStyle; }
    void setStyle(std::uint16_t style) { mStyle = style; }
    std::int16_t getWeight() const { return mWeight; }
    void setWeight(std::int16_t weight) { mWeight = weight; }
    const ColorInfo& getStoredColor() const { return mColor; }
    void setColor(const ColorInfo& colour) { mColor = colour; }
    std::uint8_t getFlags() const { return mFlags; }
    void setFlags(std::uint8_t flags) { mFlags = flags & (kPatternOption | kBackgroundFill); }
    // Bit 0 as paintPattern takes it.
    short getPatternOption() const { return mFlags & kPatternOption; }

    bool operator==(const FillObject& other) const;
    bool operator!=(const FillObject& other) const { return !(*this == other); }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    std::int16_t mSpacing = 32; // two inches
    std::int16_t mAngle = 0;
    std::uint16_t mStyle = 0;
    std::int16_t mWeight = 1;
    ColorInfo mColor;
    std::uint8_t mFlags = 0;
};

// The process-wide grid snap distance.
double getGSnapDist();
void setGSnapDist(double distance);
