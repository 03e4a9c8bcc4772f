// Polyline records of older stream versions, hand-built field by field: every version must be read to the
// last byte, with the values landing where the current record keeps them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ZKModel/tests/ContainerTestSupport.h"
#include "ZKModel/tests/LegacyCadRecordBytes.h"
#include "ZKModel/tests/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace polyline_stream_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

// An edge whose own record is a single 32-bit value, so that the tests see only the polyline's framing.
class StubEdge : public Line
{
public:
    baseIOStream& read(baseIOStream& stream) override { return stream >> tag; }
    std::int32_t tag = 0;
};

// Creates stub edges and plain polylines for any hole type code, remembering the codes asked for.
class RecordingFactory : public StreamableFactory
{
public:
    RecordingFactory() { setFactory(this); }
    ~RecordingFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new StubEdge;
        requestedTypes.push_back(type);
        return new polyLine;
    }
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        const std::int16_t type = readTypeCode(stream, marker);
        if (type == Streamable::nullTypeCode)
            return getNullObject();
        return createObject(type, nullptr);
    }

    std::vector<std::int16_t> requestedTypes;
};

constexpr double kFrameWidth = 2.5;
constexpr std::int32_t kReservedInteger = -3;
constexpr std::uint16_t kFillStyle = 4;

struct OldPolyline
{
    int version;
    int edges = 0;
    bool hole = false;
    std::optional<std::int16_t> containedType;
};

void edgeBytes(ByteBuilder& bytes, int version, std::int32_t tag)
{
    if (version >= 943 && version < 974)
        bytes.u16(Streamable::objectMarker);
    bytes.i16(Line::kLineType).i32(tag);
}

void oldFill(ByteBuilder& bytes, int version)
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

void fillObject(ByteBuilder& bytes, int version)
{
    bytes.i16(12).i16(45).u16(kFillStyle).u8(0).u8(40).u8(50).u8(60);
    if (version < 1028)
        bytes.u8(0);
    bytes.u8(FillObject::kPatternOption);
    if (version > FillObject::kLastVersionWithoutWeight)
        bytes.i16(1);
}

// From the frame width to the old fill, as versions before 1602 kept it.
void framing(ByteBuilder& bytes, const OldPolyline& record)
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

void reservedAndArea(ByteBuilder& bytes, int version)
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

void polylineBytes(ByteBuilder& bytes, const OldPolyline& record);

// What follows the edges: the old container word, the old area, the hole flag and the nested contained record.
void holePart(ByteBuilder& bytes, const OldPolyline& record)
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

void polylineBytes(ByteBuilder& bytes, const OldPolyline& record)
{
    const int version = record.version;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 2, 3, 0, 0, 0, 0}));
    if (version >= 1638) // in its binary form, which versions from 1769 store
        bytes.raw(written([](baseIOStream& s) { polyLine().LibraryObject::write(s); }, version));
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

Bytes oldRecord(const OldPolyline& record)
{
    ByteBuilder bytes;
    polylineBytes(bytes, record);
    return bytes.bytes();
}

std::vector<std::int32_t> edgeTags(const polyLine& p)
{
    std::vector<std::int32_t> tags;
    for (Line* edge : p.getLines())
        if (edge != nullptr)
            tags.push_back(static_cast<StubEdge*>(edge)->tag);
    return tags;
}

