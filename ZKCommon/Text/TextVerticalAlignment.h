#pragma once
// Where a text's start point sits vertically: on the baseline, at the top of the text or at its middle.

#include <cstdint>

namespace text {

enum class VerticalAlignment : std::int32_t
{
    baseline = 0,
    top = 1,
    center = 3
};

} // namespace text
