#pragma once
// BasePlanPointerInterface: an object that lives in a plan. Its associated data (the resources that follow
// objects copied between documents) is that of its plan's document.

#include "ZKCommon/Interfaces/GetAssociatedDataInterface.h"

class basePlan;

class BasePlanPointerInterface : public GetAssociatedDataInterface
{
public:
    BasePlanPointerInterface() = default;
    BasePlanPointerInterface(const BasePlanPointerInterface&) = default;
    BasePlanPointerInterface& operator=(const BasePlanPointerInterface&) = default;
    ~BasePlanPointerInterface() override;

    // The associated data of the document of the object's plan; null when the object keeps no plan, has
    // none, or the plan belongs to no document.
    AssociatedData* getAssociatedData() override;
    // Whether the object keeps a plan pointer at all.
    virtual bool hasBasePlanPtr() const = 0;
    virtual basePlan* getBasePlanPtr() const = 0;
    virtual void setBasePlanPtr(basePlan* plan) = 0;
};
