#pragma once
// BreakObjectParameters: what the break edit hands to lobject::breakObject and what the object hands back.
// The object hit-tests the break location into mFindResult (the distance of the hit, the edge and the part
// that were hit) unless mHitTested says the caller has already done so.

#include <cstdint>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Edit/FindInfo.h"

class Edit;

class __attribute__((visibility("default"))) BreakObjectParameters
{
public:
    BreakObjectParameters(Edit& edit, const location& breakLocation) : mEdit(edit), mLocation(breakLocation) {}

    Edit& mEdit;
    location mLocation;
    FindInfoResult mFindResult;
    // The end of a line at which the chain is cut when the break location is at an end.
    std::int16_t mEnd = 0;
    bool mHitTested = false;
    bool mBreakChain = false;
    // Set by the object when the break deleted a polyline.
    bool mPolylineDeleted = false;
};
