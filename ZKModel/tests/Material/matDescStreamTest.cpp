#include <gtest/gtest.h>

#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

#include <array>
#include <optional>

namespace mat_desc_stream_test {

using material_test_support::Bytes;
using material_test_support::MaterialFactory;
using material_test_support::fixedText;
using material_test_support::readsAll;
using material_test_support::writtenBytes;
using testsupport::ByteBuilder;

// The render material record of a General material without stored values, as a memory stream holds it.
Bytes emptyGeneralRecord()
{
    return ByteBuilder().u16(Streamable::objectMarker).i16(GeneralMaterial().which()).i32(0).bytes();
}

// A General material record that stores a diffuse colour (versions 1734 on).
Bytes diffuseGeneralRecord(float red, float green, float blue)
{
    return ByteBuilder()
        .u16(Streamable::objectMarker)
        .i16(GeneralMaterial().which())
        .i32(1)
        .i32(Diffuse)
        .f32(red)
        .f32(green)
        .f32(blue)
        .bytes();
}

void storeInt64(ByteBuilder& bytes, std::int64_t value)
{
    for (int shift = 0; shift < 64; shift += 8)
        bytes.u8(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> shift));
}

// The publishing metadata part: copyright "Acme", (a dropped text in 1087..1211), name "Pub", an empty size,
// no materials, keyword "oak", then tag 7 (from 1266; one dropped word from 1042).
void storePrivilegedPart(ByteBuilder& bytes, int version)
{
    bytes.str("Acme");
    if (version >= 1087 && version <= 1211)
        bytes.str("dropped");
    bytes.str("Pub").i32(0).str("").str("").i32(0).i32(0).i32(1).str("oak");
    if (version >= 1266)
        bytes.i32(1).i32(7);
    else if (version >= 1042)
        bytes.i32(99);
}

// The library identity: identifier bytes 1..16, created 1000 and modified 2000 microseconds after 1970 (as
// texts in the versions before the binary forms).
void storeLibraryPart(ByteBuilder& bytes, int version)
{
    if (version >= LibraryObject::firstBinaryIdVersion) {
        for (std::uint8_t b = 1; b <= 16; ++b)
            bytes.u8(b);
    } else {
        bytes.str("01020304-0506-0708-090a-0b0c0d0e0f10");
    }
    if (version >= LibraryObject::firstBinaryTimeVersion) {
        storeInt64(bytes, 1000);
        storeInt64(bytes, 2000);
    } else {
        bytes.str("19700101T000000.001000").str("19700101T000000.002000");
    }
}

// A description as a stream of the version stores it, built field by field in the widths of that version.
struct Stored
{
    int version;
    std::string name = "Brick";
    std::optional<std::int16_t> nameLength = std::nullopt; // for the int16-length form; none: the name's own length
    std::string code = "B1";
    double textureScale = 24.0;
    std::uint8_t globalMap = 1;
    std::array<std::uint8_t, 6> lighting{0, 0, 40, 30, 20, 10};
    std::uint8_t reflectivity = 50;
    Bytes renderRecord = emptyGeneralRecord();
};

void storeColor(ByteBuilder& bytes, int version, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    bytes.u8(red).u8(green).u8(blue);
    if (version < 1028)
        bytes.u8(0);
}

void storeWide(ByteBuilder& bytes, int version, double value)
{
    if (version >= 900)
        bytes.f64(value);
    else
        bytes.f32(static_cast<float>(value));
}

void storeName(ByteBuilder& bytes, const Stored& s)
{
    if (s.version >= 964) {
        bytes.str(s.name);
    } else if (s.version >= 300) {
        bytes.i16(s.nameLength.value_or(static_cast<std::int16_t>(s.name.size())));
        bytes.raw(Bytes(s.name.begin(), s.name.end())).u8(0);
    } else {
        bytes.raw(fixedText(s.name, 64));
    }
}

