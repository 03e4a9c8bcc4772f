#pragma once
// Half fillers: when two neighbouring cabinets each take half of the filler between them, the pair is
// recorded in a process-wide set so that the shared filler is handed out once. The set lives while at least
// one HalfFillerMgr exists and is emptied when the last one goes. Used on the user-interface thread only.

#include <cstdint>
#include <set>

class cabinet;

class HalfFillerPair
{
public:
    // Ordered so that the cabinet at the lower address comes first; each side follows its cabinet.
    HalfFillerPair(const cabinet* a, std::int16_t sideA, const cabinet* b, std::int16_t sideB);

    // Compares first cabinet, first side, second cabinet, second side; the claimed flag takes no part.
    bool operator<(const HalfFillerPair& other) const;
    bool operator==(const HalfFillerPair& other) const { return !(*this < other) && !(other < *this); }

    const cabinet* getFirstCabinet() const { return mFirst; }
    const cabinet* getSecondCabinet() const { return mSecond; }
    std::int16_t getFirstSide() const { return mFirstSide; }
    std::int16_t getSecondSide() const { return mSecondSide; }
    // Set when the first of the two cabinets asks for the filler. It is no part of the set's order, so it can
    // change on an element of the set.
    bool isClaimed() const { return mClaimed; }
    void setClaimed() const { mClaimed = true; }

private:
    const cabinet* mFirst;
    const cabinet* mSecond;
    std::int16_t mFirstSide;
    std::int16_t mSecondSide;
    mutable bool mClaimed = false;
};

class HalfFillerMgr
{
public:
    HalfFillerMgr();
    ~HalfFillerMgr();
    HalfFillerMgr(const HalfFillerMgr&) = delete;
    HalfFillerMgr& operator=(const HalfFillerMgr&) = delete;

    static std::set<HalfFillerPair> mHalfFillerSet;
    static unsigned mRefCount;
};
