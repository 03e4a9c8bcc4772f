#pragma once
// Bit sets in streams: N bits in N / 8 bytes, byte k holding bits 8k to 8k + 7 with bit 8k in its lowest bit
// (the little-endian form of the set's words).

#include "ZKCommon/IO/baseIOStream.h"

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace bit_set_io {

template <std::size_t N>
void readBitSet(baseIOStream& stream, std::bitset<N>& bits)
{
    static_assert(N % 8 == 0, "bit sets are stored in whole bytes");
    for (std::size_t byte = 0; byte < N / 8; ++byte) {
        std::uint8_t value = 0;
        stream >> value;
        for (std::size_t bit = 0; bit < 8; ++bit)
            bits.set(byte * 8 + bit, ((value >> bit) & 1U) != 0);
    }
}

template <std::size_t N>
void writeBitSet(baseIOStream& stream, const std::bitset<N>& bits)
{
    static_assert(N % 8 == 0, "bit sets are stored in whole bytes");
    for (std::size_t byte = 0; byte < N / 8; ++byte) {
        std::uint8_t value = 0;
        for (std::size_t bit = 0; bit < 8; ++bit)
            if (bits.test(byte * 8 + bit))
                value = static_cast<std::uint8_t>(value | (1U << bit));
        stream << value;
    }
}

} // namespace bit_set_io
