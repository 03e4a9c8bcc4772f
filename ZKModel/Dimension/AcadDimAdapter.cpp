#include "ZKModel/Dimension/AcadDimAdapter.h"

namespace acad_dim_adapter_detail {

constexpr std::int16_t kDecimal = 2;
constexpr std::int16_t kEngineering = 3;
constexpr std::int16_t kArchitectural = 4;
constexpr std::int16_t kFractional = 5;
// Another unit style that counts as architectural for zero suppression.
constexpr std::int16_t kOtherArchitectural = 6;

std::int16_t unitStyle(bool fractional, const std::string& displayedUnits)
{
    if (fractional)
        return displayedUnits.empty() ? kArchitectural : kFractional;
    return displayedUnits.empty() ? kEngineering : kDecimal;
}

std::uint8_t zeroSuppression(std::int16_t style, bool leadingKept, bool trailingKept)
{
    if (style == kArchitectural || style == kOtherArchitectural) {
        if (leadingKept)
            return trailingKept ? 1 : 2;
        return trailingKept ? 3 : 0;
    }
    if (leadingKept)
        return trailingKept ? 0 : 8;
    return trailingKept ? 4 : 12;
}

} // namespace acad_dim_adapter_detail

std::string AcadDimAdapter::getDIMPOST() const
{
    return mInfo.getShowPrimaryUnit() ? mInfo.getPrimaryDisplayedUnits() : std::string();
}

std::string AcadDimAdapter::getDIMAPOST() const
{
    return mInfo.getShowSecondaryUnit() ? mInfo.getSecondaryDisplayedUnits() : std::string();
}

std::int16_t AcadDimAdapter::getDIMLUNIT() const
{
    return acad_dim_adapter_detail::unitStyle(mInfo.isPrimaryUnitFractional(), mInfo.getPrimaryDisplayedUnits());
}

std::int16_t AcadDimAdapter::getDIMALTU() const
{
    if (!mInfo.getHasSecondaryUnits())
        return acad_dim_adapter_detail::kDecimal;
    return acad_dim_adapter_detail::unitStyle(mInfo.isSecondaryUnitFractional(), mInfo.getSecondaryDisplayedUnits());
}

std::uint8_t AcadDimAdapter::getDIMZIN() const
{
    return acad_dim_adapter_detail::zeroSuppression(getDIMLUNIT(), mInfo.includePrimaryLeadingZeros(),
                                                    mInfo.includePrimaryTrailingZeros());
}

std::uint8_t AcadDimAdapter::getDIMALTZ() const
{
    return acad_dim_adapter_detail::zeroSuppression(getDIMALTU(), mInfo.includeSecondaryLeadingZeros(),
                                                    mInfo.includeSecondaryTrailingZeros());
}

double AcadDimAdapter::getDIMASZ() const
{
    return mInfo.isMetric() ? mInfo.arrowSize : mInfo.arrowSize * mInfo.fractionUnit;
}
