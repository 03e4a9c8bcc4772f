#include "ZKModel/Containers/CollectionStreams.h"
#include "ZKModel/Containers/LinkedList.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

using container_test_support::OtherRecord;
using container_test_support::Reader;
using container_test_support::Tag;
using container_test_support::TestFactory;
using container_test_support::tagRecord;
using container_test_support::written;
using testsupport::ByteBuilder;

std::vector<int> valuesOf(const std::vector<Tag*>& tags)
{
    std::vector<int> values;
    for (Tag* tag : tags)
        values.push_back(tag != nullptr ? tag->value : 0);
    return values;
}

void deleteAll(std::vector<Tag*>& tags)
{
    for (Tag* tag : tags)
        delete tag;
}

TEST(LinkedListStream, WritesCountAndRecordsWithoutPresenceBytes)
{
    Tag a{1};
    Tag b{2};
    LinkedList<Tag> list;
    list.append(&a);
    list.append(&b);
    ByteBuilder expected;
    expected.i32(2);
    tagRecord(tagRecord(expected, 1), 2);
    EXPECT_EQ(written([&](baseIOStream& stream) { list.write(stream); }), expected.bytes());
}

TEST(LinkedListStream, ReadingEmptiesTheListAndDropsNullAndForeignRecords)
{
    TestFactory factory;
    model_test_support::ShownMessages shown;
    ByteBuilder bytes;
    bytes.i32(4);
    tagRecord(bytes, 1).u16(Streamable::objectMarker).i16(Streamable::nullTypeCode);
    bytes.u16(Streamable::objectMarker).i16(OtherRecord::kType);
    tagRecord(bytes, 2);
    Tag stale{9};
    LinkedList<Tag> list;
    list.append(&stale);

    Reader reader(bytes.bytes());
    list.read(reader.stream);

    EXPECT_TRUE(reader.atEnd());
    std::vector<Tag*> read(list.begin(), list.end());
    EXPECT_EQ(valuesOf(read), (std::vector<int>{1, 2}));
    deleteAll(read);
}

TEST(ObjectVectorStream, RoundTripKeepsAbsentElementsInPlace)
{
    TestFactory factory;
    Tag a{1};
    Tag b{2};
    std::vector<Tag*> elements{&a, nullptr, &b};
    ByteBuilder expected;
    expected.i32(3).u8(1);
    tagRecord(expected, 1).u8(0).u8(1);
    tagRecord(expected, 2);
    auto const bytes = written([&](baseIOStream& stream) { writeObjectVector(stream, elements); });
    ASSERT_EQ(bytes, expected.bytes());

    Reader vectorReader(bytes);
    std::vector<Tag*> vector{&a};
    readObjectVector(vectorReader.stream, vector);
    EXPECT_EQ(valuesOf(vector), (std::vector<int>{1, 0, 2}));
    deleteAll(vector);

    Reader listReader(bytes);
    std::vector<Tag*> list{&a};
    readPresenceList<Tag>(listReader.stream, list); // appends
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 1, 0, 2}));
    list.erase(list.begin());
    deleteAll(list);
}

TEST(OptionalObjectStream, PresenceByteThenRecord)
{
    TestFactory factory;
    Tag a{5};
    EXPECT_EQ(written([&](baseIOStream& stream) { writeOptionalObject<Tag>(stream, nullptr); }), (ByteBuilder().u8(0).bytes()));
    ByteBuilder expected;
    tagRecord(expected.u8(1), 5);
    auto const bytes = written([&](baseIOStream& stream) { writeOptionalObject(stream, &a); });
    ASSERT_EQ(bytes, expected.bytes());

    Reader reader(bytes);
    Tag* result = nullptr;
    readOptionalObject(reader.stream, result);
    std::unique_ptr<Tag> owned(result);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->value, 5);
}

} // namespace
