#pragma once
// How many entries a reader may reserve room for when a count comes from a stream: never more than the
// bytes still to be read can hold. A buffered stream may continue in later records, so its room is only
// estimated generously; a reader still reads every entry the count announces, the vector then simply grows.

#include "ZKCommon/IO/baseIOStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace container_streams {

// The buffered-stream cap: room for this many entries at most is reserved up front.
inline constexpr std::size_t kBufferedReservationLimit = 4096;

inline std::size_t reservationFor(baseIOStream& stream, std::int64_t count, std::size_t bytesPerEntry)
{
    if (count <= 0)
        return 0;
    std::size_t const wanted = static_cast<std::size_t>(count);
    if (stream.isBuffered())
        return std::min(wanted, kBufferedReservationLimit);
    return std::min(wanted, std::size_t{stream.remainingBytes()} / std::max<std::size_t>(bytesPerEntry, 1));
}

} // namespace container_streams
