#pragma once
// treadEdge: the record of an edge of a tread outline; two flags mark the nosing edges and the edges at the
// back of the tread.
//
// Stream form: one byte, bit 0 nosing edge, bit 1 tread-back edge (other bits are ignored on reading).

#include <cstdint>

#include "ZKModel/Utility/utility.h"

class treadEdge : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 279;
    static constexpr std::uint8_t kNoseEdge = 0x01;
    static constexpr std::uint8_t kTreadBackEdge = 0x02;

    treadEdge() = default;

    utility* makeCopy() const override { return new treadEdge(*this); }
    utilityType getUtilityType() const override { return kTreadEdge; }
    std::int16_t which() const override { return kTypeCode; }
    // Takes both flags of another tread edge record; other kinds change nothing.
    void assignu(const utility* other) override;

    bool isNoseEdge() const { return (mFlags & kNoseEdge) != 0; }
    void setNoseEdge(bool on) { setFlag(kNoseEdge, on); }
    bool isTreadBackEdge() const { return (mFlags & kTreadBackEdge) != 0; }
    void setTreadBackEdge(bool on) { setFlag(kTreadBackEdge, on); }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    treadEdge(const treadEdge&) = default;

    void setFlag(std::uint8_t flag, bool on);

    std::uint8_t mFlags = 0;
};
