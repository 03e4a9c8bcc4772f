#include "ZKModel/Dimension/dimenMark.h"

#include "ZKCommon/Numeric/Units.h"

dimenMark::dimenMark() : mExtOffset(3.0 * sm_in), mExtAbove(3.0 * sm_in), mExtBelow(3.0 * sm_in)
{
}

dimenMark::dimenMark(const dimenMark& other)
{
    *this = other;
}

dimenMark& dimenMark::operator=(const dimenMark& other)
{
    mDistance = other.mDistance;
    mLegacyOffset = 0.0;
    mMoving = other.mMoving;
    mDistToMark = other.mDistToMark;
    mMarkedObject = other.mMarkedObject;
    mMarkType = other.mMarkType;
    mLegacyType = other.mLegacyType;
    mLegacyObjectIndex = other.mLegacyObjectIndex;
    mMarkedIndex = other.mMarkedIndex;
    mExtOffset = other.mExtOffset;
    mExtAbove = other.mExtAbove;
    mExtBelow = other.mExtBelow;
    mUseDefaultExt = other.mUseDefaultExt;
    mStretch = other.mStretch;
    mProximityFixed = other.mProximityFixed;
    mCenterline = other.mCenterline;
    mNumOffset = other.mNumOffset;
    return *this;
}
