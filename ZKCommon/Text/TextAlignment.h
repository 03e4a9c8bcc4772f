#pragma once
// How a line of text sits in the width given for it. Stored as int32 by the text objects.

#include <cstdint>

namespace text {

enum class HorizontalAlignment : std::int32_t
{
    left = 0,
    center = 1,
    right = 2,
    justified = 3 // spread over the width
};

} // namespace text
