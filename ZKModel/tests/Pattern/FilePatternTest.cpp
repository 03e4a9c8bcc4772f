#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/tests/support/PatternRecordBytes.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Pattern/EdgePattern.h"
#include "ZKModel/Pattern/PlanPatternTable.h"
#include "ZKModel/Pattern/filePattern.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include "tests/support/ByteBuilder.h"

namespace file_pattern_test {

using testsupport::ByteBuilder;

class PatternFactory : public stream_test_support::StrictTestFactory
{
public:
    PatternFactory() { setFactory(this); }
    ~PatternFactory() override { setFactory(nullptr); }
    Streamable* createObject(short type, Document*) override
    {
        return type == pattern::typeCode ? new pattern : nullptr;
    }
};

using stream_test_support::objectBytes;

// Reads the object back and checks that the read consumed every byte.
template <class Object>
void readBack(Object& object, const std::vector<unsigned char>& bytes, int version = currentStreamVersion)
{
    EXPECT_EQ(stream_test_support::readObjectBytes(object, bytes, version), bytes.size());
}

patternName brickName()
{
    return patternName("Brick", "brick.pat");
}

std::unique_ptr<pattern> hatch()
{
    auto definition = std::make_unique<pattern>();
    definition->setupDefaultPattern(2, 3.0, 0.0, 45);
    return definition;
}

filePattern entry(std::int16_t sequence, double scale, bool withDefinition = true)
{
    filePattern result;
    result.setFilePatternSequence(sequence);
    result.setName(brickName());
    result.setScale(scale);
    if (withDefinition)
        result.setPattern(hatch());
    return result;
}

TEST(FilePatternTest, EntryWithNameButNoDefinitionIsWrittenAsFreeSlot)
{
    filePattern named = entry(4, 2.5, false);
    patternName nullName;
    const std::vector<unsigned char> expected =
        ByteBuilder().i16(4).raw(objectBytes(nullName)).u8(0).f64(2.5).bytes();
    EXPECT_EQ(objectBytes(named), expected);
    EXPECT_TRUE(named.isFree());

    filePattern back = entry(9, 1.0);
    readBack(back, expected);
    EXPECT_TRUE(back.isFree());
    EXPECT_EQ(back.getPattern(), nullptr);
    EXPECT_EQ(back.getFilePatternSequence(), 4);
}

TEST(FilePatternTest, DefinitionTravelsAsObjectRecordWithMarker)
{
    PatternFactory factory;
    filePattern original = entry(2, 0.5);
    patternName name = brickName();
    const std::vector<unsigned char> expected = ByteBuilder()
                                                    .i16(2)
                                                    .raw(objectBytes(name))
                                                    .u8(1)
                                                    .u16(Streamable::objectMarker)
                                                    .i16(pattern::typeCode)
                                                    .raw(objectBytes(*original.getPattern()))
                                                    .f64(0.5)
                                                    .bytes();
    EXPECT_EQ(objectBytes(original), expected);

    filePattern back;
    readBack(back, expected);
    EXPECT_EQ(back, original);
    ASSERT_NE(back.getPattern(), nullptr);
    EXPECT_EQ(objectBytes(*back.getPattern()), objectBytes(*original.getPattern()));
}

TEST(FilePatternTest, ScaleIsFloatBefore1418AndDoubleFrom1418)
{
    patternName nullName;
    const std::vector<unsigned char> nameBytes = objectBytes(nullName);
    filePattern old;
    readBack(old, ByteBuilder().i16(1).raw(nameBytes).u8(0).f32(2.25f).bytes(), 1417);
    EXPECT_EQ(old.getScale(), 2.25);
    filePattern current;
    readBack(current, ByteBuilder().i16(1).raw(nameBytes).u8(0).f64(0.1).bytes(), 1418);
    EXPECT_EQ(current.getScale(), 0.1);
}

TEST(FilePatternTest, OldRecordsAnnounceDefinitionSeparately)
{
    // Version 938: sequence, a skipped int16 (below 1213), the legacy flag, a float scale.
    filePattern announced = entry(0, 1.0);
    readBack(announced, ByteBuilder().i16(7).i16(99).i32(1).f32(3.0f).bytes(), 938);
    EXPECT_TRUE(announced.hasLegacyDefinition());
    EXPECT_TRUE(announced.isFree());
    EXPECT_EQ(announced.getFilePatternSequence(), 7);
    EXPECT_EQ(announced.getScale(), 3.0);

    // Version 299: no Streamable part of its own, four more skipped bytes.
    filePattern ancient;
    readBack(ancient, ByteBuilder().i16(3).i16(0).i32(0).i32(0).f32(1.5f).bytes(), 299);
    EXPECT_FALSE(ancient.hasLegacyDefinition());
    EXPECT_EQ(ancient.getScale(), 1.5);

    const filePattern copy(announced);
    EXPECT_FALSE(copy.hasLegacyDefinition());
}

TEST(FilePatternTest, EqualityAndCopies)
{
    const filePattern first = entry(1, 2.0);
    const filePattern second = entry(2, 2.0);
    EXPECT_TRUE(first.sameExceptSequence(second));
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.sameExceptSequence(entry(1, 3.0)));

