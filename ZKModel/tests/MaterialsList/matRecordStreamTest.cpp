// The stored form of materials-list records: today's body, the versions it grew through and the fixed layout of
// the oldest files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace mat_record_stream_test {

using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

matRecord filledRecord()
{
    matRecord record;
    record.setCategory(6);
    record.sequence = 70000;
    record.type = 300;
    record.style = 4;
    record.setBaseUnit(5);
    record.floorId = 2;
    record.price = 1999;
    record.amount = 12;
    record.exAmount = 3;
    record.quantity = 2;
    record.setSubCategory("Studs");
    record.setMatRecordManufacturerName("Maker");
    record.setSupplier("Yard");
    record.setSize("2X4");
    record.typeStyle = "Stud";
    record.code = "S24";
    record.comment = "kiln dried";
    record.changed = true;
    record.isDefault = true;
    record.setMarkup(10.5);
    record.setLabor(2.25);
    record.setEquip(1.0);
    record.setUseInReport(false);
    record.setEditedSize("2X4 KD");
    record.setEditedTypeStyle("Stud KD");
    record.accessory = true;
    record.setDisplayUnitSet(true);
    record.setStoredDisplayUnit("ft");
    record.setEditedCategory(7);
    record.setMainRecord(true);
    record.setShowInComponents(false);
    return record;
}

// The body of a child record with default fields and the given type, at today's version.
ByteBuilder& defaultBody(ByteBuilder& bytes, std::int32_t type)
{
    bytes.i16(0).i32(-1).i32(type).i32(255).u8(0).i16(-1).i32(0).i32(-1).i16(0).i16(1);
    for (int text = 0; text < 7; ++text)
        bytes.str("");
    bytes.u8(0).u8(0).u8(0).f64(0).f64(0).f64(0).u8(1).str("").str("").u8(0).u8(0).str("").i16(-1).u8(0);
    return bytes.i32(0).u8(1);
}

void expectSameStoredFields(const matRecord& a, const matRecord& b)
{
    EXPECT_EQ(written([&](baseIOStream& s) { matRecord(a).write(s); }),
              written([&](baseIOStream& s) { matRecord(b).write(s); }));
}

TEST(matRecordStreamTest, WritesEveryStoredFieldInOrder)
{
    matRecord record = filledRecord();
    record.addChildRecord(matRecord());
    ByteBuilder expected;
    expected.i16(6).i32(70000).i32(300).i32(4).u8(5).i16(2).i32(1999).i32(12).i16(3).i16(2);
    expected.str("Studs").str("Maker").str("Yard").str("2X4").str("Stud").str("S24").str("kiln dried");
    expected.u8(1).u8(0).u8(1).f64(10.5).f64(2.25).f64(1.0).u8(0).str("2X4 KD").str("Stud KD").u8(1);
    expected.u8(1).str("ft").i16(7).u8(1).i32(1);
    defaultBody(expected, 255).u8(0);
    EXPECT_EQ(written([&](baseIOStream& s) { record.write(s); }), expected.bytes());
}

TEST(matRecordStreamTest, ARoundTripKeepsEveryStoredFieldAndTheChildren)
{
    matRecord source = filledRecord();
    matRecord child;
    child.type = 9;
    child.addChildRecord(matRecord());
    source.addChildRecord(child);
    Reader reader(written([&](baseIOStream& s) { source.write(s); }));
    matRecord copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    expectSameStoredFields(copy, source);
    ASSERT_EQ(copy.getChildRecords().size(), 1u);
    EXPECT_EQ(copy.getChildRecords().front().type, 9);
    EXPECT_EQ(copy.getChildRecords().front().getChildRecords().size(), 1u);
}

