#include "ZKModel/Containers/BaseObjectList.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::Tag;
using container_test_support::TestFactory;
using container_test_support::written;
using testsupport::ByteBuilder;

// Which slots hold which tag: the tag's value, or 0 for an empty slot.
std::vector<int> slotValues(const SparsePtrArray<Tag*>& array)
{
    std::vector<int> values;
    for (Tag* tag : array)
        values.push_back(tag != nullptr ? tag->value : 0);
    return values;
}

class SparsePtrArrayTest : public ::testing::Test
{
protected:
    Tag a{1};
    Tag b{2};
    Tag c{3};
    Tag p{9};
    SparsePtrArray<Tag*> array;

    // [a, -, b]
    void fillWithGap()
    {
        array.setAt(0, &a);
        array.setAt(2, &b);
    }
};

TEST_F(SparsePtrArrayTest, SettingFarSlotGrowsWithEmptySlotsAndKeepsFirstFree)
{
    EXPECT_EQ(array.setAt(5, &a), 5);
    EXPECT_EQ(array.getCount(), 6);
    EXPECT_EQ(slotValues(array), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(array.getFirstFree(), 0);
}

TEST_F(SparsePtrArrayTest, FirstFreeFollowsFillingAndClearing)
{
    array.setAt(0, &a);
    array.setAt(1, &b);
    array.setAt(2, &c);
    EXPECT_EQ(array.getFirstFree(), 3);
    array.setAt(1, nullptr);
    EXPECT_EQ(array.getFirstFree(), 1);
    EXPECT_EQ(array.getCount(), 3);
}

TEST_F(SparsePtrArrayTest, FillingTheFirstFreeSlotSkipsOccupiedSlotsAfterIt)
{
    array.setAt(1, &b);
    array.setAt(2, &c);
    array.setAt(0, &a);
    EXPECT_EQ(array.getFirstFree(), 3);
}

TEST_F(SparsePtrArrayTest, ClearingTheLastSlotDropsTheEmptyTail)
{
    fillWithGap();
    array.setAt(2, nullptr);
    EXPECT_EQ(array.getCount(), 1);
    EXPECT_EQ(slotValues(array), std::vector<int>{1});
}

TEST_F(SparsePtrArrayTest, InsertMovesLaterSlotsUpAndRenumbersWithoutGaps)
{
    fillWithGap();
    EXPECT_EQ(array.insertAt(&p, 1), 1);
    EXPECT_EQ(slotValues(array), (std::vector<int>{1, 9, 2}));
    EXPECT_EQ(a.sequence, 0);
    EXPECT_EQ(p.sequence, 1);
    EXPECT_EQ(b.sequence, 2);
    EXPECT_EQ(array.getFirstFree(), 3);
}

TEST_F(SparsePtrArrayTest, InsertAtNegativeIndexChangesNothing)
{
    fillWithGap();
    EXPECT_EQ(array.insertAt(&p, -1), -1);
    EXPECT_EQ(slotValues(array), (std::vector<int>{1, 0, 2}));
}

TEST_F(SparsePtrArrayTest, InsertObjectAtRefusesObjectsThatCannotTakeTheSlot)
{
    p.sequence = 3;
    EXPECT_EQ(array.insertObjectAt(&p, 0), -1);
    Tag fresh{7};
    EXPECT_EQ(array.insertObjectAt(&fresh, -2), -1);
    EXPECT_EQ(array.insertObjectAt(nullptr, 0), -1);
    EXPECT_TRUE(array.empty());
}

TEST_F(SparsePtrArrayTest, InsertObjectAtAnEmptySlotTellsTheObjectOnly)
{
    fillWithGap();
    EXPECT_EQ(array.insertObjectAt(&p, 1), 1);
    EXPECT_EQ(slotValues(array), (std::vector<int>{1, 9, 2}));
    EXPECT_EQ(p.sequence, 1);
    EXPECT_EQ(a.sequence, -1); // nobody else was renumbered
}

TEST_F(SparsePtrArrayTest, InsertObjectAtAnOccupiedSlotInserts)
{
    fillWithGap();
    EXPECT_EQ(array.insertObjectAt(&p, 0), 0);
    EXPECT_EQ(slotValues(array), (std::vector<int>{9, 1, 2}));
    EXPECT_EQ(b.sequence, 2);
}

TEST_F(SparsePtrArrayTest, ResizeBelowFirstFreeLowersIt)
{
    array.setAt(0, &a);
    array.setAt(1, &b);
    array.resize(1);
    EXPECT_EQ(array.getFirstFree(), 1);
    array.resize(4);
    EXPECT_EQ(slotValues(array), (std::vector<int>{1, 0, 0, 0}));
}

TEST(SparsePtrArrayOwnership, DeleteAllDeletesEveryElementAndEmptiesTheArray)
{
    SparsePtrArray<Tag*> array;
    array.setAt(0, new Tag(1));
    array.setAt(3, new Tag(2)); // leak checkers see any element left behind
    array.deleteAll();
    EXPECT_TRUE(array.empty());
    EXPECT_EQ(array.getFirstFree(), 0);
}

TEST(SparsePtrArrayOwnership, SharedSlotsReleaseTheirObjects)
{
    auto shared = std::make_shared<Tag>(4);
    SparsePtrArray<std::shared_ptr<Tag>> array;
    array.setAt(0, shared);
    array.setAt(1, shared);
    EXPECT_EQ(shared.use_count(), 3);
    array.setAt(1, nullptr);
    array.deleteAll();
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(BaseObjectListTest, AddsAtFirstFreeSlot)
{
    BaseObjectList list;
    EXPECT_EQ(list.getObjects(), nullptr);
    EXPECT_EQ(list.add(new Tag(1)), 0);
    EXPECT_EQ(list.add(new Tag(2)), 1);
    list.clear();
    EXPECT_EQ(list.getObjects(), nullptr);
    EXPECT_EQ(list.add(new Tag(3)), 0); // the destructor deletes it
}

// ---- Stream form

Bytes gapArrayBytes()
{
    ByteBuilder bytes;
    bytes.i32(4).u8(1);
    container_test_support::tagRecord(bytes, 1).u8(0).u8(0).u8(1);
    container_test_support::tagRecord(bytes, 2);
    return bytes.bytes();
}

TEST(SparsePtrArrayStream, WritesCountThenPresenceBytesAndRecords)
{
    Tag a{1};
    Tag b{2};
    SparsePtrArray<Tag*> array;
    array.setAt(0, &a);
    array.setAt(3, &b);
    EXPECT_EQ(written([&](baseIOStream& stream) { array.write(stream); }), gapArrayBytes());
}

TEST(SparsePtrArrayStream, ReadsBackTheSameEmptySlots)
{
    TestFactory factory;
    Reader reader(gapArrayBytes());
    SparsePtrArray<Tag*> array;
    array.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(slotValues(array), (std::vector<int>{1, 0, 0, 2}));
    array.deleteAll();
}

TEST(SparsePtrArrayStream, SharedArrayReadsIntoNewSharedPointers)
{
    TestFactory factory;
    Reader reader(gapArrayBytes());
    SparsePtrArray<std::shared_ptr<Tag>> array;
    array.read(reader.stream);
    ASSERT_EQ(array.getCount(), 4);
    EXPECT_EQ(array.getAt(3)->value, 2);
    EXPECT_EQ(array.getAt(1), nullptr);
    EXPECT_EQ(array.getAt(3).use_count(), 2); // the slot and the copy returned
}

TEST(SparsePtrArrayStream, AnyNonZeroPresenceByteCountsAsPresent)
{
    TestFactory factory;
    ByteBuilder bytes;
    bytes.i32(1).u8(7);
    container_test_support::tagRecord(bytes, 5);
    Reader reader(bytes.bytes());
    SparsePtrArray<Tag*> array;
    array.read(reader.stream);
    ASSERT_EQ(array.getCount(), 1);
    EXPECT_EQ(array.getAt(0)->value, 5);
    array.deleteAll();
}

TEST(SparsePtrArrayStream, BadCountsFailWithoutHugeReservations)
{
    struct Case
    {
        std::int32_t count;
        baseIOStream::exception expected;
    };
    for (const Case& c : {Case{-1, baseIOStream::badFormat}, Case{0x7FFFFFFF, baseIOStream::endOfData}}) {
        TestFactory factory;
        Reader reader(ByteBuilder().i32(c.count).u8(0).bytes());
        SparsePtrArray<Tag*> array;
        try {
            array.read(reader.stream);
            ADD_FAILURE() << "count " << c.count << " was accepted";
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, c.expected) << "count " << c.count;
        }
    }
}

} // namespace

