// The text the number formatter writes: decimal numbers, fractions, feet and inches, unit marks and grouping.

#include "ZKCommon/Numeric/NumberFormatter.h"

#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/NumberFormatterSupport.h"
#include "ZKCommon/Numeric/NumberLocale.h"
#include "ZKCommon/Numeric/TypedNumberParsing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ios>
#include <sstream>
#include <string>

namespace number_formatter_text_detail {

// The foot mark, the inch mark and two apostrophes follow the number without a blank.
bool isUnitMark(const std::string& unit)
{
    return unit == "'" || unit == "\"" || unit == "''";
}

// The number with the number locale: `precision` significant digits, or decimals in the fixed form.
std::string numberText(double number, std::int32_t precision, bool fixed)
{
    std::ostringstream stream;
    imbueNumberLocale(stream);
    if (fixed)
        stream << std::fixed;
    stream.precision(precision);
    stream << number;
    return stream.str();
}

// Trailing zeros of the decimals removed, and the separator when nothing follows it ("5.500" -> "5.5",
// "5.000" -> "5", ".000" -> ""). The digits of an exponent ("1.5e+20") are not decimals and stay.
std::string withoutTrailingZeros(const std::string& text)
{
    if (text.find_first_of("eE") != std::string::npos)
        return text;
    std::string trimmed;
    removeTrailingZeros(text, trimmed);
    return trimmed;
}

// Nothing but blanks, zeros and decimal separators: a remainder that shows as nothing.
bool showsOnlyZero(const std::string& text)
{
    const std::string zeroCharacters = std::string(" 0.") + number_formatter_detail::decimalSeparator();
    return text.find_first_not_of(zeroCharacters) == std::string::npos;
}

bool isDigit(char character)
{
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// The digits grouped by three from the right.
std::string groupDigits(const std::string& digits, const std::string& separator)
{
    const std::size_t leadingGroup = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index >= leadingGroup && (index - leadingGroup) % 3 == 0)
            grouped += separator;
        grouped += digits[index];
    }
    return grouped;
}

} // namespace number_formatter_text_detail

std::string numberFormatter::formatNumber(double value) const
{
    const std::string& internal = number_formatter_detail::internalUnitName();
    double shown = 0;
    const bool known = theUnitConverter().convert(internal, mPrimaryUnit, roundToNearestUnit(value), shown);
    std::string text;
    if (!known) {
        text = trimZeros(number_formatter_text_detail::numberText(value, mPrecision, false));
        appendUnit(text, internal);
    } else if (mUseSecondaryUnit) {
        text = writeFeetAndInches(value, shown);
    } else {
        text = trimZeros(writeValue(shown));
        if (mShowDenominator)
            appendUnit(text, mPrimaryUnit);
        else
            appendUnitBeforeLastSpace(text, mPrimaryUnit);
    }
    text = applyThousandsSeparator(text);
    if (text.find_first_of("0123456789") == std::string::npos) {
        text = "0";
        appendUnit(text, mPrimaryUnit);
    }
    return text;
}

std::string numberFormatter::writeDecimal(double number) const
{
    return number_formatter_text_detail::numberText(number, mPrecision, mUseFixedPrecision);
}

std::string numberFormatter::writeValue(double number) const
{
    if (!mUseFractions)
        return writeDecimal(number);
    std::string fraction = mReduceUsingGCD ? formatAsFraction(number, mDenominator, mReduceFractions)
                                           : formatAsBestFraction(number, mDenominator, mReduceFractions);
    std::string rest;
    const double represented = parseFraction(fraction, rest);
    if (!mForceFractions && !isNearlyEqual(represented, number, 1000))
        return writeDecimal(number);
    const std::string zeroWhole = represented > 0 && represented < 1 ? "0 " : "";
    if (!mShowDenominator)
        dropDenominator(fraction);
    return zeroWhole + fraction;
}

