#pragma once
// roomLine: the edge record of a room outline edge: the wall along which the edge runs and the values the
// room code keeps per edge. It has nothing of its own in streams.

#include <cstdint>
#include <limits>

#include "ZKModel/Utility/utility.h"

class Wall;

class roomLine : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 127;

    roomLine() = default;
    ~roomLine() override;

    utility* makeCopy() const override { return new roomLine(*this); }
    utilityType getUtilityType() const override { return kRoomLineKind; }
    void assignu(const utility* other) override;
    std::int16_t which() const override { return kTypeCode; }

    Wall* getWall() const { return mWall; }
    void setWall(Wall* wall) { mWall = wall; }
    std::int32_t getFirstValue() const { return mFirstValue; }
    void setFirstValue(std::int32_t value) { mFirstValue = value; }
    std::int32_t getSecondValue() const { return mSecondValue; }
    void setSecondValue(std::int32_t value) { mSecondValue = value; }
    std::uint32_t getThirdValue() const { return mThirdValue; }
    void setThirdValue(std::uint32_t value) { mThirdValue = value; }
    std::uint8_t getFlags() const { return mFlags; }
    void setFlags(std::uint8_t flags) { mFlags = flags; }
    // Two bits.
    std::uint8_t getMoreFlags() const { return mMoreFlags; }
    void setMoreFlags(std::uint8_t flags) { mMoreFlags = flags & 0x03; }

    static constexpr std::uint32_t kNoThirdValue = std::numeric_limits<std::uint32_t>::max();

private:
    roomLine(const roomLine&) = default;

    Wall* mWall = nullptr;
    std::int32_t mFirstValue = -1;
    std::int32_t mSecondValue = 0;
    std::uint32_t mThirdValue = kNoThirdValue;
    std::uint8_t mFlags = 0;
    std::uint8_t mMoreFlags = 0;
};
