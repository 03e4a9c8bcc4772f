#pragma once
// A whole number that newer streams store as int32 and older ones stored as int16 (sign-extended on reading).

#include <cstdint>

#include "ZKCommon/IO/baseIOStream.h"

namespace stream_numbers {

inline std::int32_t readInt32OrInt16(baseIOStream& stream, bool storedAsInt32)
{
    if (storedAsInt32) {
        std::int32_t value = 0;
        stream >> value;
        return value;
    }
    std::int16_t value = 0;
    stream >> value;
    return value;
}

} // namespace stream_numbers
