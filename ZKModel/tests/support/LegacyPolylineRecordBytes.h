#pragma once
// Polyline records of older stream versions, hand-built field by field in the widths of each version: the CAD
// part, the framing, the fill, the reserved values, the edges (each a type code and a 32-bit tag) and the
// nested hole records. Shared by the tests of every class whose record starts with the polyline part.

#include <cstdint>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace legacy_polyline_record {

using container_test_support::Bytes;
using container_test_support::written;
using testsupport::ByteBuilder;

constexpr double kFrameWidth = 2.5;
constexpr std::int32_t kReservedInteger = -3;
constexpr std::uint16_t kFillStyle = 4;

struct OldPolyline
{
    int version;
    int edges = 0;
    bool hole = false;
    std::optional<std::int16_t> containedType;
    // The first packed flag byte of the CAD part, which old versions keep as legacy layer flags.
    std::uint8_t legacyLayerFlags = 0;
};

inline void edgeBytes(ByteBuilder& bytes, int version, std::int32_t tag)
{
    if (version >= 943 && version < 974)
        bytes.u16(Streamable::objectMarker);
    bytes.i16(Line::kLineType).i32(tag);
}

inline void oldFill(ByteBuilder& bytes, int version)
{
    if (version < 900)
        bytes.u8(kFillStyle);
    else
        bytes.i16(kFillStyle);
    if (version < 332)
        bytes.u8(2);
    else
        bytes.u8(0).u8(40).u8(50).u8(60).u8(0);
    if (version >= 926)
        bytes.u8(0x01);
}

inline void fillObject(ByteBuilder& bytes, int version)
{
    bytes.i16(12).i16(45).u16(kFillStyle).u8(0).u8(40).u8(50).u8(60);
    if (version < 1028)
        bytes.u8(0);
    bytes.u8(FillObject::kPatternOption);
    if (version > FillObject::kLastVersionWithoutWeight)
        bytes.i16(1);
}

// From the frame width to the old fill, as versions before 1602 kept it.
inline void framing(ByteBuilder& bytes, const OldPolyline& record)
{
    const int version = record.version;
    bytes.f64(kFrameWidth);
    if (version < 1602) {
        if (version < 900)
            bytes.f32(7);
        else
            bytes.f64(7);
        if (version >= 926)
            bytes.u8(0x18);
    }
    if (version < 929)
        bytes.i16(45).i16(12);
    if (version < 926) {
        const std::uint16_t closedAndFilled = 0x0021 | 0x0100 | 0x0800;
        bytes.u16(static_cast<std::uint16_t>(closedAndFilled | (record.hole ? 0x0002 : 0)));
    }
    if (version < 929)
        oldFill(bytes, version);
    else
        fillObject(bytes, version);
}

inline void reservedAndArea(ByteBuilder& bytes, int version)
{
    if (version < 404) {
        if (version < 300)
            bytes.raw(Bytes(6, 0));
        bytes.i16(3).i16(0);
        if (version < 300)
            bytes.raw(Bytes(6, 0));
    }
    bytes.f32(1.5f).f32(-2.5f);
    if (version < 900)
        bytes.i16(static_cast<std::int16_t>(kReservedInteger));
    else
        bytes.i32(kReservedInteger);
    if (version < 412)
        bytes.raw(Bytes(6, 0));
    if (version >= 1239)
        bytes.f64(0.25);
    if (version >= 926)
        bytes.u8(0x09); // closed, area valid
}

// The library item: before 1767 the identifier as text, before 1769 both times as text.
inline void libraryItem(ByteBuilder& bytes, int version)
{
    polyLine item;
    if (version >= LibraryObject::firstBinaryTimeVersion) {
        bytes.raw(written([&](baseIOStream& s) { item.LibraryObject::write(s); }, version));
        return;
    }
    bytes.raw(written(
        [&](baseIOStream& s) {
            if (version >= LibraryObject::firstBinaryIdVersion)
                s.writeByteArray(item.getUniqueId().data, 16);
            else
                s.writeString(Library::toString(item.getUniqueId()));
            s.writeString(Library::toString(item.getCreationTime()));
            s.writeString(Library::toString(item.getModificationTime()));
        },
        version));
}

inline void polylineBytes(ByteBuilder& bytes, const OldPolyline& record);

// What follows the edges: the old container word, the old area, the hole flag and the nested contained record.
inline void holePart(ByteBuilder& bytes, const OldPolyline& record)
{
    const int version = record.version;
    if (version < 404)
        bytes.i32(0).i32(record.hole ? 0 : 1);
    if (version < 1239)
        bytes.raw(Bytes(version < 900 ? 4 : 8, 0xAB));
    if (version >= 926)
        bytes.u8(record.hole ? 1 : 0);
    if (version < 404)
        return;
    bytes.u8(record.containedType ? 1 : 0);
    if (!record.containedType)
        return;
    bytes.i16(*record.containedType);
    polylineBytes(bytes, OldPolyline{version, 1, true, std::nullopt});
}

inline void polylineBytes(ByteBuilder& bytes, const OldPolyline& record)
{
    const int version = record.version;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 2, 3, 0, 0, record.legacyLayerFlags, 0}));
    if (version >= 1638)
        libraryItem(bytes, version);
    if (version >= 1413)
        bytes.f64(1).f64(2).f64(0.6).f64(0.8).f64(5);
    framing(bytes, record);
    reservedAndArea(bytes, version);
    if (version >= 404) {
        bytes.i32(record.edges);
        for (int k = 0; k < record.edges; ++k)
            edgeBytes(bytes, version, 100 + k);
    }
    holePart(bytes, record);
}

inline Bytes oldRecord(const OldPolyline& record)
{
    ByteBuilder bytes;
    polylineBytes(bytes, record);
    return bytes.bytes();
}

} // namespace legacy_polyline_record