// Each version just at and just below a threshold where the record changed.
TEST(polyLineStreamTest, everyOldVersionIsReadToTheEndOfItsData)
{
    const int versions[] = {299,  300,  331,  332,  403,  404,  411,  412,  484,  485,  660,  899,  900,  925,
                            926,  928,  929,  942,  943,  945,  946,  973,  974,  1048, 1049, 1102, 1103, 1238,
                            1239, 1412, 1413, 1601, 1602, 1616, 1617, 1618, 1619, 1633, 1634, 1637, 1769};
    for (const int version : versions) {
        RecordingFactory factory;
        const int edges = version >= 404 ? 2 : 0;
        Reader reader(oldRecord({version, edges, false, std::nullopt}), version);
        polyLine p;
        EXPECT_NO_THROW(p.read(reader.stream)) << version;
        EXPECT_TRUE(reader.atEnd()) << version;
        EXPECT_EQ(p.getObjectPVector(), pvector(location(1, 2), vector(0.6, 0.8, 5.0))) << version;
        EXPECT_EQ(p.getFrameWidth(), kFrameWidth) << version;
        EXPECT_EQ(p.getReservedA(), 1.5f) << version;
        EXPECT_EQ(p.getReservedB(), -2.5f) << version;
        EXPECT_EQ(p.getReservedInteger(), kReservedInteger) << version;
        EXPECT_TRUE(p.isClosed()) << version;
        EXPECT_EQ(p.isAreaValid(), version >= 1239) << version;
        EXPECT_EQ(p.getFill().getStyle(), kFillStyle) << version;
        EXPECT_EQ(p.getFill().getAngle(), 45) << version;
        EXPECT_EQ(p.getFill().getSpacing(), 12) << version;
        EXPECT_EQ(p.getFill().getFlags() & FillObject::kPatternOption, FillObject::kPatternOption) << version;
        EXPECT_EQ(edgeTags(p), (version >= 404 ? std::vector<std::int32_t>{100, 101} : std::vector<std::int32_t>{}))
            << version;
        EXPECT_FALSE(p.isHole()) << version;
        EXPECT_EQ(p.getContained(), nullptr) << version;
    }
}

// Old display flags: from bits 8 to 10 and 11 of the flag word before 926, from bits 3 and 4 of a byte until
// 1049, dropped afterwards.
TEST(polyLineStreamTest, oldDisplayFlags)
{
    const struct
    {
        int version;
        bool flagsSet;
    } cases[] = {{925, true}, {926, true}, {1048, true}, {1049, false}, {1769, false}};
    for (const auto& item : cases) {
        RecordingFactory factory;
        Reader reader(oldRecord({item.version, 0, false, std::nullopt}), item.version);
        polyLine p;
        EXPECT_NO_THROW(p.read(reader.stream)) << item.version;
        EXPECT_EQ(p.hasFlagB(CADObject::kModelFlag1), item.flagsSet) << item.version;
        EXPECT_EQ(p.hasFlagB(CADObject::kModelFlag2), item.flagsSet) << item.version;
    }
}

// The contained record: its type code (213 stood for 255 up to version 484), and the fill of a hole cleared
// up to version 660.
TEST(polyLineStreamTest, containedRecordOfOldVersions)
{
    const struct
    {
        int version;
        std::int16_t storedType;
        std::int16_t createdType;
        std::uint16_t holeFillStyle;
    } cases[] = {
        {404, 213, 255, 0},
        {484, 213, 255, 0},
        {485, 213, 213, 0},
        {484, 48, 48, 0},
        {660, 48, 48, 0},
        {661, 48, 48, kFillStyle},
        {1769, 213, 213, kFillStyle},
    };
    for (const auto& item : cases) {
        RecordingFactory factory;
        Reader reader(oldRecord({item.version, 1, false, item.storedType}), item.version);
        polyLine container;
        container.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << item.version;
        EXPECT_EQ(factory.requestedTypes, std::vector<std::int16_t>{item.createdType}) << item.version;
        const polyLine* hole = container.getContained();
        ASSERT_NE(hole, nullptr) << item.version;
        EXPECT_EQ(hole->getContainer(), &container) << item.version;
        EXPECT_EQ(hole->getContained(), nullptr) << item.version;
        EXPECT_EQ(edgeTags(*hole), std::vector<std::int32_t>{100}) << item.version;
        EXPECT_EQ(hole->getFill().getStyle(), item.holeFillStyle) << item.version;
        EXPECT_EQ(container.getFill().getStyle(), kFillStyle) << item.version;
        EXPECT_TRUE(hole->isHole()) << item.version;
    }
}

// Record files before 404 said in the record whether a polyline was a hole; such a hole loses its fill.
TEST(polyLineStreamTest, recordFileHoleLosesItsFill)
{
    RecordingFactory factory;
    Reader reader(oldRecord({400, 0, true, std::nullopt}), 400);
    polyLine hole;
    hole.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(hole.isHole());
    EXPECT_EQ(hole.getFill().getStyle(), 0);
}

} // namespace polyline_stream_test
