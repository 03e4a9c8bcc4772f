#include "ZKCommon/Numeric/Rounding.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <cmath>
#include <limits>

namespace rounding_detail {

template <class Limit>
[[gnu::cold, gnu::noinline]] void reportClamp(const char* prefix, double value, const char* relation, Limit limit)
{
    debugstream out;
    out << prefix << value << relation << +limit << std::endl;
}

[[gnu::cold, gnu::noinline]] void reportNotANumber(const char* prefix, double value)
{
    debugstream out;
    out << prefix << value << " is not a number, 0 used" << std::endl;
}

enum class Conversion { RoundHalvesAway, Truncate };

// Clamps value into Int's range with a diagnostic line, otherwise converts it by the given rule.
template <class Int>
Int narrow(double value, const char* prefix, Conversion conversion)
{
    constexpr Int lowest = std::numeric_limits<Int>::min();
    constexpr Int highest = std::numeric_limits<Int>::max();
    if (value < static_cast<double>(lowest)) {
        reportClamp(prefix, value, " < ", lowest);
        return lowest;
    }
    if (value > static_cast<double>(highest)) {
        reportClamp(prefix, value, " > ", highest);
        return highest;
    }
    if (std::isnan(value)) {
        reportNotANumber(prefix, value);
        return 0;
    }
    if (conversion == Conversion::Truncate)
        return static_cast<Int>(value);
    return static_cast<Int>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

} // namespace rounding_detail

std::uint32_t ulRoundoff(double value)
{
    return rounding_detail::narrow<std::uint32_t>(value, "ulRoundoff value = ",
                                                  rounding_detail::Conversion::RoundHalvesAway);
}

std::int16_t sRoundoff(double value)
{
    return rounding_detail::narrow<std::int16_t>(value, "sRoundoff value = ",
                                                 rounding_detail::Conversion::RoundHalvesAway);
}

std::int16_t sTruncate(double value)
{
    return rounding_detail::narrow<std::int16_t>(value, "sTruncate value = ", rounding_detail::Conversion::Truncate);
}

std::uint8_t cRoundoff(double value)
{
    return rounding_detail::narrow<std::uint8_t>(value, "cRoundoff value = ",
                                                 rounding_detail::Conversion::RoundHalvesAway);
}

std::int32_t lRoundoff(double value)
{
    return rounding_detail::narrow<std::int32_t>(value, "lRoundoff value = ",
                                                 rounding_detail::Conversion::RoundHalvesAway);
}

float fRoundoff(double value)
{
    constexpr float smallest = std::numeric_limits<float>::min();
    constexpr float largest = std::numeric_limits<float>::max();
    if (value == 0.0)
        return 0.0f;
    const double magnitude = std::fabs(value);
    if (magnitude < smallest) {
        rounding_detail::reportClamp("fRoundoff value = ", value, " < ", smallest);
        return value < 0.0 ? -smallest : smallest;
    }
    if (magnitude > largest) {
        rounding_detail::reportClamp("fRoundoff value = ", value, " > ", largest);
        return value < 0.0 ? -largest : largest;
    }
    return static_cast<float>(value);
}
