#pragma once
// numberFormatter: how one use of the program shows a quantity held in the internal unit (inches, or
// centimetres in the metric mode): decimal feet, feet and inches with fractions, fractional inches,
// millimetres, metres..., with or without unit marks, leading and trailing zeros and digit grouping. Dimension
// lines, the default line-length format and dialog fields each keep one, copy it, compare it and store it in
// their files. Any unit name the unit converter knows may be used; the foot mark is "'", the inch mark '"'.
//
// Numbers are written with the number locale (the user's decimal separator, never grouped); the text rules
// (zero trimming, unit placement, grouping) look for the first character of internationalData's decimal
// separator.

#include <cstdint>
#include <string>

class baseIOStream;

class numberFormatter
{
public:
    // 6 digits, fractions of up to 1/128, decimal feet with unit names, the locale's thousands separator (off).
    numberFormatter();

    bool operator==(const numberFormatter& other) const = default;

    // Significant digits in the default form, decimals in the fixed form; also the rounding step 10^-precision.
    void setPrecision(std::int32_t precision) { mPrecision = precision; }
    std::int32_t getPrecision() const { return mPrecision; }
    // The largest fraction denominator.
    void setDenominator(std::int32_t denominator) { mDenominator = denominator; }
    std::int32_t getDenominator() const { return mDenominator; }
    // The unit of the number (of the whole part in the feet-and-inches form).
    void setPrimaryUnit(const std::string& unit) { mPrimaryUnit = unit; }
    const std::string& getPrimaryUnit() const { return mPrimaryUnit; }
    // The unit of the remainder in the feet-and-inches form.
    void setSecondaryUnit(const std::string& unit) { mSecondaryUnit = unit; }
    const std::string& getSecondaryUnit() const { return mSecondaryUnit; }
    // Write the value (the remainder) as a fraction when the fraction represents it.
    void setUseFractions(bool use) { mUseFractions = use; }
    bool getUseFractions() const { return mUseFractions; }
    // Feet-and-inches form: whole primary units, then the remainder in the secondary unit.
    void setUseSecondaryUnit(bool use) { mUseSecondaryUnit = use; }
    bool getUseSecondaryUnit() const { return mUseSecondaryUnit; }
    // Always write the fraction, rounded to 1/denominator.
    void setForceFractions(bool force) { mForceFractions = force; }
    bool getForceFractions() const { return mForceFractions; }
    // Decimal values with `precision` decimals.
    void setUseFixedPrecision(bool use) { mUseFixedPrecision = use; }
    bool getUseFixedPrecision() const { return mUseFixedPrecision; }
    void setIncludeLeadingZeros(bool include) { mIncludeLeadingZeros = include; }
    bool getIncludeLeadingZeros() const { return mIncludeLeadingZeros; }
    void setIncludeTrailingZeros(bool include) { mIncludeTrailingZeros = include; }
    bool getIncludeTrailingZeros() const { return mIncludeTrailingZeros; }
    void setIncludeUnits(bool include) { mIncludeUnits = include; }
    bool getIncludeUnits() const { return mIncludeUnits; }
    // Group the digits of the integer part by three with the thousands separator.
    void setUseThousandsSeparator(bool use) { mUseThousandsSeparator = use; }
    bool getUseThousandsSeparator() const { return mUseThousandsSeparator; }
    void setThousandsSeparator(const std::string& separator) { mThousandsSeparator = separator; }
    const std::string& getThousandsSeparator() const { return mThousandsSeparator; }
    // Fractions in lowest terms. Only while the denominator is shown: with it hidden the numerator alone counts
    // units of 1/denominator, so the flag is stored as false then.
    void setReduceFractions(bool reduce) { mReduceFractions = reduce && mShowDenominator; }
    bool getReduceFractions() const { return mReduceFractions; }
    // Write numerator, "/" and denominator; when false only the numerator (and reduceFractions goes off).
    void setShowDenominator(bool show);
    bool getShowDenominator() const { return mShowDenominator; }
    // Fractions of exactly 1/denominator reduced by their common divisor (true), or of the smallest denominator
    // that represents the value (false).
    void setReduceUsingGCD(bool reduce) { mReduceUsingGCD = reduce; }
    bool getReduceUsingGCD() const { return mReduceUsingGCD; }
    // Join the parts of the feet-and-inches form with "-" instead of a blank.
    void setHyphenate(bool hyphenate) { mHyphenate = hyphenate; }
    bool getHyphenate() const { return mHyphenate; }

    // The primary unit, with "-" and the secondary unit in the feet-and-inches form ("ft-in").
    std::string getUnitsString() const;
    // '-"' and "ft-in" choose the hyphenated feet-and-inches form with marks or names; any other text becomes
    // the primary unit of a plain number.
    void setUnitsFromString(const std::string& units);

    // The text of a value held in the internal unit.
    std::string formatNumber(double value) const;
    // The value rounded to the step it is shown with; unchanged when a unit is unknown or the step count would
    // leave the int32 range.
    double roundToNearestUnit(double value) const;

    // The stored record: precision, denominator, the two units, then the flags and the thousands separator;
    // reading takes the fields that the stream's version holds and keeps the others.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    std::string writeValue(double number) const;
    std::string writeDecimal(double number) const;
    std::string writeFeetAndInches(double value, double primaryValue) const;
    std::string trimZeros(const std::string& text) const;
    void appendUnit(std::string& text, const std::string& unit) const;
    void appendUnitBeforeLastSpace(std::string& text, const std::string& unit) const;
    void dropDenominator(std::string& fraction) const;
    double halfDisplayStep() const;
    double roundingSteps() const;
    std::string applyThousandsSeparator(const std::string& text) const;

    std::int32_t mPrecision;
    std::int32_t mDenominator;
    std::string mPrimaryUnit;
    std::string mSecondaryUnit;
    bool mUseFractions;
    bool mUseSecondaryUnit;
    bool mForceFractions;
    bool mUseFixedPrecision;
    bool mIncludeLeadingZeros;
    bool mIncludeTrailingZeros;
    bool mIncludeUnits;
    bool mUseThousandsSeparator;
    std::string mThousandsSeparator;
    bool mReduceFractions;
    bool mShowDenominator;
    bool mReduceUsingGCD;
    bool mHyphenate;
};

// The value with a fraction of exactly 1/denominator, reduced by the greatest common divisor when reduce is
// true ("12 3/4", "-3/4", "5"); a whole that the fraction rounds up to carries ((0.999, 16) -> "1"), and a
// negative value that rounds to zero keeps its sign ("-0").
std::string formatAsFraction(double value, std::int32_t denominator, bool reduce);
// With reduce, the fraction of the smallest denominator below the largest that represents the value
// ((1/3, 128) -> "1/3"), else of the largest; without reduce, formatAsFraction(value, largest, false).
std::string formatAsBestFraction(double value, std::int32_t largestDenominator, bool reduce);
// 6 significant digits, grouped by three, no unit.
std::string formatWithThousandsSeparator(double value);
// A length in the form of the unit mode and the length entry style, fractions up to 1/denominator where the
// style uses them.
std::string formatDoubleAsLength(double value, std::int32_t denominator);
// Rounded half away from zero, clamped to the int32 range (a clamp writes a line to the debug output); NaN
// gives 0.
std::int32_t roundToNearestType(double value);
