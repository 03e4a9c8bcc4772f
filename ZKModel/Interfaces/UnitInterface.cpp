#include "ZKModel/Interfaces/UnitInterface.h"

#include "ZKCommon/Numeric/Units.h"

UnitInterface::~UnitInterface() = default;

void UnitInterface::convertUnits(bool)
{
}

void UnitInterface::convertSecondaryUnits(bool)
{
}

void UnitInterface::resolveUnits(bool alreadyMetric, bool withSecondary)
{
    const bool programIsMetric = sm_index != 0;
    if (alreadyMetric == programIsMetric)
        return;
    convertUnits(programIsMetric);
    if (withSecondary)
        convertSecondaryUnits(programIsMetric);
}
