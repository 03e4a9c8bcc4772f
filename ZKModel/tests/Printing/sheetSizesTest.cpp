#include "ZKModel/Printing/sheetSize.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/tests/support/PrintingTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace {

using printing_test_support::OwnFolder;

std::vector<std::string> namesOf(const sheetSizes& list)
{
    std::vector<std::string> names;
    for (const sheetSize& size : list)
        names.push_back(size.getName());
    return names;
}

const std::string kLetter = "Letter  (8\xBD\" x 11\")";
const std::string kLegal = "Legal  (8\xBD\" x 14\")";
const std::string kTabloid = "Tabloid  (11\" x 17\")";
const std::string kAnsiA = "ANSI A  (8\xBD\" x 11\")";

TEST(sheetSizesTest, DefaultsWithoutFileFollowTheLimitsAndAppend)
{
    OwnFolder folder;
    const std::vector<std::string> startUp{kLetter, kLegal, kTabloid, kAnsiA};
    const std::vector<std::string> everyImperial{
        kLetter, kLegal, kTabloid, kAnsiA, "ANSI B  (11\" x 17\")", "ANSI C  (17\" x 22\")", "ANSI D  (22\" x 34\")",
        "ARCH A  (9\" x 12\")", "ARCH B  (12\" x 18\")", "ARCH C  (18\" x 24\")", "ARCH D  (24\" x 36\")"};

    sheetSizes list;
    list.loadPaperSizes(folder.file("missing.sheet"), 8.5, 14);
    EXPECT_EQ(namesOf(list), startUp);

    sheetSizes large;
    large.loadPaperSizes(folder.file("missing.sheet"), 24, 36);
    EXPECT_EQ(namesOf(large), everyImperial);

    list.loadPaperSizes(folder.file("missing.sheet"), 8.5, 14);
    std::vector<std::string> doubled = startUp;
    doubled.insert(doubled.end(), startUp.begin(), startUp.end());
    EXPECT_EQ(namesOf(list), doubled);
}

TEST(sheetSizesTest, DefaultSheetSizeIsTheLargestThatFits)
{
    struct Case
    {
        bool metric;
        double width;
        double height;
        const char* name;
    };
    const Case cases[] = {
        {false, 20, 30, "ARCH C  (18\" x 24\")"},  {true, 20, 30, "ISO A2  (420 mm x 594 mm)"},
        {false, 8, 20, "Letter  (8\xBD\" x 11\")"}, {true, 8, 20, "ISO A4  (210 mm x 297 mm)"},
        {false, 24, 36, "ARCH D  (24\" x 36\")"},  {true, 24, 36, "ISO A1  (594 mm x 841 mm)"},
        {false, 12, 18, "ARCH B  (12\" x 18\")"},  {false, 9, 12, "ARCH A  (9\" x 12\")"},
        {true, 12, 17.9, "ISO A4  (210 mm x 297 mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sheetSizes::getDefaultSheetSize(c.metric, c.width, c.height).getName(), c.name);
    }
}

TEST(sheetSizesTest, SavedFileHasTheStoredLayoutAndReadsBack)
{
    OwnFolder folder;
    sheetSizes list;
    list.push_back(sheetSize(8.5, 11, false, kLetter));
    list.push_back(sheetSize(210, 297, true, ""));
    ASSERT_TRUE(list.savePaperSizes(folder.file("sizes.sheet")));

    const auto expected = testsupport::ByteBuilder()
                              .i32(1829)
                              .i32(2)
                              .f64(8.5).f64(11).u8(0).str(kLetter)
                              .f64(210).f64(297).u8(1).i32(0).u8(0)
                              .bytes();
    EXPECT_EQ(printing_test_support::fileBytes(folder.file("sizes.sheet")), expected);

    sheetSizes loaded;
    loaded.push_back(sheetSize(1, 2, false, "dropped"));
    loaded.loadPaperSizes(folder.file("sizes.sheet"), 8.5, 14);
    EXPECT_EQ(static_cast<const std::vector<sheetSize>&>(loaded), static_cast<const std::vector<sheetSize>&>(list));
    EXPECT_EQ(static_cast<unsigned char>(loaded[0].getName()[10]), 0xBDu);
}

TEST(sheetSizesTest, CountLargerThanTheFileIsABadRecord)
{
    OwnFolder folder;
    for (std::int32_t count : {-1, 1000000000}) {
        SCOPED_TRACE(count);
        printing_test_support::writeFileBytes(folder.file("bad.sheet"),
                                              testsupport::ByteBuilder().i32(1829).i32(count).bytes());
        sheetSizes list;
        try {
            list.loadPaperSizes(folder.file("bad.sheet"), 8.5, 14);
            ADD_FAILURE() << "no exception";
        } catch (baseIOStream::exception error) {
            EXPECT_EQ(error, baseIOStream::badFormat);
        }
    }
}

TEST(sheetSizesTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    messaging_test_support::RecordingScene scene;
    OwnFolder folder;
    sheetSizes list;
    list.push_back(sheetSize(8.5, 11, false, kLetter));

    EXPECT_FALSE(list.savePaperSizes(folder.file("no-folder/sizes.sheet")));
    scene.advance(10); // the messaging system hides a message repeated within 2 seconds
    EXPECT_FALSE(list.canSavePaperSizes(folder.file("no-folder/sizes.sheet")));
    EXPECT_EQ(scene.shownIds(), (std::vector<long>{272015536, 272015536}));

    // A folder in the way of the file: the rename fails and the folder stays as it was.
    std::filesystem::create_directory(folder.path() / "taken.sheet");
    std::filesystem::create_directory(folder.path() / "taken.sheet" / "inside");
    scene.advance(10);
    EXPECT_FALSE(list.savePaperSizes(folder.file("taken.sheet")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken.sheet" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "taken.sheet.tmp"));
}

TEST(sheetSizesTest, CanSaveLeavesAnExistingListIntact)
{
    OwnFolder folder;
    sheetSizes list;
    list.push_back(sheetSize(8.5, 11, false, kLetter));
    ASSERT_TRUE(list.savePaperSizes(folder.file("sizes.sheet")));
    const auto before = printing_test_support::fileBytes(folder.file("sizes.sheet"));

    EXPECT_TRUE(list.canSavePaperSizes(folder.file("sizes.sheet")));
    EXPECT_EQ(printing_test_support::fileBytes(folder.file("sizes.sheet")), before);
    EXPECT_TRUE(list.canSavePaperSizes(folder.file("new.sheet")));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "new.sheet"));
}

} // namespace
