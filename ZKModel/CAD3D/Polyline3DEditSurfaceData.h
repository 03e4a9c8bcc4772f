#pragma once
// Polyline3DEditSurfaceData: the edit surface that a pick on a 3-D polyline carries: the plan searched and the
// index of the edge hit.

#include "ZKCommon/Geometry/EditSurfaceData.h"

class basePlan;

class Polyline3DEditSurfaceData : public EditSurfaceData
{
public:
    Polyline3DEditSurfaceData(basePlan* plan, unsigned edgeIndex) : mPlan(plan), mEdgeIndex(edgeIndex) {}

    basePlan* getPlan() const { return mPlan; }
    unsigned getEdgeIndex() const { return mEdgeIndex; }

private:
    basePlan* mPlan;
    unsigned mEdgeIndex;
};
