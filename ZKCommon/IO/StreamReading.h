#pragma once
// Small helpers of readers that walk a record field by field through the versions of its layout.

#include "ZKCommon/IO/baseIOStream.h"

namespace stream_reading {

// One stored value of the type.
template <StreamScalar T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

// Skips the bytes of a field that only some versions kept.
inline void skipIf(baseIOStream& stream, bool condition, unsigned count)
{
    if (condition)
        stream.skip(count);
}

} // namespace stream_reading
