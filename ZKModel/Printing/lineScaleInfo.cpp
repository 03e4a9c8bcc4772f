#include "ZKModel/Printing/lineScaleInfo.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <cmath>

namespace line_scale_info_detail {
constexpr double kDefaultValue = 100.0;
constexpr double kFallbackDotsPerInch = 600.0;
} // namespace line_scale_info_detail

lineScaleInfo::lineScaleInfo()
    : mValue(line_scale_info_detail::kDefaultValue),
      mUnit(theUnitConverter().getCoreUnitName(unitConverter::Millimeter))
{
}

lineScaleInfo::lineScaleInfo(double value, std::string unit) : mValue(value), mUnit(std::move(unit))
{
}

double lineScaleInfo::getScaleDPI() const
{
    // The length of one dot in inches.
    double dot = 0.0;
    if (!theUnitConverter().convert(mUnit, theUnitConverter().getCoreUnitName(unitConverter::Inch), 1.0 / mValue,
                                    dot) ||
        !std::isfinite(dot) || dot <= 0.0)
        dot = 1.0 / line_scale_info_detail::kFallbackDotsPerInch;
    return 1.0 / dot;
}

baseIOStream& lineScaleInfo::read(baseIOStream& stream)
{
    stream >> mValue;
    stream.readString(mUnit);
    return stream;
}

baseIOStream& lineScaleInfo::write(baseIOStream& stream) const
{
    stream << mValue;
    stream.writeString(mUnit);
    return stream;
}
