#include "ZKCommon/Numeric/LegacyLengthText.h"

#include "ZKCommon/Numeric/NumberLocale.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <type_traits>

namespace LegacyFormatting {

std::uint8_t LengthEntryType = FractionalInches;

} // namespace LegacyFormatting

namespace legacy_length_text_detail {

constexpr std::int32_t sixteenthsPerInch = 16;
constexpr std::int64_t sixteenthsPerFoot = 12 * sixteenthsPerInch;
constexpr std::size_t threadBufferSize = 64;
// A fixed-form text this long or longer is written in the scientific form instead.
constexpr std::size_t longestFixedText = 40;

// Copies as much of text as fits into buffer from position on, terminates it and moves position to the zero
// byte. A position outside the buffer writes nothing.
template <typename Position>
void placeText(const std::string& text, char* buffer, std::size_t bufferSize, Position& position)
{
    if constexpr (std::is_signed_v<Position>) {
        if (position < 0)
            return;
    }
    // The position must still be able to point at the terminating zero byte.
    const auto largestPosition = static_cast<std::size_t>(std::numeric_limits<Position>::max());
    const std::size_t usableSize = bufferSize == 0 ? 0 : std::min(bufferSize - 1, largestPosition) + 1;
    if (buffer == nullptr || static_cast<std::size_t>(position) >= usableSize)
        return;
    const std::size_t start = static_cast<std::size_t>(position);
    const std::size_t count = std::min(text.size(), usableSize - start - 1);
    std::memcpy(buffer + start, text.data(), count);
    buffer[start + count] = '\0';
    position = static_cast<Position>(start + count);
}

const char* copyIntoBuffer(const std::string& text, char* buffer, std::size_t bufferSize)
{
    std::size_t position = 0;
    placeText(text, buffer, bufferSize, position);
    return buffer;
}

const std::string& millimetreName()
{
    return theUnitConverter().getCoreUnitName(unitConverter::Millimeter);
}

const std::string& metreName()
{
    return theUnitConverter().getCoreUnitName(unitConverter::Meter);
}

// numerator/16 with the fraction reduced while the numerator is even ("1/2", "-3/8", "15/16").
std::string sixteenthsFraction(std::int64_t numerator)
{
    std::int64_t denominator = sixteenthsPerInch;
    while (numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string sixteenthsText(std::int32_t value, bool feetMode, bool withUnits)
{
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    std::int64_t rest = value;
    std::string text;
    if (feetMode && magnitude >= sixteenthsPerFoot) {
        const std::int64_t feet = value / sixteenthsPerFoot;
        text = std::to_string(feet) + "'";
        rest = std::llabs(value - feet * sixteenthsPerFoot);
    }
    const std::int64_t inches = rest / sixteenthsPerInch;
    std::int64_t sixteenths = magnitude % sixteenthsPerInch;
    const bool writesInches = inches != 0 || sixteenths == 0;
    if (writesInches)
        text += std::to_string(inches);
    else if (rest < 0)
        sixteenths = -sixteenths;
    if (sixteenths != 0)
        text += (writesInches ? " " : "") + sixteenthsFraction(sixteenths);
    if (withUnits)
        text += value == 0 && feetMode ? "'" : "\"";
    return text;
}

std::string fixedText(double value, int precision)
{
    std::ostringstream out;
    imbueNumberLocale(out);
    out << std::fixed << std::setprecision(precision) << value;
    return out.str();
}

std::string scientificText(double value)
{
    std::ostringstream out;
    imbueNumberLocale(out);
    out << std::scientific << std::setprecision(6) << value;
    return out.str();
}

char numberLocaleDecimalPoint()
{
    return std::use_facet<std::numpunct<char>>(numberLocale()).decimal_point();
}

// Removes trailing "0" characters while more than minDecimals decimals follow the decimal point.
void trimDecimals(std::string& text, std::int16_t minDecimals)
{
    const std::size_t point = text.find(numberLocaleDecimalPoint());
    if (point == std::string::npos)
        return;
    const std::size_t kept = point + 1 + static_cast<std::size_t>(std::max<std::int16_t>(minDecimals, 0));
    while (text.size() > kept && text.back() == '0')
        text.pop_back();
}

// The magnitude in legacy steps rounded half to even, when that fits an int32.
bool toLegacySteps(double magnitude, double stepsPerUnit, std::int32_t& steps)
{
    const double rounded = std::nearbyint(magnitude * stepsPerUnit);
    if (!(rounded <= std::numeric_limits<std::int32_t>::max()))
        return false;
    steps = static_cast<std::int32_t>(rounded);
    return true;
}

// Decimals for metric lengths: more for tiny magnitudes so that they do not print as zero.
int metricPrecisionStep(double magnitude)
{
    if (magnitude < 1e-9)
        return 6;
    if (magnitude < 1e-5)
        return 8;
    if (magnitude < 1e-4)
        return 7;
    return 6;
}

std::string imperialLength(double magnitude, std::uint8_t style, bool withUnits)
{
    using namespace LegacyFormatting;
    std::int32_t steps = 0;
    switch (style) {
    case FractionalInches:
    case FeetAndInches:
        toLegacySteps(magnitude, sixteenthsPerInch, steps);
        return csc16(steps, style == FeetAndInches ? 1 : 0, sixteenthsPerInch, withUnits);
    case DecimalFeet:
        return cscf(magnitude / 12, 6, 1) + (withUnits ? "'" : "");
    case DecimalInches:
        return cscf(magnitude, 6, 1) + (withUnits ? "\"" : "");
    default:
        return {};
    }
}

std::string metricLength(double magnitude, std::uint8_t style, bool withUnits)
{
    using namespace LegacyFormatting;
    const int step = metricPrecisionStep(magnitude);
    const auto unitSuffix = [withUnits](const std::string& name) { return withUnits ? " " + name : std::string(); };
    switch (style) {
    case DecimalFeet:
        return cscf(magnitude / 100, static_cast<std::int16_t>(std::max(step + 2, 3)), 1) + unitSuffix(metreName());
    case DecimalInches:
        return cscf(magnitude * 10, static_cast<std::int16_t>(std::max(step - 1, 3)), 1) +
               unitSuffix(millimetreName());
    default: {
        std::int32_t millimetres = 0;
        toLegacySteps(magnitude, 10, millimetres);
        return csc0(millimetres) + unitSuffix(millimetreName());
    }
    }
}

// Styles written as an integer of legacy steps: in the metric mode every style but metres, decimal
// millimetres and percent.
bool writesLegacySteps(std::uint8_t style, bool metric)
{
    using namespace LegacyFormatting;
    if (metric)
        return style != DecimalFeet && style != DecimalInches && style != Percent;
    return style == FractionalInches || style == FeetAndInches;
}

// A style whose integer of legacy steps would not fit an int32 falls back to the matching decimal style.
std::uint8_t styleForMagnitude(double magnitude, std::uint8_t style, bool metric)
{
    using namespace LegacyFormatting;
    std::int32_t steps = 0;
    if (!writesLegacySteps(style, metric) || toLegacySteps(magnitude, metric ? 10 : sixteenthsPerInch, steps))
        return style;
    return style == FeetAndInches ? DecimalFeet : DecimalInches;
}

std::string areaText(double area)
{
    if (sm_unit != sixteenthsPerInch)
        return cscf(area * 0.01, 2, 1);
    const double rounded = std::nearbyint(area);
    if (rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())
        return csc0(static_cast<std::int32_t>(rounded));
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(0) << rounded;
    return out.str();
}

} // namespace legacy_length_text_detail

std::string csc0(std::int32_t value)
{
    return std::to_string(value);
}

void csc0(std::int32_t value, char* buffer, std::size_t bufferSize, std::int16_t& position)
{
    legacy_length_text_detail::placeText(csc0(value), buffer, bufferSize, position);
}

void csc0(std::int32_t value, char* buffer, std::size_t bufferSize, std::uint32_t& position)
{
    legacy_length_text_detail::placeText(csc0(value), buffer, bufferSize, position);
}

std::string csc16(std::int32_t value, std::int16_t feetMode, std::int16_t unit, bool withUnits)
{
    if (unit == 0)
        unit = sm_unit;
    if (unit == legacy_length_text_detail::sixteenthsPerInch)
        return legacy_length_text_detail::sixteenthsText(value, feetMode != 0, withUnits);
    return csc0(value) + (withUnits ? " " + legacy_length_text_detail::millimetreName() : std::string());
}

std::string csc16(std::int32_t value, std::int16_t feetMode, bool withUnits)
{
    return csc16(value, feetMode, 0, withUnits);
}

void csc16(std::int32_t value, char* buffer, std::size_t bufferSize, std::int16_t& position, std::int16_t feetMode,
           std::int16_t unit, bool withUnits)
{
    legacy_length_text_detail::placeText(csc16(value, feetMode, unit, withUnits), buffer, bufferSize, position);
}

void csc16(std::int32_t value, char* buffer, std::size_t bufferSize, std::uint32_t& position, std::int16_t feetMode,
           std::int16_t unit, bool withUnits)
{
    legacy_length_text_detail::placeText(csc16(value, feetMode, unit, withUnits), buffer, bufferSize, position);
}

std::string s16String(std::int32_t value)
{
    std::string text = csc16(value, 0, 0, false);
    const std::size_t size = text.size();
    if (sm_index != 0 && size > 3 && std::isdigit(static_cast<unsigned char>(text[size - 4])))
        text.insert(size - 3, " ");
    return text;
}

const char* s16(std::int32_t value)
{
    using legacy_length_text_detail::threadBufferSize;
    thread_local std::array<std::array<char, threadBufferSize>, 4> buffers{};
    thread_local std::size_t lastUsed = 0;
    lastUsed = (lastUsed + 1) % buffers.size();
    return legacy_length_text_detail::copyIntoBuffer(s16String(value), buffers[lastUsed].data(), threadBufferSize);
}

std::string cscf(double value, std::int16_t precision, std::int16_t minDecimals)
{
    std::string text = legacy_length_text_detail::fixedText(value, std::max<int>(precision, 0));
    if (text.size() >= legacy_length_text_detail::longestFixedText)
        return legacy_length_text_detail::scientificText(value);
    legacy_length_text_detail::trimDecimals(text, minDecimals);
    return text;
}

void cscf(double value, char* buffer, std::size_t bufferSize, std::int16_t precision, std::int16_t minDecimals)
{
    legacy_length_text_detail::copyIntoBuffer(cscf(value, precision, minDecimals), buffer, bufferSize);
}

std::string cscAll(double value, std::uint8_t style, bool withUnits)
{
    const bool metric = sm_index != 0;
    const double magnitude = std::fabs(value);
    std::string text = value < 0 ? "-" : "";
    style = legacy_length_text_detail::styleForMagnitude(magnitude, style, metric);
    if (style == LegacyFormatting::Percent)
        return text + cscf(magnitude, 6, 1) + (withUnits ? "%" : "");
    if (metric)
        return text + legacy_length_text_detail::metricLength(magnitude, style, withUnits);
    return text + legacy_length_text_detail::imperialLength(magnitude, style, withUnits);
}

std::string sqftString(double area)
{
    return legacy_length_text_detail::areaText(area);
}

const char* sqftStr(double area)
{
    using legacy_length_text_detail::threadBufferSize;
    thread_local std::array<char, threadBufferSize> buffer{};
    return legacy_length_text_detail::copyIntoBuffer(sqftString(area), buffer.data(), threadBufferSize);
}
