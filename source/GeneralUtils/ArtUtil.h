#pragma once
// Stream and bit-set helpers shared by the plan readers: the stream form of a 128-bit flag set (16 bytes,
// byte k holding flags 8k to 8k+7 with flag 8k in the lowest bit) and copying 32 flags into such a set.

#include <bitset>
#include <cstdint>

class baseIOStream;

// Reads the 16 bytes, one per read call, and sets or clears every flag from them.
void readBitset128(baseIOStream& stream, std::bitset<128>& flags);
// Flag offset + i becomes bit i of the value, for i from 0 to 31. A position past the set is reported
// ("i + offset <= N") and raises std::out_of_range.
void copyBitRange(std::bitset<128>& flags, std::uint32_t value, std::size_t offset);
