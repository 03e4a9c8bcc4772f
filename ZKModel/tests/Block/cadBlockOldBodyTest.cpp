// Block bodies as older versions stored them: the name, identity, library part, insertion offset and
// manufacturer guards, on hand-built bodies of versions 386, 387, 535, 1221 and 1696.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace cad_block_old_body_test {

using testsupport::ByteBuilder;
using Bytes = std::vector<std::uint8_t>;

// The colour of a fill or box: the by-layer flag, red, green, blue, and a pad byte before version 1028.
void colourInfo(ByteBuilder& bytes, int version)
{
    bytes.u8(0).u8(10).u8(20).u8(30);
    if (version < 1028)
        bytes.u8(0);
}

// The box part of a block body at `version`: the CAD object part, the axis (from 1413), width, corner radius
// and the fill, each in the widths of that version.
Bytes boxPart(int version)
{
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, 0, 0, 0, 0}));
    if (version >= 1413)
        bytes.f64(1).f64(2).f64(0.6).f64(0.8).f64(5);
    bytes.f64(12.0);
    if (version >= 900)
        bytes.f64(0.0);
    else
        bytes.f32(0.0F);
    if (version >= 926)
        bytes.u8(0);
    if (version < 929) {
        bytes.i16(0).i16(0);
        if (version < 926)
            bytes.i16(0);
        if (version < 900)
            bytes.u8(0);
        else
            bytes.i16(0);
        colourInfo(bytes, version);
        if (version >= 926)
            bytes.u8(0);
    } else {
        bytes.i16(0).i16(0).u16(0);
        colourInfo(bytes, version);
        bytes.u8(0);
        if (version > 1102)
            bytes.i16(1);
    }
    return bytes.bytes();
}

// The named-object part: copyright, name, size, materials, keywords and tags as far as `version` has them.
Bytes privilegedPart(int version, const std::string& name)
{
    ByteBuilder bytes;
    if (version >= 399)
        bytes.str("C");
    if (version >= 535)
        bytes.str(name);
    if (version >= 541)
        bytes.i32(0).str("").str("").i32(0);
    if (version >= 501)
        bytes.i32(0);
    if (version >= 1003)
        bytes.i32(0);
    if (version >= 1266)
        bytes.i32(0);
    else if (version >= 1042)
        bytes.i32(0);
    return bytes.bytes();
}

// The origin offset (3, 4): unit direction and length, with two unused bytes before version 916.
void originOffset(ByteBuilder& bytes, int version)
{
    bytes.f64(0.6).f64(0.8).f64(5.0);
    if (version < 916)
        bytes.u16(0);
}

struct OldBody
{
    int version;
    Bytes bytes;
    std::string name;
    bool imperial;
};

OldBody body386()
{
    // All 32 bytes of the fixed field are used: the last one is dropped.
    const std::string field(32, 'x');
    ByteBuilder bytes;
    bytes.raw(boxPart(386)).raw(Bytes(field.begin(), field.end()));
    originOffset(bytes, 386);
    bytes.u8(1);
    return {386, bytes.bytes(), std::string(31, 'x'), true};
}

OldBody body387()
{
    ByteBuilder bytes;
    bytes.raw(boxPart(387)).str("shed door");
    originOffset(bytes, 387);
    bytes.u8(0);
    return {387, bytes.bytes(), "shed door", false};
}

OldBody body535()
{
    ByteBuilder bytes;
    bytes.i16(535).raw(privilegedPart(535, "lamp")).raw(boxPart(535));
    originOffset(bytes, 535);
    bytes.u8(1).i32(0).i32(0).i32(0);
    return {535, bytes.bytes(), "lamp", true};
}

OldBody body1221()
{
    ByteBuilder bytes;
    // The identity of versions 1062-1228: a 32-bit identifier, none here.
    bytes.i16(1221).raw(privilegedPart(1221, "sink")).u32(0xFFFFFFFF).raw(boxPart(1221));
    originOffset(bytes, 1221);
    bytes.u8(0).i32(0).i32(0).i32(0);
    return {1221, bytes.bytes(), "sink", false};
}

OldBody body1696()
{
    ByteBuilder bytes;
    // The library part of this version: identifier, creation and change times as (empty) texts.
    bytes.i16(1696).raw(privilegedPart(1696, "tub")).raw(boxPart(1696)).str("").str("").str("");
    originOffset(bytes, 1696);
    bytes.u8(1).i32(0).i32(0).i32(0).u8(0);
    return {1696, bytes.bytes(), "tub", true};
}

class CadBlockOldBodyTest : public ::testing::Test
{
protected:
    // Reads the body from a stream of that version; expects every byte to be used.
    void readBody(const OldBody& body, cadBlock& block)
    {
        std::vector<unsigned char> data(body.bytes.begin(), body.bytes.end());
        Dyn_BuffIOStream stream(data, body.version, baseIOStream::in);
        ASSERT_NO_THROW(block.read(stream));
        EXPECT_EQ(stream.getPosition(), stream.size());
    }

    cad_block_test_support::BlockFactory factory;
};

TEST_F(CadBlockOldBodyTest, EachVersionReadsItsNameOffsetAndUnitFlag)
{
    for (const OldBody& body : {body386(), body387(), body535(), body1221(), body1696()}) {
        SCOPED_TRACE(body.version);
        cadBlock block;
        block.setImperial(!body.imperial);
        readBody(body, block);
        EXPECT_EQ(block.getName(), body.name);
        EXPECT_EQ(block.getOriginOffset(), vector(0.6, 0.8, 5.0));
        EXPECT_EQ(block.isImperial(), body.imperial);
        EXPECT_EQ(block.getItems().getCount(), 0);
    }
}

TEST_F(CadBlockOldBodyTest, NoInsertionOffsetBefore1697)
{
    cadBlock block;
    block.setInsertionPointOffset(location(7.0, 8.0));
    readBody(body1696(), block);
    EXPECT_EQ(block.getInsertionPointOffset(), location(7.0, 8.0));
}

TEST_F(CadBlockOldBodyTest, ManufacturerInfoIsStoredFrom1222)
{
    struct Case
    {
        OldBody body;
        bool keepsHeldInfo;
    };
    for (const Case& c : {Case{body1221(), true}, Case{body1696(), false}}) {
        SCOPED_TRACE(c.body.version);
        cadBlock block;
        block.setManufacturerObjectInfo(99);
        readBody(c.body, block);
        if (c.keepsHeldInfo) {
            ASSERT_NE(block.getManufacturerObjectInfoPtr(), nullptr);
            EXPECT_EQ(block.getManufacturerObjectInfoPtr()->getManufacturerId(), 99);
        } else {
            EXPECT_EQ(block.getManufacturerObjectInfoPtr(), nullptr);
        }
    }
}

} // namespace cad_block_old_body_test