    const std::unique_ptr<filePattern> copy = first.makeCopy();
    EXPECT_EQ(*copy, first);
    ASSERT_NE(copy->getPattern(), nullptr);
    EXPECT_NE(copy->getPattern(), first.getPattern());

    filePattern cleared = entry(5, 4.0);
    cleared.clear();
    EXPECT_TRUE(cleared.isFree());
    EXPECT_EQ(cleared.getPattern(), nullptr);
    EXPECT_EQ(cleared.getFilePatternSequence(), 5);
    EXPECT_EQ(cleared.getScale(), 4.0);
}

TEST(FilePatternTest, LoadNewFillsFreeSlotOrGrowsFullTable)
{
    FilePatternTable table = {entry(0, 1.0), entry(1, 2.0), entry(2, 3.0)};
    pattern* const loaded = hatch().release();
    EXPECT_EQ(filePattern::loadNew(patternName("Tile", "tile.pat"), std::unique_ptr<pattern>(loaded), table), 3);
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table[3].getPattern(), loaded);
    EXPECT_EQ(table[3].getFilePatternSequence(), 3);
    EXPECT_EQ(table[3].getName(), patternName("Tile", "tile.pat"));
    EXPECT_EQ(table[2].getScale(), 3.0);
    EXPECT_NE(table[2].getPattern(), nullptr);
    for (std::size_t i = 4; i < table.size(); ++i) {
        EXPECT_TRUE(table[i].isFree()) << i;
        EXPECT_EQ(table[i].getScale(), 1.0) << i;
    }

    table[1].clear();
    EXPECT_EQ(filePattern::loadNew(brickName(), hatch(), table), 1);
    EXPECT_EQ(table.size(), 13u);
}

TEST(FilePatternTest, TableNeverGrowsPastInt16Count)
{
    stream_test_support::ReportRecorder reports;
    FilePatternTable table(filePattern::maximumTableSize - 5, entry(0, 1.0));
    EXPECT_EQ(filePattern::loadNew(brickName(), hatch(), table), -1);
    EXPECT_EQ(table.size(), filePattern::maximumTableSize - 5);
    EXPECT_EQ(reports.ids(), std::vector<long>{-1});
}

// A plan file older than version 939 keeps its pattern table in a list record; each entry that announces a
// definition finds it, with its name, in the records that follow.
class LegacyPatternTableTest : public ::testing::Test
{
protected:
    LegacyPatternTableTest()
    {
        setPlanPatternTableAccess([this](genPlanInfo& information) -> FilePatternTable* {
            return &information == planInformation() ? &table : nullptr;
        });
    }
    ~LegacyPatternTableTest() override { setPlanPatternTableAccess({}); }

    genPlanInfo* planInformation() { return reinterpret_cast<genPlanInfo*>(&mInformationTag); }

    // Opens a version-250 file and takes its first record, the table.
    void openTableRecord(const std::vector<std::uint8_t>& bytes)
    {
        const auto path = stream_test_support::scratchPath("legacy-pattern-table.dat");
        stream_test_support::writeFileBytes(path, bytes);
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
        io.setVersion(250);
        short length = 0;
        ASSERT_NE(io.readnext(length, true), nullptr);
    }

