#pragma once
// Hand-built dimension defaults records of any file version, with values that tell every field apart: the
// saveable part, the Dimension part, the legacy layer, formats and text switches, the distances and font, the
// line spacing and the locate settings, each present only at the versions that stored it.

#include <array>
#include <cstdint>
#include <string>

#include "tests/support/ByteBuilder.h"

namespace dimension_defaults_record_bytes {

// The values the records carry.
struct StoredValues
{
    std::string name = "Stored Set";
    std::array<std::uint8_t, 16> id{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::string idText = "01020304-0506-0708-090a-0b0c0d0e0f10";
    std::int32_t layer = 7;
    std::uint8_t arrowType = 3;
    std::int16_t arrowSize = 96;
    std::uint8_t red = 10, green = 20, blue = 30;
    std::int32_t firstPrecision = 2;
    std::string firstUnit = "cm";
    std::int32_t secondPrecision = 1;
    std::string secondUnit = "m";
    std::int32_t textLocation = 1;
    double numberHeight = 9.0;
    double extensionGap = 1.5;
    double extensionOverhang = 2.5;
    double fixedExtensionLength = 3.5;
    double proximityDistance = 4.5;
    std::string font = "Stored Font";
    double lineSpacing = 5.5;
    double lineOffset = 6.5;
    std::uint32_t locateSettings = 0x123;
};

// A number format record of the version: precision, denominator, units, then the flags the version stored.
inline void appendFormat(testsupport::ByteBuilder& bytes, int version, std::int32_t precision, const std::string& unit)
{
    bytes.i32(precision).i32(10).str(unit).str("").u8(0).u8(0).u8(0);
    if (version >= 1450)
        bytes.u8(1).u8(0).u8(0).u8(0);
    if (version >= 1452)
        bytes.u8(0);
    if (version >= 1454)
        bytes.str(",");
    if (version >= 1459)
        bytes.u8(1).u8(1);
    if (version >= 1479)
        bytes.u8(1);
    if (version >= 1535)
        bytes.u8(0);
}

// The Dimension part: layer (> 1457), arrows and fill colour, number settings (> 1472), text-switch flag
// (> 1477, after three dropped items below 1492), number height (> 1680).
inline void appendDimensionPart(testsupport::ByteBuilder& bytes, int version, const StoredValues& v)
{
    if (version >= 1458)
        bytes.i32(v.layer);
    bytes.u8(v.arrowType).i16(v.arrowSize).u8(0).u8(v.red).u8(v.green).u8(v.blue);
    if (version >= 1473) {
        appendFormat(bytes, version, v.firstPrecision, v.firstUnit);
        appendFormat(bytes, version, v.secondPrecision, v.secondUnit);
        bytes.u8(1).i32(v.textLocation).u8(1).u8(1).u8(0).u8(0);
        if (version >= 1478 && version < 1492)
            bytes.i32(0).u8(0).u8(0);
        if (version >= 1478)
            bytes.u8(0);
    }
    if (version >= 1681)
        bytes.u8(1).f64(v.numberHeight);
}

inline void appendFont(testsupport::ByteBuilder& bytes, int version, const std::string& name)
{
    bytes.str(name).u8(0);
    if (version >= 1464)
        bytes.u8(0);
}

// The whole record a file of the version holds.
inline void appendRecord(testsupport::ByteBuilder& bytes, int version, const StoredValues& v = StoredValues())
{
    if (version <= 1430)
        return;
    if (version >= 1694) {
        bytes.str(v.name).u8(1);
        if (version < 1767) {
            bytes.str(v.idText); // the identifier as text before 1767
        } else {
            for (std::uint8_t byte : v.id)
                bytes.u8(byte);
        }
    }
    appendDimensionPart(bytes, version, v);
    if (version < 1458)
        bytes.i32(v.layer);
    if (version >= 1436 && version < 1473) {
        appendFormat(bytes, version, v.firstPrecision, v.firstUnit);
        appendFormat(bytes, version, v.secondPrecision, v.secondUnit);
        bytes.u8(1);
    }
    if (version >= 1452 && version < 1473)
        bytes.i32(v.textLocation);
    if (version >= 1456) {
        bytes.f64(v.extensionGap).f64(v.extensionOverhang).f64(v.fixedExtensionLength).u8(0);
        bytes.f64(v.proximityDistance).u8(1);
        appendFont(bytes, version, v.font);
    }
    if (version >= 1468 && version < 1473)
        bytes.u8(1).u8(1);
    if (version >= 1686)
        bytes.f64(v.lineSpacing).f64(v.lineOffset);
    if (version >= 1689)
        bytes.u32(v.locateSettings).u8(1).u8(1).u8(1);
}

} // namespace dimension_defaults_record_bytes
