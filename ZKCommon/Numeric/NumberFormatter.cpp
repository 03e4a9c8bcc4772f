// The number formatter's settings, rounding, stored record and the convenience formatters.

#include "ZKCommon/Numeric/NumberFormatter.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/NumberFormatterSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace number_formatter_record_detail {

// The stream versions from which the later fields are stored.
constexpr int zeroAndUnitFlagsVersion = 1450;
constexpr int groupingFlagVersion = 1452;
constexpr int separatorVersion = 1454;
constexpr int denominatorFlagsVersion = 1459;
constexpr int reduceUsingGCDVersion = 1479;
constexpr int hyphenateVersion = 1535;

void writeFlag(baseIOStream& stream, bool flag)
{
    stream << static_cast<std::uint8_t>(flag ? 1 : 0);
}

void readFlag(baseIOStream& stream, bool& flag)
{
    std::uint8_t stored = 0;
    stream >> stored;
    flag = stored != 0;
}

} // namespace number_formatter_record_detail

namespace number_formatter_length_detail {

const std::string footMark = "'";
const std::string inchMark = "\"";

const std::string& coreName(unitConverter::UnitType kind)
{
    return theUnitConverter().getCoreUnitName(kind);
}

void setMetricLengthForm(numberFormatter& formatter, std::uint8_t entryStyle)
{
    formatter.setDenominator(10);
    if (entryStyle == LegacyFormatting::DecimalFeet) {
        formatter.setPrimaryUnit(coreName(unitConverter::Meter));
        formatter.setPrecision(10);
    } else {
        formatter.setPrimaryUnit(coreName(unitConverter::Millimeter));
        formatter.setPrecision(entryStyle == LegacyFormatting::DecimalInches ? 7 : 0);
    }
}

void setFractionalForm(numberFormatter& formatter, std::int32_t denominator)
{
    formatter.setDenominator(denominator);
    formatter.setUseFractions(true);
    formatter.setForceFractions(true);
    formatter.setIncludeLeadingZeros(false);
}

void setImperialLengthForm(numberFormatter& formatter, std::uint8_t entryStyle, std::int32_t denominator)
{
    switch (entryStyle) {
    case LegacyFormatting::FractionalInches:
        formatter.setPrimaryUnit(inchMark);
        setFractionalForm(formatter, denominator);
        break;
    case LegacyFormatting::FeetAndInches:
        formatter.setPrimaryUnit(footMark);
        formatter.setSecondaryUnit(inchMark);
        formatter.setUseSecondaryUnit(true);
        setFractionalForm(formatter, denominator);
        break;
    case LegacyFormatting::DecimalFeet:
    case LegacyFormatting::DecimalInches:
        formatter.setPrimaryUnit(entryStyle == LegacyFormatting::DecimalFeet ? footMark : inchMark);
        formatter.setDenominator(10);
        break;
    default:
        formatter.setPrimaryUnit(coreName(unitConverter::Foot));
        formatter.setSecondaryUnit(coreName(unitConverter::Inch));
        formatter.setDenominator(128);
        break;
    }
}

} // namespace number_formatter_length_detail

numberFormatter::numberFormatter()
    : mPrecision(6)
    , mDenominator(128)
    , mPrimaryUnit(theUnitConverter().getCoreUnitName(unitConverter::Foot))
    , mSecondaryUnit(theUnitConverter().getCoreUnitName(unitConverter::Inch))
    , mUseFractions(false)
    , mUseSecondaryUnit(false)
    , mForceFractions(false)
    , mUseFixedPrecision(false)
    , mIncludeLeadingZeros(true)
    , mIncludeTrailingZeros(true)
    , mIncludeUnits(true)
    , mUseThousandsSeparator(false)
    , mThousandsSeparator(getInternationalData().getThousandsSeparator())
    , mReduceFractions(true)
    , mShowDenominator(true)
    , mReduceUsingGCD(true)
    , mHyphenate(false)
{
}

void numberFormatter::setShowDenominator(bool show)
{
    mShowDenominator = show;
    if (!show)
        mReduceFractions = false;
}

std::string numberFormatter::getUnitsString() const
{
    return mUseSecondaryUnit ? mPrimaryUnit + "-" + mSecondaryUnit : mPrimaryUnit;
}

void numberFormatter::setUnitsFromString(const std::string& units)
{
    using number_formatter_length_detail::coreName;
    const bool feetAndInchMarks = units == "'-\"";
    const bool feetAndInchNames = units == "ft-in";
    mUseSecondaryUnit = feetAndInchMarks || feetAndInchNames;
    mHyphenate = mUseSecondaryUnit;
    if (feetAndInchMarks) {
        mPrimaryUnit = number_formatter_length_detail::footMark;
        mSecondaryUnit = number_formatter_length_detail::inchMark;
    } else if (feetAndInchNames) {
        mPrimaryUnit = coreName(unitConverter::Foot);
        mSecondaryUnit = coreName(unitConverter::Inch);
    } else {
        mPrimaryUnit = units;
        mSecondaryUnit.clear();
    }
}

