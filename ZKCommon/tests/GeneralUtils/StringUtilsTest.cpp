#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace string_utils_test {

using messaging_test_support::OwnProgramFolder;
using messaging_test_support::RecordingScene;

// A string table with list texts, installed as the program's while the fixture lives.
class StringUtilsTableTest : public ::testing::Test
{
protected:
    StringUtilsTableTest()
        : mProgram("# lists\n"
                   "500 \"Foundation,Attic,st\"\n"
                   "501 \"nd,rd\\r\\n,th\"\n"
                   "502 \"Floor\"\n"
                   "600 \"a\\\\,b,c\"\n"
                   "700 \"one,two,three,four\"\n"
                   "800 \"Plan Files (*.plan),*.plan\"\n"
                   "801 \"Layout Files (*.layout),*.layout\"\n"
                   "900 \"first\"\n"
                   "900 \"second\"\n"
                   "bad line\n"
                   "2031 \"No message.\"\n")
    {
    }

    OwnProgramFolder mProgram;
    RecordingScene mScene;
    error::LocalBehavioralChange mQuiet{error::BehaviorIgnore};
};

TEST_F(StringUtilsTableTest, MissingTextThrowsOrReportsTheAssertion)
{
    try {
        StringUtils::loadString_throws(4711);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& missing) {
        EXPECT_STREQ(missing.what(), "stringID 4711 not found");
    }
    EXPECT_EQ(StringUtils::loadString(4711), "");
    EXPECT_NE(mScene.debugOutput().find("ZKCommon\\GeneralUtils\\strutils(109): Error #-1\n\"Assertion failed:  false\""),
              std::string::npos);
}

TEST_F(StringUtilsTableTest, FirstEntryOfANumberCountsAndMalformedLinesAreNoted)
{
    EXPECT_EQ(StringUtils::loadString(900), "first");
    EXPECT_NE(mScene.debugOutput().find("not a string table entry: bad line"), std::string::npos);
}

TEST_F(StringUtilsTableTest, ListContinuesIntoTheNextNumbersAndDropsLineBreaks)
{
    std::vector<std::string> list{"old"};
    StringUtils::loadStringList(500, 7, list, ',');
    EXPECT_EQ(list, (std::vector<std::string>{"Foundation", "Attic", "st", "nd", "rd", "th", "Floor"}));
    StringUtils::loadStringList(500, 9, list, ',');
    EXPECT_EQ(list.size(), 9u);
    EXPECT_EQ(list[7], ""); // string 503 is missing: one empty item
    EXPECT_EQ(StringUtils::loadStringListIndex(500, 4, ','), "rd");
}

TEST_F(StringUtilsTableTest, BackslashKeepsTheSeparatorInTheItem)
{
    std::vector<std::string> list;
    StringUtils::loadStringList(600, 2, list, ',');
    EXPECT_EQ(list, (std::vector<std::string>{"a\\,b", "c"}));
}

// Turns the display of internal errors on while it lives.
class InternalErrorsShown
{
public:
    InternalErrorsShown() : mSaved(error::getMessagingSettings()) { initialize(mSaved.errorFolder, true); }
    ~InternalErrorsShown() { initialize(mSaved.errorFolder, mSaved.displayInternalErrors); }
    InternalErrorsShown(const InternalErrorsShown&) = delete;
    InternalErrorsShown& operator=(const InternalErrorsShown&) = delete;

private:
    void initialize(const std::string& errorFolder, bool display)
    {
        error::initializeMessagingSystem(mSaved.makeEventPair, mSaved.getParentWindow, errorFolder, "Domiq", 10, 4,
                                         0, 45, display);
    }

    const error::MessagingSettings mSaved;
};

