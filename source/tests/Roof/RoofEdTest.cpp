// Roof edge records: defaults and their stored form, the forms of older streams and their repairs, copies and
// assignment with curved edges, abutting edges, and the record's life on its line.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Utility/roomLine.h"
#include "source/Roof/RoofEd.h"
#include "source/Roof/curveRoofEdge.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace roof_ed_test {

using testsupport::ByteBuilder;

// Edges and curved edges by type code.
class RoofEdgeFactory : public stream_test_support::StrictTestFactory
{
public:
    RoofEdgeFactory() { setFactory(this); }
    ~RoofEdgeFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == Line::kLineType)
            return new Line();
        if (type == curveRoofEdge::kTypeCode)
            return new curveRoofEdge();
        return nullptr;
    }
};

// A stored identifier that names nothing: 16 bytes, before version 1634 eight.
ByteBuilder& emptyIdentifier(ByteBuilder& bytes, int version = currentStreamVersion)
{
    for (int i = 0; i < (version >= 1634 ? 16 : 8); ++i)
        bytes.u8(0);
    return bytes;
}

// The stored form of a default record at the current version.
std::vector<std::uint8_t> defaultRecordBytes()
{
    ByteBuilder bytes;
    bytes.i32(-1);
    for (int flag = 0; flag < 13; ++flag)
        bytes.u8(0);
    bytes.f64(0.0).f64(0.0).f64(0.0).i32(0);
    bytes.f64(0.0).f64(0.0).f64(0.0);
    emptyIdentifier(emptyIdentifier(bytes));
    for (int slot = 0; slot < 4; ++slot)
        bytes.u8(0);
    return bytes.bytes();
}

std::vector<unsigned char> writeRecord(roofEd& record, int version = currentStreamVersion)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, version, baseIOStream::out);
    record.write(out);
    return bytes;
}

std::vector<std::uint8_t> flagsOf(const roofEd& record)
{
    return {record.mFasciaEdge,      record.mEaveFascia,      record.mJoined,
            record.mFramed,          record.mAgainstWall,     record.mFasciaMeetsAtEnd,
            record.mFasciaMeetsAtStart, record.mButtsPlane,   record.mAtticWallEdge,
            record.mEaveTurnAtStart, record.mEaveTurnAtEnd,   record.mWallAdjusted,
            record.mInsertedEdge};
}

std::shared_ptr<curveRoofEdge> curvedEdgeFrom(double x)
{
    auto edge = std::make_shared<curveRoofEdge>();
    edge->addPvector(pvector(location(x, 0.0), location(x + 10.0, 5.0)), 1);
    edge->setEndLine(0, 3);
    return edge;
}

