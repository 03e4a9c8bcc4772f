#pragma once
// CadDefaults: the display settings that the CAD objects of one picture share: how lengths along lines and
// arcs are written, the text size of those numbers, whether arc centres show, and the style of angles.

#include <cstdint>

#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKModel/Defaults/DefaultObject.h"

class CadDefaults : public DefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 303;
    // The angle style that old settings select with their angle bit.
    static constexpr std::int32_t kLegacyAngleStyle = 3;

    CadDefaults();
    CadDefaults(const CadDefaults& source);
    CadDefaults& operator=(const CadDefaults& source);

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // Back to the program's defaults, with the default length format rebuilt.
    void setDefaults();
    // Takes the settings of an old plan: bit 0 angle style 3, bit 1 decimal feet, bit 4 arc centres,
    // bits 5 and 6 the two further flags.
    void setupValues(short numberSize, short bits);
    // Plans older than 1520 get the default length format built from the current settings.
    void setupCadLineLengthFormat(int version);

    const numberFormatter& getLineLengthFormat() const { return mLineLengthFormat; }
    void setLineLengthFormat(const numberFormatter& format) { mLineLengthFormat = format; }
    // Text height of numbers along lines in steps of sm_frac; 0 takes the dimension default's size.
    std::int16_t getNumberSize() const { return mNumberSize; }
    void setNumberSize(std::int16_t size) { mNumberSize = size; }
    // Setting the flag does not rebuild the length format.
    bool getDecimalFeet() const { return mDecimalFeet; }
    void setDecimalFeet(bool decimalFeet) { mDecimalFeet = decimalFeet; }
    bool getShowArcCenters() const { return mShowArcCenters; }
    void setShowArcCenters(bool show) { mShowArcCenters = show; }
    std::int32_t getAngleStyle() const { return mAngleStyle; }
    void setAngleStyle(std::int32_t style) { mAngleStyle = style; }
    bool getFlag5() const { return mFlag5; }
    void setFlag5(bool flag) { mFlag5 = flag; }
    bool getFlag6() const { return mFlag6; }
    void setFlag6(bool flag) { mFlag6 = flag; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    void buildDefaultLineLengthFormat();

    numberFormatter mLineLengthFormat;
    std::int16_t mNumberSize;
    bool mDecimalFeet = false;
    bool mShowArcCenters = false;
    std::int32_t mAngleStyle = 0;
    bool mFlag5 = false;
    bool mFlag6 = false;
};
