#include "source/DocumentLookups.h"

#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Material/MatDescOld.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"

void installDocumentLookups()
{
    GenPlanInfoDLLInterface::installResolver(
        [](const genPlanInfo* info) -> GenPlanInfoDLLInterface* { return const_cast<genPlanInfo*>(info); });
    TemporaryDimensionDefaults::installLookup(
        [](const genPlanInfo& info) -> const TemporaryDimensionDefaults* {
            return &info.getTemporaryDimensionDefaults();
        });
    DimensionDefaults::installDefaultsOwnerLookup();
    PlanDLLInterface::setFloorPlanResolver([](plan* floor) -> PlanDLLInterface* { return floor; });
    setLegacyStateFinder([](plan& floor) -> const legacyPlanIOInfo* { return floor.getLegacyIOInfo(); });
}
