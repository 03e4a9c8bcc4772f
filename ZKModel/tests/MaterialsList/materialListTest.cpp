// The materials list: its stored form, registering records (merging, floors, accepted categories, taking amounts
// out, folding the extra amount) and turning a material and a quantity into a record.

#include "ZKModel/MaterialsList/materialList.h"

#include <gtest/gtest.h>

#include <memory>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/MaterialsListRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace material_list_test {

using container_test_support::Reader;
using container_test_support::written;

matRecord stud(std::int32_t amount = 1)
{
    matRecord record;
    record.type = 12;
    record.typeStyle = "Stud";
    record.setSize("2X4");
    record.amount = amount;
    return record;
}

class materialListTest : public ::testing::Test
{
protected:
    materialListTest() { materialList::currentFloorId = 1; }
    ~materialListTest() override { materialList::currentFloorId = -1; }

    materialList::RegRecordResult add(const matRecord& record, std::int32_t amount, short category = 6)
    {
        counter = 0;
        return list.registerRecord(record, category, counter, amount, false, false, false);
    }

    materialList list;
    std::int32_t counter = 0;
};

TEST_F(materialListTest, WritesItsMasksRecordsColumnsAndName)
{
    list.setForDisplay(false);
    add(stud(), 3, 0);
    list.setName("Deck");
    const std::vector<std::uint8_t> record = written([&](baseIOStream& s) { list.getCategory(0)[0].write(s); });
    const std::vector<std::uint8_t> expected =
        materials_list_record_bytes::listBytes(currentStreamVersion, {record}, "Deck");
    EXPECT_EQ(written([&](baseIOStream& s) { list.write(s); }), expected);
    Reader reader(expected);
    materialList copy;
    copy.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(copy.getCategory(0).size(), 1u);
    EXPECT_EQ(copy.getCategory(0)[0].amount, 3);
    EXPECT_EQ(copy.getName(), "Deck");
    EXPECT_EQ(copy.numEntries(), 1);
}

TEST_F(materialListTest, TheSameRecordTwiceIsMergedAndTheCounterAnswersThePreviousAmount)
{
    EXPECT_EQ(add(stud(), 3), materialList::recordAdded);
    EXPECT_EQ(add(stud(), 4), materialList::recordUpdated);
    EXPECT_EQ(counter, 3);
    ASSERT_EQ(list.getCategory(6).size(), 1u);
    EXPECT_EQ(list.getCategory(6)[0].amount, 7);
    EXPECT_EQ(list.getCategory(6)[0].floorId, 1);
    EXPECT_EQ(list.getCategory(6)[0].getCategory(), 6);
}

TEST_F(materialListTest, FloorsAreKeptApartOnlyWhileTheFloorColumnIsShown)
{
    for (const bool shown : {true, false}) {
        materialList floors;
        matColInfoMap columns;
        columns.set(matColInfoMap::kFloorKey, columnInfo(3, 6, "Floor", shown, columnInfo::kWholeNumber));
        floors.setColInfo(columns);
        EXPECT_TRUE(floors.getColInfo().find(matColInfoMap::kFloorKey)->getDisplayLock());
        for (const std::int16_t floor : {1, 2}) {
            materialList::currentFloorId = floor;
            std::int32_t count = 0;
            floors.registerRecord(stud(), 6, count, 2, false, false, false);
        }
        EXPECT_EQ(floors.getCategory(6).size(), shown ? 2u : 1u) << shown;
    }
}

TEST_F(materialListTest, CategoriesNotAcceptedOrOutOfRangeRegisterNothing)
{
    model_test_support::ShownMessages shown;
    list.setAcceptedCategories(~(1U << 6));
    counter = 5;
    EXPECT_EQ(list.registerRecord(stud(), 6, counter, 2, false, false, false), materialList::notRegistered);
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(list.registerRecord(stud(), 32, counter, 2, false, false, false), materialList::notRegistered);
    EXPECT_EQ(list.numEntries(), 0);
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_NE(shown.all()[0].mMessage.find("314007985"), std::string::npos);
}

