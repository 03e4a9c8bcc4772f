#pragma once
// landEdge: the record of every edge of a landing or an intersection of stairs. It names a wall running along
// the edge and the path section (by object number, with the end of it) attached at the edge.
//
// Stream form: int32 wall number; int32 section number; int16 section end; int16 spare value; two int16
// further values. Streams before 900 hold the wall and section numbers as int16.

#include <array>
#include <cstdint>

#include "ZKModel/Utility/utility.h"

class PathDLLInterface;

class landEdge : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 226;
    static constexpr int kFirstVersionWithLongNumbers = 900;
    static constexpr std::int32_t kNone = -1;

    landEdge() = default;
    // Copies name no wall and no section: they hold the defaults.
    landEdge(const landEdge& source);
    landEdge& operator=(const landEdge&) = delete;

    utility* makeCopy() const override { return new landEdge(*this); }
    utilityType getUtilityType() const override { return kLandingEdge; }
    std::int16_t which() const override { return kTypeCode; }
    // Takes all six values of another landing edge record; other kinds change nothing.
    void assignu(const utility* other) override;
    // Before the record goes: the section it names (found by number in the plan of its line) no longer links
    // the named end to this edge.
    void prepDelete() override;

    std::int32_t getWallNumber() const { return mWallNumber; }
    void setWallNumber(std::int32_t number) { mWallNumber = number; }
    std::int32_t getSectionNumber() const { return mSectionNumber; }
    void setSectionNumber(std::int32_t number) { mSectionNumber = number; }
    std::int16_t getSectionEnd() const { return mSectionEnd; }
    void setSectionEnd(std::int16_t end) { mSectionEnd = end; }
    std::int16_t getSpareValue() const { return mSpareValue; }
    void setSpareValue(std::int16_t value) { mSpareValue = value; }
    std::int16_t getFurtherValue(int index) const { return mFurtherValues.at(index); }
    void setFurtherValue(int index, std::int16_t value) { mFurtherValues.at(index) = value; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    PathDLLInterface* findSection() const;

    std::int32_t mWallNumber = kNone;
    std::int32_t mSectionNumber = kNone;
    std::int16_t mSectionEnd = 0;
    std::int16_t mSpareValue = 0;
    std::array<std::int16_t, 2> mFurtherValues{0, 0};
};