namespace sparse_array_storage_test {

// Deletes record their value in one shared log, so the order of deletion shows.
std::vector<int>& deletions()
{
    static std::vector<int> log;
    return log;
}

class LoggedTag : public Tag
{
public:
    explicit LoggedTag(std::int32_t tagValue) : Tag(tagValue) {}
    ~LoggedTag() override { deletions().push_back(value); }
};

} // namespace sparse_array_storage_test

// The slot rules a floor relies on, case by case: the slots before and after, the step, the answer.
TEST(SparsePtrArrayStorage, SlotRules)
{
    Tag a{1}, b{2}, p{9}, q{8};
    struct Case
    {
        const char* name;
        std::vector<Tag*> before;
        std::function<long(SparsePtrArray<Tag*>&)> step;
        long answer;
        std::vector<int> after;
        long firstFree;
    };
    const std::vector<Case> cases = {
        {"far slot on an empty array", {}, [&](auto& s) { return s.setAt(5, &p); }, 5, {0, 0, 0, 0, 0, 9}, 0},
        {"then the first slot", {nullptr, nullptr, nullptr, nullptr, nullptr, &p},
         [&](auto& s) { return s.setAt(0, &q); }, 0, {8, 0, 0, 0, 0, 9}, 1},
        {"null in the last slot trims", {&a, nullptr, nullptr, &b}, [](auto& s) { return s.setAt(3, nullptr); }, 3,
         {1}, 1},
        {"null in slot 0 keeps the size", {&a, &b}, [](auto& s) { return s.setAt(0, nullptr); }, 0, {0, 2}, 0},
        {"add takes the first free slot", {&a, nullptr, &b}, [&](auto& s) { return s.add(&p); }, 1, {1, 9, 2}, 3},
        {"index of a held object", {&a, nullptr, &b}, [&](auto& s) { return s.indexOf(&b); }, 2, {1, 0, 2}, 1},
        {"index of a missing object", {&a}, [&](auto& s) { return s.indexOf(&b); }, -1, {1}, 1},
        {"remove empties the slot", {&a, &b, &p}, [&](auto& s) { return s.remove(&b); }, 1, {1, 0, 9}, 1},
        {"remove of a missing object", {&a}, [&](auto& s) { return s.remove(&b); }, -1, {1}, 1},
        {"a slot above the bound is refused", {&a},
         [&](auto& s) { return s.setAt(SparsePtrArray<Tag*>::kMaxIndex + 1, &p); }, -1, {1}, 1},
        {"a corrupt number such as 2^31 - 1 is refused", {},
         [&](auto& s) { return s.setAt(2147483647L, &p); }, -1, {}, 0},
    };
    for (const Case& c : cases) {
        model_test_support::ShownMessages shown;
        SparsePtrArray<Tag*> array;
        for (std::size_t i = 0; i < c.before.size(); ++i)
            if (c.before[i] != nullptr)
                array.setAt(static_cast<long>(i), c.before[i]);
        EXPECT_EQ(c.step(array), c.answer) << c.name;
        EXPECT_EQ(slotValues(array), c.after) << c.name;
        EXPECT_EQ(array.getFirstFree(), c.firstFree) << c.name;
        const bool refused = c.answer == -1 && std::string(c.name).find("refused") != std::string::npos;
        EXPECT_EQ(shown.ids().size(), refused ? 1U : 0U) << c.name; // internal error 314009902
    }
}

TEST(SparsePtrArrayStorage, DeleteAllDeletesFromTheLastSlotDown)
{
    using sparse_array_storage_test::LoggedTag;
    sparse_array_storage_test::deletions().clear();
    SparsePtrArray<Tag*> array;
    array.setAt(0, new LoggedTag(1));
    array.setAt(2, new LoggedTag(2));
    array.deleteAll();
    EXPECT_EQ(sparse_array_storage_test::deletions(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(array.empty());
}
