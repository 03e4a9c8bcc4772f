#include "ZKCommon/GeneralUtils/StringFunctions.h"

#include "ZKCommon/DataTypes/InternationalData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace string_functions_test {

TEST(StringFunctions, CaseConversionTouchesOnlyAsciiLetters)
{
    EXPECT_EQ(toUpper("wall 2 \xe9t\xe9"), "WALL 2 \xe9T\xe9");
    EXPECT_EQ(toLower("WALL 2 \xc9T\xc9"), "wall 2 \xc9t\xc9");
}

TEST(StringFunctions, EatWhiteSpaceSaysWhetherItRemovedAnything)
{
    std::string out = "old";
    EXPECT_FALSE(eatWhiteSpace("abc  ", out));
    EXPECT_EQ(out, "abc  ");
    EXPECT_TRUE(eatWhiteSpace(" \t\n", out));
    EXPECT_EQ(out, "");

    std::string same = "  x y";
    EXPECT_TRUE(eatWhiteSpace(same, same));
    EXPECT_EQ(same, "x y");
}

TEST(StringFunctions, RemoveLeadingZeros)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"007", "7"}, {"0", ""}, {" 0.5", ".5"}, {"0.50", ".50"}, {" 00 ", ""}, {"120", "120"},
    };
    for (const auto& [text, expected] : cases) {
        std::string out = "old";
        removeLeadingZeros(text, out);
        EXPECT_EQ(out, expected) << "text '" << text << "'";
    }
}

TEST(StringFunctions, RemoveTrailingZerosWithPointSeparator)
{
    if (getInternationalData().getDecimalSeparator() != ".")
        GTEST_SKIP() << "the user's locale does not use a point as decimal separator";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12.500", "12.5"}, {"12.000", "12"}, {"12.0 ", "12"}, {"0.0", "0"}, {"1200", "1200"},
        {"100.", "100"},    {"5.5", "5.5"},
    };
    for (const auto& [text, expected] : cases) {
        std::string out = "old";
        removeTrailingZeros(text, out);
        EXPECT_EQ(out, expected) << "text '" << text << "'";
    }
}

TEST(StringFunctions, RemoveTrailingZerosLeavesOutWhenNothingWouldRemain)
{
    if (getInternationalData().getDecimalSeparator() != ".")
        GTEST_SKIP() << "the user's locale does not use a point as decimal separator";
    std::string out = "old";
    removeTrailingZeros(".000 ", out);
    EXPECT_EQ(out, "old");
}

TEST(StringFunctions, TokenizeKeepsEmptyPiecesButNotALastEmptyOne)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a,,b,", {"a", "", "b"}},
        {"", {}},
        {",", {""}},
        {"a", {"a"}},
        {",a", {"", "a"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> out = {"stale"};
        tokenizeString(text, ',', out);
        EXPECT_EQ(out, expected) << "text '" << text << "'";
    }
}

TEST(StringFunctions, UniqueNames)
{
    struct Case
    {
        std::string name;
        std::set<std::string> taken;
        bool underscore;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Wall", {"WALL"}, false, "Wall 2"},
        {"Wall", {"WALL"}, true, "Wall_2"},
        {"Wall_3", {"WALL_3", "WALL_4"}, true, "Wall_5"},
        {"Layer 9", {"LAYER 9"}, false, "Layer 10"},
        {"2", {"2"}, false, "2 2"},
        {"Wall3", {"WALL3"}, false, "Wall3 2"},
        {"Wall", {"OTHER"}, false, "Wall"},
        {"Wall 007", {"WALL 007"}, false, "Wall 8"},
        {"Wall_3", {"WALL_3"}, false, "Wall_3 2"},
        // A run of digits too large for the counter is not a counter.
        {"Wall 99999999999", {"WALL 99999999999"}, false, "Wall 99999999999 2"},
        {"Wall 2147483647", {"WALL 2147483647"}, false, "Wall 2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getUniqueName(c.name, c.taken, c.underscore), c.expected) << "name '" << c.name << "'";
}

TEST(StringFunctions, CreateUniqueNameUsesTheUnderscore)
{
    std::string name = "Type";
    createUniqueName(name, {"TYPE", "TYPE_2"});
    EXPECT_EQ(name, "Type_3");
}

TEST(StringFunctions, NameInternGivesOneStoredCopyPerText)
{
    std::string first = "interned name";
    std::string second = std::string("interned") + " name";
    const char* stored = nameIntern(first);
    first = "changed";
    EXPECT_EQ(nameIntern(second), stored);
    EXPECT_STREQ(stored, "interned name");
    EXPECT_NE(nameIntern("Interned name"), stored);
}

} // namespace string_functions_test