Bytes storedBytes(const Stored& s)
{
    const int v = s.version;
    ByteBuilder bytes;
    if (v >= matDesc::firstVersionWithPrivilegedPart)
        storePrivilegedPart(bytes, v);
    if (v < 300)
        bytes.u32(0);
    if (v >= matDesc::firstVersionWithLibraryPart)
        storeLibraryPart(bytes, v);
    storeName(bytes, s);
    bytes.i16(7);
    if (v < 1275)
        bytes.i16(0);
    bytes.i16(1).i16(2);
    storeColor(bytes, v, 10, 20, 30);
    storeColor(bytes, v, 40, 50, 60);
    if (v >= 1275)
        bytes.u16(3);
    bytes.u8(8).i16(11).i16(12).i16(13).i16(-2).u8(4).i16(45);
    if (v >= 1274)
        bytes.str(s.code);
    else
        bytes.raw(fixedText(s.code, 6));
    if (v >= 303)
        bytes.str("");
    else
        bytes.i32(0);
    storeWide(bytes, v, s.textureScale);
    storeWide(bytes, v, s.textureScale);
    if (v < 300)
        bytes.u32(0);
    if (v >= 521)
        bytes.u8(0);
    else
        bytes.i32(0);
    storeWide(bytes, v, 2.5);
    if (v < 1713)
        for (std::uint8_t value : s.lighting)
            bytes.u8(value);
    if (v >= 228)
        bytes.u8(40);
    if (v >= 484) {
        bytes.str("");
        if (v < 1713)
            bytes.u8(s.reflectivity);
        if (v < 540)
            bytes.u16(0);
        if (v >= 1729)
            bytes.u8(s.globalMap);
        if (v < 1728)
            bytes.u8(0xEE);
        bytes.u8(3);
        storeWide(bytes, v, 0.75);
    }
    if (v >= 540 && v < 1728)
        bytes.u8(0xEE);
    if (v >= 620)
        bytes.i16(30);
    if (v >= 1080)
        bytes.f64(1).f64(2).f64(3).f64(4);
    if (v >= 1212)
        bytes.u8(0);
    if (v >= 1311)
        bytes.u8(0);
    if (v >= 1670 && v < 1713)
        bytes.raw(Bytes(8, 0xEE));
    if (v >= 1713)
        bytes.u8(1).raw(s.renderRecord);
    return bytes.bytes();
}

class MatDescStreamTest : public ::testing::Test
{
protected:
    matDesc readStored(const Stored& stored, bool libraryRead = false)
    {
        matDesc desc;
        EXPECT_TRUE(readsAll(desc, storedBytes(stored), stored.version, libraryRead)) << stored.version;
        return desc;
    }

    Units::UnitModeKeeper units;
    MaterialFactory factory;
    model_test_support::ShownMessages shown;
};