    // An entry of a version-250 table: sequence, two unused fields, the definition word, a float scale.
    static ByteBuilder& oldEntry(ByteBuilder& bytes, std::int16_t sequence, bool definitionFollows, float scale)
    {
        return bytes.i16(sequence).i16(0).i32(0).i32(definitionFollows ? 1 : 0).f32(scale);
    }

    FilePatternTable table{filePattern()};
    pictIO io;
    model_test_support::ShownMessages shown;

private:
    int mInformationTag = 0;
};

TEST_F(LegacyPatternTableTest, EntriesTakeTheirDefinitionsFromTheFollowingRecords)
{
    using namespace pattern_record_bytes;
    ByteBuilder tableBody;
    tableBody.i16(2).i16(0);
    oldEntry(tableBody, 0, true, 2.0f);
    oldEntry(tableBody, 1, false, 1.0f);
    ByteBuilder file;
    file.raw(record(filePattern::typeCode, tableBody.bytes()));
    file.raw(record(patternName::typeCode, ByteBuilder().raw({'H', 'A', 'T', 'C', 'H', 0, 'a', '.', 'p', 'a', 't', 0}).bytes()));
    file.raw(record(pattern::typeCode, oldPatternBody(1)));
    file.raw(record(100, {1, 2}));
    openTableRecord(file.bytes());

    filePattern::legacyReadFilePattern(io, planInformation());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].getName().getPatternDescription(), "HATCH");
    ASSERT_NE(table[0].getPattern(), nullptr);
    EXPECT_EQ(table[0].getPattern()->getPatternData().count, 1);
    EXPECT_EQ(table[0].getScale(), 2.0);
    EXPECT_TRUE(table[1].isFree());
    EXPECT_EQ(table[1].getPattern(), nullptr);
    EXPECT_EQ(table[1].getFilePatternSequence(), 1);
    short length = 0;
    const objectHeader* next = io.readnext(length, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, 100);
    EXPECT_TRUE(shown.ids().empty());
}

TEST_F(LegacyPatternTableTest, WithoutPlanInformationOrEntriesTheTableStays)
{
    using namespace pattern_record_bytes;
    openTableRecord(record(filePattern::typeCode, ByteBuilder().i16(0).i16(0).bytes()));
    filePattern::legacyReadFilePattern(io, planInformation());
    filePattern::legacyReadFilePattern(io, nullptr);
    // The empty list, then the internal error of a plan without general information.
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1, 272000001}));
    ASSERT_FALSE(shown.all().empty());
    EXPECT_EQ(shown.all().front().mMessage, "Assertion failed:  numItems > 0");
    EXPECT_EQ(table.size(), 1u);
}

TEST(EdgePatternTest, StoredLayoutAndEquality)
{
    EdgePattern plain;
    EXPECT_EQ(objectBytes(plain), ByteBuilder().i32(0).i32(200).i32(0).bytes());

    EdgePattern shaped;
    shaped.setValues(3, 40);
    shaped.setSegments({Line3(Location3(1, 2, 3), Location3(4, 5, 6))});
    const std::vector<unsigned char> expected =
        ByteBuilder().i32(3).i32(40).i32(1).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).bytes();
    EXPECT_EQ(objectBytes(shaped), expected);

    EdgePattern back;
    readBack(back, expected);
    EXPECT_EQ(back, shaped);
    EXPECT_NE(back, plain);
    EdgePattern reversed;
    reversed.setValues(3, 40);
    reversed.setSegments({Line3(Location3(4, 5, 6), Location3(1, 2, 3))});
    EXPECT_NE(reversed, shaped);
}

TEST(EdgePatternTest, BadSegmentCountsAreRefused)
{
    struct Case
    {
        std::int32_t count;
        int expectedFault;
    };
    for (const Case& c : {Case{-1, baseIOStream::badFormat}, Case{0x7fffffff, baseIOStream::endOfData}}) {
        EdgePattern target;
        std::vector<unsigned char> bytes = ByteBuilder().i32(1).i32(2).i32(c.count).f64(0).bytes();
        Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
        try {
            target.read(in);
            ADD_FAILURE() << c.count;
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, c.expectedFault) << c.count;
        }
        EXPECT_EQ(target, EdgePattern()) << c.count;
    }
}

} // namespace file_pattern_test
