#pragma once
// Room: an area of a floor bounded by walls. So far it holds what a floor asks of it: the two construction
// values of a default room, its room kind (0 the floor's default room; 1, 2 and 3 the special default rooms)
// with the room type that kind gives, and the release of its wall sections before it is deleted.

#include "source/FloorObject.h"

#include <cstdint>

class Room : public FloorObject
{
public:
    static constexpr std::int16_t kTypeCode = 23;

    // A room built for use as a default.
    Room(std::int32_t firstValue, std::int32_t secondValue) : mFirstValue(firstValue), mSecondValue(secondValue) {}

    lobject* makeCopy() const override { return new Room(*this); }
    std::int16_t which() const override { return kTypeCode; }

    // Kinds 1, 2 and 3 give the room types 11, 4 and 27; kind 0 keeps the type.
    void setRoomKind(std::int16_t kind);
    std::int16_t getRoomKind() const { return mRoomKind; }
    std::int16_t getRoomType() const { return mRoomType; }
    std::int32_t getFirstValue() const { return mFirstValue; }
    std::int32_t getSecondValue() const { return mSecondValue; }
    // Lets go of the wall sections that bound the room; a room keeps none yet.
    virtual void releaseWallSections() {}

private:
    std::int32_t mFirstValue;
    std::int32_t mSecondValue;
    std::int16_t mRoomKind = 0;
    std::int16_t mRoomType = 0;
};
