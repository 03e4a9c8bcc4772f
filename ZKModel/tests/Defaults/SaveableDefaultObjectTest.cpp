#include "ZKModel/Defaults/SaveableDefaultObject.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saveable_default_test {

using defaults_test_support::StandInSet;
using testsupport::ByteBuilder;

const boost::uuids::uuid kCountingId = {{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb,
                                         0xcc, 0xdd, 0xee, 0xff}};
const std::vector<std::uint8_t> kCountingIdBytes(kCountingId.begin(), kCountingId.end());

SaveableDefaultObjectList listOfNames(const std::vector<std::string>& names)
{
    SaveableDefaultObjectList sets;
    for (const std::string& name : names) {
        auto* set = new StandInSet;
        set->setName(name);
        sets.push_back(set);
    }
    return sets;
}

TEST(SaveableDefaultObjectTest, NewSetIsNamedDefaultNotCurrentWithItsOwnIdentifier)
{
    const StandInSet first;
    const StandInSet second;
    EXPECT_EQ(first.getName(), "Default");
    EXPECT_FALSE(first.isCurrent());
    EXPECT_FALSE(first.getId().is_nil());
    EXPECT_NE(first.getId(), second.getId());
}

TEST(SaveableDefaultObjectTest, CloneKeepsNameFlagAndIdentifierUntilResetId)
{
    StandInSet original(7);
    original.setName("Plans");
    original.setCurrent(true);

    std::unique_ptr<SaveableDefaultObject> copy(original.clone());
    auto* const copiedSet = dynamic_cast<StandInSet*>(copy.get());
    ASSERT_NE(copiedSet, nullptr);
    EXPECT_EQ(copiedSet->value, 7);
    EXPECT_EQ(copy->getName(), "Plans");
    EXPECT_TRUE(copy->isCurrent());
    EXPECT_EQ(copy->getId(), original.getId());

    const boost::uuids::uuid before = original.getId();
    copy->resetId();
    EXPECT_NE(copy->getId(), original.getId());
    EXPECT_EQ(original.getId(), before);
}

TEST(SaveableDefaultObjectTest, CopiedListsCloneEverySet)
{
    const SaveableDefaultObjectList sets = listOfNames({"One", "Two"});
    SaveableDefaultObjectList copy = sets;
    copy.front().resetId();
    EXPECT_NE(&copy.front(), &sets.front());
    EXPECT_EQ(copy.back().getId(), sets.back().getId());
    EXPECT_NE(copy.front().getId(), sets.front().getId());
}

struct UniqueNameCase
{
    std::vector<std::string> taken;
    std::string asked;
    bool unique;
    std::string answer;
};

TEST(SaveableDefaultObjectTest, NameQuestionsIgnoreAsciiCaseOnly)
{
    const std::vector<UniqueNameCase> cases = {
        {{}, "Default", true, "Default"},
        {{"Default"}, "Default", false, "Default 2"},
        {{"Default", "Default 2"}, "Default", false, "Default 3"},
        {{"Default", "default 2"}, "DEFAULT", false, "DEFAULT 3"},
        {{"Default 1"}, "Default", true, "Default"},
        // Bytes outside ASCII compare exactly: Latin-1 e-acute against E-acute, and the same in UTF-8.
        {{"\xE9t\xE9"}, "\xC9T\xC9", true, "\xC9T\xC9"},
        {{"\xC3\xA9t\xC3\xA9"}, "\xC3\x89T\xC3\x89", true, "\xC3\x89T\xC3\x89"},
        {{"\xE9t\xE9"}, "\xE9T\xE9", false, "\xE9T\xE9 2"},
    };
    for (const UniqueNameCase& test : cases) {
        const SaveableDefaultObjectList sets = listOfNames(test.taken);
        EXPECT_EQ(SaveableDefaultObject::isNameUnique(sets, test.asked), test.unique) << test.asked;
        EXPECT_EQ(SaveableDefaultObject::makeNameUnique(sets, test.asked), test.answer) << test.asked;
    }
}

