#pragma once
// Counts read from a stream decide how much a reader allocates and loops, so they are checked before use.

#include <cstddef>
#include <cstdint>

class baseIOStream;

namespace stored_count {

// Throws baseIOStream::badFormat when `count` is negative or, for a stream that knows its whole data, when
// `count` entries of at least `bytesPerEntry` bytes each cannot fit in the bytes still to be read. Buffered
// streams may continue in later records, so their counts are only checked for sign.
void checkStoredCount(baseIOStream& stream, std::int64_t count, std::size_t bytesPerEntry);

// The item count that leads a list record of an old plan file: an int32 from version 300 on, before that an
// int16 followed by two unused bytes.
std::int32_t readListRecordCount(baseIOStream& stream);

} // namespace stored_count
