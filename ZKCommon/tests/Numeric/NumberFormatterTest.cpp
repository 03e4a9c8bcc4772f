#include "ZKCommon/Numeric/NumberFormatter.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include "tests/support/ByteBuilder.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace number_formatter_test {

using number_text_test_support::NumberTextTest;
using Configure = std::function<void(numberFormatter&)>;

const std::string inchMark = "\"";

struct FormatCase
{
    double value;
    Configure setup;
    std::string expected;
};

void noChange(numberFormatter&) {}

// Feet and inches with marks and a hyphen, forced sixteenths.
void feetInchesSixteenths(numberFormatter& formatter)
{
    formatter.setUnitsFromString("'-\"");
    formatter.setUseFractions(true);
    formatter.setForceFractions(true);
    formatter.setDenominator(16);
}

// Inches with the inch mark, forced sixteenths, no leading zeros.
void inchSixteenths(numberFormatter& formatter)
{
    formatter.setPrimaryUnit(inchMark);
    formatter.setUseFractions(true);
    formatter.setForceFractions(true);
    formatter.setDenominator(16);
    formatter.setIncludeLeadingZeros(false);
}

void checkCases(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& item : cases) {
        numberFormatter formatter;
        item.setup(formatter);
        EXPECT_EQ(formatter.formatNumber(item.value), item.expected) << "value " << item.value;
    }
}

class NumberFormatterTest : public NumberTextTest
{
};

TEST_F(NumberFormatterTest, DecimalForms)
{
    checkCases({
        {66, noChange, "5.5 ft"},
        {4, noChange, "0.333333 ft"},
        {66, [](numberFormatter& f) { f.setUseFixedPrecision(true); }, "5.500000 ft"},
        {66,
         [](numberFormatter& f) {
             f.setUseFixedPrecision(true);
             f.setIncludeTrailingZeros(false);
         },
         "5.5 ft"},
        {6, [](numberFormatter& f) { f.setIncludeLeadingZeros(false); }, ".5 ft"},
        {12.3, [](numberFormatter& f) { f.setPrimaryUnit("mm"); }, "312.42 mm"},
        {12.3, [](numberFormatter& f) { f.setPrimaryUnit(inchMark); }, "12.3\""},
        {66, [](numberFormatter& f) { f.setIncludeUnits(false); }, "5.5"},
        // The number is rounded to the precision before it is written.
        {70, [](numberFormatter& f) { f.setPrecision(1); }, "6 ft"},
    });
}

TEST_F(NumberFormatterTest, FeetAndInchesWithFractions)
{
    checkCases({
        {66.5, feetInchesSixteenths, "5'-6 1/2\""},
        {60, feetInchesSixteenths, "5'-0\""},
        // The remainder rounds to a full foot and carries.
        {59.99, feetInchesSixteenths, "5'-0\""},
        {6.5, feetInchesSixteenths, "0'-6 1/2\""},
        {-66.5, feetInchesSixteenths, "-5'-6 1/2\""},
        {12003.25,
         [](numberFormatter& f) {
             feetInchesSixteenths(f);
             f.setUseThousandsSeparator(true);
         },
         "1,000'-3 1/4\""},
        {66, [](numberFormatter& f) { f.setUnitsFromString("ft-in"); }, "5 ft-6 in"},
        {66.5,
         [](numberFormatter& f) {
             feetInchesSixteenths(f);
             f.setHyphenate(false);
         },
         "5' 6 1/2\""},
        // Without leading zeros a length below a foot shows only its inches, which take the sign.
        {-6.5,
         [](numberFormatter& f) {
             feetInchesSixteenths(f);
             f.setIncludeLeadingZeros(false);
         },
         "-6 1/2\""},
        // Without trailing zeros a remainder of nothing is left out.
        {60,
         [](numberFormatter& f) {
             feetInchesSixteenths(f);
             f.setIncludeTrailingZeros(false);
         },
         "5'"},
        // An unknown secondary unit: the remainder stays in the primary unit and carries its mark.
        {66,
         [](numberFormatter& f) {
             f.setSecondaryUnit("cubits of the king");
             f.setUseSecondaryUnit(true);
         },
         "5 0.5 ft"},
    });
}

