// Edge records hung on lines: made on demand, replaced, copied, taken, read from old files and from the
// optional data, and always unlinked before they are deleted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/frameBox.h"
#include "ZKModel/Stairs/landEdge.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Stairs/treadEdge.h"
#include "ZKModel/Utility/roomLine.h"
#include "ZKModel/Utility/trussPolyEdge.h"
#include "ZKModel/Utility/wPolyEdge.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include "tests/support/ByteBuilder.h"

namespace line_edge_record_test {

using container_test_support::Reader;
using container_test_support::written;
using model_test_support::ShownMessages;
using testsupport::ByteBuilder;

// A stored object that is no edge record.
class NotARecord : public Streamable
{
public:
    static constexpr std::int16_t kType = 998;
    std::int16_t which() const override { return kType; }
};

// Makes the edge records by type code; a test may make one code answer with another record's class.
class RecordFactory : public stream_test_support::StrictTestFactory
{
public:
    RecordFactory() { setFactory(this); }
    ~RecordFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        if (type == wPolyEdge::kTypeCode && wallEdgeAnswersWithTruss)
            return new trussPolyEdge;
        switch (type) {
        case roomLine::kTypeCode: return new roomLine;
        case wPolyEdge::kTypeCode: return new wPolyEdge;
        case trussPolyEdge::kTypeCode: return new trussPolyEdge;
        case NotARecord::kType: return new NotARecord;
        default: return nullptr;
        }
    }

    bool wallEdgeAnswersWithTruss = false;
};

std::vector<std::string> assertionTexts(const ShownMessages& shown)
{
    std::vector<std::string> texts;
    for (const error::MessageInformation& message : shown.all())
        if (message.mId == -1)
            texts.push_back(message.mMessage);
    return texts;
}

TEST(LineEdgeRecord, RecordsAreMadeOnDemandAndReplacedByAnotherKind)
{
    ShownMessages shown;
    Line line;
    EXPECT_EQ(line.getUtilPtr(), nullptr);
    EXPECT_EQ(line.getUtilityType(), kUtilityNone);
    EXPECT_EQ(line.getRoomLineC(), nullptr);

    roomLine* room = line.getRoomLine();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getLinePtr(), &line);
    EXPECT_EQ(line.getRoomLine(), room) << "asked again: the same record";
    EXPECT_EQ(line.getRoomLineC(), room);
    EXPECT_EQ(line.getUtilityType(), kRoomLineKind);

    wPolyEdge* wall = line.getWPolyEdge();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getLinePtr(), &line);
    EXPECT_EQ(line.getUtilityType(), kWallPolyEdge);
    EXPECT_EQ(line.getRoomLineC(), nullptr);
    EXPECT_EQ(line.getTrussPolyEdge()->getValue(), -1);
    EXPECT_TRUE(shown.all().empty()) << "replaced records are unlinked before they are deleted";
}

TEST(LineEdgeRecord, StairRecordsAreGivenWhenPresentOrMadeAsEachKindSays)
{
    ShownMessages shown;
    Line line;
    line.getRoomLine();
    EXPECT_EQ(line.getLineBox(), nullptr);
    EXPECT_EQ(line.getLandEdge(), nullptr);
    ASSERT_EQ(shown.all().size(), 2u);
    for (const error::MessageInformation& message : shown.all())
        EXPECT_EQ(message.mId, 314008118);
    EXPECT_EQ(line.getUtilityType(), kRoomLineKind) << "asking does not replace";

    line.setNoseEdge(true);
    EXPECT_EQ(line.getUtilityType(), kTreadEdge) << "the tread record replaces another kind";
    EXPECT_TRUE(line.getNoseEdge());
    EXPECT_FALSE(line.getTreadBackEdge());
    line.setTreadBackEdge(true);
    EXPECT_EQ(line.getTreadEdge()->getLinePtr(), &line);
    EXPECT_TRUE(line.getTreadEdge()->isTreadBackEdge());

    landEdge* landing = line.newLandEdge();
    EXPECT_EQ(line.getLandEdge(), landing);
    EXPECT_EQ(landing->getLinePtr(), &line);
    EXPECT_NE(line.newLandEdge(), nullptr) << "always a new record";
    EXPECT_EQ(line.getLandEdge()->getSectionNumber(), -1);
    EXPECT_EQ(shown.all().size(), 2u);
}

