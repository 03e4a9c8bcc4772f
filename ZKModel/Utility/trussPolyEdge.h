#pragma once
// trussPolyEdge: the edge record of a truss outline edge: seven flag bits and an index (-1 none).
//
// Stream form: uint8 flags (bit 7 written 0, ignored when read); int32 value (streams of version 1224 on).

#include <cstdint>

#include "ZKModel/Utility/utility.h"

class trussPolyEdge : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 280;
    static constexpr int kFirstVersionWithValue = 1224;

    trussPolyEdge() = default;
    ~trussPolyEdge() override;

    utility* makeCopy() const override { return new trussPolyEdge(*this); }
    utilityType getUtilityType() const override { return kTrussPolyEdge; }
    void assignu(const utility* other) override;
    std::int16_t which() const override { return kTypeCode; }

    // Seven bits.
    std::uint8_t getFlags() const { return mFlags; }
    void setFlags(std::uint8_t flags) { mFlags = flags & kFlagMask; }
    std::int32_t getValue() const { return mValue; }
    void setValue(std::int32_t value) { mValue = value; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    static constexpr std::uint8_t kFlagMask = 0x7F;

    trussPolyEdge(const trussPolyEdge&) = default;

    std::uint8_t mFlags = 0;
    std::int32_t mValue = -1;
};
