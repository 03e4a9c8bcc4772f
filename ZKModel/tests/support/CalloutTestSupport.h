#pragma once
// Hand-built callout records of older versions, for the tests of callouts and of the readers that meet them.

#include <cstdint>
#include <vector>

#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace callout_test_support {

// The text attributes of versions 1200 and later: size 5, the font "Arial" (its character set from 1464),
// level in view.
inline std::vector<std::uint8_t> oldTextAttributes(int version)
{
    testsupport::ByteBuilder bytes;
    if (version < 1229)
        bytes.u32(0xFFFFFFFF); // no identity
    bytes.f64(5).str("Arial").u8(0);
    if (version >= 1464)
        bytes.u8(1);
    return bytes.u8(1).bytes();
}

// The callout figure of versions 1226-1610 (CAD part, own segment, size in sixteenths, style byte): centre
// (1, 1), radius 9, texts "12" and "", line length 40, the given style byte, not transparent.
inline std::vector<std::uint8_t> calloutFigureWithCadPart(int version, std::uint8_t styleByte)
{
    testsupport::ByteBuilder bytes;
    bytes.raw(oldTextAttributes(version));
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, 0, 0, 0, 0}));
    bytes.f64(1).f64(1).f64(0).f64(1).f64(9);
    bytes.str("12").str("").i32(-1).u8(0).u8(0);
    bytes.f64(40);
    return bytes.u8(styleByte).u8(0).bytes();
}

// The callout figure of versions 1200-1225 (segment first, radius and int16 line length, layer, colour and
// page inside): centre (3, 4), radius 7, texts "A" and "B", the given style byte.
inline std::vector<std::uint8_t> calloutFigureBeforeCadPart(int version, std::uint8_t styleByte)
{
    testsupport::ByteBuilder bytes;
    bytes.f64(3).f64(4).f64(1).f64(0).f64(7).raw(oldTextAttributes(version));
    bytes.str("A").str("B").i32(64).u8(0).u8(0);
    bytes.f64(7).i16(30);
    bytes.u8(styleByte);
    bytes.i32(5).u8(0).u8(10).u8(20).u8(30).i16(2);
    return bytes.u8(0).bytes();
}

} // namespace callout_test_support
