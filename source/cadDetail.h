#pragma once
// cadDetail: a CAD detail of a floor. So far it holds what a floor asks of it: its own index in the floor's
// detail array, its type value (2, 3 and 4 are the details that move with typed moves between floors) and
// the floor number it reports.

#include "source/FloorObject.h"

#include <cstdint>

class cadDetail : public FloorObject
{
public:
    static constexpr std::int16_t kTypeCode = 79;

    explicit cadDetail(std::int32_t type = 0) : mType(type) {}

    lobject* makeCopy() const override { return new cadDetail(*this); }
    std::int16_t which() const override { return kTypeCode; }

    std::int32_t getIndex() const { return mIndex; }
    void setIndex(std::int32_t index) { mIndex = index; }
    std::int32_t getType() const { return mType; }
    std::int16_t getFloorNumber() const { return mFloorNumber; }
    void setFloorNumber(std::int16_t floor) { mFloorNumber = floor; }

private:
    std::int32_t mType;
    std::int32_t mIndex = -1;
    std::int16_t mFloorNumber = -1;
};