TEST_F(NumberFormatterTest, FractionalInches)
{
    auto hiddenDenominator = [](numberFormatter& f) {
        inchSixteenths(f);
        f.setShowDenominator(false);
    };
    checkCases({
        {18.5, inchSixteenths, "18 1/2\""},
        {0.5, inchSixteenths, "1/2\""},
        {18.5, hiddenDenominator, "18\" 8"},
        {12, hiddenDenominator, "12\" 0"},
        // A fraction that does not represent the value gives way to the decimal form unless it is forced.
        {0.3,
         [](numberFormatter& f) {
             f.setPrimaryUnit(inchMark);
             f.setUseFractions(true);
             f.setDenominator(16);
         },
         "0.3\""},
        {0.3125,
         [](numberFormatter& f) {
             f.setPrimaryUnit(inchMark);
             f.setUseFractions(true);
             f.setDenominator(16);
         },
         "0 5/16\""},
        // The smallest denominator that represents the value, or 1/denominator reduced.
        {2.2,
         [](numberFormatter& f) {
             f.setPrimaryUnit(inchMark);
             f.setUseFractions(true);
             f.setReduceUsingGCD(false);
         },
         "2 1/5\""},
        {2.2,
         [](numberFormatter& f) {
             f.setPrimaryUnit(inchMark);
             f.setUseFractions(true);
         },
         "2.2\""},
    });
}

TEST_F(NumberFormatterTest, ZeroKeepsADigitAndTheUnit)
{
    auto noLeadingZeros = [](numberFormatter& f) { f.setIncludeLeadingZeros(false); };
    checkCases({
        {0, noLeadingZeros, "0 ft"},
        {0.0000001, noLeadingZeros, "0 ft"},
        {0,
         [](numberFormatter& f) {
             feetInchesSixteenths(f);
             f.setIncludeLeadingZeros(false);
         },
         "0'"},
        {0,
         [](numberFormatter& f) {
             f.setUseFixedPrecision(true);
             f.setIncludeLeadingZeros(false);
             f.setIncludeTrailingZeros(false);
         },
         "0 ft"},
    });
}

TEST_F(NumberFormatterTest, UnknownPrimaryUnitWritesTheInternalValue)
{
    checkCases({
        {66, [](numberFormatter& f) { f.setPrimaryUnit("furlongs of beer"); }, "66 in"},
        // Not rounded and never fixed.
        {66.1234567,
         [](numberFormatter& f) {
             f.setPrimaryUnit("?");
             f.setUseFixedPrecision(true);
             f.setPrecision(3);
         },
         "66.1 in"},
    });
}

TEST_F(NumberFormatterTest, ThousandsSeparator)
{
    auto grouped = [](const std::string& separator) {
        return [separator](numberFormatter& f) {
            f.setPrimaryUnit("mm");
            f.setPrecision(7);
            f.setUseThousandsSeparator(true);
            f.setThousandsSeparator(separator);
        };
    };
    checkCases({
        {-1234.5 / 25.4, grouped(","), "-1,234.5 mm"},
        {1234567 / 25.4, grouped("'"), "1'234'567 mm"},
        {123 / 25.4, grouped(","), "123 mm"},
        // The exponent form has no integer part to group.
        {1e12, grouped(","), "2.54e+13 mm"},
    });
    EXPECT_EQ(formatWithThousandsSeparator(12345.5), "12,345.5");
    EXPECT_EQ(formatWithThousandsSeparator(-0.25), "-0.25");
}

TEST_F(NumberFormatterTest, TheUserThousandsSeparatorIsTheDefault)
{
    useSeparators(".", " ");
    numberFormatter formatter;
    EXPECT_EQ(formatter.getThousandsSeparator(), " ");
    EXPECT_EQ(formatWithThousandsSeparator(1234567.0 / 10), "123 457");
}

TEST_F(NumberFormatterTest, ExponentDigitsAreNotTrailingZeros)
{
    checkCases({
        {1.8e21, [](numberFormatter& f) { f.setIncludeTrailingZeros(false); }, "1.5e+20 ft"},
    });
}

