// Column sets of a materials list: their stored form and the completion of the sets of older files.

#include "ZKModel/MaterialsList/matColInfoMap.h"

#include <gtest/gtest.h>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace mat_col_info_map_test {

using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

// One stored entry of a version from 453 on (with the lock byte) or before (without).
void entry(ByteBuilder& bytes, std::int32_t key, std::int32_t number, const std::string& name, bool withLock)
{
    bytes.i32(key).i32(number).i32(10).str(name).u8(1).u8(columnInfo::kText);
    if (withLock)
        bytes.u8(0);
}

matColInfoMap readAt(const ByteBuilder& bytes, int version)
{
    Reader reader(bytes.bytes(), version);
    matColInfoMap columns;
    columns.set(99, columnInfo());
    columns.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    return columns;
}

TEST(matColInfoMapTest, WritesEntriesInKeyOrderAndReadsThemBack)
{
    matColInfoMap columns;
    columns.setType(matColInfoMap::master);
    columns.set(5, columnInfo(2, 16, "Description", true, columnInfo::kText));
    columnInfo floor(1, 6, "Floor", false, columnInfo::kWholeNumber);
    floor.setDisplayLock(true);
    columns.set(3, floor);
    ByteBuilder expected;
    expected.i32(2).i32(2);
    expected.i32(3).i32(1).i32(6).str("Floor").u8(0).u8(1).u8(1);
    expected.i32(5).i32(2).i32(16).str("Description").u8(1).u8(4).u8(0);
    EXPECT_EQ(written([&](baseIOStream& s) { columns.write(s); }), expected.bytes());
    EXPECT_EQ(readAt(expected, currentStreamVersion), columns);
}

TEST(matColInfoMapTest, SetsOlderThanTheEquipmentColumnMakeRoomForItAfterLabor)
{
    ByteBuilder bytes;
    bytes.i32(4);
    entry(bytes, 12, 14, "Labor", false);
    entry(bytes, 13, 15, "Total Cost", false);
    entry(bytes, 17, 16, "Comment", false);
    entry(bytes, 3, 3, "Floor", false);
    const matColInfoMap columns = readAt(bytes, 422);
    ASSERT_NE(columns.find(matColInfoMap::kEquipmentKey), nullptr);
    EXPECT_EQ(columns.find(matColInfoMap::kEquipmentKey)->getColNumber(), 15);
    EXPECT_EQ(columns.find(matColInfoMap::kEquipmentKey)->getName(), "Equipment");
    EXPECT_EQ(columns.find(matColInfoMap::kEquipmentKey)->getType(), columnInfo::kMoney);
    EXPECT_EQ(columns.find(13)->getColNumber(), 16);
    EXPECT_EQ(columns.find(17)->getColNumber(), 17);
    EXPECT_EQ(columns.find(3)->getColNumber(), 3);
    EXPECT_EQ(columns.find(99), nullptr) << "reading empties the set first";
}

TEST(matColInfoMapTest, SetsWithoutAStoredTypeTakeItFromTheirColumns)
{
    const struct
    {
        std::int32_t key;
        std::int32_t type;
        bool gainsUse;
    } cases[] = {{15, matColInfoMap::master, true}, {3, matColInfoMap::report, false},
                 {4, matColInfoMap::components, true}};
    for (const auto& c : cases) {
        ByteBuilder bytes;
        bytes.i32(2);
        entry(bytes, c.key, 1, "A", false);
        entry(bytes, 1, 2, "ID", false);
        const matColInfoMap columns = readAt(bytes, 428);
        EXPECT_EQ(columns.getType(), c.type) << c.key;
        const columnInfo* const use = columns.find(matColInfoMap::kUseKey);
        ASSERT_EQ(use != nullptr, c.gainsUse) << c.key;
        if (use != nullptr) {
            EXPECT_EQ(use->getColNumber(), 3) << c.key;
            EXPECT_EQ(use->getWidth(), 2) << c.key;
            EXPECT_EQ(use->getType(), columnInfo::kCheckBox) << c.key;
        }
    }
}

TEST(matColInfoMapTest, TheTypeIsSixteenBitsBefore900AndTheDescriptionRenamedUpTo674)
{
    ByteBuilder bytes;
    bytes.i32(1).i16(3);
    entry(bytes, 5, 1, "Type/Style", true);
    const matColInfoMap columns = readAt(bytes, 674);
    EXPECT_EQ(columns.getType(), matColInfoMap::components);
    EXPECT_EQ(columns.find(5)->getName(), "Description");
    ByteBuilder newer;
    newer.i32(1).i16(3);
    entry(newer, 5, 1, "Type/Style", true);
    EXPECT_EQ(readAt(newer, 675).find(5)->getName(), "Type/Style");
}

} // namespace mat_col_info_map_test
