#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace legacy_length_reading_test {

using LengthReadingTest = number_text_test_support::NumberTextTest;
using namespace LegacyFormatting;

// Texts that a reader must survive: no number, marks only, huge numbers, bytes beyond ASCII, cut-off fractions.
const char* const awkwardTexts[] = {
    "",      "'",   "''''", "-",     "--5",  "/",    "1/",   "5'/",  "5 1/0", "5 1/", ".",   "..",   "%",
    "ft",    "in",  "i",    "5 i",   "5'-",  "\"",   ";",    "1e999", "-0",  " ",    "\t5", "5\t3", "\xff\xfe",
    "99999999999999999999999999",    "-99999999999999999999'99999999999999999999", "5 99999999999999999999/16",
    "99999999999999999999 1/2",      "5.99999999999999999999999999", "1,2,3.4.5'6'7", "mm", "5 m m", "%%",
};

TEST_F(LengthReadingTest, IcnXReadsWholeInchesAndFeet)
{
    struct Case
    {
        const char* text;
        std::int32_t value;
        bool error;
        const char* rest;
    };
    const Case cases[] = {
        {"5'6", 66, false, ""},
        {"5' - 6 1/2", 66, false, "1/2"},
        {"5'-6\"", 66, false, "\""},
        {"1/2", 0, false, "1/2"},
        {"5 1/2", 5, false, "1/2"},
        {"  12 ", 12, false, ""},
        {"5F", 60, false, ""},
        {"abc", -1, true, "abc"},
        {"", 0, false, ""},
        {"   ", 0, false, "   "},
        {"99999999999", 2147483647, false, ""},
        {"999999999'", 2147483647, false, ""},
    };
    for (const Case& c : cases) {
        const char* cursor = c.text;
        bool error = !c.error;
        EXPECT_EQ(icnX(&cursor, error), c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_STREQ(cursor, c.rest) << c.text;
    }
}

TEST_F(LengthReadingTest, Icn16ReadsSixteenths)
{
    struct Case
    {
        const char* text;
        std::int32_t value;
        const char* rest;
    };
    const Case cases[] = {
        {"5 3", 83, ""},
        {"5 1/2", 88, ""},
        {"5.5", 88, ""},
        {"5.03125", 80, ""}, // half a sixteenth rounds to even
        {"5.09375", 82, ""}, // one and a half sixteenths round to two
        {"3/4", 12, ""},
        {"5 1/3", -1, "5 1/3"},
        {"\"12", 192, ""},
        {"12\"", 192, "\""},
        {"5 3\"", 83, ""},
    };
    for (const Case& c : cases) {
        const char* cursor = c.text;
        bool error = true;
        EXPECT_EQ(icn16(&cursor, error, 0), c.value) << c.text;
        EXPECT_FALSE(error) << c.text;
        EXPECT_STREQ(cursor, c.rest) << c.text;
    }
}

TEST_F(LengthReadingTest, Icn16StopsAtTheEndOfTheText)
{
    // The character after a sixteenths count is consumed, but never the terminating byte.
    const char text[] = "5 3";
    const char* cursor = text;
    bool error = false;
    EXPECT_EQ(icn16(&cursor, error, 16), 83);
    EXPECT_EQ(cursor, text + 3);
}

TEST_F(LengthReadingTest, Icn16InOtherUnitsLeavesTheCursor)
{
    useMetric();
    const char* text = "25 mm";
    const char* cursor = text;
    bool error = true;
    EXPECT_EQ(icn16(&cursor, error, 0), 25);
    EXPECT_FALSE(error);
    EXPECT_EQ(cursor, text);
}

TEST_F(LengthReadingTest, IcnAndIcn2)
{
    EXPECT_EQ(icn("5'6"), 66);
    EXPECT_EQ(icn("x"), -1);
    EXPECT_EQ(icn(nullptr), 0);

    const char* cursor = "  -42x";
    EXPECT_EQ(icn2(&cursor), -42);
    EXPECT_STREQ(cursor, "x");
    cursor = "-99999999999";
    EXPECT_EQ(icn2(&cursor), -2147483647 - 1);
    EXPECT_EQ(icn2(nullptr), 0);
}

TEST_F(LengthReadingTest, DecimalsWithAGivenSeparator)
{
    const std::pair<const char*, double> cases[] = {
        {"1.25", 1.25}, {"-.5", -0.5},    {"1.2 5", 1.205}, {" - 3.5", -3.5}, {"12abc", 12},
        {"", 0},        {".", 0},         {"7.", 7},        {"2.5x9", 2.5},   {"0.1", 0.1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(atofUSA(text), value) << text;
    EXPECT_DOUBLE_EQ(atofUSA(nullptr), 0);
    EXPECT_DOUBLE_EQ(parseDecimal("3,75", ','), 3.75);
    EXPECT_DOUBLE_EQ(parseDecimal("3", '\0'), 3);
}

TEST_F(LengthReadingTest, AtofInternationalUsesTheUserSeparator)
{
    EXPECT_DOUBLE_EQ(atofInternational("1.5"), 1.5);
    useSeparators(",", ".");
    EXPECT_DOUBLE_EQ(atofInternational("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(atofInternational("1.5"), 1);
}

struct TypedLength
{
    const char* text;
    double value;
    std::uint8_t style;
    std::int16_t mode = 0;
    std::int16_t error = 0;
};

void expectReadings(const TypedLength* first, const TypedLength* last)
{
    for (; first != last; ++first) {
        std::uint8_t style = 99;
        std::int16_t error = 99;
        EXPECT_DOUBLE_EQ(icnfAll(first->text, style, error, first->mode), first->value) << first->text;
        EXPECT_EQ(int(style), int(first->style)) << first->text;
        EXPECT_EQ(error, first->error) << first->text;
    }
}

TEST_F(LengthReadingTest, IcnfAllReadsImperialStyles)
{
    const TypedLength cases[] = {
        {"5'6\"", 66, FeetAndInches},
        {"5' 6 1/2", 66.5, FeetAndInches},
        {"12.5", 12.5, DecimalInches},
        {"1.5'", 18, DecimalFeet},
        {"12", 12, FractionalInches},
        {"-3", -3, FractionalInches},
        {"12%", 12, Percent},
        {"12.5 %", 12.5, Percent},
        {"5 1/2\"", 5.5, FractionalInches},
        {"12 in", 12, FractionalInches},
        {"5'6.5", 66.5, FeetAndInches},
        {".5", 0.5, DecimalInches},
        {"1.5", 18, DecimalFeet, 4},
        {"6", 6, FeetAndInches, 4},
        {"5 6", 56, FractionalInches, 1}, // mode 1 removes the blanks first
        {"-  2 1/4", -2.25, FractionalInches},
        {"abc", 0, FractionalInches, 0, 1},
        {"5 1/3", 5, FractionalInches, 0, 1},
    };
    expectReadings(std::begin(cases), std::end(cases));
}

TEST_F(LengthReadingTest, IcnfAllReadsMetricUnits)
{
    useMetric();
    const TypedLength cases[] = {
        {"2.5 m", 250, DecimalFeet},
        {"25", 2.5, FractionalInches},
        {"25 mm", 2.5, FractionalInches},
        {"25 cm", 25, FractionalInches},
        {"25 M", 2500, DecimalFeet},
        {"25", 25, FractionalInches, 2},
        {"2.5", 250, DecimalFeet, 4},
        {"-40", -4, FractionalInches},
        {"50%", 5, Percent},
        {"x", 0, FractionalInches, 0, 1},
    };
    expectReadings(std::begin(cases), std::end(cases));
}

TEST_F(LengthReadingTest, IcnfAllTakesAStringOrNothing)
{
    std::uint8_t style = 9;
    std::int16_t error = 9;
    EXPECT_DOUBLE_EQ(icnfAll(std::string("1.5'"), style, error, 0), 18);
    EXPECT_EQ(style, DecimalFeet);
    EXPECT_DOUBLE_EQ(icnfAll(static_cast<const char*>(nullptr), style, error, 0), 0);
    EXPECT_EQ(style, FractionalInches);
    EXPECT_EQ(error, 0);
}

TEST_F(LengthReadingTest, AwkwardTextsAreReadWithoutHarm)
{
    for (const bool metric : {false, true}) {
        Units::changeUnits(metric);
        for (const char* text : awkwardTexts) {
            const char* const end = text + std::strlen(text);
            bool error = false;
            const char* cursor = text;
            icnX(&cursor, error);
            EXPECT_TRUE(cursor >= text && cursor <= end) << text;
            cursor = text;
            icn16(&cursor, error, 16);
            EXPECT_TRUE(cursor >= text && cursor <= end) << text;
            cursor = text;
            icn2(&cursor);
            EXPECT_TRUE(cursor >= text && cursor <= end) << text;
            atofUSA(text);
            for (const std::int16_t mode : {0, 1, 2, 4}) {
                std::uint8_t style = 0;
                std::int16_t readError = 0;
                icnfAll(text, style, readError, mode);
                EXPECT_LE(style, Percent) << text;
            }
        }
    }
}

} // namespace legacy_length_reading_test
