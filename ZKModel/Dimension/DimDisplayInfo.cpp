#include "ZKModel/Dimension/DimDisplayInfo.h"

#include <algorithm>

#include "ZKCommon/Numeric/unitconv.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"

namespace dim_display_info_detail {

constexpr int kMaxPrecision = 8;
constexpr std::int32_t kLargestCountedDenominator = 256;
const char* const kInchMark = "\"";

bool isFractional(const numberFormatter& format)
{
    return format.getUseFractions() && format.getForceFractions();
}

std::string displayedUnits(const numberFormatter& format)
{
    return format.getUseSecondaryUnit() ? std::string() : format.getPrimaryUnit();
}

int precisionOf(const numberFormatter& format)
{
    if (!isFractional(format))
        return std::min(format.getPrecision(), kMaxPrecision);
    int places = 0;
    for (std::int32_t step = 1; step < format.getDenominator() && step < kLargestCountedDenominator; step *= 2)
        ++places;
    return places;
}

std::string orInchMark(const std::string& units)
{
    return units.empty() ? std::string(kInchMark) : units;
}

double conversionFactor(const std::string& from, const std::string& to)
{
    double factor = 1.0;
    theUnitConverter().convert(from, to, 1.0, factor);
    return factor;
}

} // namespace dim_display_info_detail

DimDisplayInfo DimDisplayInfo::fromDefaults(const DimensionDefaultValues& defaults, bool metricPlan)
{
    DimDisplayInfo info;
    info.setIsMetric(metricPlan);
    info.nominalInch = metricPlan ? 2.5 : 1.0;
    info.fractionUnit = metricPlan ? 0.1 : 0.0625;
    info.setPrimaryNumberFormat(defaults.firstNumberFormat);
    if (defaults.hasSecondFormat)
        info.setSecondaryNumberFormat(defaults.secondNumberFormat);
    else
        info.resetSecondaryNumberFormat();
    info.textAbove = defaults.textAbove;
    info.useTilde = defaults.useTilde;
    info.usePlusMinus = defaults.usePlusMinus;
    info.extensionOverhang = defaults.extensionOverhang;
    info.fixedExtensionLength = defaults.fixedExtensionLength;
    info.extensionGap = defaults.extensionGap;
    info.fixProximity = defaults.fixProximity;
    info.proximityDistance = defaults.proximityDistance;
    info.lineOffset = defaults.lineOffset;
    info.stretchExtensions = defaults.stretchExtensions;
    info.numberHeight = defaults.numberHeight;
    info.arrowSize = defaults.arrowSize;
    return info;
}

std::string DimDisplayInfo::getPrimaryDisplayedUnits() const
{
    return dim_display_info_detail::displayedUnits(primaryFormat);
}

std::string DimDisplayInfo::getSecondaryDisplayedUnits() const
{
    return secondaryFormat ? dim_display_info_detail::displayedUnits(*secondaryFormat) : std::string();
}

bool DimDisplayInfo::isPrimaryUnitFractional() const
{
    return dim_display_info_detail::isFractional(primaryFormat);
}

bool DimDisplayInfo::isSecondaryUnitFractional() const
{
    return !secondaryFormat || dim_display_info_detail::isFractional(*secondaryFormat);
}

int DimDisplayInfo::getPrimaryPrecision() const
{
    return dim_display_info_detail::precisionOf(primaryFormat);
}

int DimDisplayInfo::getSecondaryPrecision() const
{
    return secondaryFormat ? dim_display_info_detail::precisionOf(*secondaryFormat) : 0;
}

double DimDisplayInfo::getPrimaryScaleFactor() const
{
    using namespace dim_display_info_detail;
    const std::string& model =
        theUnitConverter().getCoreUnitName(metric ? unitConverter::Millimeter : unitConverter::Inch);
    return conversionFactor(model, orInchMark(getPrimaryDisplayedUnits()));
}

double DimDisplayInfo::getSecondaryScaleFactor() const
{
    using namespace dim_display_info_detail;
    if (!secondaryFormat)
        return 1.0;
    return conversionFactor(orInchMark(getPrimaryDisplayedUnits()), orInchMark(getSecondaryDisplayedUnits()));
}
