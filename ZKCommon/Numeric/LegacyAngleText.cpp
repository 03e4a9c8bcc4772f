#include "ZKCommon/Numeric/LegacyAngleText.h"

#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/Units.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace LegacyFormatting {

AngleNumberStyle AngleEntryType = DecimalDegrees;

} // namespace LegacyFormatting

namespace legacy_angle_text_detail {

using LegacyFormatting::AngleNumberStyle;

constexpr const char* degreeSign = "\xC2\xB0";
constexpr const char* latinDegreeSign = "\xB0";
constexpr unsigned int verticalPitchTextId = 8090;
constexpr const char* sourcePath = ".\\ZKCommon\\GeneralUtils\\LegacyFormatting";
constexpr double secondsPerDegree = 3600.0;

// --- Writing angles -------------------------------------------------------------------------------------------

bool isNearlyVertical(double degrees)
{
    const double magnitude = std::fabs(degrees);
    return std::fabs(magnitude - 90.0) < 0.5 || std::fabs(magnitude - 270.0) < 0.5;
}

std::int32_t clampedToInt32(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

std::string pitchText(double degrees)
{
    if (isNearlyVertical(degrees))
        return StringUtils::loadString(verticalPitchTextId);
    const double slope = std::tan(degrees * M_PI / 180.0);
    if (sm_index != 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f in 1000", slope * 1000.0);
        return text;
    }
    // nearbyint rounds halves to even under the default rounding mode.
    return s16String(clampedToInt32(std::nearbyint(slope * 12.0 * sm_unit))) + " in 12";
}

// c brought into [-180, 180].
double intoHalfTurns(double c)
{
    if (c > 180.0)
        c -= 360.0 * std::ceil((c - 180.0) / 360.0);
    else if (c < -180.0)
        c += 360.0 * std::ceil((-180.0 - c) / 360.0);
    return c;
}

// c brought into [0, 360).
double intoWholeTurn(double c)
{
    double wrapped = std::fmod(c, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

struct SexagesimalParts
{
    double degrees;
    int minutes;
    int seconds;
};

SexagesimalParts splitDegrees(double magnitude, bool secondsIntoMinutes)
{
    SexagesimalParts parts{std::trunc(magnitude), 0, 0};
    const double minutes = (magnitude - parts.degrees) * 60.0;
    parts.minutes = static_cast<int>(minutes);
    parts.seconds = static_cast<int>(std::nearbyint((minutes - parts.minutes) * 60.0));
    if (secondsIntoMinutes) {
        if (parts.seconds >= 30)
            ++parts.minutes;
        parts.seconds = 0;
    }
    if (parts.seconds == 60) {
        parts.seconds = 0;
        ++parts.minutes;
    }
    if (parts.minutes == 60) {
        parts.minutes = 0;
        parts.degrees += 1.0;
    }
    return parts;
}

std::string sexagesimalText(double magnitude, AngleNumberStyle style)
{
    const bool minutesOnly = style == LegacyFormatting::DegreesMinutes;
    const SexagesimalParts parts = splitDegrees(magnitude, minutesOnly);
    char degreesText[64];
    std::snprintf(degreesText, sizeof degreesText, "%.0f", parts.degrees);
    std::string text = std::string(degreesText) + degreeSign;
    if (parts.minutes == 0 && parts.seconds == 0)
        return text;
    text += ' ';
    if (!(minutesOnly && parts.minutes == 0))
        text += std::to_string(parts.minutes) + "'";
    if (parts.seconds > 0 && !minutesOnly)
        text += ' ' + std::to_string(parts.seconds) + '"';
    return text;
}

bool writesSexagesimal(AngleNumberStyle style)
{
    using namespace LegacyFormatting;
    return style == DegreesMinutesSeconds || style == DegreesMinutes || style == Bearing || style == Azimuth;
}

std::string magnitudeText(double magnitude, AngleNumberStyle style)
{
    if (writesSexagesimal(style) && std::isfinite(magnitude))
        return sexagesimalText(magnitude, style);
    return cscf(magnitude, 6, 1) + degreeSign;
}

std::string bearingText(double degrees, std::int32_t offset)
{
    const double c = intoHalfTurns(degrees - offset / secondsPerDegree);
    const bool fromNorth = std::fabs(c) <= 90.0;
    const double b = fromNorth ? std::fabs(c) : 180.0 - std::fabs(c);
    return std::string(fromNorth ? "N" : "S") + magnitudeText(b, LegacyFormatting::Bearing) + (c > 0.0 ? "W" : "E");
}

std::string signedAngleText(double degrees, AngleNumberStyle style, std::int32_t offset)
{
    double b = degrees;
    if (style == LegacyFormatting::Azimuth)
        b = intoWholeTurn(-(degrees - offset / secondsPerDegree));
    // Tiny negative values (rounding noise around zero) are written without a sign.
    const bool minus = b < 0.0 && !isNearlyEqual(b, 0.0, 10000.0);
    return (minus ? "-" : "") + magnitudeText(std::fabs(b), style);
}

// --- Reading angles -------------------------------------------------------------------------------------------

enum class Direction { none, north, south };

void skipBlanks(const char*& position)
{
    while (*position == ' ')
        ++position;
}

bool passPrefix(const char*& position, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(position, prefix, length) != 0)
        return false;
    position += length;
    return true;
}

bool equalsIgnoringCase(const char* text, const char* expected)
{
    for (; *text != '\0' && *expected != '\0'; ++text, ++expected) {
        if (std::toupper(static_cast<unsigned char>(*text)) != std::toupper(static_cast<unsigned char>(*expected)))
            return false;
    }
    return *text == *expected;
}

bool containsInchWord(const std::string& text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("IN") != std::string::npos;
}

// A pitch "rise in run" as an angle in degrees (a run of 0 counts as 1).
double pitchDegrees(const char* rest)
{
    std::uint8_t style = 0;
    std::int16_t ignored = 0;
    const double rise = icnfAll(rest, style, ignored, 0);
    const char* const runStart = std::strpbrk(rest, "Nn");
    double run = icnfAll(runStart + 1, style, ignored, 0);
    if (run == 0.0)
        run = 1.0;
    return std::atan(rise / run) * 180.0 / M_PI;
}

// Passes the mark that may follow the number at index (degrees, minutes, seconds).
void passMark(const char*& position, int index)
{
    skipBlanks(position);
    if (index == 0) {
        if (*position == 'd' || *position == 'D')
            ++position;
        else if (!passPrefix(position, degreeSign))
            passPrefix(position, latinDegreeSign);
    } else if (*position == (index == 1 ? '\'' : '"')) {
        ++position;
    }
}

struct ReadNumbers
{
    long values[3] = {0, 0, 0};
    const char* decimalStart = nullptr; // set when the text is a decimal number
    bool failed = false;
};

ReadNumbers readSexagesimal(const char* position, Direction direction)
{
    ReadNumbers numbers;
    const char decimalSeparator = getInternationalData().getDecimalSeparator().front();
    const char* firstNumber = nullptr;
    for (int count = 0; count < 3;) {
        skipBlanks(position);
        const char c = *position;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            char* end = nullptr;
            const long value = std::strtol(position, &end, 10);
            if (count > 0 && value >= 60) {
                numbers.failed = true;
                return numbers;
            }
            if (firstNumber == nullptr)
                firstNumber = position;
            numbers.values[count] = value;
            position = end;
            passMark(position, count++);
            continue;
        }
        if (c == decimalSeparator) {
            numbers.decimalStart = firstNumber != nullptr ? firstNumber : position;
            return numbers;
        }
        const bool endsAfterFirst = count > 0 && equalsIgnoringCase(position, "(D)");
        if (c == '\0' || endsAfterFirst || direction != Direction::none)
            return numbers;
        numbers.failed = true;
        return numbers;
    }
    return numbers;
}

double numbersInDegrees(const ReadNumbers& numbers)
{
    if (numbers.decimalStart != nullptr)
        return atofInternational(numbers.decimalStart);
    const double seconds = numbers.values[0] * secondsPerDegree + numbers.values[1] * 60.0 + numbers.values[2];
    return seconds / secondsPerDegree;
}

// The angle of a bearing measured from the north or south towards the east or west; none when the text does
// not end in E or W.
std::optional<double> bearingDegrees(double angle, Direction direction, char lastLetter, double offsetDegrees)
{
    const char side = static_cast<char>(std::toupper(static_cast<unsigned char>(lastLetter)));
    if (side != 'E' && side != 'W')
        return std::nullopt;
    if (direction == Direction::north)
        return side == 'E' ? offsetDegrees - angle : angle + offsetDegrees;
    return side == 'E' ? angle - 180.0 + offsetDegrees : 180.0 - angle + offsetDegrees;
}

// Passes a leading "-" (sign -1) or a leading N or S (a bearing).
Direction passLeadingLetter(const char*& position, double& sign)
{
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*position)));
    if (c != '-' && c != 'N' && c != 'S')
        return Direction::none;
    ++position;
    if (c == '-')
        sign = -1.0;
    return c == 'N' ? Direction::north : c == 'S' ? Direction::south : Direction::none;
}