TEST(LineEdgeRecord, SettingTakingAndDeleting)
{
    ShownMessages shown;
    Line line;
    auto* wall = new wPolyEdge;
    line.setUtilPtr(wall);
    EXPECT_EQ(line.getUtilPtr(), wall);
    EXPECT_EQ(wall->getLinePtr(), &line);
    line.setUtilPtr(wall);
    EXPECT_EQ(line.getUtilPtr(), wall) << "setting the attached record again changes nothing";

    std::unique_ptr<utility> taken(line.takeUtilPtr());
    EXPECT_EQ(taken.get(), wall);
    EXPECT_EQ(taken->getLinePtr(), nullptr);
    EXPECT_EQ(line.getUtilPtr(), nullptr);
    EXPECT_EQ(line.takeUtilPtr(), nullptr);

    line.getRoomLine();
    line.deleteUtilPtr();
    EXPECT_EQ(line.getUtilPtr(), nullptr);
    EXPECT_TRUE(shown.all().empty());

    line.getRoomLine();
    line.setUtilPtr(nullptr);
    EXPECT_EQ(line.getUtilPtr(), nullptr) << "a null record deletes the old one";
    EXPECT_EQ(assertionTexts(shown), std::vector<std::string>{"Assertion failed:  util != NULL"});
    EXPECT_EQ(shown.all().size(), 1u) << "no report of a record deleted while still linked";
}

TEST(LineEdgeRecord, CopiesAndAssignmentsLinkTheirOwnRecords)
{
    ShownMessages shown;
    {
        Line original;
        original.getWPolyEdge()->setFirstLength(4.5);
        Line copy(original);
        ASSERT_NE(copy.getUtilPtr(), nullptr);
        EXPECT_NE(copy.getUtilPtr(), original.getUtilPtr());
        EXPECT_EQ(copy.getUtilPtr()->getLinePtr(), &copy);
        EXPECT_EQ(original.getUtilPtr()->getLinePtr(), &original);
        EXPECT_EQ(copy.getWPolyEdge()->getFirstLength(), 4.5);

        Line target;
        target.getRoomLine();
        target = original;
        ASSERT_EQ(target.getUtilityType(), kWallPolyEdge);
        EXPECT_EQ(target.getUtilPtr()->getLinePtr(), &target);

        std::unique_ptr<lobject> made(original.makeCopy());
        const auto* madeLine = dynamic_cast<const Line*>(made.get());
        ASSERT_NE(madeLine->getUtilPtr(), nullptr);
        EXPECT_EQ(madeLine->getUtilPtr()->getLinePtr(), madeLine);
    }
    EXPECT_TRUE(shown.all().empty()) << "lines with records are destroyed without reports";
}

TEST(LineEdgeRecord, CurrentStreamsKeepTheRecordInTheOptionalData)
{
    RecordFactory factory;
    Line original(pvector(location(1, 2), location(4, 6)));
    wPolyEdge* wall = original.getWPolyEdge();
    wall->setFirstLength(2.25);
    wall->setSecondLength(-1.5);
    wall->setFlagsF(0xFF);
    wall->setFlagsG(0x07);
    const auto bytes = written([&](baseIOStream& stream) { original.write(stream); });

    Reader reader(bytes);
    Line back;
    back.getRoomLine();
    ShownMessages shown;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(back.getUtilityType(), kWallPolyEdge);
    const wPolyEdge* read = back.getWPolyEdge();
    EXPECT_EQ(read->getLinePtr(), &back);
    EXPECT_EQ(read->getFirstLength(), 2.25);
    EXPECT_EQ(read->getSecondLength(), -1.5);
    EXPECT_EQ(read->getFlagsF(), 0xFF);
    EXPECT_EQ(read->getFlagsG(), 0x07);
    // Reading over present optional data is reported by the optional data itself; the record it replaced
    // was unlinked first, so its deletion adds no report of its own.
    EXPECT_EQ(assertionTexts(shown), std::vector<std::string>{"Assertion failed:  mOptionalDataMap.get() == NULL"});
    EXPECT_EQ(shown.all().size(), 1u);
}

