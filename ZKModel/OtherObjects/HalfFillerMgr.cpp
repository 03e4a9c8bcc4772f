#include "ZKModel/OtherObjects/HalfFillerMgr.h"

#include <functional>
#include <utility>

HalfFillerPair::HalfFillerPair(const cabinet* a, std::int16_t sideA, const cabinet* b, std::int16_t sideB)
    : mFirst(a), mSecond(b), mFirstSide(sideA), mSecondSide(sideB)
{
    // Addresses of unrelated objects are ordered with std::less, which gives a total order.
    if (std::less<const cabinet*>()(b, a)) {
        std::swap(mFirst, mSecond);
        std::swap(mFirstSide, mSecondSide);
    }
}

bool HalfFillerPair::operator<(const HalfFillerPair& other) const
{
    const std::less<const cabinet*> before;
    if (mFirst != other.mFirst)
        return before(mFirst, other.mFirst);
    if (mFirstSide != other.mFirstSide)
        return mFirstSide < other.mFirstSide;
    if (mSecond != other.mSecond)
        return before(mSecond, other.mSecond);
    return mSecondSide < other.mSecondSide;
}

std::set<HalfFillerPair> HalfFillerMgr::mHalfFillerSet;
unsigned HalfFillerMgr::mRefCount = 0;

HalfFillerMgr::HalfFillerMgr() { ++mRefCount; }

HalfFillerMgr::~HalfFillerMgr()
{
    if (--mRefCount == 0)
        mHalfFillerSet.clear();
}
