#include "ZKCommon/Numeric/Units.h"

namespace units_mode_detail {

// One column of the unit mode values.
struct UnitModeValues
{
    std::int16_t index;
    std::int16_t unit;
    double frac;
    double hfrac;
    double in;
    double exact;
    std::int16_t foot;
    std::int16_t inch;
    std::int16_t sqfact;
    double cufact;
};

constexpr UnitModeValues imperialValues{0, 16, 0.0625, 0.03125, 1.0, 1.0, 12, 16, 144, 466.56};
constexpr UnitModeValues metricValues{1, 10, 0.1, 0.05, 2.5, 2.54, 30, 25, 100, 10000.0};

void storeUnitModeValues(const UnitModeValues& values)
{
    sm_index = values.index;
    sm_unit = values.unit;
    sm_frac = values.frac;
    sm_hfrac = values.hfrac;
    sm_in = values.in;
    sm_exact = values.exact;
    sm_foot = values.foot;
    sm_inch = values.inch;
    sm_sqfact = values.sqfact;
    sm_cufact = values.cufact;
}

} // namespace units_mode_detail

std::int16_t sm_index = units_mode_detail::imperialValues.index;
std::int16_t sm_unit = units_mode_detail::imperialValues.unit;
double sm_frac = units_mode_detail::imperialValues.frac;
double sm_hfrac = units_mode_detail::imperialValues.hfrac;
double sm_in = units_mode_detail::imperialValues.in;
double sm_exact = units_mode_detail::imperialValues.exact;
std::int16_t sm_foot = units_mode_detail::imperialValues.foot;
std::int16_t sm_inch = units_mode_detail::imperialValues.inch;
std::int16_t sm_sqfact = units_mode_detail::imperialValues.sqfact;
double sm_cufact = units_mode_detail::imperialValues.cufact;

namespace Units {

bool changeUnits(bool metric)
{
    bool const isMetric = sm_index != 0;
    if (metric == isMetric)
        return false;
    units_mode_detail::storeUnitModeValues(metric ? units_mode_detail::metricValues
                                                  : units_mode_detail::imperialValues);
    return true;
}

UnitModeKeeper::UnitModeKeeper() : mSavedIndex(sm_index) {}

UnitModeKeeper::~UnitModeKeeper()
{
    changeUnits(mSavedIndex != 0);
}

} // namespace Units
