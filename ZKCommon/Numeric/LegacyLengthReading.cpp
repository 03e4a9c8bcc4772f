// The icn... readers and the decimal readers of LegacyLengthText.h. Every reader stops at the terminating zero
// byte of its text and never looks past it.
#include "ZKCommon/Numeric/LegacyLengthText.h"

#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/Numeric/Units.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace legacy_length_reading_detail {

constexpr std::int64_t sixteenthsPerInch = 16;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isWhiteSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isFootMark(char c)
{
    return c == 'F' || c == 'f' || c == '\'';
}

std::int32_t clampToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void skipBlanks(const char*& text)
{
    while (*text == ' ')
        ++text;
}

// strtol (base 10) from text, which moves past what was read; the result clamped to int32.
std::int32_t readLong(const char*& text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    text = end;
    return clampToInt32(value);
}

// readLong, also giving where the digits of the number start (where reading started when nothing was read).
std::int32_t readNumber(const char*& text, const char*& firstDigit)
{
    const char* start = text;
    const std::int32_t value = readLong(text);
    firstDigit = std::find_if(start, text, isDigit);
    return value;
}

char userDecimalSeparator()
{
    return getInternationalData().getDecimalSeparator().front();
}

// The value of the digits as the decimal fraction 0.<digits> (correctly rounded, independent of any locale).
double decimalFraction(const std::string& digits)
{
    const std::string text = "0." + digits;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Digits after a decimal separator: each digit is the next place, a blank skips a place; anything else ends them.
double readFractionDigits(const char*& text, bool blanksSkipPlaces)
{
    std::string digits;
    for (; isDigit(*text) || (blanksSkipPlaces && *text == ' '); ++text)
        digits += *text == ' ' ? '0' : *text;
    return digits.empty() ? 0.0 : decimalFraction(digits);
}

// What follows the whole inches in icn16: a sixteenths count, or a fraction n/d with d one of 2, 4, 8 and 16
// (in sixteenths); false for any other denominator.
bool readSixteenths(const char*& text, std::int64_t& sixteenths)
{
    sixteenths = readLong(text);
    if (sixteenths <= 0)
        return true;
    const char mark = *text;
    if (mark == '\0')
        return true;
    ++text;
    if (mark != '/')
        return true;
    const std::int64_t denominator = readLong(text);
    if (denominator != 2 && denominator != 4 && denominator != 8 && denominator != 16)
        return false;
    sixteenths = sixteenths * sixteenthsPerInch / denominator;
    return true;
}

// How an imperial text is written: whether a foot mark appears, and where its decimal separator is (0 none,
// 1 without a foot mark before it, 2 after a foot mark).
struct ImperialShape
{
    bool footSeen = false;
    int decimalKind = 0;
};

ImperialShape scanImperialShape(const char* text, char separator)
{
    ImperialShape shape;
    for (; *text != '\0'; ++text) {
        if (isFootMark(*text))
            shape.footSeen = true;
        else if (*text == separator)
            shape.decimalKind = shape.footSeen ? 2 : 1;
        else if (!isDigit(*text) && *text != ',' && *text != ' ')
            break;
    }
    return shape;
}

// icnX for icnfAll: a text that cannot be read sets error and counts 0 (not icnX's -1).
std::int32_t wholeInches(const char*& cursor, std::int16_t& error)
{
    bool failed = false;
    const std::int32_t inches = icnX(&cursor, failed);
    if (!failed)
        return inches;
    error = 1;
    return 0;
}

// An inch mark or "in" after the whole inches ends the number.
bool endsAtInchMark(const char* text)
{
    const char c = *text;
    if (c == ';' || c == '"' || c == 'I' || c == 'i')
        return true;
    return c != '\0' && (text[1] == 'N' || text[1] == 'n');
}

double readImperialLength(const char* text, std::uint8_t& style, std::int16_t& error, std::int16_t mode)
{
    using namespace LegacyFormatting;
    const char separator = userDecimalSeparator();
    const ImperialShape shape = scanImperialShape(text, separator);
    const bool feetStyle = shape.footSeen || mode == 4;
    if (shape.decimalKind == 1 && feetStyle) {
        style = DecimalFeet;
        return parseDecimal(text, separator) * 12;
    }
    double value = 0;
    const char* cursor = text;
    if (shape.decimalKind != 0) {
        if (*text != separator)
            value = wholeInches(cursor, error);
        value += parseDecimal(cursor, separator);
        style = DecimalInches;
    } else {
        value = wholeInches(cursor, error);
        if (!endsAtInchMark(cursor)) {
            bool failed = false;
            const std::int32_t sixteenths = icn16(&cursor, failed, static_cast<std::int16_t>(sixteenthsPerInch));
            if (failed || sixteenths < 0)
                error = 1;
            if (sixteenths >= 0)
                value += sixteenths / static_cast<double>(sixteenthsPerInch);
        }
        style = FractionalInches;
    }
    if (feetStyle)
        style = FeetAndInches;
    return value;
}

double readMetricLength(const char* text, std::uint8_t& style, std::int16_t& error, std::int16_t mode)
{
    const std::string lower = toLower(text);
    int unitCode = mode;
    if (lower.find("mm") != std::string::npos)
        unitCode = 0;
    else if (lower.find("cm") != std::string::npos)
        unitCode = 2;
    else if (lower.find('m') != std::string::npos)
        unitCode = 4;

    double value = 0;
    if (std::strchr(text, userDecimalSeparator()) != nullptr) {
        value = atofInternational(text);
    } else {
        bool failed = false;
        const char* cursor = text;
        const std::int32_t millimetres = icn16(&cursor, failed, 0);
        if (failed)
            error = 1;
        else
            value = millimetres;
    }
    switch (unitCode) {
    case 4:
        style = LegacyFormatting::DecimalFeet;
        return value * 100;
    case 0:
    case 1:
        return value * sm_frac;
    default:
        return value;
    }
}

// A "%" right after the number (its digits and decimal separators, then blanks).
bool endsWithPercent(const char* number)
{
    const char separator = userDecimalSeparator();
    while (isDigit(*number) || *number == separator)
        ++number;
    skipBlanks(number);
    return *number == '%';
}

std::string withoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

} // namespace legacy_length_reading_detail

