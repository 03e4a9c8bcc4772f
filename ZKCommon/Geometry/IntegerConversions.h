#pragma once
// Plain numeric conversions with names of their own, for drawing code that narrows computed values.
//
// The integer-to-integer conversions keep the low bits (two's-complement results: toShort(32768) is -32768,
// toUnsignedShort(70000) is 4464). toInt truncates toward zero; since a double beyond int32 has no defined
// conversion, NaN gives 0 and values beyond the range give the nearest limit.

#include <cstdint>

int32_t toInt(double value);
int32_t uintToInt(uint32_t value);
uint32_t toUnsignedInt(int32_t value);
// The low 16 bits as int16.
int16_t toShort(long value);
// The low 16 bits as uint16.
uint16_t toUnsignedShort(long value);
// The low 8 bits as uint8.
uint8_t toUnsignedChar(long value);
float longToFloat(int32_t value);