// ---- Old files

constexpr int kStoredRecordVersion = 1500;
constexpr int kKindByteVersion = 1000;

// The CAD object part of a version-1500 record announcing an edge record (packed flag bit 4).
ByteBuilder storedRecordHead()
{
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({kStoredRecordVersion, 0xFFFF, 0xFFFF, 0, 0, 0x10, 0}));
    return bytes;
}

// The CAD object part of a version-1000 record with the old kind byte and presence value at its end.
ByteBuilder kindByteHead(std::uint8_t kind, std::int32_t presence)
{
    std::vector<std::uint8_t> head =
        legacy_cad_record::legacyRecordBytes({kKindByteVersion, 0xFFFF, 0xFFFF, 0, 0, 0, 0});
    head.resize(head.size() - 5);
    ByteBuilder bytes;
    bytes.raw(head).u8(kind).i32(presence);
    return bytes;
}

TEST(LineEdgeRecord, Version1500ReadsTheStoredRecordObject)
{
    RecordFactory factory;
    ByteBuilder bytes = storedRecordHead();
    bytes.u8(1).u16(Streamable::objectMarker).i16(wPolyEdge::kTypeCode);
    bytes.f64(3.0).u8(0x40).u8(0x02).f64(7.0);
    Reader reader(bytes.bytes(), kStoredRecordVersion);
    Line line;
    line.CADObject::read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(line.getUtilityType(), kWallPolyEdge);
    const wPolyEdge* wall = line.getWPolyEdge();
    EXPECT_EQ(wall->getLinePtr(), &line);
    EXPECT_EQ(wall->getFirstLength(), 3.0);
    EXPECT_EQ(wall->getSecondLength(), 7.0);
    EXPECT_EQ(wall->getFlagsF(), 0x90) << "F bits 4 (byte 1 bit 6) and 7 (byte 2 bit 1)";
}

// A framing member with nothing of its own.
class TestFrameBox : public frameBox
{
public:
    lobject* makeCopy() const override { return new TestFrameBox(*this); }
};

