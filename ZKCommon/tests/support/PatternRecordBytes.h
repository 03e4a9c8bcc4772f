#pragma once
// Hand-made records of fill patterns for the readers' tests: the record frame of a record file, the identity
// transform in the form of a stream version, and the pattern record of an old (version 250) file.

#include <cstdint>
#include <vector>

#include "ZKCommon/IO/baseIOStream.h"
#include "tests/support/ByteBuilder.h"

namespace pattern_record_bytes {

using testsupport::ByteBuilder;

// One record of a record file: its length (with the four header bytes), its type, then the body.
inline std::vector<std::uint8_t> record(std::int16_t type, const std::vector<std::uint8_t>& body)
{
    return ByteBuilder().i16(static_cast<std::int16_t>(body.size() + 4)).i16(type).raw(body).bytes();
}

// The identity in the transform3 form of a stream version.
inline ByteBuilder& identityTransform3(ByteBuilder& bytes, int version = currentStreamVersion)
{
    const bool floats = version < 900;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            floats ? bytes.f32(row == column ? 1.0f : 0.0f) : bytes.f64(row == column ? 1.0 : 0.0);
    if (version < 300)
        bytes.raw(std::vector<std::uint8_t>(16, 0));
    for (int scale = 0; scale < 3; ++scale)
        floats ? bytes.f32(1.0f) : bytes.f64(1.0);
    if (version < 1262)
        bytes.i16(0);
    return bytes;
}

// The pattern record of a version-250 file with `count` families.
inline std::vector<std::uint8_t> oldPatternBody(std::int16_t count)
{
    ByteBuilder bytes;
    bytes.i32(0).i16(1).i16(0).i16(0).i16(-1).i16(0).i16(count).f32(0).raw(std::vector<std::uint8_t>(40, 0));
    bytes.i16(1).i16(2).f32(0).f32(0).f32(5).f32(5).i32(0);
    identityTransform3(bytes, 250);
    identityTransform3(bytes, 250);
    bytes.i16(0).raw(std::vector<std::uint8_t>(8, 0)).raw(std::vector<std::uint8_t>(8, 0)).i16(4).i32(0);
    return bytes.bytes();
}

} // namespace pattern_record_bytes
