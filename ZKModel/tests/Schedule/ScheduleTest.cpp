// The kinds of schedules with their fixed tables, the shown columns, and the schedule number of listed
// objects with its stored form.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/Schedule/schedule.h"
#include "ZKModel/Schedule/scheduleInfo.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace schedule_test {

using model_test_support::ShownMessages;
using model_test_support::TestObject;

std::vector<short> concat(std::vector<short> first, const std::vector<short>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(ScheduleTest, ADoorScheduleOffersItsColumnsThenSubCategoriesThenTheSharedOnes)
{
    schedule doors(schedule::doorSchedule);
    doors.scCatList = {"Hardware", "Glass"};
    const std::vector<short> own{0, 26, 1, 2, 3, 5, 15, 17, 4, 84, 9, 6, 7, 20, 21, 22, 23, 24, 85};
    EXPECT_EQ(doors.getOfferedColumns(), concat(own, {100, 101, 12, 13, 14, 1, 0}));
}

TEST(ScheduleTest, ARoomScheduleOffersNoSubCategoryAndNoSharedColumns)
{
    schedule rooms(schedule::roomSchedule);
    const std::vector<short> offered = rooms.getOfferedColumns();
    EXPECT_FALSE(rooms.includesCommonColumns());
    EXPECT_EQ(offered.size(), 30U);
    EXPECT_EQ(offered.front(), 27);
    EXPECT_EQ(offered.back(), 57);
}

TEST(ScheduleTest, OfferedColumnsStopAtSixtyFour)
{
    schedule plants(schedule::plantSchedule);
    plants.scCatList.assign(45, "Soil");
    const std::vector<short> offered = plants.getOfferedColumns();
    ASSERT_EQ(offered.size(), 64U);
    EXPECT_EQ(offered[21], 76);
    EXPECT_EQ(offered.back(), 100 + 41);
}

TEST(ScheduleTest, KindTables)
{
    const struct
    {
        schedule::SchedType kind;
        const char* lead;
        std::uint32_t mask;
        short objectType;
        std::vector<short> categories;
    } cases[] = {
        {schedule::doorSchedule, "D", 0x1fe, 17, {14}},
        {schedule::windowSchedule, "W", 0x3fffd6, 18, {13}},
        {schedule::cabinetSchedule, "C", 0x7, 19, {15}},
        {schedule::fixtureSchedule, "A", 0x1f, 20, {17, 18, 22, 23}},
        {schedule::furnitureSchedule, "F", 0x3, 21, {19}},
        {schedule::electricalSchedule, "E", 0xf, 22, {20}},
        {schedule::roomSchedule, "R", 0x7ffffff, 30, {}},
        {schedule::plantSchedule, "P", 0, 31, {}},
        {static_cast<schedule::SchedType>(99), "", 0, 17, {}},
        {static_cast<schedule::SchedType>(-1), "", 0, 17, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(schedule::getLeadText(c.kind), c.lead) << c.kind;
        EXPECT_EQ(schedule::getDefaultMask(c.kind), c.mask) << c.kind;
        EXPECT_EQ(schedule::getDefaultObjType(c.kind), c.objectType) << c.kind;
        std::vector<short> categories{99};
        schedule(c.kind).makeCatList(categories);
        EXPECT_EQ(categories, c.categories) << c.kind;
    }
}

TEST(ScheduleTest, ShownColumnsEndAtTheFirstNegativeCodeAndAtSixtyFour)
{
    schedule doors(schedule::doorSchedule);
    EXPECT_TRUE(doors.isEmpty());
    doors.setColumnCodes({0, 26, -1, 5});
    EXPECT_FALSE(doors.isEmpty());
    EXPECT_EQ(doors.getColumnCode(1), 26);
    EXPECT_EQ(doors.getColumnCode(2), -1);
    EXPECT_EQ(doors.getColumnCode(3), -1);

    doors.setColumnCodes(std::vector<std::int8_t>(70, 9));
    EXPECT_EQ(doors.getColumnCode(63), 9);
    EXPECT_EQ(doors.getColumnCode(64), -1);
    doors.setColumnCodes({-1, 5});
    EXPECT_TRUE(doors.isEmpty());
}

TEST(ScheduleTest, TheHasNumberFlagFollowsTheNumber)
{
    scheduleInfo info;
    EXPECT_EQ(info.getScheduleNo(), -1);
    EXPECT_FALSE(info.hasScheduleNo());
    info.setScheduleNo(0);
    EXPECT_TRUE(info.hasScheduleNo());
    info.setScheduleNo(-1);
    EXPECT_FALSE(info.hasScheduleNo());
}

TEST(ScheduleTest, TheScheduleNumberIsStoredAsInt32)
{
    scheduleInfo info;
    info.setScheduleNo(0x01020304);
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    info.write(out);
    const std::vector<uint8_t> expected = testsupport::ByteBuilder().i32(0x01020304).bytes();
    EXPECT_EQ(bytes, std::vector<unsigned char>(expected.begin(), expected.end()));
}

TEST(ScheduleTest, OldRecordsCarryADroppedTextAfterTheNumber)
{
    const struct
    {
        int version;
        std::vector<uint8_t> bytes;
        std::int32_t number;
    } cases[] = {
        {604, testsupport::ByteBuilder().i32(12).str("D12").i32(77).bytes(), 12},
        {605, testsupport::ByteBuilder().i32(-1).i32(77).bytes(), -1},
        {currentStreamVersion, testsupport::ByteBuilder().i32(3).i32(77).bytes(), 3},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
        Dyn_BuffIOStream in(bytes, c.version, baseIOStream::in);
        scheduleInfo info;
        info.setScheduleNo(40);
        info.read(in);
        EXPECT_EQ(info.getScheduleNo(), c.number) << c.version;
        EXPECT_EQ(info.hasScheduleNo(), c.number != -1) << c.version;
        std::int32_t next = 0;
        in >> next;
        EXPECT_EQ(next, 77) << c.version;
    }
}

TEST(ScheduleTest, ObjectsAreIncludedInSchedulesByDefault)
{
    ScheduleObject scheduled;
    EXPECT_TRUE(scheduled.getIncludeInSchedule());
    ScheduleObject excluded;
    excluded.setIncludeInSchedule(false);
    EXPECT_FALSE(scheduled == excluded);
    scheduled.updateScheduleObjectFromDefault(excluded);
    EXPECT_FALSE(scheduled.getIncludeInSchedule());
}

TEST(ScheduleTest, KindsWithoutScheduleDataReportAndShareOneDefault)
{
    ShownMessages shown;
    TestObject first, second;
    scheduleInfo& shared = first.getScheduleInfo();
    EXPECT_EQ(&second.getScheduleInfo(), &shared);
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1, -1}));
}

} // namespace schedule_test