TEST(LineEdgeRecord, Version1500KeepsTheRecordOnlyOnLinesAndFramingMembers)
{
    RecordFactory factory;
    ByteBuilder bytes = storedRecordHead();
    bytes.u8(1).u16(Streamable::objectMarker).i16(wPolyEdge::kTypeCode);
    bytes.f64(3.0).u8(0).u8(0).f64(7.0);
    struct Case
    {
        std::string name;
        std::unique_ptr<CADObject> object;
        bool keeps;
    };
    Case cases[] = {
        {"line", std::make_unique<Line>(), true},
        {"framing member", std::make_unique<TestFrameBox>(), true},
        {"other CAD object", std::make_unique<cad_object_test_support::PlainCADObject>(), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader(bytes.bytes(), kStoredRecordVersion);
        c.object->CADObject::read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(c.object->getUtilityType(), c.keeps ? kWallPolyEdge : kUtilityNone);
    }
}

TEST(LineEdgeRecord, Version1500WithoutARecord)
{
    RecordFactory factory;
    struct Case
    {
        std::string name;
        std::vector<std::uint8_t> tail;
    };
    const std::vector<Case> cases = {
        {"presence byte 0", ByteBuilder().u8(0).bytes()},
        {"the null object", ByteBuilder().u8(1).u16(Streamable::objectMarker).i16(Streamable::nullTypeCode).bytes()},
        {"an object of another class", ByteBuilder().u8(1).u16(Streamable::objectMarker).i16(NotARecord::kType).bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuilder bytes = storedRecordHead();
        bytes.raw(c.tail);
        Reader reader(bytes.bytes(), kStoredRecordVersion);
        Line line;
        line.getRoomLine();
        stream_test_support::ReportRecorder reports;
        line.CADObject::read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(line.getUtilityType(), kRoomLineKind) << "the line keeps what it had";
    }
}

TEST(LineEdgeRecord, BeforeVersion1028TheOldKindMakesAnEmptyRecord)
{
    struct Case
    {
        std::string name;
        std::uint8_t kind;
        std::int32_t presence;
        utilityType expected;
    };
    const std::vector<Case> cases = {
        {"a room edge", kRoomLineKind, 1, kRoomLineKind},
        {"a wall-polyline edge", kWallPolyEdge, 7, kWallPolyEdge},
        {"a truss edge", kTrussPolyEdge, 1, kTrussPolyEdge},
        {"not present", kRoomLineKind, 0, kUtilityNone},
        {"kind 9 has no record class", 9, 1, kUtilityNone},
        {"kind 10 has no record class", 10, 1, kUtilityNone},
        {"kind 13 was never stored this way", kSoffitEdge, 1, kUtilityNone},
        {"a platform edge the model library cannot make", kPlatformEdge, 1, kUtilityNone},
    };
    RecordFactory factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader(kindByteHead(c.kind, c.presence).bytes(), kKindByteVersion);
        Line line;
        line.CADObject::read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(line.getUtilityType(), c.expected);
        if (line.getUtilPtr() != nullptr) {
            EXPECT_EQ(line.getUtilPtr()->getLinePtr(), &line);
        }
    }
}

TEST(LineEdgeRecord, AnOldKindAnsweredByAnotherRecordClassIsReportedAndKept)
{
    RecordFactory factory;
    factory.wallEdgeAnswersWithTruss = true;
    ShownMessages shown;
    Reader reader(kindByteHead(kWallPolyEdge, 1).bytes(), kKindByteVersion);
    Line line;
    line.CADObject::read(reader.stream);
    EXPECT_EQ(line.getUtilityType(), kTrussPolyEdge);
    EXPECT_EQ(assertionTexts(shown),
              std::vector<std::string>{"Assertion failed:  getUtilityType() == (utilityType) indicateu"});
}

// A whole version-1000 line: the CAD part with the old kind, the line's fields and its stored record.
ByteBuilder oldLine(std::uint8_t kind, std::int16_t recordType, std::int16_t filletSize = 0)
{
    ByteBuilder bytes = kindByteHead(kind, 1);
    bytes.i16(filletSize).u8(0);  // old fillet size and skipped byte
    bytes.i16(0).i16(0);          // joist spacing and depth
    bytes.u8(0);                  // marks byte P
    bytes.u8(1).u16(Streamable::objectMarker).i16(recordType);
    return bytes;
}

TEST(LineEdgeRecord, Version1000LinesReplaceTheKindRecordByTheirStoredOne)
{
    RecordFactory factory;
    ShownMessages shown;
    ByteBuilder bytes = oldLine(kRoomLineKind, wPolyEdge::kTypeCode);
    bytes.i16(32).i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    Reader reader(bytes.bytes(), kKindByteVersion);
    Line line;
    line.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(line.getUtilityType(), kWallPolyEdge);
    const wPolyEdge* wall = line.getWPolyEdge();
    EXPECT_EQ(wall->getLinePtr(), &line);
    EXPECT_DOUBLE_EQ(wall->getFirstLength(), 2.0) << "32 sixteenths";
    EXPECT_EQ(wall->getFlagsF() & 0x40, 0x40);
    EXPECT_TRUE(shown.all().empty()) << "the kind's record was unlinked before it was replaced";
}

TEST(LineEdgeRecord, Version1000LinesKeepTheirOldFilletSize)
{
    RecordFactory factory;
    for (const std::int16_t size : {std::int16_t(24), std::int16_t(-8), std::int16_t(0)}) {
        ByteBuilder bytes = oldLine(kRoomLineKind, wPolyEdge::kTypeCode, size);
        bytes.i16(32).i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
        Reader reader(bytes.bytes(), kKindByteVersion);
        Line line;
        line.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(line.getLegacyFilletSize(), size);
    }
}

TEST(LineEdgeRecord, Version1000LineWithAForeignRecordFailsTheRead)
{
    RecordFactory factory;
    ShownMessages shown;
    Reader reader(oldLine(kRoomLineKind, NotARecord::kType).bytes(), kKindByteVersion);
    Line line;
    try {
        line.read(reader.stream);
        FAIL() << "the read must fail";
    } catch (baseIOStream::exception code) {
        EXPECT_EQ(code, baseIOStream::badFormat);
    }
    EXPECT_EQ(line.getUtilityType(), kRoomLineKind);
}

} // namespace line_edge_record_test
