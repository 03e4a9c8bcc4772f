#pragma once
// The integer rectangle of device coordinates that windows and drawing surfaces exchange: left, top, right,
// bottom as 32-bit integers, y growing downward.

#include <cstdint>

struct tagRECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

using RECT = tagRECT;
