#pragma once
// wallFrameSpec: the plan-wide framing specification of walls. So far it keeps the three framing values of
// openings (header, sill and jack sizes, in fractions) that older files copy into the default doors and
// windows; the rest of the framing specification comes with wall framing.

#include "ZKCommon/IO/Streamable.h"

#include <array>
#include <cstdint>

class wallFrameSpec : public Streamable
{
public:
    static constexpr std::int16_t kTypeCode = 227;

    wallFrameSpec() = default;

    std::int16_t which() const override { return kTypeCode; }

    std::int16_t getOpeningFramingValue(std::size_t which) const { return mOpeningFraming.at(which); }
    void setOpeningFramingValue(std::size_t which, std::int16_t value) { mOpeningFraming.at(which) = value; }

private:
    std::array<std::int16_t, 3> mOpeningFraming{};
};