TEST_F(materialListTest, TakingAnAmountOutLeavesTheRestAndAFreeSlotIsReused)
{
    add(stud(), 5);
    counter = -2;
    list.registerRecord(stud(), 6, counter, -2, false, false, false);
    EXPECT_EQ(list.getCategory(6)[0].amount, 3);
    counter = -4;
    list.registerRecord(stud(), 6, counter, -4, false, false, false);
    EXPECT_EQ(list.getCategory(6)[0].amount, -1) << "a negative amount makes a free slot";
    matRecord other = stud();
    other.type = 13;
    EXPECT_EQ(add(other, 2), materialList::recordUpdated);
    ASSERT_EQ(list.getCategory(6).size(), 1u);
    EXPECT_EQ(list.getCategory(6)[0].type, 13);
    EXPECT_EQ(add(stud(), 0), materialList::notRegistered);
}

TEST_F(materialListTest, AListForDisplayFoldsTheExtraAmountIntoTheCount)
{
    matRecord record = stud();
    record.setRawExtra(2);
    add(record, 5);
    EXPECT_EQ(list.getCategory(6)[0].amount, 7);
    EXPECT_EQ(list.getCategory(6)[0].getRawExtra(), 0);
}

TEST_F(materialListTest, RecordsWithDifferentChildrenStayApart)
{
    matRecord withChild = stud();
    withChild.addChildRecord(stud());
    add(stud(), 1);
    add(withChild, 1);
    EXPECT_EQ(list.getCategory(6).size(), 2u);
}

TEST_F(materialListTest, TheMainRecordIsTheMarkedOneElseTheFirstThatIsNoAccessory)
{
    matRecord accessory = stud(2);
    accessory.accessory = true;
    list.getCategory(6) = {accessory, stud(0), stud(4)};
    matRecord found;
    ASSERT_TRUE(list.getMainMatRecord(found, 6));
    EXPECT_EQ(found.amount, 4) << "an amount of 0 does not count";
    matRecord main = stud(9);
    main.setCategory(6);
    list.setMainMatRecord(main);
    ASSERT_TRUE(list.getMainMatRecord(found, 6));
    EXPECT_EQ(found.amount, 9);
    EXPECT_TRUE(found.isMainRecord());
    EXPECT_FALSE(list.getMainMatRecord(found, 5));
}

TEST_F(materialListTest, MaterialsAreCountedByTheirListUnitKind)
{
    auto material = std::make_shared<matDesc>();
    material->setMatListType(2);
    material->setPatternSizes(144, 0, 0);
    material->setPatternGap(0);
    list.materialOut(6, 40, material, 432.0, 0, 0.0, "Rail");
    ASSERT_EQ(list.getCategory(6).size(), 1u);
    EXPECT_EQ(list.getCategory(6)[0].amount, 48) << "432 / (144 x 1/16)";
    EXPECT_EQ(list.getCategory(6)[0].getBaseUnit(), 11);
    for (const std::uint8_t kind : {0, 4, 20}) {
        material->setMatListType(kind);
        list.materialOut(7, 40, material, 432.0, 0, 0.0, nullptr);
    }
    EXPECT_TRUE(list.getCategory(7).empty());
}

TEST_F(materialListTest, AMissingMaterialIsListedAsUnknownAndReported)
{
    model_test_support::ShownMessages shown;
    list.materialOut(6, 40, nullptr, 2.6, 0, 0.0, nullptr);
    error::MessagingSystem::control().processDelayedErrors();
    ASSERT_EQ(list.getCategory(6).size(), 1u);
    EXPECT_EQ(list.getCategory(6)[0].typeStyle, "Unknown Material ( unknown object ) ");
    EXPECT_EQ(list.getCategory(6)[0].amount, 3);
    EXPECT_EQ(shown.ids(), std::vector<long>{272032156});
}

} // namespace material_list_test
