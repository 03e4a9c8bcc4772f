// basePlan::getDimDisplayInfo: the dimension display record of a plan, from its document's current defaults.

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Dimension/DimDisplayInfo.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Plan/basePlan.h"

DimDisplayInfo basePlan::getDimDisplayInfo() const
{
    genPlanInfo* const info = DimensionDefaultsLookup::planInfoOf(this);
    if (info == nullptr)
        NullPointerRaiser::Throw("getDoc().getGenInfo()", __FILE__, __LINE__);
    const DimensionDefaultValues* const defaults = DimensionDefaultsLookup::current(info);
    if (defaults == nullptr)
        NullPointerRaiser::Throw("getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()", __FILE__, __LINE__);
    return DimDisplayInfo::fromDefaults(*defaults, isMetric());
}