void numberFormatter::dropDenominator(std::string& fraction) const
{
    const std::size_t slash = fraction.find('/');
    if (slash != std::string::npos)
        fraction.erase(slash);
    else if (mIncludeTrailingZeros)
        fraction += " 0";
}

std::string numberFormatter::trimZeros(const std::string& text) const
{
    std::string trimmed = text;
    if (!mIncludeLeadingZeros)
        removeLeadingZeros(text, trimmed);
    if (!mIncludeTrailingZeros)
        trimmed = number_formatter_text_detail::withoutTrailingZeros(trimmed);
    return trimmed;
}

void numberFormatter::appendUnit(std::string& text, const std::string& unit) const
{
    if (!mIncludeUnits)
        return;
    if (!number_formatter_text_detail::isUnitMark(unit))
        text += ' ';
    text += unit;
}

void numberFormatter::appendUnitBeforeLastSpace(std::string& text, const std::string& unit) const
{
    if (!mIncludeUnits)
        return;
    const std::size_t lastBlank = text.rfind(' ');
    if (text.find(number_formatter_detail::decimalSeparator()) != std::string::npos || lastBlank == std::string::npos) {
        appendUnit(text, unit);
        return;
    }
    std::string unitText;
    appendUnit(unitText, unit);
    text.insert(lastBlank, unitText);
}

double numberFormatter::halfDisplayStep() const
{
    const double steps =
        mUseFractions && mForceFractions ? std::max(mDenominator, std::int32_t{1}) : std::pow(10.0, mPrecision);
    double half = 0.5 / steps;
    if (mUseSecondaryUnit && !mSecondaryUnit.empty())
        theUnitConverter().convert(mSecondaryUnit, mPrimaryUnit, half, half);
    return half;
}

std::string numberFormatter::writeFeetAndInches(double value, double primaryValue) const
{
    namespace text_detail = number_formatter_text_detail;
    const double sign = value < 0 ? -1.0 : 1.0;
    double integralPart = 0;
    double remainder = std::fabs(std::modf(primaryValue, &integralPart));
    double whole = std::fabs(integralPart);
    // A remainder that shows as a full primary unit carries into the whole part.
    if (std::fabs(remainder - 1) < halfDisplayStep()) {
        whole += 1;
        remainder = 0;
    }
    const bool converted = theUnitConverter().convert(mPrimaryUnit, mSecondaryUnit, remainder, remainder);

    std::string wholeText;
    if (whole != 0 || mIncludeLeadingZeros) {
        wholeText = number_formatter_detail::integerText(whole * sign);
        if (converted)
            appendUnit(wholeText, mPrimaryUnit);
    } else {
        remainder *= sign;
    }

    std::string remainderText = writeValue(remainder);
    if (whole == 0 && !mIncludeLeadingZeros)
        remainderText = trimZeros(remainderText);
    else if (!mIncludeTrailingZeros)
        remainderText = text_detail::showsOnlyZero(remainderText) ? std::string()
                                                               : text_detail::withoutTrailingZeros(remainderText);
    if (remainderText.empty())
        return wholeText;

    if (!converted)
        appendUnit(remainderText, mPrimaryUnit);
    else if (mShowDenominator)
        appendUnit(remainderText, mSecondaryUnit);
    else
        appendUnitBeforeLastSpace(remainderText, mSecondaryUnit);
    if (!wholeText.empty())
        wholeText += mHyphenate ? "-" : " ";
    return wholeText + remainderText;
}

std::string numberFormatter::applyThousandsSeparator(const std::string& text) const
{
    namespace text_detail = number_formatter_text_detail;
    if (!mUseThousandsSeparator)
        return text;
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && text_detail::isDigit(text[end]))
        ++end;
    const std::string grouped = text_detail::groupDigits(text.substr(start, end - start), mThousandsSeparator);
    return text.substr(0, start) + grouped + text.substr(end);
}