TEST(matRecordStreamTest, OlderVersionsReadNarrowerNumbersAndFewerFields)
{
    // Version 420: int16 sequence, byte type and style, byte floor, a spare byte, markup and labor only.
    ByteBuilder bytes;
    bytes.i16(3).i16(-2).u8(200).u8(7).u8(2).u8(0xFF).i32(50).i32(8).i16(1).i16(0);
    for (const char* text : {"sub", "maker", "supplier", "size", "desc", "code", "note"})
        bytes.str(text);
    bytes.u8(1).u8(1).u8(0xEE).u8(0).f64(5.0).f64(6.0);
    Reader reader(bytes.bytes(), 420);
    matRecord record;
    record.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(record.sequence, -2);
    EXPECT_EQ(record.type, 200);
    EXPECT_EQ(record.style, 7);
    EXPECT_EQ(record.floorId, -1);
    EXPECT_EQ(record.getSize(), "size");
    EXPECT_EQ(record.comment, "note");
    EXPECT_TRUE(record.collapsed);
    EXPECT_FALSE(record.isDefault);
    EXPECT_DOUBLE_EQ(record.getLabor(), 6.0);
    EXPECT_DOUBLE_EQ(record.getEquip(), 0.0) << "no equipment cost before 423";
    EXPECT_TRUE(record.getUseInReport()) << "the default stays before 429";
    EXPECT_EQ(record.getEditedCategory(), -1);
    EXPECT_TRUE(record.getShowInComponents());
}

TEST(matRecordStreamTest, FilesBefore300HoldTheFixedLayout)
{
    ByteBuilder bytes;
    auto fixed = [&bytes](const std::string& text, std::size_t width) {
        std::vector<std::uint8_t> field(width, 0);
        std::copy(text.begin(), text.end(), field.begin());
        bytes.raw(field);
    };
    bytes.i16(4);
    fixed("2X6", 34);
    bytes.u8(130).u8(2);
    fixed(std::string(42, 'D'), 42);
    bytes.u8(3).u8(0xEE).i32(40).i16(5).i32(250).raw(std::vector<std::uint8_t>(6, 0xEE));
    fixed("C1", 17);
    bytes.raw(std::vector<std::uint8_t>(3, 0xEE)).i16(-1).i16(0);
    fixed("comment", 82);
    fixed("supplier", 82);
    bytes.u8(0xFE).i16(0).i16(0).i32(0xB);
    fixed("maker", 82);
    fixed("Lumber", 10);
    ASSERT_EQ(bytes.size(), 387u);
    Reader reader(bytes.bytes(), 299);
    matRecord record;
    record.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(record.getCategory(), 4);
    EXPECT_EQ(record.getSize(), "2X6");
    EXPECT_EQ(record.type, 130);
    EXPECT_EQ(record.typeStyle, std::string(42, 'D')) << "a full field has no terminator";
    EXPECT_EQ(record.amount, 40);
    EXPECT_EQ(record.price, 250);
    EXPECT_EQ(record.sequence, -1);
    EXPECT_EQ(record.floorId, -2);
    EXPECT_EQ(record.quantity, 1) << "a quantity below 1 becomes 1";
    EXPECT_TRUE(record.changed);
    EXPECT_TRUE(record.collapsed);
    EXPECT_TRUE(record.isDefault);
    EXPECT_EQ(record.getMatRecordManufacturerName(), "maker");
    EXPECT_EQ(record.getSubCategory(), "Lumber");
}

TEST(matRecordStreamTest, AChildCountLargerThanTheRecordFailsBeforeReading)
{
    ByteBuilder bytes;
    defaultBody(bytes, 255);
    std::vector<std::uint8_t> data = bytes.bytes();
    // The child count stands before the last byte.
    const std::int32_t crafted = 0x7FFFFFFF;
    std::memcpy(&data[data.size() - 5], &crafted, sizeof crafted);
    Reader reader(data);
    matRecord record;
    EXPECT_THROW(record.read(reader.stream), baseIOStream::exception);
    EXPECT_TRUE(record.getChildRecords().empty());
}

} // namespace mat_record_stream_test
