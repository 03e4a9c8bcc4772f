#pragma once
// A yes/no flag stored as one byte: 1 for yes, 0 for no; any other byte reads as yes.

#include <cstdint>

#include "ZKCommon/IO/baseIOStream.h"

namespace stream_flags {

// The stored byte of a flag, for writing it among other values.
inline std::uint8_t flagByte(bool flag)
{
    return flag ? 1 : 0;
}

inline void writeFlag(baseIOStream& stream, bool flag)
{
    stream << flagByte(flag);
}

inline bool readFlag(baseIOStream& stream)
{
    std::uint8_t flag = 0;
    stream >> flag;
    return flag != 0;
}

} // namespace stream_flags
