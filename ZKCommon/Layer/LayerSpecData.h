#pragma once
// LayerSpecData: the part of a layer's definition that travels on its own (between documents, and as the
// first part of a layer spec's stream form): the name, the line attributes and three flags (displayed,
// included in the materials list, locked).
//
// A new value has an empty name, black lines of weight 1 and line style 0, and is displayed, in the
// materials list and unlocked.
//
// Stream form: the name (int32 length, the text and a NUL), the line attributes (colour, uint16 weight,
// uint16 line style), then one flag byte: bit 0 displayed, bit 1 materials list, bit 2 locked, the other
// bits 0.

#include <cstdint>
#include <string>

#include "ZKCommon/Colors/LineAttributes.h"

class baseIOStream;

class LayerSpecData
{
public:
    LayerSpecData() = default;

    const std::string& getName() const { return mName; }
    // An empty name is ignored.
    void setName(const std::string& name);

    const LineAttributes& getLineAttributes() const { return mLineAttributes; }
    void setLineAttributes(const LineAttributes& attributes) { mLineAttributes = attributes; }
    const RGBColor& getColor() const { return mLineAttributes.getColor(); }
    void setColor(const RGBColor& colour) { mLineAttributes.setColor(colour); }
    unsigned short getLineWeight() const { return mLineAttributes.getWeight(); }
    void setLineWeight(unsigned short weight) { mLineAttributes.setWeight(weight); }
    unsigned short getLineType() const { return mLineAttributes.getStyle(); }
    void setLineType(unsigned short lineType) { mLineAttributes.setStyle(lineType); }

    // The layer's own display flag (a layer set may override it).
    bool getDisplayed() const { return hasFlag(kDisplayedFlag); }
    void setDisplayed(bool displayed) { setFlag(kDisplayedFlag, displayed); }
    bool getIncludeInMaterialList() const { return hasFlag(kMaterialListFlag); }
    void setIncludeInMaterialList(bool include) { setFlag(kMaterialListFlag, include); }
    bool getLocked() const { return hasFlag(kLockedFlag); }
    void setLocked(bool locked) { setFlag(kLockedFlag, locked); }

    // Takes the line attributes and the three flags of `other`; the name stays.
    void copyStyle(const LayerSpecData& other);
    // Line attributes and flags back to those of a new value; the name stays.
    void resetStyle();

    // Reading keeps the old name when the stored one is empty.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    static constexpr std::uint8_t kDisplayedFlag = 0x01;
    static constexpr std::uint8_t kMaterialListFlag = 0x02;
    static constexpr std::uint8_t kLockedFlag = 0x04;
    static constexpr std::uint8_t kStoredFlags = kDisplayedFlag | kMaterialListFlag | kLockedFlag;
    static constexpr std::uint8_t kDefaultFlags = kDisplayedFlag | kMaterialListFlag;

    bool hasFlag(std::uint8_t flag) const { return (mFlags & flag) != 0; }
    void setFlag(std::uint8_t flag, bool on);

    std::string mName;
    LineAttributes mLineAttributes;
    std::uint8_t mFlags = kDefaultFlags;
};
