// The fraction writers of the number formatter.

#include "ZKCommon/Numeric/NumberFormatter.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/NumberFormatterSupport.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

namespace number_formatter_fractions_detail {

constexpr double smallestInt32 = std::numeric_limits<std::int32_t>::min();
constexpr double largestInt32 = std::numeric_limits<std::int32_t>::max();

void reportClamp(double value, const char* comparison, double limit)
{
    debugstream stream;
    stream << "roundToNearestType value = " << value << comparison << static_cast<std::int64_t>(limit) << std::endl;
}

// "num/den" with the sign of the value on the numerator.
std::string fractionText(std::int64_t numerator, std::int64_t denominator)
{
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

// The denominator (2 up to largest - 1) of the first fraction equal to the fractional part, else largest.
std::int32_t bestDenominator(double fractionalPart, std::int32_t largestDenominator)
{
    for (std::int32_t candidate = 2; candidate < largestDenominator; ++candidate) {
        const double approximation =
            number_formatter_detail::roundHalfAwayFromZero(candidate * fractionalPart) / candidate;
        if (isNearlyEqual(approximation, fractionalPart, 10000))
            return candidate;
    }
    return largestDenominator;
}

} // namespace number_formatter_fractions_detail

std::int32_t roundToNearestType(double value)
{
    namespace fractions_detail = number_formatter_fractions_detail;
    if (value < fractions_detail::smallestInt32) {
        fractions_detail::reportClamp(value, " < ", fractions_detail::smallestInt32);
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value > fractions_detail::largestInt32) {
        fractions_detail::reportClamp(value, " > ", fractions_detail::largestInt32);
        return std::numeric_limits<std::int32_t>::max();
    }
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(number_formatter_detail::roundHalfAwayFromZero(value));
}

std::string formatAsFraction(double value, std::int32_t denominator, bool reduce)
{
    using number_formatter_detail::integerText;
    const double sign = value < 0 ? -1.0 : 1.0;
    double integralPart = 0;
    const double fractionalPart = std::modf(value, &integralPart);
    double whole = std::fabs(integralPart);

    // 64 bits: the common divisor of two int32 values may itself be 2^31.
    std::int64_t numerator = roundToNearestType(std::fabs(fractionalPart) * denominator);
    std::int64_t shownDenominator = denominator;
    if (numerator == 0 || shownDenominator == 0)
        return integerText(whole * sign);

    const std::int64_t divisor = reduce ? std::gcd(numerator, shownDenominator) : 1;
    numerator /= divisor;
    shownDenominator /= divisor;
    if (numerator == shownDenominator)
        return integerText((whole + 1) * sign);
    if (whole == 0)
        return number_formatter_fractions_detail::fractionText(numerator * static_cast<std::int64_t>(sign),
                                                                shownDenominator);
    return integerText(whole * sign) + " " +
           number_formatter_fractions_detail::fractionText(numerator, shownDenominator);
}

std::string formatAsBestFraction(double value, std::int32_t largestDenominator, bool reduce)
{
    if (!reduce)
        return formatAsFraction(value, largestDenominator, false);
    double integralPart = 0;
    const double fractionalPart = std::modf(value, &integralPart);
    return formatAsFraction(value, number_formatter_fractions_detail::bestDenominator(fractionalPart, largestDenominator),
                            true);
}
