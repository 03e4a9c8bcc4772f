#include "ZKModel/Interfaces/BasePlanPointerInterface.h"

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Plan/basePlan.h"

BasePlanPointerInterface::~BasePlanPointerInterface() = default;

AssociatedData* BasePlanPointerInterface::getAssociatedData()
{
    basePlan* const plan = hasBasePlanPtr() ? getBasePlanPtr() : nullptr;
    if (plan == nullptr || !plan->isManaged())
        return nullptr;
    return dynamic_cast<AssociatedData*>(&plan->getManager());
}