TEST(SaveableDefaultObjectTest, LookupIdFindsTheFirstSetOfTheNameWhateverItsCase)
{
    const SaveableDefaultObjectList sets = listOfNames({"Plans", "Sections", "PLANS"});
    EXPECT_EQ(SaveableDefaultObject::lookupId(sets, "plans"), sets[0].getId());
    EXPECT_EQ(SaveableDefaultObject::lookupId(sets, "SECTIONS"), sets[1].getId());
    EXPECT_TRUE(SaveableDefaultObject::lookupId(sets, "Elevations").is_nil());
    EXPECT_TRUE(sets[0] == "pLaNs");
    EXPECT_FALSE(sets[0] == "Plan");
}

struct StoredPartCase
{
    std::string name;
    bool current;
    std::vector<std::uint8_t> expected;
};

TEST(SaveableDefaultObjectTest, WritesNameFlagAndRawIdentifierBytes)
{
    const std::vector<StoredPartCase> cases = {
        {"Ab", true, ByteBuilder().i32(2).raw({'A', 'b', 0}).u8(1).raw(kCountingIdBytes).bytes()},
        {"", false, ByteBuilder().i32(0).u8(0).u8(0).raw(kCountingIdBytes).bytes()},
    };
    for (const StoredPartCase& test : cases) {
        StandInSet set;
        set.setName(test.name);
        set.setCurrent(test.current);
        set.setId(kCountingId);
        std::vector<unsigned char> bytes;
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
        set.SaveableDefaultObject::write(stream);
        EXPECT_EQ(bytes, test.expected) << test.name;
    }
}

struct ReadPartCase
{
    const char* what;
    int version;
    std::vector<std::uint8_t> bytes;
    std::string name;
    bool current;
    boost::uuids::uuid id;
};

TEST(SaveableDefaultObjectTest, ReadsTheIdentifierAsTextBeforeVersion1767AndAsBytesFromIt)
{
    const std::string text = "00112233-4455-6677-8899-aabbccddeeff";
    const std::vector<ReadPartCase> cases = {
        {"text", 1766, ByteBuilder().str("Plans").u8(1).str(text).bytes(), "Plans", true, kCountingId},
        {"empty text", 1766, ByteBuilder().str("Plans").u8(0).str("").bytes(), "Plans", false, {}},
        {"malformed text", 1766, ByteBuilder().str("Plans").u8(0).str("not-an-identifier").bytes(), "Plans",
         false, {}},
        {"raw bytes", 1767, ByteBuilder().str("Plans").u8(1).raw(kCountingIdBytes).bytes(), "Plans", true,
         kCountingId},
        {"terminator replaced", 1767, ByteBuilder().i32(2).raw({'A', 'b', 'X'}).u8(0).raw(kCountingIdBytes).bytes(),
         "Ab", false, kCountingId},
    };
    for (const ReadPartCase& test : cases) {
        StandInSet set;
        std::vector<unsigned char> bytes = test.bytes;
        Dyn_BuffIOStream stream(bytes, test.version, baseIOStream::in);
        set.SaveableDefaultObject::read(stream);
        EXPECT_EQ(set.getName(), test.name) << test.what;
        EXPECT_EQ(set.isCurrent(), test.current) << test.what;
        EXPECT_EQ(set.getId(), test.id) << test.what;
        EXPECT_EQ(stream.getPosition(), bytes.size()) << test.what;
    }
}

TEST(SaveableDefaultObjectTest, RefusesNameLengthsThatAreNegativeOrBeyondTheRecord)
{
    const std::vector<std::vector<std::uint8_t>> records = {
        ByteBuilder().i32(-1).u8(0).u8(0).raw(kCountingIdBytes).bytes(),
        ByteBuilder().i32(1000).raw({'A', 'b'}).bytes(),
    };
    for (const std::vector<std::uint8_t>& record : records) {
        StandInSet set;
        std::vector<unsigned char> bytes = record;
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        try {
            set.SaveableDefaultObject::read(stream);
            ADD_FAILURE() << "a bad name length was accepted";
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat);
        }
        EXPECT_EQ(set.getName(), "Default");
    }
}

} // namespace saveable_default_test
