#pragma once
// door: a door of a wall. So far it holds its door type (below 2 counts as exterior).

#include "source/FloorObject.h"

#include <cstdint>

class door : public FloorObject
{
public:
    static constexpr std::int16_t kTypeCode = 9;

    explicit door(std::int16_t doorType = 0) : mDoorType(doorType) {}

    lobject* makeCopy() const override { return new door(*this); }
    std::int16_t which() const override { return kTypeCode; }

    std::int16_t getDoorType() const { return mDoorType; }
    bool isExterior() const { return mDoorType < 2; }

private:
    std::int16_t mDoorType;
};
