// Objects with materials-list components: the stored components and child accessories by version, the cached
// main record, and the stamping of copies as the generator of their component records.

#include "ZKModel/Material/materialListComponentObj.h"

#include <gtest/gtest.h>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/MaterialsListRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace material_list_component_obj_test {

using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

matRecord recordOf(std::int32_t type, std::int32_t amount = 1)
{
    matRecord record;
    record.type = type;
    record.amount = amount;
    return record;
}

// An object whose components hold one record with two levels of child records, and one child accessory.
materialListComponentObj filledObject()
{
    materialListComponentObj object;
    matRecord child = recordOf(2);
    child.addChildRecord(recordOf(3));
    matRecord top = recordOf(1, 4);
    top.addChildRecord(child);
    object.getComponentsList()->getCategory(0).push_back(top);
    object.addChildAccessory(recordOf(8));
    return object;
}

std::vector<std::uint8_t> bodyOf(matRecord record)
{
    return written([&](baseIOStream& s) { record.write(s); });
}

TEST(materialListComponentObjTest, WritesTheComponentsWithoutColumnsThenTheFlagAndTheAccessories)
{
    materialListComponentObj object = filledObject();
    matColInfoMap columns;
    columns.set(1, columnInfo(1, 10, "ID", true, columnInfo::kText));
    object.getComponentsList()->setColInfo(columns);
    object.getComponents().setExtraFlag(1);
    ByteBuilder expected;
    expected.raw(materials_list_record_bytes::listBytes(currentStreamVersion,
                                                        {bodyOf(object.getComponentsList()->getCategory(0)[0])}));
    expected.u8(1).i32(1).raw(bodyOf(recordOf(8)));
    EXPECT_EQ(written([&](baseIOStream& s) { object.write(s); }), expected.bytes());
}

TEST(materialListComponentObjTest, ReadsWhatEachVersionHolds)
{
    materialListComponentObj source = filledObject();
    const struct
    {
        int version;
        std::vector<std::uint8_t> bytes;
        std::int32_t components;
        std::size_t accessories;
    } cases[] = {
        {currentStreamVersion, written([&](baseIOStream& s) { source.write(s); }), 1, 1},
        {1518, ByteBuilder().raw(materials_list_record_bytes::listBytes(1518)).u8(0).bytes(), 0, 0},
        {502, {}, 0, 0},
    };
    for (const auto& c : cases) {
        Reader reader(c.bytes, c.version);
        materialListComponentObj object = filledObject();
        object.setCachedMainMatRecord(recordOf(5));
        object.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << c.version;
        EXPECT_EQ(object.getComponentsList()->numEntries(), c.version >= 503 ? c.components : 1) << c.version;
        EXPECT_EQ(object.getChildAccesories().size(), c.version >= 1519 ? c.accessories : 1u) << c.version;
        EXPECT_FALSE(object.isCachedMainMatRecordValid()) << c.version;
    }
}

TEST(materialListComponentObjTest, ComponentsOlderThan499AreRefused)
{
    Reader reader(std::vector<std::uint8_t>(8, 0), 498);
    matExtra extra;
    EXPECT_THROW(extra.read(reader.stream), baseIOStream::exception);
}

TEST(materialListComponentObjTest, ACopyIsTheGeneratorOfEveryDescendantButNotOfTheTopRecords)
{
    const materialListComponentObj source = filledObject();
    const materialListComponentObj copy(source);
    const matRecord& top = copy.getComponentsList()->getCategory(0)[0];
    EXPECT_EQ(top.getGeneratorID(), nullptr);
    const matRecord& child = top.getChildRecords().front();
    EXPECT_EQ(child.getGeneratorID(), &copy);
    EXPECT_EQ(child.getChildRecords().front().getGeneratorID(), &copy);
    EXPECT_EQ(copy.getChildAccesories().size(), 1u);
}

TEST(materialListComponentObjTest, OnlyTheChangeableComponentsListEndsTheCachedRecord)
{
    materialListComponentObj object;
    object.setCachedMainMatRecord(recordOf(5));
    static_cast<const materialListComponentObj&>(object).getComponentsList();
    matRecord cached;
    ASSERT_TRUE(object.getCachedMainMatRecord(cached));
    EXPECT_EQ(cached.type, 5);
    object.getComponentsList();
    EXPECT_FALSE(object.getCachedMainMatRecord(cached));
    object.setCachedMainMatRecord(recordOf(5));
    object.setComponents(matExtra());
    EXPECT_FALSE(object.isCachedMainMatRecordValid());
}

TEST(materialListComponentObjTest, CopiedComponentsAreNeverForDisplayAndKeepTheFlag)
{
    matExtra extra;
    extra.setExtraFlag(1);
    extra.getComponentsList()->getCategory(3).push_back(recordOf(1));
    matExtra copy(extra);
    EXPECT_FALSE(copy.getComponentsList()->getForDisplay());
    EXPECT_EQ(copy.getExtraFlag(), 1);
    EXPECT_EQ(copy.getComponentsList()->getCategory(3).size(), 1u);
    EXPECT_NE(copy.getComponentsList(), extra.getComponentsList());
}

} // namespace material_list_component_obj_test
