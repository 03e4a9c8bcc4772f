#include "ZKModel/Material/OptionalData.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include "ZKCommon/Error/ArtException.h"

#include <gtest/gtest.h>

namespace {

using container_test_support::Bytes;
using container_test_support::OtherDatum;
using container_test_support::Reader;
using container_test_support::TagDatum;
using container_test_support::TestFactory;
using container_test_support::datumRecord;
using container_test_support::written;
using testsupport::ByteBuilder;

Bytes writtenData(const OptionalData& data)
{
    return written([&](baseIOStream& stream) { data.write(stream); });
}

std::int16_t valueAt(const OptionalData& data, OptionalDatumType type)
{
    const TagDatum* const datum = data.get<TagDatum>(type);
    return datum != nullptr ? datum->value : -1;
}

TEST(OptionalDataTest, WithoutBlocksWritesOneZeroByte)
{
    EXPECT_EQ(writtenData(OptionalData()), Bytes{0});
}

TEST(OptionalDataTest, OneBlockWritesCountKeyAndRecord)
{
    OptionalData data;
    data.add(kOptionalDatumArrow, TagDatum(7));
    ByteBuilder expected;
    datumRecord(expected.u8(1).u32(1).i32(2), 7);
    EXPECT_EQ(writtenData(data), expected.bytes());
}

TEST(OptionalDataTest, ReleasingTheLastBlockDropsTheMap)
{
    OptionalData data;
    data.add(kOptionalDatumArrow, std::make_unique<TagDatum>(3));
    std::unique_ptr<const OptionalDatum> taken = data.release(kOptionalDatumArrow);
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(data.hasData());
    EXPECT_EQ(writtenData(data), Bytes{0});
    EXPECT_EQ(data.release(kOptionalDatumArrow), nullptr);
}

TEST(OptionalDataTest, AddingUnderATakenKeyReplacesTheBlock)
{
    OptionalData data;
    data.add(kOptionalDatumEdgeRecord, TagDatum(1));
    data.add(kOptionalDatumEdgeRecord, std::make_unique<TagDatum>(2));
    EXPECT_EQ(data.size(), 1u);
    EXPECT_EQ(valueAt(data, kOptionalDatumEdgeRecord), 2);
    // Adding the stored block itself keeps it.
    data.add(kOptionalDatumEdgeRecord, *data.get<TagDatum>(kOptionalDatumEdgeRecord));
    EXPECT_EQ(valueAt(data, kOptionalDatumEdgeRecord), 2);
}

TEST(OptionalDataTest, CopiesAreDeep)
{
    OptionalData data;
    data.add(kOptionalDatumScalarTag, TagDatum(4));
    OptionalData copy(data);
    copy.get<TagDatum>(kOptionalDatumScalarTag)->value = 5;
    EXPECT_EQ(valueAt(data, kOptionalDatumScalarTag), 4);
    EXPECT_EQ(valueAt(copy, kOptionalDatumScalarTag), 5);
}

TEST(OptionalDataTest, LookupOfAnotherClassIsReportedAndAnswersNull)
{
    model_test_support::ShownMessages shown;
    OptionalData data;
    data.add(kOptionalDatumArrow, OtherDatum());
    EXPECT_EQ(data.get<TagDatum>(kOptionalDatumArrow), nullptr);
    EXPECT_EQ(data.get<TagDatum>(kOptionalDatumEdgeRecord), nullptr);
    ASSERT_EQ(shown.all().size(), 1u);
}

TEST(OptionalDataTest, NullBlockStopsTheWrite)
{
    OptionalData data;
    data.add(kOptionalDatumArrow, std::unique_ptr<OptionalDatum>());
    EXPECT_THROW(writtenData(data), ArtException);
}

struct ReadCase
{
    int version;
    Bytes stored;
    std::vector<std::pair<OptionalDatumType, std::int16_t>> expected; // key, value
};

TEST(OptionalDataTest, ReadsByStreamVersion)
{
    ByteBuilder keyed;
    datumRecord(datumRecord(keyed.u8(1).u32(2).i32(2), 5).i32(4), 6);
    ByteBuilder keyless;
    datumRecord(datumRecord(keyless.u8(1).u32(2), 5), 6);
    const ReadCase cases[] = {
        {1618, {}, {{kOptionalDatumArrow, 1}}}, // no block stored: the old one stays
        {1619, {0}, {{kOptionalDatumArrow, 1}}},
        {1620, keyless.bytes(), {{kOptionalDatumEdgeRecord, 6}}}, // the last keyless block wins key 1
        {1623, keyed.bytes(), {{kOptionalDatumArrow, 5}, {kOptionalDatumScalarTag, 6}}},
    };
    for (const ReadCase& c : cases) {
        TestFactory factory;
        model_test_support::ShownMessages shown;
        OptionalData data;
        data.add(kOptionalDatumArrow, TagDatum(1));
        Reader reader(c.stored, c.version);
        data.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.version;
        EXPECT_EQ(data.size(), c.expected.size()) << c.version;
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(valueAt(data, key), value) << c.version;
    }
}

TEST(OptionalDataTest, ReadingOverExistingBlocksIsReported)
{
    TestFactory factory;
    model_test_support::ShownMessages shown;
    ByteBuilder stored;
    datumRecord(stored.u8(1).u32(1).i32(4), 8);
    OptionalData data;
    data.add(kOptionalDatumArrow, TagDatum(1));
    Reader reader(stored.bytes());
    data.read(reader.stream);
    EXPECT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(data.get<TagDatum>(kOptionalDatumArrow), nullptr);
    EXPECT_EQ(valueAt(data, kOptionalDatumScalarTag), 8);
}

} // namespace

namespace optional_data_order_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::TagDatum;
using container_test_support::TestFactory;
using container_test_support::datumRecord;
using container_test_support::written;
using testsupport::ByteBuilder;

// Files come out the same on every run: blocks are written in key order, whatever order they were added in.
TEST(OptionalDataTest, BlocksAreWrittenInKeyOrder)
{
    OptionalData data;
    data.add(kOptionalDatumScalarTag, TagDatum(4));
    data.add(kOptionalDatumEdgeRecord, TagDatum(1));
    data.add(kOptionalDatumArrow, TagDatum(2));
    ByteBuilder expected;
    expected.u8(1).u32(3);
    datumRecord(datumRecord(datumRecord(expected.i32(1), 1).i32(2), 2).i32(4), 4);
    EXPECT_EQ(written([&](baseIOStream& stream) { data.write(stream); }), expected.bytes());
}

TEST(OptionalDataTest, CountBeyondTheStoredBlocksIsBadData)
{
    TestFactory factory;
    OptionalData data;
    Reader reader(ByteBuilder().u8(1).u32(0x10000000).bytes());
    EXPECT_THROW(data.read(reader.stream), baseIOStream::exception);
}

} // namespace optional_data_order_test
