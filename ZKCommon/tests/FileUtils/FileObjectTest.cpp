#include "ZKCommon/FileUtils/FileObject.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace file_object_test {

// Each test works in the process-wide list from a clean state: every entry of earlier tests freed.
class FileObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { fileObjectReference::getRefFiles() = std::list<fileString>(); }
    static fileObjectList& list() { return fileObjectReference::getRefFiles(); }
};

TEST_F(FileObjectTest, AnEmptyNameLeavesTheReferenceUnset)
{
    fileObjectReference reference;
    reference.set("", FILE_TYPE_TEXTURE);
    EXPECT_FALSE(reference.isValid());
    EXPECT_EQ(reference.getFileName(), fileString());
    EXPECT_EQ(list().size(), 0u);
    EXPECT_EQ(reference.getParentObj(), nullptr);
}

TEST_F(FileObjectTest, ReferencesToOneFileShareAnEntryThatIsReusedOnceFree)
{
    auto first = std::make_unique<fileObjectReference>();
    auto second = std::make_unique<fileObjectReference>();
    first->set("/tex/wood.jpg", FILE_TYPE_TEXTURE);
    second->set("/tex/wood.jpg", FILE_TYPE_TEXTURE);
    EXPECT_EQ(first->getIndex(), second->getIndex());
    EXPECT_EQ(first->getLockCount(), 2);
    EXPECT_TRUE(*first == *second);
    std::shared_ptr<fileObject> const entry = first->getParentObj();
    second.reset();
    EXPECT_EQ(entry->getLockCount(), 1);
    first->unset();
    EXPECT_EQ(entry->getLockCount(), 0);

    fileObjectReference other;
    other.set("/pat/brick.pat", FILE_TYPE_PATTERN);
    EXPECT_EQ(other.getIndex(), 0);
    EXPECT_EQ(entry->getFileName(), fileString("/pat/brick.pat")) << "the entry is reused in place";
    EXPECT_EQ(list().size(), 1u);
}

TEST_F(FileObjectTest, OneNameWithTwoKindsMakesTwoEntries)
{
    fileObjectReference texture;
    fileObjectReference backdrop;
    texture.set("/img/sky.jpg", FILE_TYPE_TEXTURE);
    backdrop.set("/img/sky.jpg", FILE_TYPE_BACKDROP);
    EXPECT_NE(texture.getIndex(), backdrop.getIndex());
    EXPECT_EQ(texture.getLockCount(), 1);
    EXPECT_EQ(backdrop.getFileType(), FILE_TYPE_BACKDROP);
    EXPECT_FALSE(texture == backdrop);
}

TEST_F(FileObjectTest, ACopyAddsALockUntilDestroyed)
{
    fileObjectReference reference;
    reference.set("/tex/wood.jpg", FILE_TYPE_TEXTURE);
    {
        fileObjectReference const copy(reference);
        EXPECT_EQ(copy.getIndex(), reference.getIndex());
        EXPECT_EQ(reference.getLockCount(), 2);
        fileObjectReference assigned;
        assigned = reference;
        EXPECT_EQ(reference.getLockCount(), 3);
        assigned = assigned;
        EXPECT_EQ(reference.getLockCount(), 3) << "self-assignment keeps the count";
        assigned = fileObjectReference();
        EXPECT_FALSE(assigned.isValid());
    }
    EXPECT_EQ(reference.getLockCount(), 1);
}

TEST_F(FileObjectTest, AddingTakesTheFirstFreeEntryBeforeAnEqualOne)
{
    fileObjectReference a;
    a.set("A", FILE_TYPE_TEXTURE);
    fileObjectReference b1;
    fileObjectReference b2;
    b1.set("B", FILE_TYPE_TEXTURE);
    b2.set("B", FILE_TYPE_TEXTURE);
    a.unset(); // entries: [A (0), B (2)]
    fileObjectReference b3;
    b3.set("B", FILE_TYPE_TEXTURE);
    EXPECT_EQ(b3.getIndex(), 0);
    EXPECT_EQ(b3.getLockCount(), 1);
    EXPECT_EQ(b1.getLockCount(), 2);
}

TEST_F(FileObjectTest, InvalidReferencesAreReportedAndAnswerNothing)
{
    stream_test_support::ReportRecorder const recorder;
    fileObjectReference const unset;
    fileObjectReference valid;
    valid.set("/tex/wood.jpg", FILE_TYPE_TEXTURE);
    EXPECT_EQ(unset.getFileType(), FILE_TYPE_UNSPECIFIED);
    EXPECT_EQ(unset.getLockCount(), 0);
    EXPECT_FALSE(unset == valid);
    EXPECT_FALSE(valid == unset);
    EXPECT_EQ(recorder.assertionTexts().size(), 4u);
}

TEST_F(FileObjectTest, AssigningNamesAddsOneLockEach)
{
    list() = std::list<fileString>{"a.jpg", "b.jpg", "a.jpg"};
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list().at(0)->getLockCount(), 2);
    EXPECT_EQ(list().at(1)->getFileType(), FILE_TYPE_UNSPECIFIED);
    EXPECT_THROW(list().at(2), std::out_of_range);
}

TEST(FileObjectHashTest, HashingInsertsTheNumberBeforeTheExtension)
{
    struct Case
    {
        const char* name;
        const char* hashed;
    };
    for (Case const test : {Case{"D:\\maps\\grass.png", "D:\\maps\\grass_7.png"},
                            Case{"/maps/grass.png", "/maps/grass_7.png"}}) {
        fileObject object(test.name, FILE_TYPE_TEXTURE);
        object.hashName(7);
        EXPECT_EQ(object.getFileName(), fileString(test.hashed));
        EXPECT_TRUE(object.isHashed());
        EXPECT_EQ(object.getOrigFileName(), fileString(test.name));
        object.unHashName();
        EXPECT_FALSE(object.isHashed());
        EXPECT_EQ(object.getFileName(), fileString(test.name));
    }
}

TEST(FileObjectHashTest, HashingAgainStartsFromTheOriginalName)
{
    fileObject object("/tex/wood.jpg", FILE_TYPE_TEXTURE);
    object.hashName(3);
    object.hashName(5);
    EXPECT_EQ(object.getFileName(), fileString("/tex/wood_5.jpg"));
    object.hashName(std::string("/other/renamed.jpg"));
    object.hashName(2);
    EXPECT_EQ(object.getFileName(), fileString("/tex/wood_2.jpg"));
}

TEST(FileObjectHashTest, ComparisonsAndNames)
{
    fileObject const wood("/a/Wood.jpg", FILE_TYPE_TEXTURE);
    EXPECT_FALSE(wood == fileObject("/a/wood.jpg", FILE_TYPE_TEXTURE)) << "letter case matters";
    EXPECT_TRUE(wood.nameEqual(fileObject("/b/Wood.jpg", FILE_TYPE_PATTERN)));
    EXPECT_EQ(wood.getBaseFileName(), "Wood.jpg");
}

} // namespace file_object_test
