#include <gtest/gtest.h>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Defaults/privilegedObject.h"
#include "ZKModel/Material/matSize.h"
#include "ZKModel/MaterialsList/materialListAPI.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace privileged_object_test {

using material_test_support::Bytes;
using material_test_support::readsAll;
using material_test_support::writtenBytes;
using testsupport::ByteBuilder;

// Measures that read back as their letters, so the size texts show which measure went where.
class MeasuredObject : public materialListAPI
{
public:
    bool getIncludeInMaterialList(materialList&) const override { return true; }
    std::string getMatSizeWidthString() const override { return "w"; }
    std::string getMatSizeDepthString() const override { return "d"; }
    std::string getMatSizeHeightString() const override { return "h"; }
};

struct SizeCase
{
    int style;
    int modifiers;
    std::string tag;
    std::string unit;
    std::string expected;
};

TEST(matSizeTest, ComputesTheSizeTextOfEachStyle)
{
    const std::vector<SizeCase> cases = {
        {0, 0, "", "", ""},
        {0, 1, "", "", ""},
        {0, 1, "", "in", " in"},
        {1, 0, "", "", "w"},
        {3, 0, "", "", "h"},
        {3, 4, "", "", "hH"},
        {4, 0, "", "", "wxd"},
        {5, 0, "", "", "wxh"},
        {6, 0, "", "", "dxh"},
        {6, 4, "", "", "dDhH"},
        {7, 4, "", "", "wWdDhH"},
        {7, 3, "oak", "cm", "wxdxh cm oak"},
        {2, 2, "", "cm", "d"},
        {8, 1, "", "cm", " cm"},
        {-1, 6, "tag", "", " tag"},
    };
    const MeasuredObject object;
    for (const SizeCase& c : cases)
        EXPECT_EQ(matSize(c.style, c.modifiers, c.tag, c.unit).computeSize(&object), c.expected)
            << c.style << " " << c.modifiers;
}

TEST(matSizeTest, NullObjectIsReportedAndGivesNoText)
{
    const model_test_support::ShownMessages shown;
    EXPECT_EQ(matSize(7, 0, "", "").computeSize(nullptr), "");
    EXPECT_EQ(material_test_support::reported(shown), std::vector<std::string>{"obj != NULL"});
}

TEST(matSizeTest, StoredFormFromVersion541)
{
    matSize size(5, 3, "tag", "cm");
    const Bytes expected = ByteBuilder().i32(5).str("tag").str("cm").i32(3).bytes();
    EXPECT_EQ(writtenBytes(size), expected);

    matSize read;
    EXPECT_TRUE(readsAll(read, expected, 541));
    EXPECT_EQ(read, size);

    matSize old;
    EXPECT_TRUE(readsAll(old, Bytes{}, 540));
    EXPECT_EQ(old.getMatSizeStyle(), 0);
}

TEST(matSizeTest, SizesDifferingOnlyInTheTextTagDiffer)
{
    EXPECT_NE(matSize(1, 2, "a", "u"), matSize(1, 2, "b", "u"));
    matSize target(1, 2, "a", "u");
    target = matSize(1, 2, "a", "u");
    EXPECT_EQ(target, matSize(1, 2, "a", "u"));
}

// The bytes of an empty size and an empty material list.
ByteBuilder& emptySizeAndMaterials(ByteBuilder& bytes)
{
    return bytes.i32(0).str("").str("").i32(0).i32(0);
}

TEST(privilegedObjectTest, EmptyObjectStoredForm)
{
    privilegedObject object;
    ByteBuilder expected;
    expected.i32(0).u8(0).i32(0).u8(0);
    emptySizeAndMaterials(expected).i32(0).i32(0);
    EXPECT_EQ(writtenBytes(object), expected.bytes());
}

TEST(privilegedObjectTest, FullObjectRoundTrips)
{
    privilegedObject object;
    object.setCopyrightName("Maker");
    object.setName("Chair");
    object.setSize(matSize(7, 1, "", "in"));
    object.addKeywords({"wood", "chair"});
    object.setTags({3, -1});

    ByteBuilder expected;
    expected.str("Maker").str("Chair").i32(7).str("").str("in").i32(1).i32(0);
    expected.i32(2).str("chair").str("wood").i32(2).i32(-1).i32(3);
    EXPECT_EQ(writtenBytes(object), expected.bytes());

    privilegedObject read;
    EXPECT_TRUE(readsAll(read, expected.bytes(), currentStreamVersion));
    EXPECT_EQ(read, object);
}

struct VersionCase
{
    int version;
    Bytes bytes;
    std::string copyright;
    std::string name;
    std::set<std::string> keywords;
    std::set<std::int32_t> tags;
};

