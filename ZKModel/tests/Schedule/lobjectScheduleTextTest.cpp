// The texts a plan object gives for the common columns of a schedule.

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Schedule/schedule.h"
#include "ZKModel/tests/support/ScheduleTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace lobject_schedule_text_test {

using model_test_support::TestObject;
using schedule_test_support::ScheduledObject;

// The text of the object in a schedule whose only column has the code.
std::string cellOf(lobject& object, schedule& table, std::int8_t code)
{
    table.setColumnCodes({code});
    std::map<short, double> totals;
    return object.schedText(table, 0, totals);
}

class lobjectScheduleTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object.mainRecord = schedule_test_support::describedRecord();
        object.mainRecord->setEditedTypeStyle("Slab door");
        table.scCatList = {"Hardware", "Glass"};
        matRecord hinge;
        hinge.typeStyle = "Hinge";
        hinge.setSubCategory("  hardware ");
        matRecord knob;
        knob.typeStyle = "Knob";
        knob.setSubCategory("Hardware");
        object.addChildAccessory(hinge);
        object.addChildAccessory(knob);
    }

    Units::UnitModeKeeper units;
    ScheduledObject object;
    schedule table{schedule::doorSchedule};
};

TEST_F(lobjectScheduleTextTest, CommonColumnCodesGiveTheirTexts)
{
    Units::changeUnits(false);
    const struct
    {
        std::int8_t code;
        const char* text;
    } cases[] = {
        {0, "!!1 "},         {1, "!!2 "},     {2, ""},          {9, "Slab door"}, {12, "DR-30"},
        {13, "Maker"},       {14, "keep dry"}, {15, "36 \""},   {16, "24 \""},    {17, "80 \""},
        {50, ""},            {99, ""},         {100, "Hinge"},  {101, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellOf(object, table, c.code), c.text) << "code " << int(c.code);
}

TEST_F(lobjectScheduleTextTest, SizesCarryNoUnitMarkInMetricUnits)
{
    Units::changeUnits(true);
    EXPECT_EQ(cellOf(object, table, 15), "36");
    EXPECT_EQ(cellOf(object, table, 16), "24");
    EXPECT_EQ(cellOf(object, table, 17), "80");
}

TEST_F(lobjectScheduleTextTest, APositionPastTheShownColumnsIsEmpty)
{
    table.setColumnCodes({0, 1});
    std::map<short, double> totals;
    EXPECT_EQ(object.schedText(table, 1, totals), "!!2 ");
    EXPECT_EQ(object.schedText(table, 2, totals), "");
    EXPECT_EQ(object.schedText(table, -1, totals), "");
    EXPECT_TRUE(totals.empty());
}

TEST_F(lobjectScheduleTextTest, TheLabelIsTakenWithoutTheScheduleNumberWhichIsThenRestored)
{
    object.info.setScheduleNo(7);
    EXPECT_EQ(object.getLabelText(), "D7");
    EXPECT_EQ(cellOf(object, table, 26), "door");
    EXPECT_EQ(object.info.getScheduleNo(), 7);
    EXPECT_TRUE(object.info.hasScheduleNo());
}

TEST_F(lobjectScheduleTextTest, ASubCategoryColumnPastTheCategoryListThrows)
{
    try {
        cellOf(object, table, 102);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("numeric_cast<size_t>(ind-100) < sc.scCatList.size()"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(lobjectScheduleTextTest, MainRecordColumnsAreEmptyWithoutAMainRecord)
{
    object.mainRecord.reset();
    EXPECT_EQ(cellOf(object, table, 9), "");
    TestObject plain;
    EXPECT_EQ(cellOf(plain, table, 12), "");
    EXPECT_EQ(cellOf(plain, table, 100), "");
}

TEST(lobjectScheduleCacheTest, InvalidatingTheObjectDropsItsCachedRecordAndScheduleData)
{
    ScheduledObject object;
    object.mainRecord = schedule_test_support::describedRecord();
    object.updateMainMatRecordCache();
    object.info.setCacheValid(true);
    object.invalidateObject();
    EXPECT_FALSE(object.isCachedMainMatRecordValid());
    EXPECT_FALSE(object.info.isCacheValid());
    EXPECT_EQ(object.getMainMatInfoConst(16), "DR-30");
    EXPECT_EQ(object.mainRecordRequests, 2);
}

} // namespace lobject_schedule_text_test
