#pragma once
// FloorObject: the base of the model objects that stand on a floor plan and keep a pointer to it (rooms,
// walls, cabinets, CAD details, doors).

#include "ZKModel/Defaults/lobject.h"

class FloorObject : public lobject
{
public:
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return mPlan; }

protected:
    FloorObject() = default;
    FloorObject(const FloorObject&) = default;
    FloorObject& operator=(const FloorObject&) = default;

    void setBasePlanPtrImpl(basePlan* plan) override { mPlan = plan; }

private:
    basePlan* mPlan = nullptr;
};
