#include "ZKModel/Plan/subDocument.h"

#include "ZKModel/Interfaces/PlanDLLInterface.h"

subDocument::subDocument(managedDocument& document) : basePlan(document)
{
}

subDocument& subDocument::operator=(const subDocument& other)
{
    basePlan::operator=(other);
    subDocInfo::operator=(other);
    return *this;
}

subDocument::~subDocument() = default;

void subDocument::invalidatePlan3D()
{
    // The program's floor plan is both a PlanDLLInterface and a basePlan.
    if (auto* floor = dynamic_cast<basePlan*>(PlanDLLInterface::fromFloorPlan(getFloorPlan())))
        floor->invalidatePlan3D();
}

printerSetupInfo& subDocument::getPrinterSetupInfo()
{
    return subDocInfo::getPrinterSetupInfo();
}

const sheetSetup& subDocument::getSheetSetupInfo() const
{
    return subDocInfo::getSheetSetupInfo();
}

sheetSetup& subDocument::getSheetSetupInfo()
{
    return subDocInfo::getSheetSetupInfo();
}

baseIOStream& subDocument::write(baseIOStream& stream)
{
    basePlan::write(stream);
    subDocInfo::write(stream);
    return stream;
}

baseIOStream& subDocument::read(baseIOStream& stream)
{
    basePlan::read(stream);
    subDocInfo::read(stream);
    return stream;
}
