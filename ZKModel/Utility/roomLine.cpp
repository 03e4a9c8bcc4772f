#include "ZKModel/Utility/roomLine.h"

roomLine::~roomLine()
{
    reportIfStillAttached(__FILE__, __LINE__, 314008112);
}

void roomLine::assignu(const utility* other)
{
    const auto* source = dynamic_cast<const roomLine*>(other);
    if (source == nullptr)
        return;
    setUtilityValue(source->getUtilityValue());
    mWall = source->mWall;
    mFirstValue = source->mFirstValue;
    mSecondValue = source->mSecondValue;
    mThirdValue = source->mThirdValue;
    mFlags = source->mFlags;
    mMoreFlags = source->mMoreFlags;
}
