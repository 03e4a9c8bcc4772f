#pragma once
// The CAD object part of a record as an older stream version stores it, hand-built field by field in the
// widths of that version. Shared by the tests of every class whose record starts with this part.

#include "tests/support/ByteBuilder.h"

#include <cstdint>
#include <vector>

namespace legacy_cad_record {

// The fields that the tests vary; the others hold fixed values: segment (1, 2) along (0.6, 0.8) of length 5
// (stored inside the part before version 1413), sequence 9, layer 3, colour (10, 20, 30), no identifier.
struct LegacyRecord
{
    int version;
    std::uint16_t storedLineType;
    std::uint16_t storedWidth;
    std::int32_t oldBits;
    std::uint8_t colourByLayer;
    std::uint8_t packed1;
    std::uint8_t packed2;
};

namespace legacy_cad_record_detail {

inline void headerBefore300(testsupport::ByteBuilder& bytes, int version)
{
    if (version < 300)
        bytes.u32(0);
}

inline void segment(testsupport::ByteBuilder& bytes, int version)
{
    headerBefore300(bytes, version);
    bytes.f64(1).f64(2);
    headerBefore300(bytes, version);
    bytes.f64(0.6).f64(0.8).f64(5);
    if (version < 916)
        bytes.u16(0);
}

// A nil identifier: 32 bits before version 1634, then 16 bytes; the model-object part adds its empty optional
// data block from version 1619.
inline void identifier(testsupport::ByteBuilder& bytes, int version)
{
    if (version < 1229)
        return;
    if (version < 1634)
        bytes.u32(0xFFFFFFFF);
    else
        bytes.raw(std::vector<std::uint8_t>(16, 0));
    if (version >= 1619)
        bytes.u8(0);
}

inline void lineAttributes(testsupport::ByteBuilder& bytes, const LegacyRecord& record)
{
    const int version = record.version;
    if (version < 332)
        bytes.u8(1); // palette index
    if (version >= 900)
        bytes.u16(record.storedLineType);
    else
        bytes.u8(static_cast<std::uint8_t>(record.storedLineType));
    if (version >= 1028)
        bytes.u8(10).u8(20).u8(30);
    else if (version >= 332)
        bytes.u8(record.colourByLayer).u8(10).u8(20).u8(30).u8(0);
    if (version < 313) {
        // The width sits in the top four bits of the old 16-bit word.
        bytes.u16(static_cast<std::uint16_t>((record.oldBits & 0x0FFF) | ((record.storedWidth & 0x0F) << 12)));
        return;
    }
    if (version < 945)
        bytes.i32(record.oldBits);
    if (version >= 900)
        bytes.u16(record.storedWidth);
    else
        bytes.u8(static_cast<std::uint8_t>(record.storedWidth));
}

inline void layerPageAndFlags(testsupport::ByteBuilder& bytes, const LegacyRecord& record)
{
    const int version = record.version;
    if (version < 900)
        bytes.u8(3);
    else if (version < 965)
        bytes.i16(3);
    else
        bytes.i32(3);
    if (version >= 1031)
        bytes.i16(1);
    bytes.u8(record.packed1);
    if (version >= 945)
        bytes.u8(record.packed2);
    if (version >= 1364)
        bytes.u8(0);
    if (version < 300)
        bytes.u32(0);
    if (version < 913)
        bytes.u8(0);
    if (version < 1028)
        bytes.u8(0).i32(0);
}

} // namespace legacy_cad_record_detail

inline std::vector<std::uint8_t> legacyRecordBytes(const LegacyRecord& record)
{
    using namespace legacy_cad_record_detail;
    const int version = record.version;
    testsupport::ByteBuilder bytes;
    if (version < 1413)
        segment(bytes, version);
    identifier(bytes, version);
    if (version >= 439)
        bytes.i32(9);
    else
        bytes.i16(9);
    lineAttributes(bytes, record);
    layerPageAndFlags(bytes, record);
    return bytes.bytes();
}

} // namespace legacy_cad_record
