#include "ZKModel/Utility/roomLine.h"
#include "ZKModel/Utility/trussPolyEdge.h"
#include "ZKModel/Utility/wPolyEdge.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace line_records_test {

using container_test_support::Reader;
using container_test_support::written;

TEST(LineAttachedRecordsTest, KindsMapToTheirStreamTypeCodes)
{
    const std::pair<int, int> cases[] = {{0, -1},   {1, 216},  {2, 127},  {3, 220},  {4, 225},
                                         {5, 226},  {6, 262},  {7, 279},  {8, 280},  {9, -1},
                                         {10, -1},  {11, 230}, {12, 250}, {13, 128}, {14, -1}};
    for (const auto& [kind, code] : cases)
        EXPECT_EQ(whichTypeFromUtilityType(static_cast<utilityType>(kind)), code) << "kind " << kind;
}

TEST(LineAttachedRecordsTest, WallEdgeWritesLengthsAndPackedFlagBytes)
{
    wPolyEdge edge;
    edge.setFirstLength(12.5);
    edge.setSecondLength(-3.0);
    edge.setFlagsF(0b1101'0110); // F bits 1 2 4 6 7
    edge.setFlagsG(0b101);       // G bits 0 2
    // byte 1: F0-3 = 0110, F5-6 -> bits 4-5 = 10, F4 -> bit 6, G0 -> bit 7
    // byte 2: F7 -> bit 1, G1-2 -> bits 2-3 = 10
    const auto expected =
        testsupport::ByteBuilder().f64(12.5).u8(0b1110'0110).u8(0b0000'1010).f64(-3.0).bytes();
    EXPECT_EQ(written([&](baseIOStream& stream) { edge.write(stream); }), expected);
}

TEST(LineAttachedRecordsTest, WallEdgeRoundTripKeepsEveryFlagBitButNotTheRunTimeValue)
{
    for (int f = 0; f < 256; ++f) {
        for (int g = 0; g < 8; ++g) {
            wPolyEdge edge;
            edge.setFirstLength(1.25);
            edge.setSecondLength(7.5);
            edge.setFlagsF(static_cast<std::uint8_t>(f));
            edge.setFlagsG(static_cast<std::uint8_t>(g));
            edge.setRunTimeValue(9);
            Reader reader(written([&](baseIOStream& stream) { edge.write(stream); }));
            wPolyEdge back;
            back.read(reader.stream);
            ASSERT_EQ(back.getFlagsF(), f);
            ASSERT_EQ(back.getFlagsG(), g);
            EXPECT_EQ(back.getFirstLength(), 1.25);
            EXPECT_EQ(back.getSecondLength(), 7.5);
            EXPECT_EQ(back.getRunTimeValue(), 0);
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

testsupport::ByteBuilder tenLegacyValues(std::int16_t first, std::int16_t second)
{
    testsupport::ByteBuilder bytes;
    bytes.i16(first).i16(second);
    for (int i = 2; i < 10; ++i)
        bytes.i16(static_cast<std::int16_t>(100 + i));
    return bytes;
}

TEST(LineAttachedRecordsTest, OldWallEdgeReadsLengthInUnitStepsAndBit6FromSecondValue)
{
    Units::UnitModeKeeper keeper;
    Units::changeUnits(false);
    // 1250: ten values, then flag byte 1 (bit 6 there is F bit 4; F bit 6 comes from the second value).
    Reader imperial(tenLegacyValues(32, 1).u8(0b0000'0001).bytes(), 1250);
    wPolyEdge edge;
    edge.read(imperial.stream);
    EXPECT_DOUBLE_EQ(edge.getFirstLength(), 2.0);
    EXPECT_EQ(edge.getFlagsF(), 0b0100'0001);
    EXPECT_TRUE(imperial.atEnd());

    // Flag byte 1 saying F bit 6 is overridden by a zero second value.
    Reader cleared(tenLegacyValues(32, 0).u8(0b0010'0000).bytes(), 1250);
    wPolyEdge other;
    other.read(cleared.stream);
    EXPECT_EQ(other.getFlagsF(), 0);

    Units::changeUnits(true);
    Reader metric(tenLegacyValues(32, 0).bytes(), 1200); // no flag byte before 1218
    wPolyEdge metricEdge;
    metricEdge.read(metric.stream);
    EXPECT_DOUBLE_EQ(metricEdge.getFirstLength(), 3.2);
    EXPECT_TRUE(metric.atEnd());
}

TEST(LineAttachedRecordsTest, WallEdgeFieldsPresentByVersion)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> bytes;
        double secondLength;
        std::uint8_t flagsG;
    };
    const Case cases[] = {
        {1326, testsupport::ByteBuilder().f64(4.0).u8(0x80).bytes(), 0.0, 0b001},
        {1327, testsupport::ByteBuilder().f64(4.0).u8(0x80).u8(0x0C).bytes(), 0.0, 0b111},
        {1353, testsupport::ByteBuilder().f64(4.0).u8(0x00).u8(0x04).f64(6.0).bytes(), 6.0, 0b010},
    };
    for (const Case& c : cases) {
        Reader reader(c.bytes, c.version);
        wPolyEdge edge;
        edge.read(reader.stream);
        EXPECT_EQ(edge.getFirstLength(), 4.0) << c.version;
        EXPECT_EQ(edge.getSecondLength(), c.secondLength) << c.version;
        EXPECT_EQ(edge.getFlagsG(), c.flagsG) << c.version;
        EXPECT_TRUE(reader.atEnd()) << c.version;
    }
}

TEST(LineAttachedRecordsTest, TrussEdgeLayoutAndOldVersionWithoutValue)
{
    trussPolyEdge edge;
    edge.setFlags(0xFF);
    edge.setValue(0x01020304);
    EXPECT_EQ(written([&](baseIOStream& stream) { edge.write(stream); }),
              testsupport::ByteBuilder().u8(0x7F).i32(0x01020304).bytes());

    Reader old(testsupport::ByteBuilder().u8(0xFF).bytes(), 1223);
    trussPolyEdge fresh;
    fresh.read(old.stream);
    EXPECT_EQ(fresh.getFlags(), 0x7F);
    EXPECT_EQ(fresh.getValue(), -1);
    EXPECT_TRUE(old.atEnd());
}

TEST(LineAttachedRecordsTest, RoomLineStoresNothingAndCopiesWithoutLine)
{
    roomLine room;
    EXPECT_TRUE(written([&](baseIOStream& stream) { room.write(stream); }).empty());
    EXPECT_EQ(room.getFirstValue(), -1);
    EXPECT_EQ(room.getThirdValue(), roomLine::kNoThirdValue);

    room.setFirstValue(5);
    room.setMoreFlags(0xFF);
    room.setLinePtr(reinterpret_cast<Line*>(&room)); // any non-null back link
    std::unique_ptr<utility> copy(room.makeCopy());
    room.setLinePtr(nullptr);
    auto* copied = dynamic_cast<roomLine*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getLinePtr(), nullptr);
    EXPECT_EQ(copied->getFirstValue(), 5);
    EXPECT_EQ(copied->getMoreFlags(), 3);
}

TEST(LineAttachedRecordsTest, CheckedLineThrowsWithoutLine)
{
    trussPolyEdge edge;
    EXPECT_THROW(edge.getLinePtrChecked(), ArtException);
}

TEST(LineAttachedRecordsTest, DeletingAnAttachedRecordIsReported)
{
    model_test_support::ShownMessages shown;
    {
        wPolyEdge attached;
        attached.setLinePtr(reinterpret_cast<Line*>(&attached));
    }
    {
        roomLine attached;
        attached.setLinePtr(reinterpret_cast<Line*>(&attached));
    }
    {
        wPolyEdge detached;
    }
    const auto& messages = shown.all();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].mMessage.find("314008117"), std::string::npos) << messages[0].mMessage;
    EXPECT_NE(messages[1].mMessage.find("314008112"), std::string::npos) << messages[1].mMessage;
}

} // namespace line_records_test