double numberFormatter::roundingSteps() const
{
    const double decimalSteps = std::pow(10.0, mPrecision);
    if (!mUseFractions)
        return decimalSteps;
    return mForceFractions ? mDenominator : std::max(decimalSteps, static_cast<double>(mDenominator));
}

double numberFormatter::roundToNearestUnit(double value) const
{
    const unitConverter& converter = theUnitConverter();
    const std::string& internal = number_formatter_detail::internalUnitName();
    const std::string& shownUnit = mUseSecondaryUnit ? mSecondaryUnit : mPrimaryUnit;
    const double steps = roundingSteps();
    // A step count of zero or less (a denominator of 0 with forced fractions) has no step to round to.
    if (converter.getConversion(internal) == nullptr || converter.getConversion(shownUnit) == nullptr || !(steps > 0))
        return value;

    double shown = 0;
    if (!converter.convert(internal, shownUnit, value, shown) ||
        std::fabs(shown * steps) > std::numeric_limits<std::int32_t>::max())
        return value;
    const double rounded = number_formatter_detail::roundHalfAwayFromZero(shown * steps) / steps;
    double result = value;
    return converter.convert(shownUnit, internal, rounded, result) ? result : value;
}

baseIOStream& numberFormatter::read(baseIOStream& stream)
{
    namespace record = number_formatter_record_detail;
    const int version = stream.getVersion();
    stream >> mPrecision >> mDenominator;
    stream.readString(mPrimaryUnit);
    stream.readString(mSecondaryUnit);
    record::readFlag(stream, mUseFractions);
    record::readFlag(stream, mUseSecondaryUnit);
    record::readFlag(stream, mForceFractions);
    if (version >= record::zeroAndUnitFlagsVersion) {
        record::readFlag(stream, mUseFixedPrecision);
        record::readFlag(stream, mIncludeLeadingZeros);
        record::readFlag(stream, mIncludeTrailingZeros);
        record::readFlag(stream, mIncludeUnits);
    }
    if (version >= record::groupingFlagVersion)
        record::readFlag(stream, mUseThousandsSeparator);
    if (version >= record::separatorVersion)
        stream.readString(mThousandsSeparator);
    if (version >= record::denominatorFlagsVersion) {
        record::readFlag(stream, mReduceFractions);
        record::readFlag(stream, mShowDenominator);
        // A record that reduces fractions while hiding the denominator would print numerators of no stated unit.
        mReduceFractions = mReduceFractions && mShowDenominator;
    }
    if (version >= record::reduceUsingGCDVersion)
        record::readFlag(stream, mReduceUsingGCD);
    if (version >= record::hyphenateVersion)
        record::readFlag(stream, mHyphenate);
    return stream;
}

baseIOStream& numberFormatter::write(baseIOStream& stream) const
{
    using number_formatter_record_detail::writeFlag;
    stream << mPrecision << mDenominator;
    stream.writeString(mPrimaryUnit);
    stream.writeString(mSecondaryUnit);
    for (const bool flag : {mUseFractions, mUseSecondaryUnit, mForceFractions, mUseFixedPrecision,
                            mIncludeLeadingZeros, mIncludeTrailingZeros, mIncludeUnits, mUseThousandsSeparator})
        writeFlag(stream, flag);
    stream.writeString(mThousandsSeparator);
    for (const bool flag : {mReduceFractions, mShowDenominator, mReduceUsingGCD, mHyphenate})
        writeFlag(stream, flag);
    return stream;
}

std::string formatWithThousandsSeparator(double value)
{
    numberFormatter formatter;
    formatter.setUseThousandsSeparator(true);
    formatter.setPrimaryUnit(number_formatter_detail::internalUnitName());
    formatter.setIncludeUnits(false);
    formatter.setReduceFractions(false);
    return formatter.formatNumber(value);
}

std::string formatDoubleAsLength(double value, std::int32_t denominator)
{
    numberFormatter formatter;
    formatter.setUseFixedPrecision(true);
    formatter.setIncludeTrailingZeros(false);
    formatter.setShowDenominator(true);
    formatter.setReduceFractions(true);
    formatter.setReduceUsingGCD(false);
    formatter.setSecondaryUnit({});
    const std::uint8_t entryStyle = LegacyFormatting::LengthEntryType;
    if (sm_index != 0)
        number_formatter_length_detail::setMetricLengthForm(formatter, entryStyle);
    else
        number_formatter_length_detail::setImperialLengthForm(formatter, entryStyle, denominator);
    return formatter.formatNumber(value);
}