TEST_F(MatDescStreamTest, DefaultDescriptionWritesTheFieldsInOrder)
{
    matDesc desc;
    ByteBuilder expected;
    expected.str("").str("").i32(0).str("").str("").i32(0).i32(0).i32(0).i32(0); // no publishing metadata
    expected.raw(Bytes(desc.getUniqueId().begin(), desc.getUniqueId().end()));
    storeInt64(expected, Library::toStoredTime(desc.getCreationTime()));
    storeInt64(expected, Library::toStoredTime(desc.getModificationTime()));
    expected.str("").i16(0).i16(0).i16(-1).u8(255).u8(255).u8(255).u8(0).u8(0).u8(0).u16(0).u8(5);
    expected.i16(0).i16(0).i16(0).i16(0).u8(0).i16(0).str("").str("").f64(20.0).f64(20.0).u8(0).f64(1.0).u8(31);
    expected.str("").u8(0).u8(0).f64(1.0).i16(0).f64(0).f64(0).f64(0).f64(0).u8(0).u8(0).u8(1);
    expected.u16(Streamable::objectMarker).i16(GeneralMaterial().which());
    GeneralMaterial general;
    expected.raw(writtenBytes(general));
    EXPECT_EQ(writtenBytes(desc), expected.bytes());
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(MatDescStreamTest, WrittenDescriptionReadsBackEqual)
{
    matDesc desc;
    desc.setMaterialName("Cedar");
    desc.setDxfCode("C-7");
    desc.setMatColor(RGBColor(1, 2, 3));
    desc.setPatternSizes(4, 5, 6);
    desc.setTextureScales(3.0, 4.0);
    desc.setTextureOffset(0.5, 0.25);
    desc.setGlobalMaterialMap(true);
    desc.setBumpOption(1);
    desc.setManufacturerObjectInfo(12);
    EdgePattern edge;
    edge.setValues(3, 4);
    desc.setEdgePattern(&edge);
    desc.setPattern(std::make_unique<pattern>(), true);
    desc.setSpecular(0.7f);
    desc.setCopyrightName("Acme");
    desc.addKeywords({"cedar", "wood"});

    matDesc copy;
    ASSERT_TRUE(readsAll(copy, writtenBytes(desc), currentStreamVersion));
    EXPECT_EQ(copy, desc);
    EXPECT_EQ(copy.getDxfCode(), "C-7");
    ASSERT_NE(copy.getPattern(), nullptr);
    EXPECT_TRUE(copy.isCustomPattern());
    EXPECT_EQ(copy.getUniqueId(), desc.getUniqueId());
    EXPECT_EQ(copy.getCreationTime(), desc.getCreationTime());
}

TEST_F(MatDescStreamTest, LibraryPartsComeFirstFromTheirVersions)
{
    struct Case
    {
        int version;
        bool privileged;
        bool library;
    };
    const Case cases[] = {{1016, false, false}, {1017, true, false}, {1200, true, false}, {1637, true, false},
                          {1638, true, true}, {1768, true, true}, {1800, true, true}};
    for (const Case& c : cases) {
        Stored stored{c.version};
        const matDesc desc = readStored(stored);
        EXPECT_EQ(desc.getMaterialName(), "Brick") << c.version;
        EXPECT_EQ(desc.getCopyrightName(), c.privileged ? "Acme" : "") << c.version;
        EXPECT_EQ(desc.getKeywords().count("oak"), c.privileged ? 1u : 0u) << c.version;
        EXPECT_EQ(desc.getTags().count(7), c.version >= 1266 ? 1u : 0u) << c.version;
        const bool storedId = desc.getUniqueId().data[0] == 1 && desc.getUniqueId().data[15] == 16;
        EXPECT_EQ(storedId, c.library) << c.version;
        if (c.library) {
            EXPECT_EQ(Library::toStoredTime(desc.getCreationTime()), 1000) << c.version;
            EXPECT_EQ(Library::toStoredTime(desc.getModificationTime()), 2000) << c.version;
        }
    }
}

TEST_F(MatDescStreamTest, ReadsEveryVersionLayout)
{
    struct Case
    {
        int version;
        std::string code;
        std::uint16_t patternWeight;
        bool globalMap;
        float reflectivity; // negative: not set by the stream
    };
    const Case cases[] = {
        {250, "B1", 0, false, 0.0f},    // fixed name, old widths, no bump
        {500, "B1", 0, false, 0.5f},    // int16 name, floats, bump with two spare bytes
        {1273, "B1", 0, false, 0.5f},   // 6-byte code
        {1274, "B1-LONG", 0, false, 0.5f}, // string code, no pattern weight
        {1275, "B1-LONG", 3, false, 0.5f},
        {1700, "B1", 3, false, 0.5f},   // lighting bytes, reflectivity after the bump name, 8 spare bytes
        {1713, "B1", 3, false, -1.0f},  // render material as an object
        {1727, "B1", 3, false, -1.0f},  // skips the byte before the bump option
        {1728, "B1", 3, false, -1.0f},  // neither byte
        {1729, "B1", 3, true, -1.0f},   // the global-map byte
    };
    for (const Case& c : cases) {
        Stored stored{c.version};
        stored.code = c.code;
        const matDesc desc = readStored(stored);
        EXPECT_EQ(desc.getMaterialName(), "Brick") << c.version;
        EXPECT_EQ(desc.getIndex(), 7) << c.version;
        EXPECT_EQ(desc.getCategory(), 2) << c.version;
        EXPECT_EQ(desc.getMatColor(), RGBColor(10, 20, 30)) << c.version;
        EXPECT_EQ(desc.getPatternColor(), RGBColor(40, 50, 60)) << c.version;
        EXPECT_EQ(desc.getPatternKind(), 8) << c.version;
        EXPECT_EQ(desc.getFrameThickness(), 13) << c.version;
        EXPECT_EQ(desc.getPatternAngle(), 45) << c.version;
        EXPECT_EQ(desc.getDxfCode(), c.code) << c.version;
        EXPECT_EQ(desc.getPatternWeight(), c.patternWeight) << c.version;
        EXPECT_EQ(desc.getGlobalMaterialMap(), c.globalMap) << c.version;
        EXPECT_EQ(desc.getPatternScale(), 2.5) << c.version;
        if (c.reflectivity >= 0.0f) {
            EXPECT_FLOAT_EQ(desc.getReflectivity(), c.reflectivity) << c.version;
        }
    }
}

TEST_F(MatDescStreamTest, OldLightingBytesBecomeRenderProperties)
{
    const matDesc desc = readStored(Stored{1700});
    EXPECT_FLOAT_EQ(desc.getDiffuse(), 1.0f);
    EXPECT_FLOAT_EQ(desc.getSpecular(), 0.4f);
    EXPECT_FLOAT_EQ(desc.getRoughness(), 0.7f);
    EXPECT_FLOAT_EQ(desc.getEmissive(), 0.2f);
    EXPECT_FLOAT_EQ(desc.getTransparency(), 0.1f);
    EXPECT_EQ(desc.getStoredShadeContrast(), 40);
    EXPECT_EQ(desc.getBumpOption(), 1); // any nonzero option before 1818
    EXPECT_EQ(desc.getTextureOffsetY(), 4.0);
}

TEST_F(MatDescStreamTest, BumpDefaultsOfStreamsWithoutBump)
{
    const matDesc desc = readStored(Stored{250});
    EXPECT_EQ(desc.getBumpOption(), 0);
    EXPECT_EQ(desc.getBumpAmount(), static_cast<float>(sm_unit * sm_frac));
    EXPECT_EQ(desc.getTexureAngleDeg(), 0);
    EXPECT_EQ(desc.getStoredShadeContrast(), 40);
}

TEST_F(MatDescStreamTest, TextureScalesByVersionAndReader)
{
    struct Case
    {
        int version;
        double stored;
        bool libraryRead;
        double expected;
    };
    const Case cases[] = {
        {1800, -5.0, false, 20.0},        // negative scale
        {1792, 24.0, false, 24.0 / sm_in}, // old plan files kept inches
        {1792, 24.0, true, 24.0},         // the library never did
        {1793, 24.0, false, 24.0},
    };
    for (const Case& c : cases) {
        Stored stored{c.version};
        stored.textureScale = c.stored;
        stored.renderRecord = diffuseGeneralRecord(1, 1, 1);
        const matDesc desc = readStored(stored, c.libraryRead);
        EXPECT_DOUBLE_EQ(desc.getStoredTextureXScale(), c.expected) << c.version;
        EXPECT_DOUBLE_EQ(desc.getStoredTextureYScale(), c.expected) << c.version;
    }
}

TEST_F(MatDescStreamTest, OldDiffuseColoursBecomeWhite)
{
    for (const int version : {1800, 1819}) {
        Stored stored{version};
        stored.renderRecord = diffuseGeneralRecord(0.5f, 0.25f, 0.125f);
        const matDesc desc = readStored(stored);
        const rgbColorF expected = version < 1819 ? rgbColorF(1, 1, 1) : rgbColorF(0.5f, 0.25f, 0.125f);
        EXPECT_EQ(desc.getMaterialData()->getProperty(Diffuse).getColor(), expected) << version;
    }
}

TEST_F(MatDescStreamTest, StreamWithoutRenderMaterialLeavesNone)
{
    Stored stored{1800};
    Bytes bytes = storedBytes(stored);
    bytes.resize(bytes.size() - stored.renderRecord.size());
    bytes.back() = 0;
    matDesc desc;
    EXPECT_TRUE(readsAll(desc, bytes, 1800));
    EXPECT_EQ(desc.getMaterialData(), nullptr);
}

TEST_F(MatDescStreamTest, EmptyNameMarksTheDescriptionBlank)
{
    Stored stored{1800};
    stored.name.clear();
    EXPECT_TRUE(readStored(stored).isBlank());
    EXPECT_FALSE(readStored(Stored{1800}).isBlank());
}

TEST_F(MatDescStreamTest, LongOldNamesAreReportedCutAndConsumed)
{
    Stored stored{900};
    stored.name = std::string(70, 'n');
    const matDesc desc = readStored(stored);
    EXPECT_EQ(desc.getMaterialName(), std::string(63, 'n'));
    EXPECT_EQ(material_test_support::reported(shown), std::vector<std::string>{"len < maxNameLength"});
    EXPECT_EQ(desc.getDxfCode(), "B1"); // still in step after the name
}

TEST_F(MatDescStreamTest, NegativeOldNameLengthIsBadData)
{
    Stored stored{900};
    stored.nameLength = -3;
    matDesc desc;
    EXPECT_THROW(readsAll(desc, storedBytes(stored), 900), baseIOStream::exception);
}

TEST_F(MatDescStreamTest, FixedNameWithoutTerminatorIsCut)
{
    Stored stored{250};
    stored.name = std::string(64, 'x');
    EXPECT_EQ(readStored(stored).getMaterialName(), std::string(63, 'x'));
}

} // namespace mat_desc_stream_test
