#pragma once
// A stair sub-section edge record for tests: only its kind matters to joining and to the stair sides.

#include <cstdint>

#include "ZKModel/Utility/utility.h"

namespace stair_record_test_support {

class StairBoxRecord : public utility
{
public:
    utility* makeCopy() const override { return new StairBoxRecord(); }
    utilityType getUtilityType() const override { return kStairLineBox; }
    std::int16_t which() const override { return whichTypeFromUtilityType(getUtilityType()); }
    void assignu(const utility*) override {}
};

} // namespace stair_record_test_support