TEST(privilegedObjectTest, ReadsEachOlderForm)
{
    auto const sizeAndMaterials = [] {
        ByteBuilder bytes;
        return emptySizeAndMaterials(bytes).bytes();
    };
    const std::vector<VersionCase> cases = {
        // The dropped string between the copyright name and the name, and the dropped tag word.
        {1100, ByteBuilder().str("C").str("dropped").str("N").raw(sizeAndMaterials()).i32(1).str("k").i32(77).bytes(),
         "C", "N", {"k"}, {}},
        {1200, ByteBuilder().str("C").str("x").str("N").raw(sizeAndMaterials()).i32(0).i32(5).bytes(), "C", "N", {}, {}},
        {1212, ByteBuilder().str("C").str("N").raw(sizeAndMaterials()).i32(0).i32(9).bytes(), "C", "N", {}, {}},
        {1266, ByteBuilder().str("C").str("N").raw(sizeAndMaterials()).i32(0).i32(1).i32(9).bytes(), "C", "N", {}, {9}},
        // No keywords yet, and before that no size, name or materials (an empty list is one int32 zero).
        {1002, ByteBuilder().str("C").str("N").raw(sizeAndMaterials()).bytes(), "C", "N", {}, {}},
        {540, ByteBuilder().str("C").str("N").i32(0).bytes(), "C", "N", {}, {}},
        {534, ByteBuilder().str("C").i32(0).bytes(), "C", "", {}, {}},
        {500, ByteBuilder().str("C").bytes(), "C", "", {}, {}},
        {398, Bytes{}, "", "", {}, {}},
    };
    for (const VersionCase& c : cases) {
        privilegedObject read;
        bool all = false;
        EXPECT_NO_THROW(all = readsAll(read, c.bytes, c.version)) << c.version;
        EXPECT_TRUE(all) << c.version;
        EXPECT_EQ(read.getCopyrightName(), c.copyright) << c.version;
        EXPECT_EQ(read.getName(), c.name) << c.version;
        EXPECT_EQ(read.getKeywords(), c.keywords) << c.version;
        EXPECT_EQ(read.getTags(), c.tags) << c.version;
    }
}

TEST(privilegedObjectTest, ReadingReplacesKeywordsAndTags)
{
    privilegedObject object;
    object.addKeywords({"old"});
    object.setTags({1});
    const Bytes bytes = ByteBuilder().str("").str("").raw(ByteBuilder().i32(0).str("").str("").i32(0).i32(0).bytes())
                            .i32(1).str("new").i32(1).i32(2).bytes();
    EXPECT_TRUE(readsAll(object, bytes, currentStreamVersion));
    EXPECT_EQ(object.getKeywords(), std::set<std::string>{"new"});
    EXPECT_EQ(object.getTags(), std::set<std::int32_t>{2});
}

TEST(privilegedObjectTest, CountsBeyondTheDataAreBadData)
{
    const Bytes head = ByteBuilder().str("").str("").i32(0).str("").str("").i32(0).i32(0).bytes();
    for (const Bytes& tail : {ByteBuilder().i32(1000).bytes(), ByteBuilder().i32(-1).bytes(),
                              ByteBuilder().i32(0).i32(1000).bytes()}) {
        privilegedObject object;
        Bytes bytes = head;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        EXPECT_THROW(readsAll(object, bytes, currentStreamVersion), baseIOStream::exception);
    }
}

TEST(privilegedObjectTest, CopyrightNameIsStoredInWindows1252)
{
    struct Case
    {
        std::string given;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"Plain", "Plain"},
        {"\xC2\xA9 \xC3\x9C", "\xA9 \xDC"},                   // copyright sign, U with diaeresis
        {"\xE2\x82\xAC\xE2\x80\x94", "\x80\x97"},             // euro sign, em dash
        {"\xE6\x97\xA5\xF0\x9F\x99\x82", "??"},               // no such characters in the code page
        {"caf\xE9", "caf\xE9"},                               // already Windows-1252: kept
        {"\xC2", "\xC2"},                                     // a sequence cut short: kept
    };
    for (const Case& c : cases) {
        privilegedObject object;
        object.setCopyrightName(c.given);
        EXPECT_EQ(object.getCopyrightName(), c.stored) << c.given;
    }
}

// A plan object with library metadata whose width reads "36".
class LibraryPlanObject : public model_test_support::TestObject, public privilegedObject
{
public:
    std::string getMatSizeWidthString() const override { return "36"; }
};

TEST(privilegedObjectTest, DescriptiveNameAddsTheSizeOfPlanObjects)
{
    LibraryPlanObject planObject;
    planObject.setName("Table");
    EXPECT_EQ(planObject.getDescriptiveName(), "Table");
    planObject.setSize(matSize(1, 0, "", ""));
    EXPECT_EQ(planObject.getDescriptiveName(), "Table [36]");

    privilegedObject plain;
    plain.setName("Table");
    plain.setSize(matSize(1, 0, "", ""));
    EXPECT_EQ(plain.getDescriptiveName(), "Table");
}

TEST(privilegedObjectTest, CopiesCompareEqualAndEveryFieldCounts)
{
    privilegedObject original;
    original.setCopyrightName("C");
    original.setName("N");
    original.addKeywords({"k"});
    original.setTags({4});

    privilegedObject copy(original);
    EXPECT_EQ(copy, original);
    privilegedObject assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);

    privilegedObject otherKeyword(original);
    otherKeyword.addKeywords({"extra"});
    privilegedObject otherTag(original);
    otherTag.setTags({5});
    privilegedObject otherSize(original);
    otherSize.setSize(matSize(1, 0, "", ""));
    for (const privilegedObject* different : {&otherKeyword, &otherTag, &otherSize})
        EXPECT_NE(*different, original);
}

} // namespace privileged_object_test