TEST_F(NumberFormatterTest, LengthsInTheEntryStyle)
{
    struct LengthCase
    {
        bool metric;
        std::uint8_t style;
        double value;
        std::string expected;
    };
    const std::vector<LengthCase> cases{
        {false, 0, 18.5, "18 1/2\""},       {false, 1, 66.5, "5' 6 1/2\""}, {false, 1, 120, "10'"},
        {false, 1, 7, "7\""},               {false, 2, 66.5, "5.541667'"},  {false, 3, 18.5, "18.5\""},
        {false, 4, 66, "5.5 ft"},           {true, 0, 381, "3810 mm"},      {true, 2, 381, "3.81 m"},
        {true, 3, 2.54, "25.4 mm"},         {true, 4, 0.05, "1 mm"},
    };
    for (const LengthCase& item : cases) {
        Units::changeUnits(item.metric);
        LegacyFormatting::LengthEntryType = item.style;
        EXPECT_EQ(formatDoubleAsLength(item.value, 16), item.expected)
            << (item.metric ? "metric" : "imperial") << " style " << int(item.style) << " value " << item.value;
    }
}

TEST_F(NumberFormatterTest, InternalUnitFollowsTheUnitMode)
{
    useMetric();
    numberFormatter formatter;
    formatter.setPrimaryUnit("m");
    EXPECT_EQ(formatter.formatNumber(150), "1.5 m");
    formatter.setPrimaryUnit("no such unit");
    EXPECT_EQ(formatter.formatNumber(150), "150 cm");
    EXPECT_EQ(formatWithThousandsSeparator(123456), "123,456");
}

TEST(NumberFormatterFractions, FractionTexts)
{
    struct FractionCase
    {
        bool best;
        double value;
        std::int32_t denominator;
        bool reduce;
        std::string expected;
    };
    const std::vector<FractionCase> cases{
        {false, 12.75, 16, true, "12 3/4"},      {false, -12.75, 16, true, "-12 3/4"},
        {false, -0.75, 16, true, "-3/4"},        {false, 12.75, 16, false, "12 12/16"},
        {false, 5, 16, true, "5"},               {false, -5, 16, true, "-5"},
        {false, -0.001, 128, true, "-0"},        {false, 0.999, 16, true, "1"},
        {false, -2.999, 16, true, "-3"},         {false, 1.0 / 3, 128, true, "43/128"},
        {false, 5 + 2.0 / 7, 16, true, "5 5/16"}, {false, 0.5, 0, true, "0"},
        {true, 1.0 / 3, 128, true, "1/3"},       {true, 5 + 2.0 / 7, 16, true, "5 2/7"},
        {true, 0.3333333, 128, true, "43/128"},  {true, 2.5, 128, true, "2 1/2"},
        {true, 2.5, 128, false, "2 64/128"},     {true, -4.2, 128, true, "-4 1/5"},
        {true, 7, 128, true, "7"},
    };
    for (const FractionCase& item : cases) {
        const std::string text = item.best ? formatAsBestFraction(item.value, item.denominator, item.reduce)
                                           : formatAsFraction(item.value, item.denominator, item.reduce);
        EXPECT_EQ(text, item.expected) << (item.best ? "best " : "") << item.value << " / " << item.denominator;
    }
}

