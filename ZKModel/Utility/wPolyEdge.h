#pragma once
// wPolyEdge: the edge record of a wall polyline edge: two lengths, eight flags F and three flags G, and a
// run-time value that is copied but never stored.
//
// Stream form: double first length; flag byte 1; flag byte 2; double second length.
//   flag byte 1: bits 0-3 = F bits 0-3, bits 4-5 = F bits 5-6, bit 6 = F bit 4, bit 7 = G bit 0
//   flag byte 2: bit 0 = 0, bit 1 = F bit 7, bits 2-3 = G bits 1-2
// Older streams: before 1259 ten int16 values in place of the first length (the first in unit steps, the
// second telling F bit 6); no flag byte 1 before 1218; no flag byte 2 up to 1326; no second length before 1353.

#include <cstdint>

#include "ZKModel/Utility/utility.h"

class wPolyEdge : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 220;
    static constexpr int kFirstVersionWithFlagByte1 = 1218;
    static constexpr int kFirstVersionWithLengthDouble = 1259;
    static constexpr int kLastVersionWithoutFlagByte2 = 1326;
    static constexpr int kFirstVersionWithSecondLength = 1353;

    wPolyEdge() = default;
    ~wPolyEdge() override;

    utility* makeCopy() const override { return new wPolyEdge(*this); }
    utilityType getUtilityType() const override { return kWallPolyEdge; }
    void assignu(const utility* other) override;
    std::int16_t which() const override { return kTypeCode; }

    std::int32_t getRunTimeValue() const { return mRunTimeValue; }
    void setRunTimeValue(std::int32_t value) { mRunTimeValue = value; }
    double getFirstLength() const { return mFirstLength; }
    void setFirstLength(double length) { mFirstLength = length; }
    double getSecondLength() const { return mSecondLength; }
    void setSecondLength(double length) { mSecondLength = length; }
    std::uint8_t getFlagsF() const { return mFlagsF; }
    void setFlagsF(std::uint8_t flags) { mFlagsF = flags; }
    // Three bits.
    std::uint8_t getFlagsG() const { return mFlagsG; }
    void setFlagsG(std::uint8_t flags) { mFlagsG = flags & 0x07; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    wPolyEdge(const wPolyEdge&) = default;

    std::int16_t readLegacyLengths(baseIOStream& stream);
    static std::uint8_t readFlagByte(baseIOStream& stream);
    std::uint8_t packFlagByte1() const;
    std::uint8_t packFlagByte2() const;
    void unpackFlagByte1(std::uint8_t packed);
    void unpackFlagByte2(std::uint8_t packed);

    std::int32_t mRunTimeValue = 0;
    double mFirstLength = 0.0;
    double mSecondLength = 0.0;
    std::uint8_t mFlagsF = 0;
    std::uint8_t mFlagsG = 0;
};
