#include "source/activitySession.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using testsupport::ByteBuilder;

Bytes writtenList(const activitySessionList& list, int version = 1829)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
    list.write(stream);
    return bytes;
}

activitySessionList readList(const std::vector<std::uint8_t>& stored, int version)
{
    Bytes bytes(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    activitySessionList list;
    list.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size()) << "version " << version;
    return list;
}

activitySession session(std::int64_t start, std::int64_t end, const char* status, const char* note, bool active)
{
    activitySession record;
    record.start = start;
    record.end = end;
    record.status = status;
    record.note = note;
    record.active = active;
    return record;
}

TEST(activitySessionList, EmptyListIsTwoZeroCountsAndReadsBackEmpty)
{
    activitySessionList list;
    EXPECT_EQ(writtenList(list), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(readList(ByteBuilder().i32(0).i32(0).bytes(), 1829).sessions().empty());
}

TEST(activitySessionList, WritesCountTwiceThenRecordsFieldByField)
{
    activitySessionList list;
    list.sessions().push_back(session(100, 200, "In Progress", "kitchen", true));
    const auto expected = ByteBuilder().i32(1).i32(1).i64(100).i64(200).str("In Progress").str("kitchen").u8(1);
    EXPECT_EQ(writtenList(list), Bytes(expected.bytes().begin(), expected.bytes().end()));
}

// One record as each version stores it: the counts before it and whether it carries the active byte.
TEST(activitySessionList, ReadsTheLayoutOfEachVersion)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> stored;
        std::size_t sessions;
        bool active;
    };
    const auto record = [](ByteBuilder b) { return b.i64(5).i64(7).str("done").str("n"); };
    const std::vector<Case> cases = {
        {924, {}, 0, true},
        {957, record(ByteBuilder().i32(1)).bytes(), 1, true},
        {958, record(ByteBuilder().i32(1).i32(1)).bytes(), 1, true},
        {1049, record(ByteBuilder().i32(1).i32(1)).bytes(), 1, true},
        {1050, record(ByteBuilder().i32(1).i32(1)).u8(0).bytes(), 1, false},
    };
    for (const Case& c : cases) {
        const activitySessionList list = readList(c.stored, c.version);
        ASSERT_EQ(list.sessions().size(), c.sessions) << c.version;
        if (c.sessions == 0)
            continue;
        const activitySession& read = list.sessions().front();
        EXPECT_EQ(read.start, 5) << c.version;
        EXPECT_EQ(read.end, 7) << c.version;
        EXPECT_EQ(read.status, "done") << c.version;
        EXPECT_EQ(read.note, "n") << c.version;
        EXPECT_EQ(read.active, c.active) << c.version;
    }
}

TEST(activitySessionList, CountsThatCannotFitAreFormatErrors)
{
    const std::vector<std::vector<std::uint8_t>> stored = {
        ByteBuilder().i32(0x7FFFFFFF).i32(0x7FFFFFFF).bytes(),
        ByteBuilder().i32(1).i32(2).i64(1).i64(2).str("").str("").u8(1).bytes(),
        ByteBuilder().i32(-1).i32(0).bytes(),
    };
    for (const auto& bytes : stored) {
        Bytes data(bytes.begin(), bytes.end());
        Dyn_BuffIOStream stream(data, 1829, baseIOStream::in);
        activitySessionList list;
        EXPECT_THROW(list.read(stream), baseIOStream::exception);
    }
}

TEST(activitySessionList, ClosingEndsOpenSessionsOnly)
{
    activitySessionList list;
    list.sessions() = {session(10, 20, "In Progress", "", true), session(50, 40, "In Progress", "", true),
                       session(1, 2, "kept", "", false)};
    list.closeOpenSessions(false);
    const std::vector<activitySession>& s = list.sessions();
    EXPECT_EQ(s[0].start, 10);
    EXPECT_EQ(s[0].end, 20);
    EXPECT_FALSE(s[0].active);
    EXPECT_EQ(s[0].status, "");
    EXPECT_EQ(s[1].start, 40); // an end before the start moves the start
    EXPECT_EQ(s[2].status, "kept");
}

TEST(activitySessionList, ClosingWithStampEndsNow)
{
    activitySessionList list;
    list.sessions() = {session(10, 20, "In Progress", "", true)};
    list.closeOpenSessions(true);
    EXPECT_GT(list.sessions()[0].end, 1700000000);
    EXPECT_EQ(list.sessions()[0].start, 10);
}

TEST(activitySession, ARecordOfAnOldStreamStaysDefaultAndIsReported)
{
    model_test_support::ShownMessages shown;
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, 924, baseIOStream::in);
    activitySession record;
    record.read(stream);
    EXPECT_EQ(record.status, "In Progress");
    EXPECT_TRUE(record.active);
    EXPECT_EQ(document_test_support::internalErrors(shown), std::vector<long>{314009374});
}

} // namespace
