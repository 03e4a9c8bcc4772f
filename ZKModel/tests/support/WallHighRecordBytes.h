#pragma once

#include "tests/support/ByteBuilder.h"

#include <cstdint>
#include <vector>

namespace wall_high_test_support {

// One wall-height entry as the current stream stores it: kind 1, no flags, object type 50, a nil object
// identifier, heights 96 and 120 over the stretch 0 to 40, sides 0 and 0.
inline std::vector<std::uint8_t> storedEntryBytes()
{
    return testsupport::ByteBuilder()
        .i16(1)
        .u8(0)
        .i16(50)
        .raw(std::vector<std::uint8_t>(16, 0))
        .f64(96)
        .f64(120)
        .f64(0)
        .f64(40)
        .i16(0)
        .i16(0)
        .bytes();
}

} // namespace wall_high_test_support
