#pragma once
// The stored bytes of materials-list records, lists and object components, laid out by hand.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ByteBuilder.h"

namespace materials_list_record_bytes {

// A list with both category masks full, not the master list, the given records in category 0, no columns
// (their type 0 is 16 bits before version 900) and a name.
inline std::vector<std::uint8_t> listBytes(int version,
                                           const std::vector<std::vector<std::uint8_t>>& recordsOfCategory0 = {},
                                           const std::string& name = "")
{
    testsupport::ByteBuilder bytes;
    bytes.u32(0xFFFFFFFFU).u32(0xFFFFFFFFU).u8(0);
    bytes.i32(static_cast<std::int32_t>(recordsOfCategory0.size()));
    for (const std::vector<std::uint8_t>& record : recordsOfCategory0)
        bytes.raw(record);
    for (int category = 1; category < 32; ++category)
        bytes.i32(0);
    bytes.i32(0);
    if (version >= 900)
        bytes.i32(0);
    else
        bytes.i16(0);
    bytes.str(name);
    return bytes.bytes();
}

// The components of an object with nothing in them, as a stream of `version` holds them.
inline std::vector<std::uint8_t> emptyComponentsBytes(int version)
{
    testsupport::ByteBuilder bytes;
    if (version >= 503)
        bytes.raw(listBytes(version)).u8(0);
    if (version >= 1519)
        bytes.i32(0);
    return bytes.bytes();
}

} // namespace materials_list_record_bytes