std::int32_t icn(const char* text)
{
    if (text == nullptr)
        return 0;
    bool error = false;
    return icnX(&text, error);
}

std::int32_t icn2(const char** cursor)
{
    if (cursor == nullptr || *cursor == nullptr)
        return 0;
    return legacy_length_reading_detail::readLong(*cursor);
}

std::int32_t icnX(const char** cursor, bool& error)
{
    using namespace legacy_length_reading_detail;
    error = false;
    if (cursor == nullptr || *cursor == nullptr)
        return 0;
    const char* text = *cursor;
    skipBlanks(text);
    if (!isDigit(*text)) {
        error = *text != '\0';
        return error ? -1 : 0;
    }
    std::int64_t whole = 0;
    const char* numberStart = text;
    std::int64_t value = readNumber(text, numberStart);
    skipBlanks(text);
    if (isFootMark(*text)) {
        whole = value * 12;
        for (++text; isWhiteSpace(*text) || *text == '-'; ++text) {
        }
        value = readNumber(text, numberStart);
        skipBlanks(text);
    }
    if (*text == '/') {
        // The last number was the numerator of a fraction: leave it to the caller.
        text = numberStart;
        value = 0;
    }
    *cursor = text;
    return clampToInt32(whole + value);
}

std::int32_t icn16(const char** cursor, bool& error, std::int16_t unit)
{
    using namespace legacy_length_reading_detail;
    if (unit == 0)
        unit = sm_unit;
    if (cursor == nullptr || *cursor == nullptr) {
        error = false;
        return 0;
    }
    const char* text = *cursor;
    if (unit != sixteenthsPerInch)
        return icnX(&text, error);

    const char separator = userDecimalSeparator();
    while (*text != '\0' && !isDigit(*text) && !isWhiteSpace(*text) && *text != '-' && *text != separator)
        ++text;
    std::int64_t whole = static_cast<std::int64_t>(icnX(&text, error)) * sixteenthsPerInch;
    std::int64_t sixteenths = 0;
    if (*text == separator && separator != '\0') {
        ++text;
        whole = std::max<std::int64_t>(whole, 0);
        sixteenths = static_cast<std::int64_t>(std::nearbyint(readFractionDigits(text, false) * sixteenthsPerInch));
    } else if (!readSixteenths(text, sixteenths)) {
        return -1;
    }
    *cursor = text;
    return clampToInt32(whole + std::max<std::int64_t>(sixteenths, 0));
}

double parseDecimal(const char* text, char separator)
{
    using namespace legacy_length_reading_detail;
    if (text == nullptr)
        return 0;
    skipBlanks(text);
    const bool negative = *text == '-';
    if (negative) {
        ++text;
        skipBlanks(text);
    }
    const char* separatorAt = separator == '\0' ? nullptr : std::strchr(text, separator);
    const double whole = std::strtol(text, nullptr, 10);
    double fraction = 0;
    if (separatorAt != nullptr) {
        const char* digits = separatorAt + 1;
        fraction = readFractionDigits(digits, true);
    }
    const double value = whole + fraction;
    return negative ? -value : value;
}

double atofUSA(const char* text)
{
    return parseDecimal(text, '.');
}

double atofInternational(const char* text)
{
    return parseDecimal(text, legacy_length_reading_detail::userDecimalSeparator());
}

double icnfAll(const char* text, std::uint8_t& style, std::int16_t& error, std::int16_t mode)
{
    using namespace legacy_length_reading_detail;
    style = LegacyFormatting::FractionalInches;
    error = 0;
    if (text == nullptr)
        return 0;
    const std::string kept = mode == 1 ? withoutBlanks(text) : std::string(text);
    const char* number = kept.c_str();
    skipBlanks(number);
    const bool negative = *number == '-';
    if (negative)
        ++number;
    double value = sm_index != 0 ? readMetricLength(number, style, error, mode)
                                 : readImperialLength(number, style, error, mode);
    if (endsWithPercent(number))
        style = LegacyFormatting::Percent;
    return negative ? -value : value;
}

double icnfAll(const std::string& text, std::uint8_t& style, std::int16_t& error, std::int16_t mode)
{
    return icnfAll(text.c_str(), style, error, mode);
}
