#pragma once
// The transfers shared by the streams over a growing byte vector (Dyn_BuffIOStream, memoryBufferIOStream).
// Positions are 32 bits wide, like every stream position.

#include "ZKCommon/IO/baseIOStream.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace byte_vector_access {

inline bool fits(const std::vector<unsigned char>& bytes, std::uint32_t position, unsigned count)
{
    return std::uint64_t{position} + count <= bytes.size();
}

// Throws endOfData, with the position unchanged, when count bytes are not there.
inline void skip(const std::vector<unsigned char>& bytes, std::uint32_t& position, unsigned count)
{
    if (!fits(bytes, position, count))
        throw baseIOStream::endOfData;
    position += count;
}

inline void read(const std::vector<unsigned char>& bytes, std::uint32_t& position, void* destination,
                 unsigned count)
{
    if (!fits(bytes, position, count))
        throw baseIOStream::endOfData;
    if (count > 0)
        std::memcpy(destination, bytes.data() + position, count);
    position += count;
}

// Grows the vector to position + count bytes (new bytes zero) when the write runs past its end; a write that
// would end beyond a 32-bit position throws writeFailed.
inline void write(std::vector<unsigned char>& bytes, std::uint32_t& position, const void* source, unsigned count)
{
    std::uint64_t const end = std::uint64_t{position} + count;
    if (end > std::numeric_limits<std::uint32_t>::max())
        throw baseIOStream::writeFailed;
    if (end > bytes.size())
        bytes.resize(static_cast<std::size_t>(end));
    if (count > 0)
        std::memcpy(bytes.data() + position, source, count);
    position = static_cast<std::uint32_t>(end);
}

} // namespace byte_vector_access