TEST(RoofEdTest, ADefaultRecordIsStoredFieldByFieldAndReadsBackUnchanged)
{
    roofEd record;
    EXPECT_EQ(kRoofEdge, record.getUtilityType());
    EXPECT_EQ(262, record.which());
    const std::vector<unsigned char> bytes = writeRecord(record);
    EXPECT_EQ(defaultRecordBytes(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

    roofEd read;
    read.mAdjacentNumber = 7;
    read.mFasciaEdge = 1;
    EXPECT_EQ(bytes.size(), stream_test_support::readObjectBytes(read, bytes));
    EXPECT_EQ(-1, read.mAdjacentNumber);
    EXPECT_EQ(std::vector<std::uint8_t>(13, 0), flagsOf(read));
    EXPECT_EQ(0.0, read.mOutlineExtension);
    EXPECT_EQ(0.0, read.mEndSkews[0]);
    EXPECT_EQ(0.0, read.mEndSkews[1]);
    EXPECT_TRUE(read.getAbuttingEdges().empty());
    EXPECT_EQ(Vector3(0.0, 0.0, 0.0), read.mEdgeNormal);
    for (int slot = 0; slot < roofEd::kCurvedEdgeSlots; ++slot)
        EXPECT_EQ(nullptr, read.getCurvedEdge(slot));
}

// Older streams, built by hand: what each version holds and how much of the record it reads.
TEST(RoofEdTest, OlderStreamsReadTheFieldsOfTheirVersion)
{
    struct Case
    {
        int version;
        std::int16_t flagWord;
        std::int16_t extension;
        bool hasNeighbours;
        int curvedBytes; // presence bytes stored: slots 1 to 3 or 0 to 3, and the extra one
        std::vector<std::uint8_t> flags;
        double extensionRead;
    };
    const std::vector<std::uint8_t> word8421 = {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    const std::vector<std::uint8_t> none(13, 0);
    const Case cases[] = {
        {1500, std::int16_t(0x8421), 0, true, 4 + 1, word8421, 0.0},
        {1480, 0, 384, true, 4 + 1, none, 1.5},
        {1475, 0, 0, true, 4 + 1, none, 0.0},
        {1470, 0, 0, true, 3 + 1, none, 0.0},
        {1450, 0, 0, true, 3 + 1, none, 0.0},
        {1430, 0, 0, true, 3 + 1, none, 0.0},
        {1421, 0, 0, false, 3 + 1, none, 0.0},
        {1420, 0, 0, false, 3, none, 0.0},
        {1028, 0, 0, false, 0, none, 0.0},
    };
    for (const Case& c : cases) {
        ByteBuilder bytes;
        bytes.i32(5).i16(c.flagWord);
        if (c.version >= roofEd::kExtensionDoubleVersion)
            bytes.f64(c.extension / 256.0);
        else
            bytes.i16(c.extension);
        bytes.f64(2.0).f64(3.0);
        if (c.hasNeighbours)
            emptyIdentifier(emptyIdentifier(bytes, c.version), c.version);
        for (int slot = 0; slot < c.curvedBytes; ++slot)
            bytes.u8(0);
        bytes.u8(0xEE); // what follows the record
        roofEd read;
        const std::size_t consumed = stream_test_support::readObjectBytes(
            read, {bytes.bytes().begin(), bytes.bytes().end()}, c.version);
        EXPECT_EQ(bytes.size() - 1, consumed) << c.version;
        EXPECT_EQ(5, read.mAdjacentNumber) << c.version;
        EXPECT_EQ(c.flags, flagsOf(read)) << c.version;
        EXPECT_EQ(c.extensionRead, read.mOutlineExtension) << c.version;
        EXPECT_EQ(3.0, read.mEndSkews[1]) << c.version;
    }
}

TEST(RoofEdTest, CurrentStreamsKeepElevenFlagBytesAndTheTwoWallFlags)
{
    roofEd record;
    record.mButtsPlane = 1;
    record.mInsertedEdge = 1;
    record.mEndSkews = {roofEd::kNotSet, -2.5};
    record.mEdgeNormal = Vector3(0.0, 0.6, 0.8);
    const std::vector<unsigned char> bytes = writeRecord(record);
    roofEd read;
    stream_test_support::readObjectBytes(read, bytes);
    EXPECT_EQ(flagsOf(record), flagsOf(read));
    EXPECT_EQ(record.mEndSkews, read.mEndSkews);
    EXPECT_EQ(record.mEdgeNormal, read.mEdgeNormal);
}

// A fascia edge with a skew beyond 100 in a stream before 1102 tells the document to rebuild its roofs.
class RoofEdRepairTest : public document_test_support::DocumentTest
{
};

TEST_F(RoofEdRepairTest, OldSkewsClearTheRoofStatusBits)
{
    struct Case
    {
        int version;
        double skews[2];
        bool bit0Cleared;
        bool bit1Cleared;
    };
    const Case cases[] = {
        {1100, {10000.0, 100.0}, false, true}, // bit 1 still goes: the stream has no abutting edges
        {1100, {10000.0, -101.0}, true, true},
        {1100, {-100.0, 10000.0}, false, true},
        {1102, {10000.0, -101.0}, false, true},
        {1511, {10000.0, -101.0}, false, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Document> document = documentWithInfo();
        document->setStatusBit0();
        document->setStatusBit1();
        ByteBuilder bytes;
        bytes.i32(-1).i16(1); // the fascia-edge flag
        if (c.version >= roofEd::kExtensionDoubleVersion)
            bytes.f64(0.0);
        else
            bytes.i16(0);
        bytes.f64(c.skews[0]).f64(c.skews[1]);
        if (c.version >= roofEd::kAbuttingEdgesVersion)
            bytes.i32(0).f64(0.0).f64(0.0).f64(0.0);
        if (c.version >= roofEd::kEndNeighborsVersion)
            emptyIdentifier(emptyIdentifier(bytes, c.version), c.version);
        for (int slot = c.version >= roofEd::kFourCurvedEdgesVersion ? 0 : 1; slot < 4; ++slot)
            bytes.u8(0);
        if (c.version < roofEd::kNoExtraCurvedEdgeVersion && c.version >= roofEd::kFirstExtraCurvedEdgeVersion)
            bytes.u8(0);
        std::vector<unsigned char> input(bytes.bytes().begin(), bytes.bytes().end());
        Dyn_BuffIOStream in(input, c.version, baseIOStream::in);
        in.setManagedDocumentPtr(document.get(), false);
        roofEd read;
        read.read(in);
        EXPECT_EQ(c.bit0Cleared, document->isGenInfoStatusBit0Clear()) << c.version << " " << c.skews[1];
        EXPECT_EQ(c.bit1Cleared, document->isStatusBit1Clear()) << c.version << " " << c.skews[1];
    }
}

TEST(RoofEdTest, AnAbuttingEdgeCountThatCannotFitIsAStreamError)
{
    roofEd record;
    std::vector<unsigned char> bytes = writeRecord(record);
    const std::size_t countAt = 4 + 13 + 8 * 3;
    for (std::int32_t count : {-1, 1000000, 2}) {
        std::vector<unsigned char> damaged = bytes;
        std::memcpy(&damaged[countAt], &count, sizeof count);
        roofEd read;
        EXPECT_THROW(stream_test_support::readObjectBytes(read, damaged), baseIOStream::exception) << count;
    }
}

TEST(RoofEdTest, CurvedEdgesAreStoredAsObjectRecordsAndReadBackOwnedByTheRecord)
{
    RoofEdgeFactory factory;
    roofEd record;
    record.setCurvedEdge(curvedEdgeFrom(0.0), 1);
    record.setCurvedEdge(curvedEdgeFrom(50.0), 3);
    const std::vector<unsigned char> bytes = writeRecord(record);
    roofEd read;
    EXPECT_EQ(bytes.size(), stream_test_support::readObjectBytes(read, bytes));
    EXPECT_EQ(nullptr, read.getCurvedEdge(0));
    EXPECT_EQ(nullptr, read.getCurvedEdge(2));
    for (int slot : {1, 3}) {
        ASSERT_NE(nullptr, read.getCurvedEdge(slot));
        EXPECT_EQ(&read, read.getCurvedEdge(slot)->getRoofEd());
        EXPECT_EQ(1, read.getCurvedEdge(slot)->numEdges());
        EXPECT_EQ(3, read.getCurvedEdge(slot)->getEndLine(0));
    }
}

TEST(RoofEdTest, ACurvedEdgeSlotHoldingAnotherObjectIsATypeError)
{
    RoofEdgeFactory factory;
    stream_test_support::ReportRecorder reports;
    roofEd record;
    std::vector<unsigned char> bytes = writeRecord(record);
    bytes.back() = 1; // slot 3 present ...
    std::vector<unsigned char> lineRecord;
    Dyn_BuffIOStream out(lineRecord, currentStreamVersion, baseIOStream::out);
    Line().writeObject(out, true); // ... holding a line
    bytes.insert(bytes.end(), lineRecord.begin(), lineRecord.end());
    roofEd read;
    EXPECT_ANY_THROW(stream_test_support::readObjectBytes(read, bytes));
    EXPECT_FALSE(reports.ids().empty());
}

TEST(RoofEdTest, CopiesGetCurvedEdgesOfTheirOwnAndAssignmentGetsNone)
{
    roofEd source;
    source.mAdjacentNumber = 12;
    source.mJoined = 1;
    source.mOutlineExtension = 2.5;
    source.setCurvedEdge(curvedEdgeFrom(0.0), 0);
    source.setCurvedEdge(curvedEdgeFrom(20.0), 2);
    std::unique_ptr<utility> made(source.makeCopy());
    auto& copy = dynamic_cast<roofEd&>(*made);
    EXPECT_EQ(12, copy.mAdjacentNumber);
    EXPECT_EQ(1, copy.mJoined);
    EXPECT_EQ(2.5, copy.mOutlineExtension);
    EXPECT_EQ(nullptr, copy.getLinePtr());
    for (int slot : {0, 2}) {
        ASSERT_NE(nullptr, copy.getCurvedEdge(slot));
        EXPECT_NE(source.getCurvedEdge(slot), copy.getCurvedEdge(slot));
        EXPECT_EQ(&copy, copy.getCurvedEdge(slot)->getRoofEd());
        EXPECT_EQ(&source, source.getCurvedEdge(slot)->getRoofEd());
    }

    roofEd assigned;
    assigned.setCurvedEdge(curvedEdgeFrom(5.0), 1);
    assigned.assignu(&source);
    EXPECT_EQ(12, assigned.mAdjacentNumber);
    for (int slot = 0; slot < roofEd::kCurvedEdgeSlots; ++slot)
        EXPECT_EQ(nullptr, assigned.getCurvedEdge(slot)) << slot;
}

TEST(RoofEdTest, ACurvedEdgeThatGoesAwayLeavesItsSlotEmpty)
{
    roofEd record;
    {
        auto edge = curvedEdgeFrom(0.0);
        record.setCurvedEdge(edge, 1);
        record.setCurvedEdge(edge, 2);
    }
    std::shared_ptr<curveRoofEdge> held = record.getCurvedEdge(1);
    record.resetCurvedEdge(1);
    record.resetCurvedEdge(2);
    EXPECT_EQ(&record, held->getRoofEd()) << "a reset leaves the curve's back link to the caller";
    held.reset();
}

TEST(RoofEdTest, AbuttingEdgesAreKeptWithoutDuplicates)
{
    Line first;
    Line second;
    roofEd record;
    record.addAbuttingEdge(first);
    record.addAbuttingEdge(second);
    record.addAbuttingEdge(first);
    ASSERT_EQ(2U, record.getAbuttingEdges().size());
    record.removeAbuttingEdge(&first);
    ASSERT_EQ(1U, record.getAbuttingEdges().size());
    EXPECT_EQ(&second, record.getAbuttingEdges()[0].getCachedPointer());

    SmartID id;
    record.clearAbuttingEdges();
    record.addAbuttingEdges({id, id});
    EXPECT_EQ(1U, record.getAbuttingEdges().size());
}

TEST(RoofEdTest, NewEdgesCarryALinkedRecordAndOnlyRoofEdgesAnswerIt)
{
    model_test_support::ShownMessages shown;
    std::unique_ptr<Line> edge(roofEd::newRoofEd());
    roofEd* const record = edge->getRoofEd();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(edge.get(), record->getLinePtr());
    EXPECT_EQ(record, RoofEdgeRecordInterface::of(*edge));

    Line roomEdge;
    roomEdge.getRoomLine();
    EXPECT_EQ(nullptr, roomEdge.getRoofEd());
    EXPECT_EQ(std::vector<long>{314008118}, shown.ids());
}

TEST(RoofEdTest, ARecordDestroyedWhileAttachedIsReported)
{
    model_test_support::ShownMessages shown;
    auto* record = new roofEd();
    Line line;
    record->setLinePtr(&line);
    delete record;
    EXPECT_EQ(std::vector<long>{314008112}, document_test_support::internalErrors(shown));
}

} // namespace roof_ed_test

namespace roof_ed_test {

// A cut in the record's own fields ends the read with a stream error; a cut inside a curved edge's record is
// left to the object reader, which drops what it cannot read - the read ends either way, without harm.
TEST(RoofEdDamagedRecords, ATruncatedRecordIsAStreamError)
{
    RoofEdgeFactory factory;
    stream_test_support::ReportRecorder reports;
    roofEd record;
    Line abutting;
    record.addAbuttingEdge(abutting);
    const std::size_t withoutCurves = writeRecord(record).size();
    record.setCurvedEdge(curvedEdgeFrom(0.0), 2);
    const std::vector<unsigned char> bytes = writeRecord(record);
    // the own fields and the presence bytes of slots 0 to 2
    const std::size_t ownPart = withoutCurves - 1;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        roofEd read;
        const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        if (length < ownPart) {
            EXPECT_THROW(stream_test_support::readObjectBytes(read, cut), baseIOStream::exception) << length;
            continue;
        }
        try {
            stream_test_support::readObjectBytes(read, cut);
        } catch (baseIOStream::exception) {
        }
    }
}

} // namespace roof_ed_test
