#include "ZKCommon/Numeric/TypedNumberParsing.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace typed_number_parsing_test {

using TypedNumberTest = number_text_test_support::NumberTextTest;

struct Typed
{
    std::string text;
    double value;
    bool known;
    std::string rest = "";
};

void expectParsed(const Typed* first, const Typed* last)
{
    for (; first != last; ++first) {
        double value = -999;
        std::string rest = "unset";
        EXPECT_EQ(parseNumberWithUnits(first->text, value, rest), first->known) << first->text;
        EXPECT_NEAR(value, first->value, 1e-9) << first->text;
        EXPECT_EQ(rest, first->rest) << first->text;
    }
}

TEST_F(TypedNumberTest, ImperialLengthsInInches)
{
    const Typed cases[] = {
        {"5' 6\"", 66, true},
        {"5'6\"", 66, true},
        {"5' 6 1/2\"", 66.5, true},
        {"5'-6\"", 54, true}, // a hyphen right before a number is a minus sign
        {"5' +6\"", 66, true},
        {"5' - 6\"", 11, false}, // "' -" is not a unit name
        {"-5' 6", -66, true},    // the second part takes the sign of the first
        {"12", 12, true},
        {"ft", 0, true},
        {"abc", 0, false},
        {"", 0, true},
        {"10 ft -6 in", 114, true},
        {"1.2e3 mm", 1200 / 25.4, true},
        {"1/2", 0.5, true},
        {"3 1/2 ", 3.5, true},
        {"  1/2", 0.5, true},
        {"2 yd", 72, true},
        {"5 furlongs", 5, false},
        {"1 ft 2 in 3", 14, true, "3"},
    };
    expectParsed(std::begin(cases), std::end(cases));
}

TEST_F(TypedNumberTest, NumbersWithoutUnitFollowTheEntryStyle)
{
    LegacyFormatting::LengthEntryType = LegacyFormatting::DecimalFeet;
    const Typed feet[] = {{"12", 144, true}, {"1' 6\"", 18, true}, {"1' 6", 84, true}};
    expectParsed(std::begin(feet), std::end(feet));

    useMetric();
    const Typed metres[] = {{"2", 200, true}, {"3.5 m", 350, true}};
    expectParsed(std::begin(metres), std::end(metres));

    LegacyFormatting::LengthEntryType = LegacyFormatting::FractionalInches;
    const Typed millimetres[] = {{"25", 2.5, true}, {"3.5 m", 350, true}, {"1 m 5", 100.5, true}};
    expectParsed(std::begin(millimetres), std::end(millimetres));
}

TEST_F(TypedNumberTest, UserDecimalSeparator)
{
    useSeparators(",", ".");
    const Typed cases[] = {{"3,5", 3.5, true}, {"1,5 ft", 18, true}, {"2 1/2", 2.5, true}};
    expectParsed(std::begin(cases), std::end(cases));
    std::string rest;
    EXPECT_DOUBLE_EQ(parseFraction("3.5", rest), 3);
    EXPECT_EQ(rest, ".5");
}

TEST_F(TypedNumberTest, ParseFractionReadsOneNumber)
{
    struct Case
    {
        std::string text;
        double value;
        std::string rest;
    };
    const Case cases[] = {
        {"3 1/2", 3.5, ""},
        {"-3 1/2", -3.5, ""},
        {"1/2", 0.5, ""},
        {"-1/2", -0.5, ""},
        {"3.5", 3.5, ""},
        {"1.5e3", 1500, ""},
        {"12 ft", 12, "ft"},
        {"3 1/0", 3, ""},
        {"", 0, ""},
        {"ft", 0, "ft"},
        {"3 1/2\"", 3.5, "\""},
        {"5 6", 5, ""}, // the second number is taken as a numerator and not given back
        {"1e999", 1.7976931348623157e308, ""},
        {"  7  ", 7, ""},
    };
    for (const Case& c : cases) {
        std::string rest = "unset";
        EXPECT_DOUBLE_EQ(parseFraction(c.text, rest), c.value) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

TEST(TypedNumberScanners, ExtractInteger)
{
    struct Case
    {
        std::string text;
        bool found;
        std::string integer;
        std::string rest;
    };
    const Case cases[] = {
        {"-12ab", true, "-12", "ab"}, {"+7", true, "+7", ""},  {"007x", true, "007", "x"},
        {"+", false, "+", ""},        {"-x", false, "-", "x"}, {"abc", false, "", "abc"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string integer = "unset";
        std::string rest = "unset";
        EXPECT_EQ(extractInteger(c.text, integer, rest), c.found) << c.text;
        EXPECT_EQ(integer, c.integer) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

TEST(TypedNumberScanners, ParseIntegerWithoutUnitsKeepsOnlyDigits)
{
    struct Case
    {
        std::string text;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {
        {"-12", true, 12},   {"1,234", true, 1234},         {"12 pcs", true, 12},       {"", false, 0},
        {"abc", false, 0},   {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(parseIntegerWithoutUnits(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(TypedNumberTest, AwkwardTextsAreReadWithoutHarm)
{
    const std::string texts[] = {
        "",       "-",    "+",     "/",     "//",      "1/",   "/2",      "1//2",  "e5",     "1e",   "1e+",
        "1e-999", ".",    "-.",    "'",     "\"\"",    "- -",  "5 - - 6", "1 2 3", "\xff\x80", "1.2.3", "1/2/3",
        std::string(100000, '9'), std::string(50000, '-'), std::string(20000, '/') + "1", std::string("5\0 6", 4),
    };
    for (const bool metric : {false, true}) {
        Units::changeUnits(metric);
        for (const std::string& text : texts) {
            double value = 0;
            std::string rest;
            parseNumberWithUnits(text, value, rest);
            EXPECT_LE(rest.size(), text.size());
            parseFraction(text, rest);
            std::int32_t count = 0;
            parseIntegerWithoutUnits(text, count);
        }
    }
}

} // namespace typed_number_parsing_test