TEST(NumberFormatterFractions, RoundToNearestTypeClampsAndReports)
{
    std::vector<std::string> lines;
    const DebugSink saved = setDebugSink([&lines](const std::string& text) { lines.push_back(text); });
    EXPECT_EQ(roundToNearestType(2.5), 3);
    EXPECT_EQ(roundToNearestType(-2.5), -3);
    EXPECT_EQ(roundToNearestType(2147483647.0), 2147483647);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(roundToNearestType(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundToNearestType(-3e9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(roundToNearestType(std::nan("")), 0);
    setDebugSink(saved);
    EXPECT_EQ(lines, (std::vector<std::string>{"roundToNearestType value = 3e+09 > 2147483647\n",
                                               "roundToNearestType value = -3e+09 < -2147483648\n"}));
}

TEST_F(NumberFormatterTest, RoundsToTheShownStep)
{
    numberFormatter decimalFeet;
    EXPECT_NEAR(decimalFeet.roundToNearestUnit(66.0000004), 66.0, 1e-12);
    EXPECT_NEAR(decimalFeet.roundToNearestUnit(4), 3.999996, 1e-12);

    numberFormatter feetAndInches;
    feetInchesSixteenths(feetAndInches); // rounds in the secondary unit, inches
    EXPECT_DOUBLE_EQ(feetAndInches.roundToNearestUnit(18.53), 18.5);
    EXPECT_DOUBLE_EQ(feetAndInches.roundToNearestUnit(-18.53), -18.5);

    numberFormatter sixteenths;
    sixteenths.setPrimaryUnit("in");
    sixteenths.setUseFractions(true);
    sixteenths.setForceFractions(true);
    sixteenths.setDenominator(16);
    EXPECT_EQ(sixteenths.roundToNearestUnit(1.0 / 32), 1.0 / 16); // halves away from zero
    EXPECT_EQ(sixteenths.roundToNearestUnit(-1.0 / 32), -1.0 / 16);
    EXPECT_EQ(sixteenths.roundToNearestUnit(1.0 / 33), 0.0);

    numberFormatter wholeInches;
    wholeInches.setPrimaryUnit("in");
    wholeInches.setPrecision(0);
    EXPECT_DOUBLE_EQ(wholeInches.roundToNearestUnit(-2.5), -3);
    wholeInches.setPrecision(-1); // tens of inches
    EXPECT_DOUBLE_EQ(wholeInches.roundToNearestUnit(44), 40);

    // Unfractioned steps: the finer of the decimal step and the denominator.
    numberFormatter fractionsOrDecimals;
    fractionsOrDecimals.setPrimaryUnit("in");
    fractionsOrDecimals.setUseFractions(true);
    fractionsOrDecimals.setPrecision(1);
    fractionsOrDecimals.setDenominator(16);
    EXPECT_DOUBLE_EQ(fractionsOrDecimals.roundToNearestUnit(0.53), 0.5);
    fractionsOrDecimals.setPrecision(2);
    EXPECT_DOUBLE_EQ(fractionsOrDecimals.roundToNearestUnit(0.534), 0.53);
}

TEST_F(NumberFormatterTest, RoundingLeavesWhatItCannotRound)
{
    numberFormatter formatter;
    EXPECT_EQ(formatter.roundToNearestUnit(1e300), 1e300); // beyond the int32 step count
    formatter.setPrimaryUnit("no such unit");
    EXPECT_EQ(formatter.roundToNearestUnit(1.23456789), 1.23456789);

    numberFormatter noDenominator;
    inchSixteenths(noDenominator);
    noDenominator.setDenominator(0);
    EXPECT_EQ(noDenominator.roundToNearestUnit(1.23456789), 1.23456789);
    noDenominator.setPrimaryUnit("in");
    EXPECT_EQ(noDenominator.formatNumber(3), "3 in");
}

TEST_F(NumberFormatterTest, ReduceFractionsOnlyWithTheDenominatorShown)
{
    numberFormatter formatter;
    EXPECT_TRUE(formatter.getReduceFractions());
    formatter.setShowDenominator(false);
    EXPECT_FALSE(formatter.getReduceFractions());
    formatter.setReduceFractions(true);
    EXPECT_FALSE(formatter.getReduceFractions());
    formatter.setShowDenominator(true);
    EXPECT_FALSE(formatter.getReduceFractions());
    formatter.setReduceFractions(true);
    EXPECT_TRUE(formatter.getReduceFractions());
}

TEST_F(NumberFormatterTest, UnitsByText)
{
    numberFormatter formatter;
    formatter.setPrecision(3);
    EXPECT_EQ(formatter.getUnitsString(), "ft");

    formatter.setUnitsFromString("'-\"");
    EXPECT_EQ(formatter.getPrimaryUnit(), "'");
    EXPECT_EQ(formatter.getSecondaryUnit(), inchMark);
    EXPECT_TRUE(formatter.getUseSecondaryUnit());
    EXPECT_TRUE(formatter.getHyphenate());
    EXPECT_EQ(formatter.getUnitsString(), "'-\"");

    formatter.setUnitsFromString("ft-in");
    EXPECT_EQ(formatter.getUnitsString(), "ft-in");

    formatter.setUnitsFromString("mm");
    EXPECT_EQ(formatter.getPrimaryUnit(), "mm");
    EXPECT_EQ(formatter.getSecondaryUnit(), "");
    EXPECT_FALSE(formatter.getUseSecondaryUnit());
    EXPECT_FALSE(formatter.getHyphenate());
    EXPECT_EQ(formatter.getUnitsString(), "mm");
    EXPECT_EQ(formatter.getPrecision(), 3);
}

TEST_F(NumberFormatterTest, EqualityComparesEveryField)
{
    const numberFormatter original;
    const std::vector<Configure> changes{
        [](numberFormatter& f) { f.setPrecision(2); },
        [](numberFormatter& f) { f.setDenominator(64); },
        [](numberFormatter& f) { f.setPrimaryUnit("m"); },
        [](numberFormatter& f) { f.setSecondaryUnit("cm"); },
        [](numberFormatter& f) { f.setUseFractions(true); },
        [](numberFormatter& f) { f.setUseSecondaryUnit(true); },
        [](numberFormatter& f) { f.setForceFractions(true); },
        [](numberFormatter& f) { f.setUseFixedPrecision(true); },
        [](numberFormatter& f) { f.setIncludeLeadingZeros(false); },
        [](numberFormatter& f) { f.setIncludeTrailingZeros(false); },
        [](numberFormatter& f) { f.setIncludeUnits(false); },
        [](numberFormatter& f) { f.setUseThousandsSeparator(true); },
        [](numberFormatter& f) { f.setThousandsSeparator("."); },
        [](numberFormatter& f) { f.setReduceFractions(false); },
        [](numberFormatter& f) { f.setShowDenominator(false); },
        [](numberFormatter& f) { f.setReduceUsingGCD(false); },
        [](numberFormatter& f) { f.setHyphenate(true); },
    };
    for (std::size_t index = 0; index < changes.size(); ++index) {
        numberFormatter changed = original;
        EXPECT_TRUE(changed == original);
        changes[index](changed);
        EXPECT_TRUE(changed != original) << "field " << index + 1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The stored record

// A formatter whose every field differs from the defaults.
numberFormatter unusualFormatter()
{
    numberFormatter formatter;
    formatter.setPrecision(-2);
    formatter.setDenominator(64);
    formatter.setPrimaryUnit("m");
    formatter.setSecondaryUnit("");
    formatter.setUseFractions(true);
    formatter.setUseSecondaryUnit(true);
    formatter.setForceFractions(true);
    formatter.setUseFixedPrecision(true);
    formatter.setIncludeLeadingZeros(false);
    formatter.setIncludeTrailingZeros(false);
    formatter.setIncludeUnits(false);
    formatter.setUseThousandsSeparator(true);
    formatter.setThousandsSeparator("'");
    formatter.setReduceFractions(false);
    formatter.setReduceUsingGCD(false);
    formatter.setHyphenate(true);
    return formatter;
}

// The record of unusualFormatter() up to the field that the version holds.
std::vector<std::uint8_t> unusualRecord(int version)
{
    testsupport::ByteBuilder record;
    record.i32(-2).i32(64).str("m").str("").u8(1).u8(1).u8(1);
    if (version >= 1450)
        record.u8(1).u8(0).u8(0).u8(0);
    if (version >= 1452)
        record.u8(1);
    if (version >= 1454)
        record.str("'");
    if (version >= 1459)
        record.u8(0).u8(1);
    if (version >= 1479)
        record.u8(0);
    if (version >= 1535)
        record.u8(1);
    return record.bytes();
}

TEST_F(NumberFormatterTest, WriteStoresTheSeventeenFieldsInOrder)
{
    const std::vector<std::uint8_t> defaults = testsupport::ByteBuilder()
                                                   .i32(6)
                                                   .i32(128)
                                                   .str("ft")
                                                   .str("in")
                                                   .u8(0).u8(0).u8(0)
                                                   .u8(0).u8(1).u8(1).u8(1)
                                                   .u8(0)
                                                   .str(",")
                                                   .u8(1).u8(1).u8(1).u8(0)
                                                   .bytes();
    EXPECT_EQ(stream_test_support::objectBytes(numberFormatter()), defaults);
    EXPECT_EQ(stream_test_support::objectBytes(unusualFormatter()), unusualRecord(currentStreamVersion));
}

TEST_F(NumberFormatterTest, ReadTakesWhatTheVersionHolds)
{
    // Each older reader leaves the fields its version does not hold as they were: here the defaults.
    const std::vector<int> versions{1449, 1450, 1451, 1452, 1454, 1459, 1479, 1534, 1535, currentStreamVersion};
    for (const int version : versions) {
        std::vector<unsigned char> bytes = unusualRecord(version);
        bytes.push_back(0xEE); // a byte of whatever follows the record
        Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
        numberFormatter formatter;
        formatter.read(stream);
        EXPECT_EQ(stream.getPosition(), bytes.size() - 1) << "version " << version;

        const numberFormatter defaults;
        const numberFormatter unusual = unusualFormatter();
        const bool has8 = version >= 1450, has12 = version >= 1452, has13 = version >= 1454,
                   has14 = version >= 1459, has16 = version >= 1479, has17 = version >= 1535;
        EXPECT_EQ(formatter.getPrecision(), -2);
        EXPECT_EQ(formatter.getPrimaryUnit(), "m");
        EXPECT_EQ(formatter.getForceFractions(), true);
        EXPECT_EQ(formatter.getUseFixedPrecision(), (has8 ? unusual : defaults).getUseFixedPrecision()) << version;
        EXPECT_EQ(formatter.getIncludeUnits(), (has8 ? unusual : defaults).getIncludeUnits()) << version;
        EXPECT_EQ(formatter.getUseThousandsSeparator(), (has12 ? unusual : defaults).getUseThousandsSeparator())
            << version;
        EXPECT_EQ(formatter.getThousandsSeparator(), (has13 ? unusual : defaults).getThousandsSeparator()) << version;
        EXPECT_EQ(formatter.getReduceFractions(), (has14 ? unusual : defaults).getReduceFractions()) << version;
        EXPECT_EQ(formatter.getReduceUsingGCD(), (has16 ? unusual : defaults).getReduceUsingGCD()) << version;
        EXPECT_EQ(formatter.getHyphenate(), (has17 ? unusual : defaults).getHyphenate()) << version;
    }
}

TEST_F(NumberFormatterTest, OldRecordKeepsTheFormatterOwnLaterFields)
{
    std::vector<unsigned char> bytes = unusualRecord(1449);
    Dyn_BuffIOStream stream(bytes, 1449, baseIOStream::in);
    numberFormatter formatter = unusualFormatter();
    formatter.setPrecision(9);
    formatter.setPrimaryUnit("cm");
    formatter.read(stream);
    EXPECT_TRUE(formatter == unusualFormatter());
}

TEST_F(NumberFormatterTest, WrittenRecordReadsBackEqual)
{
    std::vector<unsigned char> bytes = stream_test_support::objectBytes(unusualFormatter());
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    numberFormatter formatter;
    formatter.read(stream);
    EXPECT_TRUE(formatter == unusualFormatter());
}

TEST_F(NumberFormatterTest, ReadFlagsAreAnyNonZeroByteAndKeepTheFractionRule)
{
    // Reduced fractions with the denominator hidden would print numerators of no stated unit.
    std::vector<unsigned char> bytes = testsupport::ByteBuilder()
                                           .i32(6).i32(16).str("\"").str("")
                                           .u8(2).u8(0).u8(0xFF)
                                           .u8(0).u8(1).u8(1).u8(1).u8(0).str(",")
                                           .u8(1).u8(0).u8(1).u8(0)
                                           .bytes();
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    numberFormatter formatter;
    formatter.read(stream);
    EXPECT_TRUE(formatter.getUseFractions());
    EXPECT_TRUE(formatter.getForceFractions());
    EXPECT_FALSE(formatter.getShowDenominator());
    EXPECT_FALSE(formatter.getReduceFractions());
    EXPECT_EQ(formatter.formatNumber(18.5), "18\" 8");
}

TEST_F(NumberFormatterTest, ShortRecordThrowsEndOfData)
{
    std::vector<unsigned char> bytes = unusualRecord(currentStreamVersion);
    bytes.pop_back();
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    numberFormatter formatter;
    EXPECT_THROW(formatter.read(stream), baseIOStream::exception);
}

} // namespace number_formatter_test
