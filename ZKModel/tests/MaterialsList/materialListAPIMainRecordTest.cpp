// The cached main record of an object's materials-list components, the column texts taken from it and the
// records of one sub-category.

#include "ZKModel/MaterialsList/materialListAPI.h"
#include "ZKModel/tests/support/ScheduleTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace material_list_api_main_record_test {

using model_test_support::ShownMessages;
using model_test_support::TestObject;
using schedule_test_support::ScheduledObject;

TEST(materialListAPIMainRecordTest, ColumnsShowTheFieldsOfTheCachedMainRecord)
{
    ScheduledObject object;
    object.mainRecord = schedule_test_support::describedRecord();
    const struct
    {
        int column;
        const char* text;
    } cases[] = {{2, "Hardware"}, {4, "30x80"}, {5, "Door - slab"}, {16, "DR-30"}, {17, "keep dry"}, {18, "Maker"}};
    for (const auto& c : cases)
        EXPECT_EQ(object.getMainMatInfoConst(c.column), c.text) << "column " << c.column;
    EXPECT_EQ(object.mainRecordRequests, 1);
}

TEST(materialListAPIMainRecordTest, TheCacheIsFilledAgainOnlyAfterItWasInvalidated)
{
    ScheduledObject object;
    object.mainRecord = schedule_test_support::describedRecord();
    object.updateMainMatRecordCache();
    object.mainRecord->code = "DR-32";
    EXPECT_EQ(object.getMainMatInfoConst(16), "DR-30");
    object.invalidateCachedMainMatRecord();
    EXPECT_EQ(object.getMainMatInfoConst(16), "DR-32");
    EXPECT_EQ(object.mainRecordRequests, 2);
}

TEST(materialListAPIMainRecordTest, NoRecordIsAskedForWithoutACategoryOrOutsideComponentObjects)
{
    ScheduledObject uncategorised;
    uncategorised.mainRecord = schedule_test_support::describedRecord();
    uncategorised.category = 0;
    EXPECT_EQ(uncategorised.getMainMatInfoConst(5), "");
    EXPECT_EQ(uncategorised.mainRecordRequests, 0);
    EXPECT_FALSE(uncategorised.isCachedMainMatRecordValid());

    TestObject plain;
    EXPECT_FALSE(plain.isMaterialObj());
    EXPECT_TRUE(uncategorised.isMaterialObj());
    EXPECT_EQ(plain.getMainMatInfoConst(5), "");
}

TEST(materialListAPIMainRecordTest, AColumnOutsideOneToTwentyIsReportedAndEmpty)
{
    ShownMessages shown;
    ScheduledObject object;
    object.mainRecord = schedule_test_support::describedRecord();
    EXPECT_EQ(object.getMainMatInfoConst(0), "");
    EXPECT_EQ(object.getMainMatInfoConst(21), "");
    EXPECT_EQ(object.getMainMatInfoConst(20), "");
    ASSERT_EQ(shown.all().size(), 2U);
    for (const error::MessageInformation& message : shown.all())
        EXPECT_NE(message.mMessage.find("314008011"), std::string::npos) << message.mMessage;
}

TEST(materialListAPIMainRecordTest, SubCategoryRecordsAreTheMatchingAccessoriesInOrder)
{
    ScheduledObject object;
    for (const char* subCategory : {"Hardware", "Glass", " HARDWARE  ", "Hard ware"}) {
        matRecord accessory;
        accessory.typeStyle = subCategory;
        accessory.setSubCategory(subCategory);
        object.addChildAccessory(accessory);
    }
    std::vector<matRecord> found(3);
    object.getMatCatInfo("hardware", found);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].typeStyle, "Hardware");
    EXPECT_EQ(found[1].typeStyle, " HARDWARE  ");

    found.resize(2);
    TestObject plain;
    plain.getMatCatInfo("hardware", found);
    EXPECT_TRUE(found.empty());
}

TEST(materialListAPIMainRecordTest, TheEditedDescriptionIsShownUnlessItEqualsTheTypeStyle)
{
    matRecord record;
    record.typeStyle = "Door";
    record.setEditedTypeStyle("Door");
    EXPECT_EQ(record.getEditedTypeStyle(), "");
    EXPECT_EQ(record.getDisplayTypeStyle(), "Door");
    record.setEditedTypeStyle("Entry door");
    EXPECT_EQ(record.getDisplayTypeStyle(), "Entry door");
}

} // namespace material_list_api_main_record_test
