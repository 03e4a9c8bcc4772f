#pragma once
// A stairs path for tests of the stair edge records: a polyline of a fixed width whose two ends link to other
// objects by number.

#include <array>
#include <cstdint>

#include "ZKModel/Interfaces/PathDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"

namespace stair_record_test_support {

class FakePath : public polyLine, public PathDLLInterface
{
public:
    explicit FakePath(double width = 2.0) : mWidth(width) {}

    double getSideOffset(std::int16_t side, double extra) const override
    {
        const double half = (mWidth + extra) * 0.5;
        return side == 0 ? -half : half;
    }
    std::int32_t getEndLink(std::int16_t end) const override
    {
        return end == 0 || end == 1 ? mEndLinks[end] : kNoLink;
    }
    void setEndLink(std::int16_t end, std::int32_t link) override
    {
        if (end == 0 || end == 1)
            mEndLinks[end] = link;
    }

private:
    double mWidth;
    std::array<std::int32_t, 2> mEndLinks{kNoLink, kNoLink};
};

} // namespace stair_record_test_support