double readAngle(const char* text, std::int16_t& error, std::int32_t offset)
{
    error = 0;
    const char* position = text;
    skipBlanks(position);
    double sign = 1.0;
    const Direction direction = passLeadingLetter(position, sign);
    const std::string rest(position);
    if (rest.size() >= 2 && containsInchWord(rest))
        return pitchDegrees(position) * sign;

    const ReadNumbers numbers = readSexagesimal(position, direction);
    if (numbers.failed) {
        error = 1;
        return 0.0;
    }
    double result = numbersInDegrees(numbers) * sign;
    const double offsetDegrees = offset / secondsPerDegree;
    if (direction != Direction::none) {
        const std::size_t length = std::strlen(text);
        const std::optional<double> bearing =
            bearingDegrees(result, direction, length > 0 ? text[length - 1] : '\0', offsetDegrees);
        if (!bearing)
            return 0.0;
        result = *bearing;
    } else if (LegacyFormatting::AngleEntryType == LegacyFormatting::Azimuth) {
        result = offsetDegrees - result;
    }
    return intoWholeTurn(result);
}

// --- Money ----------------------------------------------------------------------------------------------------

// The first character of a UTF-8 text, all of its bytes.
std::string firstCharacter(const std::string& text)
{
    if (text.empty())
        return text;
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

void removeAll(std::string& text, const std::string& part)
{
    if (part.empty())
        return;
    for (std::size_t found = text.find(part); found != std::string::npos; found = text.find(part, found))
        text.erase(found, part.size());
}

void insertThousandsSeparators(std::string& amount, const std::string& separator)
{
    // Scientific texts of enormous amounts are left as they are.
    if (amount.find_first_of("eE") != std::string::npos)
        return;
    const std::size_t length = amount.size();
    for (std::size_t back = 6; back < length; back += 3)
        amount.insert(length - back, separator);
}

} // namespace legacy_angle_text_detail

