#pragma once
// DimensionDefaults: the dimension settings a document gives new dimensions. Only the part that the plans and
// sub-documents use so far is here: the dimension font and the display values and flags that old files kept
// per sub-document. Its stream record is not read yet: read() refuses the stream (unsupportedVersion) rather than
// leave the rest of an old file to be read out of step.

#include <array>

#include "ZKCommon/Text/fontObj.h"

class baseIOStream;

class DimensionDefaults
{
public:
    static constexpr int kLegacyDisplayValueCount = 4;
    static constexpr int kLegacyDisplayFlagCount = 2;

    // Index 0 to 3; other indices throw std::out_of_range.
    double getLegacyDisplayValue(int index) const { return mLegacyDisplayValues.at(index); }
    void setLegacyDisplayValue(int index, double value) { mLegacyDisplayValues.at(index) = value; }
    // Index 0 or 1; other indices throw std::out_of_range.
    bool getLegacyDisplayFlag(int index) const { return mLegacyDisplayFlags.at(index); }
    void setLegacyDisplayFlag(int index, bool value) { mLegacyDisplayFlags.at(index) = value; }
    const fontObj& getFontObj() const { return mFont; }
    void setFontObj(const fontObj& font) { mFont = font; }

    baseIOStream& read(baseIOStream& stream);

private:
    std::array<double, kLegacyDisplayValueCount> mLegacyDisplayValues{};
    std::array<bool, kLegacyDisplayFlagCount> mLegacyDisplayFlags{};
    fontObj mFont;
};
