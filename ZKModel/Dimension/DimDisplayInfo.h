#pragma once
// DimDisplayInfo: how a plan's dimension numbers are shown, gathered into one plain record so that code that is
// not a dimension object can ask for it: the primary and optional secondary number formats, the text switches,
// the number height, the extension-line distances and the arrow size of the plan's current dimension defaults,
// with the nominal inch and arrow-size unit of the plan's unit system. basePlan::getDimDisplayInfo fills it.
//
// The precision of a fractional format is the number of binary places of its denominator (at most 8); of a
// decimal format its precision, at most 8. The scale factors convert the model's core unit (millimetres in
// metric plans, inches in imperial ones) into the displayed units, an empty unit counting as the inch mark.

#include <cstdint>
#include <optional>
#include <string>

#include "ZKCommon/Numeric/NumberFormatter.h"

struct DimensionDefaultValues;

struct DimDisplayInfo
{
    double nominalInch = 1.0;
    double fractionUnit = 0.0625;
    bool metric = false;
    numberFormatter primaryFormat;
    std::optional<numberFormatter> secondaryFormat;
    bool textAbove = false;
    bool useTilde = false;
    bool usePlusMinus = false;
    double numberHeight = 6.0;
    double lineOffset = 24.0;
    double extensionGap = 3.0;
    double extensionOverhang = 3.0;
    double fixedExtensionLength = 3.0;
    double proximityDistance = 12.0;
    bool stretchExtensions = true;
    bool fixProximity = false;
    std::int16_t arrowSize = 80;

    // The record of a plan in the unit system given by `metricPlan` whose current defaults are `defaults`.
    static DimDisplayInfo fromDefaults(const DimensionDefaultValues& defaults, bool metricPlan);

    void setPrimaryNumberFormat(const numberFormatter& format) { primaryFormat = format; }
    void setSecondaryNumberFormat(const numberFormatter& format) { secondaryFormat = format; }
    void resetSecondaryNumberFormat() { secondaryFormat.reset(); }
    bool getHasSecondaryUnits() const { return secondaryFormat.has_value(); }

    // Empty for a feet-and-inches format (its units are not one suffix), else the format's unit.
    std::string getPrimaryDisplayedUnits() const;
    std::string getSecondaryDisplayedUnits() const;
    bool getShowPrimaryUnit() const { return primaryFormat.getIncludeUnits(); }
    bool getShowSecondaryUnit() const { return secondaryFormat && secondaryFormat->getIncludeUnits(); }
    bool isPrimaryUnitFractional() const;
    // True without a secondary format.
    bool isSecondaryUnitFractional() const;
    bool includePrimaryLeadingZeros() const { return primaryFormat.getIncludeLeadingZeros(); }
    bool includePrimaryTrailingZeros() const { return primaryFormat.getIncludeTrailingZeros(); }
    bool includeSecondaryLeadingZeros() const { return secondaryFormat && secondaryFormat->getIncludeLeadingZeros(); }
    bool includeSecondaryTrailingZeros() const
    {
        return secondaryFormat && secondaryFormat->getIncludeTrailingZeros();
    }
    int getPrimaryPrecision() const;
    // 0 without a secondary format.
    int getSecondaryPrecision() const;
    double getPrimaryScaleFactor() const;
    // 1 without a secondary format; else the factor from the primary into the secondary displayed units.
    double getSecondaryScaleFactor() const;

    bool isMetric() const { return metric; }
    void setIsMetric(bool isMetricPlan) { metric = isMetricPlan; }
};
