#include "ZKCommon/Numeric/TypedNumberParsing.h"

#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/NumberLocale.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <cctype>
#include <charconv>
#include <locale>
#include <sstream>
#include <string_view>

namespace typed_number_parsing_detail {

using Text = std::string_view;

// What a scanner matched at the front of a text: the match is the first `length` characters, the rest is what
// follows them. A failed scanner matches nothing (the rest is the whole text), except extractInteger, which
// still consumes a sign.
struct Scan
{
    std::size_t length = 0;
    bool found = false;
};

bool isDigitAt(Text text, std::size_t index)
{
    return index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])) != 0;
}

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

const std::string& decimalSeparator()
{
    return getInternationalData().getDecimalSeparator();
}

Scan extractSign(Text text)
{
    const bool found = !text.empty() && (text[0] == '-' || text[0] == '+');
    return {found ? 1u : 0u, found};
}

Scan extractDigits(Text text)
{
    std::size_t length = 0;
    while (isDigitAt(text, length))
        ++length;
    return {length, length > 0};
}

Scan extractInteger(Text text)
{
    const Scan sign = extractSign(text);
    const Scan digits = extractDigits(text.substr(sign.length));
    return {sign.length + digits.length, digits.found};
}

Scan extractDecimalPart(Text text)
{
    const std::string& separator = decimalSeparator();
    if (text.substr(0, separator.size()) != separator || !isDigitAt(text, separator.size()))
        return {};
    return {separator.size() + extractDigits(text.substr(separator.size())).length, true};
}

Scan extractDecimalNumber(Text text)
{
    const Scan integer = extractInteger(text);
    const Scan decimals = extractDecimalPart(text.substr(integer.length));
    if (!integer.found && !decimals.found)
        return {};
    return {integer.length + decimals.length, true};
}

Scan extractExponent(Text text)
{
    if (text.empty() || (text[0] != 'e' && text[0] != 'E'))
        return {};
    const Scan integer = extractInteger(text.substr(1));
    if (!integer.found)
        return {};
    return {1 + integer.length, true};
}

Scan extractRealNumber(Text text)
{
    const Scan number = extractDecimalNumber(text);
    if (!number.found)
        return {};
    return {number.length + extractExponent(text.substr(number.length)).length, true};
}

// extractRealNumber, or failing that extractInteger (which may still consume a sign).
Scan extractNumber(Text text)
{
    const Scan real = extractRealNumber(text);
    return real.found ? real : extractInteger(text);
}

// The unit text: everything up to where a number starts, without its surrounding white space; empty when the
// text starts with a number.
Scan extractUnitText(Text text)
{
    std::size_t length = 0;
    while (length < text.size() && !extractRealNumber(text.substr(length)).found)
        ++length;
    return {length, length > 0};
}

