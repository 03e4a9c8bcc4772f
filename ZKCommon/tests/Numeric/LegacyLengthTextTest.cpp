#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/LumberSizes.h"
#include "ZKCommon/Numeric/NumberLocale.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

namespace legacy_length_text_test {

using LengthTextTest = number_text_test_support::NumberTextTest;
using namespace LegacyFormatting;

TEST_F(LengthTextTest, Csc16WritesSixteenthsFeetAndMarks)
{
    struct Case
    {
        std::int32_t value;
        std::int16_t feetMode;
        bool withUnits;
        const char* text;
    };
    const Case cases[] = {
        {296, 0, true, "18 1/2\""},
        {8, 0, true, "1/2\""},
        {-8, 0, true, "-1/2\""},
        {-8, 1, true, "-1/2\""},
        {296, 1, true, "1'6 1/2\""},
        {960, 1, true, "5'0\""},
        {0, 1, true, "0'"},
        {0, 0, true, "0\""},
        {191, 1, true, "11 15/16\""},
        {192, 1, true, "1'0\""},
        {-2000, 1, true, "-10'5\""},
        {-200, 0, false, "-12 1/2"},
        {6, 0, false, "3/8"},
        {std::numeric_limits<std::int32_t>::min(), 1, true, "-11184810'8\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csc16(c.value, c.feetMode, c.withUnits), c.text) << c.value << " feet " << c.feetMode;
}

TEST_F(LengthTextTest, Csc16WithAnotherUnitWritesMillimetres)
{
    EXPECT_EQ(csc16(25, 0, 10, true), "25 mm");
    EXPECT_EQ(csc16(-25, 1, 10, false), "-25");
    useMetric();
    EXPECT_EQ(csc16(1234, 1, true), "1234 mm");
}

TEST_F(LengthTextTest, S16GroupsTheLastThreeMetricDigits)
{
    EXPECT_STREQ(s16(0), "0");
    EXPECT_STREQ(s16(296), "18 1/2");
    EXPECT_STREQ(s16(-200), "-12 1/2");
    useMetric();
    const std::pair<std::int32_t, const char*> cases[] = {
        {1234567, "1234 567"}, {12345, "12 345"}, {-1234, "-1 234"}, {-123, "-123"}, {1234, "1 234"}, {999, "999"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_STREQ(s16(value), text) << value;
}

TEST_F(LengthTextTest, S16TextSurvivesThreeFurtherCalls)
{
    const char* first = s16(16);
    s16(32);
    s16(48);
    s16(64);
    EXPECT_STREQ(first, "1");
    EXPECT_EQ(s16(80), first) << "the fifth call takes the first buffer again";
    EXPECT_STREQ(first, "5");
}

TEST_F(LengthTextTest, SharedBuffersBelongToTheirThread)
{
    const char* mine = s16(16);
    const char* area = sqftStr(144);
    std::thread([] {
        for (std::int32_t value = 0; value < 8; ++value) {
            s16(value * 16 + 8);
            sqftStr(value);
        }
    }).join();
    EXPECT_STREQ(mine, "1");
    EXPECT_STREQ(area, "144");
}

TEST_F(LengthTextTest, BufferWritersAppendAtThePosition)
{
    char buffer[64];
    std::int16_t position = 0;
    csc0(-12, buffer, position);
    EXPECT_EQ(position, 3);
    buffer[position++] = ' ';
    csc16(296, buffer, position, 1, 0, true);
    EXPECT_STREQ(buffer, "-12 1'6 1/2\"");
    EXPECT_EQ(position, static_cast<std::int16_t>(std::strlen(buffer)));

    std::uint32_t wide = 0;
    csc16(8, buffer, wide, 0, 16, false);
    csc0(7, buffer, wide);
    EXPECT_STREQ(buffer, "1/27");
    EXPECT_EQ(wide, 4u);
}

TEST_F(LengthTextTest, BufferWritersStopAtTheEndOfTheBuffer)
{
    char small[6];
    std::memset(small, 'x', sizeof small);
    std::int16_t position = 2;
    csc0(123456, small, position);
    EXPECT_EQ(std::string(small + 2), "123");
    EXPECT_EQ(position, 5);

    csc0(9, small, position); // only room for the terminating byte
    EXPECT_EQ(position, 5);
    EXPECT_EQ(small[5], '\0');

    std::int16_t outside = 6;
    std::int16_t negative = -1;
    csc16(296, small, outside, 0, 0, true);
    csc16(296, small, negative, 0, 0, true);
    EXPECT_EQ(outside, 6);
    EXPECT_EQ(negative, -1);

    char number[5];
    cscf(1234.5678, number, 3, 1);
    EXPECT_STREQ(number, "1234");
    cscf(1.0, number, 0, 3, 1); // a zero-sized buffer is left alone
    EXPECT_STREQ(number, "1234");
}

TEST_F(LengthTextTest, CscfTrimsToTheMinimumDecimals)
{
    struct Case
    {
        double value;
        std::int16_t precision;
        std::int16_t minDecimals;
        const char* text;
    };
    const Case cases[] = {
        {2.5, 6, 1, "2.5"},
        {3, 6, 1, "3.0"},
        {3, 6, 3, "3.000"},
        {3, 0, 1, "3"},
        {-0.25, 6, 0, "-0.25"},
        {1234567.891, 2, 1, "1234567.89"},
        {1e50, 6, 1, "1.000000e+50"},
        {3, -2, 1, "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cscf(c.value, c.precision, c.minDecimals), c.text) << c.value;
}

TEST(NumberLocale, NeverGroupsDigits)
{
    setenv("LC_ALL", "C", 1);
    std::ostringstream out;
    imbueNumberLocale(out);
    out << 1234567.5 << ' ' << 1234567;
    EXPECT_EQ(out.str(), "1.23457e+06 1234567");
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(numberLocale()).grouping(), "");
    EXPECT_EQ(&numberLocale(), &numberLocale());
}

TEST(NumberLocale, AnUninstalledUserLocaleFallsBackToClassic)
{
    // Only meaningful when this is the process's first use of the number locale (ctest runs each test alone).
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    std::ostringstream out;
    EXPECT_NO_THROW(imbueNumberLocale(out));
    out << 2.5;
    EXPECT_EQ(out.str(), "2.5");
}

TEST(NumberLocale, GroupingOfTheBaseLocaleIsDropped)
{
    // A base whose punctuation groups by three with a comma.
    struct Grouping : std::numpunct<char>
    {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale grouped(std::locale::classic(), new Grouping);
    std::ostringstream out;
    out.imbue(std::locale(grouped, new NoNumberGroupings(grouped)));
    out << 1234567;
    EXPECT_EQ(out.str(), "1234567");
}

TEST_F(LengthTextTest, CscAllWritesEveryImperialStyle)
{
    struct Case
    {
        double value;
        std::uint8_t style;
        bool withUnits;
        const char* text;
    };
    const Case cases[] = {
        {18.5, FractionalInches, true, "18 1/2\""},
        {18.5, FeetAndInches, true, "1'6 1/2\""},
        {18.5, DecimalFeet, true, "1.541667'"},
        {18.5, DecimalInches, true, "18.5\""},
        {12.5, Percent, true, "12.5%"},
        {12.5, Percent, false, "12.5"},
        {18.5, FractionalInches, false, "18 1/2"},
        {-18.5, FeetAndInches, true, "-1'6 1/2\""},
        {18.53125, FractionalInches, true, "18 1/2\""}, // 296.5 sixteenths round to even
        {2e9, FractionalInches, true, "2000000000.0\""},
        {2e9, FeetAndInches, true, "166666666.666667'"},
        {18.5, 7, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cscAll(c.value, c.style, c.withUnits), c.text) << c.value << " style " << int(c.style);
}

TEST_F(LengthTextTest, CscAllWritesEveryMetricStyle)
{
    useMetric();
    struct Case
    {
        double value;
        std::uint8_t style;
        const char* text;
    };
    const Case cases[] = {
        {381, FractionalInches, "3810 mm"},
        {381, FeetAndInches, "3810 mm"},
        {381, DecimalFeet, "3.81 m"},
        {381, DecimalInches, "3810.0 mm"},
        {-381, DecimalFeet, "-3.81 m"},
        {12.5, Percent, "12.5%"},
        {0.00005, DecimalFeet, "0.0000005 m"}, // small values get more decimals
        {3e9, FractionalInches, "30000000000.0 mm"},
        {3e9, 9, "30000000000.0 mm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cscAll(c.value, c.style, true), c.text) << c.value << " style " << int(c.style);
}

TEST_F(LengthTextTest, AreasInBothModes)
{
    EXPECT_STREQ(sqftStr(144.5), "144");
    EXPECT_STREQ(sqftStr(145.5), "146");
    EXPECT_STREQ(sqftStr(-0.4), "0");
    EXPECT_EQ(sqftString(1e15), "1000000000000000");
    EXPECT_EQ(std::strlen(sqftStr(1e300)), 63u) << "a huge area is cut to the buffer, not written past it";
    useMetric();
    EXPECT_STREQ(sqftStr(1250), "12.5");
    EXPECT_STREQ(sqftStr(100), "1.0");
}

TEST(LumberSizes, ActualSizesMapToNominalWithinAThirtySecond)
{
    const std::pair<double, double> cases[] = {
        {3.52, 4},    {3.6, 3.6}, {3.5, 4},   {3.47, 4},      {3.46, 3.46}, {1.5, 2}, {0.8125, 1},
        {1.0625, 1.25}, {15.5, 16}, {16, 16}, {0, 0},         {-3.5, -3.5},
    };
    for (const auto& [actual, nominal] : cases)
        EXPECT_DOUBLE_EQ(convertImperialLumberActualToNominal(actual), nominal) << actual;
    EXPECT_TRUE(std::isnan(convertImperialLumberActualToNominal(std::nan(""))));
}

} // namespace legacy_length_text_test
