#pragma once
// Selects one end of a segment or an arc.

#include <cstdint>

inline constexpr int16_t STARTV = 0;
inline constexpr int16_t ENDV = 1;