std::string trimmed(Text text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Splits the scanned front off s: returns the match, s keeps the rest.
std::string takeFront(std::string& s, const Scan& scan)
{
    std::string match = s.substr(0, scan.length);
    s.erase(0, scan.length);
    return match;
}

// Consumes a "/" at the front of s; true when there was one.
bool extractSlash(std::string& s)
{
    if (s.empty() || s.front() != '/')
        return false;
    s.erase(0, 1);
    return true;
}

// The unit text at the front of s without its surrounding white space; s keeps what follows the unit text.
std::string extractUnits(std::string& s)
{
    return trimmed(takeFront(s, extractUnitText(s)));
}

double readNumberText(const std::string& text, const std::locale& locale)
{
    std::istringstream in(text);
    in.imbue(locale);
    double value = 0;
    in >> value;
    return value;
}

// A number written with the user's decimal separator, read with the number locale.
double readUserNumber(std::string text)
{
    const std::string& separator = decimalSeparator();
    const std::size_t at = text.find(separator);
    if (at != std::string::npos)
        text.replace(at, separator.size(), 1, std::use_facet<std::numpunct<char>>(numberLocale()).decimal_point());
    return readNumberText(text, numberLocale());
}

const std::string& coreName(unitConverter::UnitType kind)
{
    return theUnitConverter().getCoreUnitName(kind);
}

const std::string& internalUnit()
{
    return coreName(sm_index != 0 ? unitConverter::Centimeter : unitConverter::Inch);
}

// The unit of a number typed without one: the large unit of the entry style (feet, metres), else the small one.
const std::string& defaultEntryUnit()
{
    const bool largeUnit = LegacyFormatting::LengthEntryType == LegacyFormatting::DecimalFeet;
    if (sm_index != 0)
        return coreName(largeUnit ? unitConverter::Meter : unitConverter::Millimeter);
    return coreName(largeUnit ? unitConverter::Foot : unitConverter::Inch);
}

// Converts value to the internal unit from the unit named at the front of rest (or the default entry unit);
// rest loses the unit text. False for an unknown unit name (value unchanged).
bool applyPartUnits(double& value, std::string& rest)
{
    const std::string unit = extractUnits(rest);
    const std::string& from = unit.empty() ? defaultEntryUnit() : unit;
    return theUnitConverter().convert(from, internalUnit(), value, value);
}

// One part of a typed length: a number with its fraction and unit, in the internal unit.
bool parsePart(std::string& text, double& value)
{
    std::string rest;
    value = parseFraction(text, rest);
    text = rest;
    return applyPartUnits(value, text);
}

} // namespace typed_number_parsing_detail

bool parseNumberWithUnits(const std::string& text, double& value, std::string& rest)
{
    using namespace typed_number_parsing_detail;
    std::string remaining = text;
    double first = 0;
    const bool firstKnown = parsePart(remaining, first);
    const std::string sign = takeFront(remaining, extractSign(remaining));
    double second = 0;
    const bool secondKnown = remaining.empty() || parsePart(remaining, second);

    if (sign == "+")
        value = first + second;
    else if (sign == "-")
        value = first - second;
    else
        value = first >= 0 ? first + second : first - second; // the second part takes the sign of the first
    rest = remaining;
    return firstKnown && secondKnown;
}

double parseFraction(const std::string& text, std::string& rest)
{
    using namespace typed_number_parsing_detail;
    std::string start;
    eatWhiteSpace(text, start);
    std::string s = start;
    const Scan wholeScan = extractNumber(s);
    const std::string wholeText = takeFront(s, wholeScan);
    const bool spaced = eatWhiteSpace(s, s);

    // A number followed by white space is the whole part; otherwise the fraction may start at the beginning.
    double whole = 0;
    if (wholeScan.found && spaced)
        whole = readUserNumber(wholeText);
    else
        s = start;

    const Scan numeratorScan = extractNumber(s);
    const std::string numerator = takeFront(s, numeratorScan);
    eatWhiteSpace(s, s);
    const bool slash = extractSlash(s);
    eatWhiteSpace(s, s);
    const Scan denominatorScan = extractNumber(s);
    const std::string denominator = takeFront(s, denominatorScan);

    double fraction = 0;
    if (numeratorScan.found && slash && denominatorScan.found) {
        const double divisor = readNumberText(denominator, std::locale::classic());
        if (divisor != 0)
            fraction = readNumberText(numerator, std::locale::classic()) / divisor;
    } else if (wholeScan.found) {
        whole = readUserNumber(wholeText);
    }
    rest = s;
    return whole >= 0 ? whole + fraction : whole - fraction;
}

bool extractInteger(const std::string& text, std::string& integer, std::string& rest)
{
    const typed_number_parsing_detail::Scan scan = typed_number_parsing_detail::extractInteger(text);
    integer = text.substr(0, scan.length);
    rest = text.substr(scan.length);
    return scan.found;
}

bool parseIntegerWithoutUnits(const std::string& text, std::int32_t& value)
{
    const std::locale defaultLocale;
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(c, defaultLocale))
            digits += c;
    }
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    const bool converted = !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    value = converted ? parsed : 0;
    return converted;
}
