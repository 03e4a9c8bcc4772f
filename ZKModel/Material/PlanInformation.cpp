#include "ZKModel/Material/PlanInformation.h"

#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

genPlanInfo* getPlanInformation(const basePlan& plan)
{
    if (!plan.isManaged())
        return nullptr;
    DocumentInterface* const program = getDocumentInterface(plan.getManager());
    return program != nullptr ? program->getGenPlanInfo() : nullptr;
}
