#pragma once
// Small pieces shared by the number formatter's files.

#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <cmath>
#include <ios>
#include <locale>
#include <sstream>
#include <string>

namespace number_formatter_detail {

// Halves go away from zero.
inline double roundHalfAwayFromZero(double value)
{
    return value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

// An integral value in plain digits (classic locale, no grouping, no decimals); -0 keeps its sign.
inline std::string integerText(double value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed;
    stream.precision(0);
    stream << value;
    return stream.str();
}

// The name of the internal unit: "in", or "cm" in the metric mode.
inline const std::string& internalUnitName()
{
    return theUnitConverter().getCoreUnitName(sm_index != 0 ? unitConverter::Centimeter : unitConverter::Inch);
}

// The character that the text rules take for the decimal separator.
inline char decimalSeparator()
{
    const std::string& separator = getInternationalData().getDecimalSeparator();
    return separator.empty() ? '.' : separator.front();
}

} // namespace number_formatter_detail
