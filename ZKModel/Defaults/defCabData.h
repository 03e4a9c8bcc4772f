#pragma once
// defCabData: the document's default cabinet data (one of the defaults owner's default sets): the length a new
// cabinet gets, the increment its size snaps to, a second length and two switches.
//
// Stream form: int16 placement length, int16 size increment, byte increment switch, byte second switch, int16
// second length. Older versions: below 363 the two lengths are bytes (the first counted in steps of sm_unit),
// with one spare byte between them below 300; below 300 27 bytes and an int32 legacy word follow; the switches
// and the second length arrive with versions 1358, 1402 and 1416. Fields an old version lacks keep their values.

#include <cstdint>

#include "ZKModel/Defaults/DefaultObject.h"

class defCabData : public DefaultObject
{
public:
    static constexpr std::int16_t kTypeCode = 268;

    // Imperial or metric defaults, chosen by the unit mode at construction.
    defCabData();
    defCabData(const defCabData& source) = default;
    defCabData& operator=(const defCabData& source) = default;

    defCabData* makeCopy() const { return new defCabData(*this); }

    std::int16_t which() const override { return kTypeCode; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    std::int16_t getPlacementLength() const { return mPlacementLength; }
    void setPlacementLength(std::int16_t length) { mPlacementLength = length; }
    std::int16_t getSizeIncrement() const { return mSizeIncrement; }
    void setSizeIncrement(std::int16_t increment) { mSizeIncrement = increment; }
    // In steps of sm_frac.
    std::int16_t getSecondLength() const { return mSecondLength; }
    void setSecondLength(std::int16_t length) { mSecondLength = length; }
    // The size increment applies only when this is set and the increment is above 0.
    bool getUseSizeIncrement() const { return mUseSizeIncrement; }
    void setUseSizeIncrement(bool use) { mUseSizeIncrement = use; }
    bool getSecondSwitch() const { return mSecondSwitch; }
    void setSecondSwitch(bool value) { mSecondSwitch = value; }
    std::int32_t getLegacyWord() const { return mLegacyWord; }

private:
    void readLengths(baseIOStream& stream);

    std::int16_t mPlacementLength;
    std::int16_t mSizeIncrement;
    std::int16_t mSecondLength;
    bool mUseSizeIncrement = true;
    bool mSecondSwitch = true;
    std::int32_t mLegacyWord = 0;
};
