#pragma once
// Counts read from a stream decide how much a reader allocates and loops, so they are checked before use.

#include <cstddef>
#include <cstdint>

class baseIOStream;

namespace stored_count {

// Throws baseIOStream::badFormat when `count` is negative or when `count` entries of at least `bytesPerEntry`
// bytes each cannot fit in the bytes that can still be read (baseIOStream::remainingBytes).
void checkStoredCount(baseIOStream& stream, std::int64_t count, std::size_t bytesPerEntry);

// The item count that leads a list record of an old plan file: an int32 from version 300 on, before that an
// int16 followed by two unused bytes.
std::int32_t readListRecordCount(baseIOStream& stream);

// For a loop over stored entries whose reader answers null both for a null entry and for one that could not
// be read: after a null, a stream with nothing left to read ends the loop with endOfData, so that a count
// larger than the data does not go on reading nothing.
void checkDataLeft(baseIOStream& stream);

} // namespace stored_count
