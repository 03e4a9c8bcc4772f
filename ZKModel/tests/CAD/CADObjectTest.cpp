#include "ZKModel/CAD/CADObject.h"

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"

#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace cad_object_test {

using cad_object_test_support::Bytes;
using cad_object_test_support::CommonFields;
using cad_object_test_support::PlainCADObject;
using cad_object_test_support::legacyHead;
using cad_object_test_support::modelObjectHead;
using cad_object_test_support::modernFields;
using cad_object_test_support::written;
using container_test_support::Reader;
using legacy_cad_record::LegacyRecord;
using legacy_cad_record::legacyRecordBytes;
using testsupport::ByteBuilder;

TEST(CADObject, NewObjectDefaults)
{
    const PlainCADObject object;
    EXPECT_EQ(object.getSequence(), -1);
    EXPECT_EQ(object.getRawLineType(), -1);
    EXPECT_EQ(object.getRawLineWeight(), -1);
    EXPECT_EQ(object.getLayer(), LayerID(-55));
    EXPECT_EQ(object.getFlagsA(), 0);
    EXPECT_EQ(object.getFlagsB(), 0x82);
    EXPECT_TRUE(object.getAlwaysShowAngle());
    EXPECT_TRUE(object.isDefaultColor());
    EXPECT_EQ(object.getColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(object.getLayoutPage(), ApplicationStates::getCurrentLayoutPage());
    EXPECT_EQ(object.getPicture(), nullptr);
}

// Every flag bit lands in the packed byte and bit the stream table gives.
TEST(CADObjectStream, PackedFlagBytes)
{
    struct Case
    {
        bool flagA;
        std::uint8_t bit;
        std::uint8_t packed1;
        std::uint8_t packed2;
        std::uint8_t packed3;
    };
    const Case cases[] = {
        {true, 0x01, 0x01, 0x00, 0}, {true, 0x02, 0x02, 0x00, 0}, {true, 0x04, 0x04, 0x00, 0},
        {true, 0x08, 0x08, 0x00, 0}, {true, 0x10, 0x00, 0x01, 0}, {true, 0x20, 0x00, 0x02, 0},
        {true, 0x40, 0x00, 0x04, 0}, {true, 0x80, 0x00, 0x08, 0}, {false, 0x01, 0x00, 0x10, 0},
        {false, 0x02, 0x00, 0x20, 0}, {false, 0x04, 0x00, 0x40, 0}, {false, 0x08, 0x00, 0x80, 0},
        {false, 0x10, 0x40, 0x00, 0}, {false, 0x20, 0x80, 0x00, 0}, {false, 0x40, 0x00, 0x00, 1},
        {false, 0x80, 0x20, 0x00, 0},
    };
    cad_object_test_support::ArrowFactory factory;
    for (const Case& item : cases) {
        PlainCADObject object;
        object.setFlagB(0xFF, false);
        if (item.flagA) {
            object.setFlagA(item.bit, true);
            if (item.bit == CADObject::kArrow)
                object.setAsArrow(nullptr);
        } else {
            object.setFlagB(item.bit, true);
        }
        const Bytes bytes = written([&](baseIOStream& stream) { object.write(stream); });
        ASSERT_GE(bytes.size(), 3u);
        const std::size_t end = bytes.size();
        EXPECT_EQ(bytes[end - 3], item.packed1) << (item.flagA ? "A" : "B") << " bit " << int(item.bit);
        EXPECT_EQ(bytes[end - 2], item.packed2) << (item.flagA ? "A" : "B") << " bit " << int(item.bit);
        EXPECT_EQ(bytes[end - 1], item.packed3) << (item.flagA ? "A" : "B") << " bit " << int(item.bit);

        Reader reader(bytes);
        PlainCADObject back;
        back.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(back.getFlagsA(), object.getFlagsA());
        EXPECT_EQ(back.getFlagsB(), object.getFlagsB());
    }
}

TEST(CADObjectStream, WritesTheCommonFieldsAfterTheModelObject)
{
    PlainCADObject object;
    object.setSequence(5);
    object.setRawLineType(3);
    object.setRawLineWeight(7);
    object.setLayer(LayerID(12));
    object.setLayoutPage(2, false);
    object.setColor(RGBColor(10, 20, 30));
    object.setShowLength(true);
    const Bytes bytes = written([&](baseIOStream& stream) { object.write(stream); });

    CommonFields fields;
    fields.sequence = 5;
    fields.lineType = 3;
    fields.width = 7;
    fields.layer = 12;
    fields.page = 2;
    fields.colour = RGBColor(10, 20, 30);
    fields.packed1 = 0x20;
    fields.packed2 = 0x28;
    const Bytes expected = ByteBuilder().raw(modelObjectHead(object)).raw(modernFields(fields)).bytes();
    EXPECT_EQ(bytes, expected);

    Reader reader(bytes);
    PlainCADObject back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(back == object);
}

TEST(CADObjectStream, ArrowFlagWithoutDataIsWrittenCleared)
{
    PlainCADObject object;
    object.setFlagA(CADObject::kArrow, true);
    const Bytes bytes = written([&](baseIOStream& stream) { object.write(stream); });
    EXPECT_FALSE(object.hasFlagA(CADObject::kArrow));
    EXPECT_EQ(bytes[bytes.size() - 3] & 0x01, 0);

    Reader reader(bytes);
    PlainCADObject back;
    back.read(reader.stream);
    EXPECT_FALSE(back.hasFlagA(CADObject::kArrow));
    EXPECT_FALSE(back.hasArrowData());
}

TEST(CADObjectStream, ArrowDataTravelsWithTheOptionalData)
{
    PlainCADObject object;
    object.setAsArrow(nullptr);
    object.getArrowData().setArrowType(21);
    const Bytes bytes = written([&](baseIOStream& stream) { object.write(stream); });

    cad_object_test_support::ArrowFactory factory;
    Reader reader(bytes);
    PlainCADObject back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_TRUE(back.hasArrowData());
    EXPECT_EQ(back.getArrowData().getArrowType(), 21);
}

// Old streams: what each version gate changes in the fields read.
TEST(CADObjectStream, OlderVersions)
{
    const pvector segment(location(1, 2), location(4, 6));
    const Bytes segmentBytes = written([&](baseIOStream& stream) { segment.write(stream); });
    CommonFields fields;
    fields.sequence = 9;
    fields.lineType = 4;
    fields.width = 0;
    fields.layer = 3;
    fields.page = 1;

    // 1412: the old segment first, then the identifier, then the fields; the base drops the segment.
    {
        const int version = 1412;
        const Bytes data =
            ByteBuilder().raw(segmentBytes).raw(legacyHead(version)).raw(modernFields(fields, version)).bytes();
        Reader reader(data, version);
        PlainCADObject object;
        object.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(object.getSequence(), 9);
        EXPECT_EQ(object.getRawLineWeight(), 0) << "from 1031 a width of 0 stays";
        EXPECT_EQ(object.getLayoutPage(), 1);
    }
    // 1030: no layout page field, a width of 0 means by layer; nothing before 1229 names an identifier.
    {
        const int version = 1030;
        ByteBuilder data;
        data.raw(segmentBytes).i32(9).i16(4);
        data.raw(written([&](baseIOStream& stream) { fields.colour.write(stream); }, version));
        data.i16(0).raw(written([&](baseIOStream& stream) { LayerID(3).write(stream); }, version));
        data.u8(0x20).u8(0x10);
        managedDocument document;
        Reader reader(data.bytes(), version);
        reader.stream.setManagedDocumentPtr(&document, false);
        PlainCADObject object;
        object.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(object.getRawLineWeight(), -1);
        EXPECT_EQ(object.getLayoutPage(), 0);
        EXPECT_TRUE(object.getShowAngle());
        EXPECT_TRUE(object.isManaged()) << "an old object is managed by the stream's document";
        EXPECT_FALSE(object.getID().isNoID());
        object.unManage();
    }
}

// Old streams: line type and width conversions, the old bit word, and the identifier of objects written
// before identifiers were stored.
TEST(CADObjectStream, OldVersionTable)
{
    struct Case
    {
        LegacyRecord record;
        std::int16_t lineType;
        std::int16_t width;
        std::uint8_t flagsA;
        std::uint8_t flagsB;
        std::int16_t page;
    };
    const Case cases[] = {
        // Show-length, show-angle, always-show-angle, reverse-angle and in-back from old bits 7 to 11, the
        // three further flags A bits from old bits 0 to 2.
        {{944, 2, 3, 0x0F87, 1, 0x00, 0}, 2, 3, 0xF0, 0x8F, 0},
        {{944, 2, 3, 0x0000, 0, 0x00, 0}, 2, 3, 0x00, 0x00, 0},
        {{944, 2, 3, 0x0200, 0, 0x00, 0}, 2, 3, 0x00, 0x02, 0},
        // One-byte line type and width: 255 and 0 take the layer's; the old extra byte gives flags A 1-3.
        {{899, 255, 0, 0x0000, 1, 0x54, 0}, -1, -1, 0x0E, 0x80, 0},
        {{899, 4, 2, 0x0080, 0, 0x00, 0}, 4, 2, 0x80, 0x00, 0},
        {{1030, 255, 0, 0, 0, 0x20, 0x10}, -1, -1, 0x00, 0x81, 0},
        {{1031, 255, 0, 0, 0, 0x20, 0x10}, 255, 0, 0x00, 0x81, 1},
        {{1228, 6, 0, 0, 0, 0x00, 0x31}, 6, 0, 0x01 << 4, 0x03, 1},
        {{1229, 6, 0, 0, 0, 0x03 << 5, 0x00}, 6, 0, 0x00, 0x90, 1},
    };
    for (const Case& item : cases) {
        const int version = item.record.version;
        managedDocument document;
        Reader reader(legacyRecordBytes(item.record), version);
        reader.stream.setManagedDocumentPtr(&document, false);
        PlainCADObject object;
        object.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << version;
        EXPECT_EQ(object.getSequence(), 9) << version;
        EXPECT_EQ(object.getRawLineType(), item.lineType) << version;
        EXPECT_EQ(object.getRawLineWeight(), item.width) << version;
        EXPECT_EQ(object.getFlagsA(), item.flagsA) << version;
        EXPECT_EQ(object.getFlagsB(), item.flagsB) << version;
        EXPECT_EQ(object.getLayoutPage(), item.page) << version;
        EXPECT_EQ(object.getColor(), RGBColor(10, 20, 30)) << version;
        // Before 1229 no identifier is stored: the stream's document hands out a fresh one.
        EXPECT_EQ(object.isManaged(), version < 1229) << version;
        EXPECT_EQ(object.getID().isNoID(), version >= 1229) << version;
        object.unManage();
    }
}

TEST(CADObject, KeepingInFrontAndInBackExcludeEachOther)
{
    PlainCADObject object;
    EXPECT_EQ(object.getDisplayOrder(), CADObject::kNormal);
    object.setMaintainInBack(true);
    EXPECT_EQ(object.getDisplayOrder(), CADObject::kInBack);
    object.setMaintainInFront(true);
    EXPECT_FALSE(object.getMaintainInBack());
    EXPECT_EQ(object.getDisplayOrder(), CADObject::kInFront);
    object.setMaintainInBack(false);
    EXPECT_TRUE(object.getMaintainInFront()) << "clearing one leaves the other";
}

TEST(CADObject, ConvertUnitsScalesAboutTheOrigin)
{
    PlainCADObject object(pvector(location(4, 0), location(8, 0)));
    object.convertUnits(true);
    EXPECT_NEAR(object.getObjectPVector().start.pGetx(), 10, 1e-12);
    EXPECT_NEAR(object.getObjectPVector().eGetx(), 20, 1e-12);
    object.convertUnits(false);
    EXPECT_NEAR(object.getObjectPVector().start.pGetx(), 4, 1e-12);
    EXPECT_NEAR(object.getObjectPVector().eGetx(), 8, 1e-12);
}

TEST(CADObject, CopyKeepsPropertiesButNotThePlace)
{
    PlainCADObject source;
    source.setSequence(3);
    source.setRawLineType(2);
    source.setShowLength(true);
    source.setFlagB(CADObject::kModelFlag2, true);
    source.setAsArrow(nullptr);
    const PlainCADObject copy(source);
    EXPECT_EQ(copy.getSequence(), -1);
    EXPECT_EQ(copy.getRawLineType(), 2);
    EXPECT_EQ(copy.getFlagsA(), source.getFlagsA());
    EXPECT_EQ(copy.getFlagsB(), source.getFlagsB());
    EXPECT_TRUE(copy.hasArrowData());

    PlainCADObject assigned;
    assigned.setSequence(8);
    assigned = source;
    EXPECT_EQ(assigned.getSequence(), 8) << "assignment keeps the target's place";
    EXPECT_EQ(assigned.getFlagsB(), source.getFlagsB());
}

TEST(CADObject, BoxTypeCodes)
{
    for (short code : {25, 33, 38, 39, 64, 68, 75, 110}) {
        EXPECT_TRUE(CADObject::isSimpleBox(code)) << code;
        EXPECT_TRUE(CADObject::isBox(code)) << code;
    }
    for (short code : {34, 35, 41, 97, 296}) {
        EXPECT_FALSE(CADObject::isSimpleBox(code)) << code;
        EXPECT_TRUE(CADObject::isBox(code)) << code;
    }
    EXPECT_FALSE(CADObject::isBox(31));
}

} // namespace cad_object_test