std::string cscAngle(double degrees, LegacyFormatting::AngleNumberStyle style, std::int32_t offset)
{
    using namespace legacy_angle_text_detail;
    if (style == LegacyFormatting::RoofPitch)
        return pitchText(degrees);
    if (style == LegacyFormatting::Bearing)
        return bearingText(degrees, offset);
    return signedAngleText(degrees, style, offset);
}

void cscAngle(char* buffer, std::size_t bufferSize, double degrees, LegacyFormatting::AngleNumberStyle style,
              std::int32_t offset)
{
    if (buffer == nullptr || bufferSize == 0)
        return;
    const std::string text = cscAngle(degrees, style, offset);
    const std::size_t length = std::min(text.size(), bufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

double icnAngle(const char* text, std::int16_t& error, std::int32_t offset)
{
    using namespace legacy_angle_text_detail;
    if (text == nullptr) {
        error::assertionFailed(sourcePath, 756, "buffer != NULL");
        return 0.0;
    }
    return readAngle(text, error, offset);
}

double icnAngle(const std::string& text, std::int16_t& error, std::int32_t offset)
{
    if (text.empty())
        return 0.0;
    return icnAngle(text.c_str(), error, offset);
}

std::string cscDollar(double value, bool withSymbol, bool withSeparators)
{
    using namespace legacy_angle_text_detail;
    const internationalData& data = getInternationalData();
    std::string text = value < 0.0 ? "-" : "";
    if (withSymbol)
        text += firstCharacter(data.getCurrencySymbol());
    std::string amount = cscf(std::fabs(value), 2, 2);
    if (withSeparators)
        insertThousandsSeparators(amount, data.getThousandsSeparator());
    return text + amount;
}

double icnDollar(const std::string& text)
{
    using namespace legacy_angle_text_detail;
    if (text.empty())
        return 0.0;
    const internationalData& data = getInternationalData();
    std::string digits = text;
    removeAll(digits, firstCharacter(data.getCurrencySymbol()));
    removeAll(digits, firstCharacter(data.getThousandsSeparator()));
    return parseDecimal(digits.c_str(), data.getDecimalSeparator().front());
}
