#include "ZKCommon/Geometry/IntegerConversions.h"

#include <cmath>
#include <limits>

int32_t toInt(double value)
{
    using Limits = std::numeric_limits<int32_t>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<int32_t>(value);
}

// Conversions between integer types keep the low bits (defined behaviour since C++20).
int32_t uintToInt(uint32_t value) { return static_cast<int32_t>(value); }

uint32_t toUnsignedInt(int32_t value) { return static_cast<uint32_t>(value); }

int16_t toShort(long value) { return static_cast<int16_t>(value); }

uint16_t toUnsignedShort(long value) { return static_cast<uint16_t>(value); }

uint8_t toUnsignedChar(long value) { return static_cast<uint8_t>(value); }

float longToFloat(int32_t value) { return static_cast<float>(value); }
