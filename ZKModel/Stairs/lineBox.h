#pragma once
// lineBox: the record of every edge of a stairs or ramp path. It holds the number of treads over the edge and
// their run, the walls found along each side of the edge, and a few values kept for other users; it can make
// the outline of the flight piece over its edge (the stair sub-section).
//
// Stream form: int16 first value; int32 second value; int32 third value; int16 tread count; int32 side wall
// 0 and 1; int32 further link 0 and 1. The tread run is not stored (the path recomputes it). Streams before
// 903 hold the second and third value as int16, streams before 900 the four links as int16; streams before
// 300 keep 4 extra bytes after the tread count.

#include <array>
#include <cstdint>

#include "ZKModel/Utility/utility.h"

class Line;
class drawingContext;
class polyLine;

class lineBox : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 225;
    static constexpr int kFirstVersionWithLongValues = 903;
    static constexpr int kFirstVersionWithLongLinks = 900;
    static constexpr int kFirstVersionWithoutPrefix = 300;
    static constexpr std::int32_t kNoWall = -1;

    lineBox() = default;

    // A new line that carries a new box record (linked back to it).
    static Line* newLineBox();

    utility* makeCopy() const override { return new lineBox(*this); }
    utilityType getUtilityType() const override { return kStairLineBox; }
    std::int16_t which() const override { return kTypeCode; }
    // Takes every value of another box record; another kind of record is refused with an assertion.
    void assignu(const utility* other) override;

    // A new closed polyline (the caller owns it) of the four sides of the owning edge (its side lines and the
    // caps across its ends, the caps widened by `width`). Throws the null-pointer error without an owning line.
    polyLine* defStairSubsectionPoly(double width) const;
    // Box records are not drawn: reports an internal error and draws nothing.
    void draw(drawingContext& dc) const;

    std::int16_t getFirstValue() const { return mFirstValue; }
    void setFirstValue(std::int16_t value) { mFirstValue = value; }
    std::int32_t getSecondValue() const { return mSecondValue; }
    void setSecondValue(std::int32_t value) { mSecondValue = value; }
    std::int32_t getThirdValue() const { return mThirdValue; }
    void setThirdValue(std::int32_t value) { mThirdValue = value; }
    std::int16_t getTreadCount() const { return mTreadCount; }
    void setTreadCount(std::int16_t count) { mTreadCount = count; }
    double getTreadRun() const { return mTreadRun; }
    void setTreadRun(double run) { mTreadRun = run; }
    // The number of the wall along side 0 or 1 of the edge; kNoWall for none.
    std::int32_t getSideWall(int side) const { return mSideWalls.at(side); }
    void setSideWall(int side, std::int32_t wall) { mSideWalls.at(side) = wall; }
    std::int32_t getFurtherLink(int index) const { return mFurtherLinks.at(index); }
    void setFurtherLink(int index, std::int32_t link) { mFurtherLinks.at(index) = link; }

    // A tread count below 1 reads as 1; an owning line shorter than 0.01 is made 10 inches long.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    lineBox(const lineBox&) = default;

    void readValues(baseIOStream& stream);
    void readLinks(baseIOStream& stream);
    void repairShortLine();

    std::int16_t mFirstValue = 0;
    std::int32_t mSecondValue = 0;
    std::int32_t mThirdValue = 0;
    std::int16_t mTreadCount = 0;
    double mTreadRun = 0.0;
    std::array<std::int32_t, 2> mSideWalls{kNoWall, kNoWall};
    std::array<std::int32_t, 2> mFurtherLinks{kNoWall, kNoWall};
};