TEST_F(StringUtilsTableTest, ExtraItemsAreDroppedAndReportedUnlessQuiet)
{
    InternalErrorsShown shown;
    std::vector<std::string> items;
    unsigned int id = 700;
    std::size_t used = 0;
    EXPECT_EQ(StringUtils::genStringLoad(id, 2, items, used, 2048, ',', false), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(id, 701u);
    EXPECT_NE(mScene.debugOutput().find("strutils(178): Warning #272000001"), std::string::npos);
}

TEST_F(StringUtilsTableTest, SmallBuffersAreRefusedInsteadOfOverrun)
{
    std::vector<std::string> items;
    unsigned int id = 700;
    for (const std::size_t size : {0u, 5u, 19u}) {
        std::size_t used = 0;
        EXPECT_EQ(StringUtils::genStringLoad(id, 1, items, used, size, ',', true), 1) << size;
        EXPECT_EQ(id, 700u);
    }
    std::size_t used = 0;
    EXPECT_EQ(StringUtils::genStringLoad(id, 4, items, used, 25, ',', true), 0);
    EXPECT_EQ(items, (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(used, 19u);
}

TEST_F(StringUtilsTableTest, FilterHasNulsForCommasAndAFinalNul)
{
    EXPECT_EQ(StringUtils::loadFilter(800, 1), std::string("Plan Files (*.plan)\0*.plan\0\0", 28));
    const std::string two = StringUtils::loadFilter(800, 2);
    EXPECT_EQ(StringUtils::getFilterString(two.c_str()), two);
    EXPECT_EQ(StringUtils::makeFilter("a,b"), std::string("a\0b\0", 4));
    EXPECT_EQ(StringUtils::getFilterString(nullptr), "");
}

TEST(StringUtilsTest, ShippedTableHoldsTheLabelsAndTheFallback)
{
    EXPECT_EQ(StringUtils::loadString(8988), "&OK");
    EXPECT_EQ(StringUtils::loadString(8995), "Build: ");
    EXPECT_EQ(StringUtils::loadString(2749), "%1%%%");
    EXPECT_EQ(StringUtils::loadString(8985), " during this session");
}

TEST(StringUtilsTest, TitleCaseStartsWordsWithCapitals)
{
    EXPECT_EQ(StringUtils::titleCase("  the  two-car/garage"), "The Two-Car/Garage");
    EXPECT_EQ(StringUtils::titleCase("3RD floor"), "3rd Floor");
    EXPECT_EQ(StringUtils::titleCase("attic  "), "Attic ");
    EXPECT_EQ(StringUtils::titleCase("\xe9t\xc9 room"), "\xe9t\xc9 Room"); // bytes above 0x7F stay
    char text[] = "  main floor";
    EXPECT_EQ(StringUtils::titleCase(text), 10u);
    EXPECT_STREQ(text, "Main Floor");
}

TEST(StringUtilsTest, CompareKeysIgnoreSpacing)
{
    EXPECT_EQ(StringUtils::makeCompareStr("  Main   Floor ", true), "main floor");
    EXPECT_EQ(StringUtils::makeCompareStr("  Main   Floor ", false), "Main Floor");
    EXPECT_EQ(StringUtils::makeCompareStr("\t\n", true), "");
    EXPECT_EQ(StringUtils::compareStrings("", "b", false), 0);
    EXPECT_EQ(StringUtils::compareStrings("abc", "ABD", true) < 0, true);
    EXPECT_EQ(StringUtils::compareStrings("a\xe9", "az", false), 1);
    EXPECT_EQ(StringUtils::compareStrings("same", "same", false), 0);
}

TEST(StringUtilsTest, CaseAndSearchLeaveHighBytesAlone)
{
    char text[] = "r\xe9sum\xe9 b";
    EXPECT_EQ(StringUtils::upCase(text), 8u);
    EXPECT_STREQ(text, "R\xe9SUM\xe9 B");
    EXPECT_EQ(StringUtils::upCaseCh('q'), 'Q');
    EXPECT_EQ(StringUtils::upCaseCh('1'), '1');
    EXPECT_EQ(StringUtils::srchfrst("a.b.c", '.'), 1);
    EXPECT_EQ(StringUtils::srchlast("a.b.c", '.'), 3);
    EXPECT_EQ(StringUtils::srchfrst("abc", '.'), -1);
    EXPECT_EQ(StringUtils::srchlast(nullptr, '.'), -1);
}

TEST(StringUtilsTest, PathSplitsIntoDriveFolderNameAndExtension)
{
    struct Case
    {
        const char* path;
        StringUtils::PathParts parts;
    };
    const Case cases[] = {
        {"C:\\Plans\\house.plan", {"C:", "\\Plans\\", "house", ".plan"}},
        {"house.plan", {"", "", "house", ".plan"}},
        {"C:\\my.dir\\readme", {"C:", "\\my.dir\\", "readme", ""}},
        {"\\\\server\\share\\a.b.c", {"", "\\\\server\\share\\", "a.b", ".c"}},
        {"D:plan", {"D:", "", "plan", ""}},
        {"", {}},
        {nullptr, {}},
    };
    for (const Case& each : cases) {
        const StringUtils::PathParts parts = StringUtils::splitPathname(each.path);
        const std::string label = each.path ? each.path : "(null)";
        EXPECT_EQ(parts.drive, each.parts.drive) << label;
        EXPECT_EQ(parts.dir, each.parts.dir) << label;
        EXPECT_EQ(parts.name, each.parts.name) << label;
        EXPECT_EQ(parts.ext, each.parts.ext) << label;
        if (each.path) {
            EXPECT_EQ(StringUtils::buildPathname(parts.drive, parts.dir, parts.name, parts.ext), each.path);
        }
    }
    std::string longName(5000, 'n');
    std::string name;
    StringUtils::splitPathname(("C:\\" + longName + ".plan").c_str(), nullptr, nullptr, &name, nullptr);
    EXPECT_EQ(name, longName);
}

TEST(StringUtilsTest, FloorSuffixes)
{
    EXPECT_EQ(StringUtils::suffixFloor('B'), 11);
    EXPECT_EQ(StringUtils::suffixFloor('a'), 10);
    EXPECT_EQ(StringUtils::suffixFloor('7'), 7);
    EXPECT_EQ(StringUtils::suffixFloor('C'), -1);
    EXPECT_EQ(StringUtils::suffixChar(11), 'B');
    EXPECT_EQ(StringUtils::suffixChar(30), 'U');
    EXPECT_EQ(StringUtils::suffixChar(31), '0');
    EXPECT_EQ(StringUtils::suffixChar(-1), '0');
}

TEST(StringUtilsTest, HexAndWideStringsRoundTrip)
{
    const std::vector<std::uint8_t> bytes{0x00, 0x7F, 0xA5, 0xFF};
    EXPECT_EQ(StringUtils::toHexString(bytes), "007FA5FF");
    EXPECT_EQ(StringUtils::fromHexString("007fA5FF0"), bytes);
    EXPECT_EQ(StringUtils::fromHexString("41zz42"), (std::vector<std::uint8_t>{0x41, 0x41, 0x42}));
    const std::string text = "Caf\xe9";
    EXPECT_EQ(StringUtils::StringToWString(text), std::u16string(u"Caf\u00e9"));
    EXPECT_EQ(StringUtils::WStringToStringLossy(u"Caf\u00e9\u0141"), "Caf\xe9\x41");
}

TEST(StringUtilsTest, TimeStringHasNoLeadingZeros)
{
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(StringUtils::getTimeString(1709845501), "3/7/2024 9:05:01 PM");
    EXPECT_EQ(StringUtils::getMoneyPrefix(), "$");
}

TEST(StringUtilsTest, CharacterSetsAndNewlineEscapes)
{
    EXPECT_EQ(StringUtils::duplicateCharacters("Tom & Jerry", "&"), "Tom && Jerry");
    EXPECT_EQ(StringUtils::removeAllOf("a-b_c", "-_"), "abc");
    std::string text = "one\\ntwo\\\\nthree\\";
    StringUtils::expandNewlineEscapes(text);
    EXPECT_EQ(text, "one\ntwo\\\nthree\\");
}

TEST(StringUtilsTest, WrapBreaksAtTheFirstSpaceAfterTheWidthElseBeforeIt)
{
    struct Case
    {
        std::size_t space;     // the one space of a 100-character text
        std::size_t lineBreak; // where the first line ends
    };
    for (const Case each : {Case{80, 80}, Case{82, 82}, Case{83, 80}, Case{60, 60}}) {
        std::string text(100, 'w');
        text[each.space] = ' ';
        const std::string wrapped = StringUtils::wrapText(text, 80, 1);
        EXPECT_EQ(wrapped.find('\n'), each.lineBreak) << each.space;
        EXPECT_EQ(wrapped.size(), each.lineBreak == each.space ? 100u : 101u) << each.space;
    }
    const std::string noSpace(100, 'x');
    EXPECT_EQ(StringUtils::wrapText(noSpace, 80, 1), std::string(80, 'x') + "\n" + std::string(20, 'x'));
    EXPECT_EQ(StringUtils::wrapText("short\nlines", 80, 1), "short\nlines");
}

} // namespace string_utils_test
