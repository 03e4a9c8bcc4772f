#pragma once
// Narrowing of computed doubles into stored fields: int16 lengths, int32 and uint32 counts, colour bytes and
// mesh floats.
//
// A value beyond the target type's range is clamped to the nearest limit, and one diagnostic line goes to the
// debug sink ("sRoundoff value = 32767.2 > 32767"). A value that is not a number gives 0 from the integer
// variants, with a line too; the float variant passes it on as a float NaN. In range, the integer variants round halves away from zero (sTruncate
// truncates toward zero) and the float variant converts to the nearest float. Limits are compared strictly:
// a value equal to a limit is converted, not clamped. The in-range path neither allocates nor writes.

#include <cstdint>

// 0 to 4294967295; negative values, even those that would round to 0, are clamped to 0.
std::uint32_t ulRoundoff(double value);
// -32768 to 32767.
std::int16_t sRoundoff(double value);
// -32768 to 32767, truncated toward zero.
std::int16_t sTruncate(double value);
// 0 to 255.
std::uint8_t cRoundoff(double value);
// -2147483648 to 2147483647.
std::int32_t lRoundoff(double value);
// Magnitudes from the smallest normal float (1.17549435e-38) to the largest float (3.40282347e+38), sign
// kept; 0 stays 0 without a line.
float fRoundoff(double value);
