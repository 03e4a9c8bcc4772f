#include "ZKModel/Wall/WallHigh.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/IO/pictIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace wall_high_detail {

constexpr double kAlongEpsilon = WallDLLInterface::AlongEpsilon;
// A rise below this over a stretch is level.
constexpr double kFlatRise = 0.01;
// Values at which a stretch's start or end counts as unset.
constexpr double kNoRangeStart = 32766.0;

// Streams before these versions store the entry in older forms.
constexpr int kFirstWideVersion = 900;
constexpr int kFirstVersionWithoutKind100 = 1203;
constexpr int kFirstVersionWithoutPadByte = 1204;
constexpr int kFirstVersionWithObject = 1417;
constexpr int kFirstVersionWithoutPadWord = 300;
constexpr int kFirstVersionWithFlags = 165;
// Old stream type code of a straight line that stood for a roof plane.
constexpr std::int16_t kOldRoofObjectType = 31;

constexpr const char* kPictIOSource = "ZKCommon/IO/pictIO";
constexpr long kLegacyReadFailure = 272030113;
constexpr long kCrossingOutsideOverlap = 314000410;

// The fewest bytes one stored entry takes, by stream version.
std::size_t minimumEntrySize(int version)
{
    return version < kFirstWideVersion ? 21 : 41;
}

// The class an entry competes in when imposed: the yielding kind counts as a bottom.
WallHigh::Type imposeClass(WallHigh::Type kind)
{
    return kind == WallHigh::kYielding ? WallHigh::kBottom : kind;
}

bool coversRange(WallHigh const& outer, WallHigh const& inner)
{
    return outer.getAlong(0) <= inner.getAlong(0) && outer.getAlong(1) >= inner.getAlong(1);
}

// Drops the part of `victim` that `winner` covers. A part of the victim beyond the winner's end, when the
// winner lies strictly inside it, is answered separately (kind empty when there is none).
WallHigh trimBy(WallHigh const& winner, WallHigh& victim)
{
    WallHigh second;
    if (coversRange(winner, victim)) {
        victim.setKind(WallHigh::kEmpty);
    } else if (winner.getAlong(0) <= victim.getAlong(0)) {
        victim.resetEnd(0, winner.getAlong(1));
    } else if (winner.getAlong(1) >= victim.getAlong(1)) {
        victim.resetEnd(1, winner.getAlong(0));
    } else {
        second = victim;
        second.resetEnd(0, winner.getAlong(1));
        victim.resetEnd(1, winner.getAlong(0));
    }
    return second;
}

bool stretchesOverlap(WallHigh const& a, WallHigh const& b)
{
    return !(a.getAlong(1) <= b.getAlong(0) || b.getAlong(1) <= a.getAlong(0));
}

// One entry being imposed: whether it is the entry first given, and the pieces waiting for a later round.
struct ImposeState
{
    short mode = 0;
    bool firstInverted = false;
    bool kind5Inverted = false;
    bool isFirst = true;
    std::deque<WallHigh> waiting;
};

// The height difference m minus h over their overlap, as described for imposing; splits h at a crossing
// inside the overlap (the second piece waits).
double heightDifference(WallHigh const& m, WallHigh& h, WallHigh const& compared, ImposeState& state)
{
    const bool bothLevel = std::fabs(m.getHeight(1) - m.getHeight(0)) <= sm_in &&
                           std::fabs(compared.getHeight(1) - compared.getHeight(0)) <= sm_in;
    if (bothLevel)
        return m.getHeight(0) - compared.getHeight(0);
    const double low = std::max(m.getAlong(0), h.getAlong(0));
    const double high = std::min(m.getAlong(1), h.getAlong(1));
    const double atLow = m.wallHiHeight(low) - compared.wallHiHeight(low);
    const double atHigh = m.wallHiHeight(high) - compared.wallHiHeight(high);
    if (std::fabs(atLow) + std::fabs(atHigh) < sm_in)
        return 0.0;
    const double margin = 0.1 * sm_in;
    if (atLow > -margin && atHigh > -margin)
        return 10.0;
    if (atLow < margin && atHigh < margin)
        return -10.0;
    short parallel = 0;
    const double crossing = compared.wHighCross2(m, parallel);
    if (parallel != 0 || crossing <= low || crossing >= high)
        error::MessagingSystem::control().internalErrorDisplay("ZKModel/Wall/WallHigh", __LINE__,
                                                               kCrossingOutsideOverlap);
    // A point outside h itself would leave a reversed piece: h is then compared whole.
    if (parallel == 0 && crossing > h.getAlong(0) && crossing < h.getAlong(1)) {
        WallHigh second = h;
        second.resetEnd(0, crossing);
        h.resetEnd(1, crossing);
        state.waiting.push_back(second);
    }
    return atLow > 0.0 ? 10.0 : -10.0;
}

// 1: no overlap; otherwise 1/0/-1 where 0 and 1 keep m over h, -1 puts h over m.
short compareForImpose(WallHigh const& m, WallHigh& h, ImposeState& state)
{
    if (!stretchesOverlap(m, h))
        return 1;
    WallHigh compared = h;
    const bool levelWithinTenth = std::fabs(h.getHeight(1) - h.getHeight(0)) < 0.1;
    if (state.mode > 2 && levelWithinTenth) {
        const double shift = state.mode * sm_frac * (imposeClass(h.getKind()) == WallHigh::kBottom ? -1.0 : 1.0);
        compared.setWallHighHeight(0, h.getHeight(0) + shift);
        compared.setWallHighHeight(1, h.getHeight(1) + shift);
    }
    const double difference = heightDifference(m, h, compared, state);
    short answer = std::fabs(difference) <= sm_in ? 0 : (difference > 0.0 ? 1 : -1);
    const WallHigh::Type kind = m.getKind();
    if (kind == WallHigh::kTop || kind == WallHigh::kYielding || kind == 6 ||
        (kind == WallHigh::kNoMergeBase && state.kind5Inverted))
        answer = static_cast<short>(-answer);
    if (kind == WallHigh::kYielding && h.getKind() != WallHigh::kYielding)
        answer = -1;
    if (state.isFirst && state.firstInverted)
        answer = static_cast<short>(-answer);
    return answer;
}

// Inserts the piece before the first entry of its class with an overlapping range that does not start
// earlier; at the end when there is none.
void insertImposed(WallHigh const& piece, WallHighList& list)
{
    const auto place = std::find_if(list.begin(), list.end(), [&piece](WallHigh const& entry) {
        return imposeClass(entry.getKind()) == imposeClass(piece.getKind()) && entry.rangesOverlap(piece) &&
               entry.getAlong(0) >= piece.getAlong(0);
    });
    list.insert(place, piece);
}

void imposeOne(WallHigh h, WallHighList& list, ImposeState& state)
{
    std::vector<WallHigh> kept;
    const WallHigh::Type hClass = imposeClass(h.getKind());
    for (std::size_t i = 0; i < list.size() && h.getKind() != WallHigh::kEmpty; ++i) {
        if (list[i].getKind() == WallHigh::kEmpty || imposeClass(list[i].getKind()) != hClass ||
            !list[i].rangesOverlap(h))
            continue;
        if (!stretchesOverlap(list[i], h))
            continue;
        const short answer = compareForImpose(list[i], h, state);
        if (answer >= 0) {
            WallHigh second = trimBy(list[i], h);
            if (second.getKind() != WallHigh::kEmpty) {
                kept.push_back(h);
                h = second;
            }
        } else {
            WallHigh second = trimBy(h, list[i]);
            if (second.getKind() != WallHigh::kEmpty) {
                list.insert(list.begin() + static_cast<long>(i) + 1, second);
                ++i;
            }
        }
    }
    if (h.getKind() != WallHigh::kEmpty)
        kept.push_back(h);
    std::stable_sort(kept.begin(), kept.end(),
                     [](WallHigh const& a, WallHigh const& b) { return a.getAlong(0) < b.getAlong(0); });
    for (WallHigh const& piece : kept)
        insertImposed(piece, list);
    list.deleteVeryShort(0.1);
}

// The top and the bottom at one end of the wall and the point where the top comes down to the bottom.
struct EndPair
{
    long top = -1;
    long bottom = -1;
    double point = 0.0;
};

// False when nothing is to be cut at that end.
bool findMeetingPoint(WallHighList const& list, long index, short end, EndPair& pair)
{
    pair.top = list.getExtremeEntry(index, WallHigh::kTop, end);
    pair.bottom = list.getExtremeEntry(index, WallHigh::kBottom, end);
    if (pair.top < 0 || pair.bottom < 0)
        return false;
    WallHigh const& top = list[static_cast<std::size_t>(pair.top)];
    WallHigh const& bottom = list[static_cast<std::size_t>(pair.bottom)];
    const double m = std::max(top.getAlong(0), bottom.getAlong(0));
    const double n = std::min(top.getAlong(1), bottom.getAlong(1));
    if (m > n)
        return false;
    const bool clearAtM = top.wallHiHeight(m) > bottom.wallHiHeight(m);
    const bool clearAtN = top.wallHiHeight(n) > bottom.wallHiHeight(n);
    if (!clearAtM && !clearAtN) {
        pair.point = end == 0 ? n : m;
        return true;
    }
    short parallel = 0;
    const double crossing = top.wHighCross2(bottom, parallel);
    if (clearAtM && clearAtN)
        return false;
    if (parallel != 0)
        pair.point = clearAtM ? n : m;
    else
        pair.point = std::clamp(crossing, m, n);
    return true;
}

// Moves the start (end 0) or the end (end 1) of one of the two entries to the meeting point, as allowed.
bool cutEntryAt(WallHigh& entry, short end, double point, bool near, double wallLength)
{
    if (end == 0) {
        const bool closeToWallEnd = entry.getAlong(1) <= 3.0 * sm_in;
        if (point - kAlongEpsilon > entry.getAlong(0) && (!near || closeToWallEnd)) {
            entry.resetEnd(0, point);
            return true;
        }
        return false;
    }
    const bool closeToWallEnd = wallLength - entry.getAlong(0) <= 3.0 * sm_in;
    if (point + kAlongEpsilon < entry.getAlong(1) && (!near || closeToWallEnd)) {
        entry.resetEnd(1, point);
        return true;
    }
    return false;
}

bool truncateEndOnce(WallHighList& list, long index, short end, double wallLength)
{
    EndPair pair;
    if (!findMeetingPoint(list, index, end, pair))
        return false;
    double range[2];
    list.getRange(range);
    const double middle = (range[0] + range[1]) / 2.0;
    WallHigh& top = list[static_cast<std::size_t>(pair.top)];
    WallHigh& bottom = list[static_cast<std::size_t>(pair.bottom)];
    const double p = pair.point;
    bool near = false;
    if (end == 0) {
        if (p >= middle)
            return false;
        near = p + 0.0001 >= top.getAlong(1) || p + 0.0001 >= bottom.getAlong(1);
    } else {
        if (p <= middle)
            return false;
        near = p - 0.0001 <= top.getAlong(0) || p - 0.0001 <= bottom.getAlong(0);
    }
    const bool topCut = cutEntryAt(top, end, p, near, wallLength);
    const bool bottomCut = cutEntryAt(bottom, end, p, near, wallLength);
    return topCut || bottomCut;
}

} // namespace wall_high_detail

// ---- Entry

WallHigh::WallHigh() = default;
WallHigh::WallHigh(const WallHigh& other) = default;
WallHigh& WallHigh::operator=(const WallHigh& other) = default;
WallHigh::~WallHigh() = default;

WallHigh WallHigh::makeWallHigh(Type kind, double height, long rangeIndex, double from, double to)
{
    WallHigh entry;
    entry.mKind = kind;
    entry.mHeights[0] = entry.mHeights[1] = height;
    entry.mFromSide = entry.mToSide = static_cast<std::int16_t>(rangeIndex);
    if (to > from) {
        entry.mAlong[0] = from;
        entry.mAlong[1] = to;
    }
    return entry;
}

bool WallHigh::rangesOverlap(WallHigh const& other) const
{
    return mFromSide <= other.mToSide && other.mFromSide <= mToSide;
}

void WallHigh::setWallHighObject(polyLine* object)
{
    mObject = object;
    mObjectID = ProxySmartID(static_cast<const lobject*>(object));
}

polyLine* WallHigh::getWallHighRoofPlane() const
{
    return mObject != nullptr && mObjectType == kRoofTypeCode ? mObject : nullptr;
}

platEdPlatform* WallHigh::getWallHighPlatform() const
{
    return mObjectType == kPlatformTypeCode ? dynamic_cast<platEdPlatform*>(mObject) : nullptr;
}

void WallHigh::setManager(managedDocument& document)
{
    mObjectID.setManager(document);
}

void WallHigh::unManage()
{
    mObjectID.unManage();
}

double WallHigh::wallHiHeight(double x) const
{
    const double run = mAlong[1] - mAlong[0];
    if (mHeights[0] == mHeights[1] || run <= 0.0)
        return mHeights[0];
    return mHeights[0] + (mHeights[1] - mHeights[0]) / run * (x - mAlong[0]);
}

double WallHigh::wHighCross(double y, short& flat) const
{
    const double rise = mHeights[1] - mHeights[0];
    if (std::fabs(rise) < wall_high_detail::kFlatRise) {
        flat = 1;
        return 0.0;
    }
    flat = 0;
    return mAlong[0] + (mAlong[1] - mAlong[0]) / rise * (y - mHeights[0]);
}

void WallHigh::calcSlopeIntercept(double& slope, double& intercept) const
{
    if (mAlong[1] == mAlong[0]) {
        slope = 0.0;
        intercept = mHeights[0];
        return;
    }
    slope = (mHeights[1] - mHeights[0]) / (mAlong[1] - mAlong[0]);
    intercept = mHeights[0] - slope * mAlong[0];
}

WallHigh::SlopeIntercept WallHigh::slopeIntercept() const
{
    SlopeIntercept line;
    calcSlopeIntercept(line.slope, line.intercept);
    return line;
}

double WallHigh::wHighCross2(WallHigh const& other, short& parallel) const
{
    const auto [slope, intercept] = slopeIntercept();
    const auto [otherSlope, otherIntercept] = other.slopeIntercept();
    const double shortest = 0.1 * sm_in;
    if (length() < shortest || other.length() < shortest || std::fabs(slope - otherSlope) < wall_high_detail::kFlatRise) {
        parallel = 1;
        return 0.0;
    }
    parallel = 0;
    return (otherIntercept - intercept) / (slope - otherSlope);
}

void WallHigh::resetEnd(short end, double x)
{
    const int which = end == 0 ? 0 : 1;
    if (mHeights[0] != mHeights[1] && std::fabs(mAlong[1] - mAlong[0]) > 0.001)
        mHeights[which] = wallHiHeight(x);
    mAlong[which] = x;
}

short WallHigh::isThisWayFrom(WallHigh const& other, double& gap) const
{
    const bool otherEndsLater = other.mAlong[1] > mAlong[1];
    const bool thisStartsLater = mAlong[0] > other.mAlong[0];
    if (otherEndsLater == thisStartsLater) {
        gap = 0.0;
        return 4;
    }
    if (otherEndsLater) {
        gap = other.mAlong[0] - mAlong[1];
        return 0;
    }
    gap = mAlong[0] - other.mAlong[1];
    return 1;
}

bool WallHigh::sideIsCovered(short side) const
{
    switch (side) {
    case 0: return mFromSide == 0;
    case 1: return mFromSide >= 1;
    case 5: return true;
    default: return false;
    }
}

bool WallHigh::sameIdentity(WallHigh const& other) const
{
    return mKind == other.mKind && mFlags == other.mFlags && mObjectType == other.mObjectType &&
           mObject == other.mObject &&
           static_cast<SmartID const&>(mObjectID) == static_cast<SmartID const&>(other.mObjectID) &&
           mFromSide == other.mFromSide && mToSide == other.mToSide;
}

bool WallHigh::attemptCollinearMerge(WallHigh const& other)
{
    constexpr double eps = wall_high_detail::kAlongEpsilon;
    if (!sameIdentity(other))
        return false;
    WallHigh const& earlier = mAlong[0] <= other.mAlong[0] ? *this : other;
    WallHigh const& later = &earlier == this ? other : *this;
    if (later.mAlong[0] > earlier.mAlong[1] + eps)
        return false;
    const auto [slope, intercept] = slopeIntercept();
    const auto [otherSlope, otherIntercept] = other.slopeIntercept();
    if (std::fabs(slope - otherSlope) > eps || std::fabs(intercept - otherIntercept) > eps)
        return false;
    if (other.mAlong[0] < mAlong[0]) {
        mAlong[0] = other.mAlong[0];
        mHeights[0] = other.mHeights[0];
    }
    if (other.mAlong[1] > mAlong[1]) {
        mAlong[1] = other.mAlong[1];
        mHeights[1] = other.mHeights[1];
    }
    return true;
}

void WallHigh::eliminateWallHiGap(WallHigh& next)
{
    if (!(mAlong[1] < next.mAlong[0]))
        return;
    short parallel = 0;
    const double crossing = wHighCross2(next, parallel);
    double meet = 0.0;
    if (parallel != 0) {
        const bool nextHigher = next.mHeights[0] > mHeights[1];
        const bool lowerWins = mKind == kTop || mKind == kYielding || mKind == kNoMergeBase;
        meet = nextHigher == lowerWins ? next.mAlong[0] : mAlong[1];
    } else {
        meet = std::clamp(crossing, mAlong[1], next.mAlong[0]);
    }
    resetEnd(1, meet);
    next.resetEnd(0, meet);
}

// ---- Entry streams

baseIOStream& WallHigh::write(baseIOStream& stream) const
{
    stream << static_cast<std::int16_t>(mKind) << static_cast<std::uint8_t>(mFlags & kFlagMask) << mObjectType;
    mObjectID.write(stream);
    stream << mHeights[0] << mHeights[1] << mAlong[0] << mAlong[1] << mFromSide << mToSide;
    return stream;
}

baseIOStream& WallHigh::read(baseIOStream& stream)
{
    namespace detail = wall_high_detail;
    const int version = stream.getVersion();
    mObject = nullptr;
    mObjectID = ProxySmartID();
    readLegacyFields(stream, version);
    readStretch(stream, version);
    if (version < detail::kFirstVersionWithFlags)
        mFlags = 0;
    return stream;
}

void WallHigh::readLegacyFields(baseIOStream& stream, int version)
{
    namespace detail = wall_high_detail;
    const bool narrow = version < detail::kFirstWideVersion;
    std::int16_t kind = 0;
    if (narrow) {
        std::int8_t small = 0;
        stream >> small;
        kind = small;
    } else {
        stream >> kind;
    }
    if (version < detail::kFirstVersionWithoutKind100 && kind == 100)
        kind = 0;
    mKind = static_cast<Type>(kind);
    if (version < detail::kFirstVersionWithoutPadByte)
        stream.skip(1);
    std::uint8_t flags = 0;
    stream >> flags;
    mFlags = flags & kFlagMask;
    if (narrow) {
        std::uint8_t type = 0;
        stream >> type;
        mObjectType = type;
    } else {
        stream >> mObjectType;
    }
    if (version >= detail::kFirstVersionWithObject)
        mObjectID.read(stream);
    else if (mObjectType == detail::kOldRoofObjectType)
        mObjectType = kRoofTypeCode;
}

void WallHigh::readStretch(baseIOStream& stream, int version)
{
    namespace detail = wall_high_detail;
    const bool narrow = version < detail::kFirstWideVersion;
    double* const values[4] = {&mHeights[0], &mHeights[1], &mAlong[0], &mAlong[1]};
    for (double* value : values) {
        if (narrow) {
            float single = 0.0F;
            stream >> single;
            *value = single;
        } else {
            stream >> *value;
        }
    }
    if (version < detail::kFirstVersionWithoutPadWord)
        stream.skip(4);
    if (narrow) {
        std::uint8_t from = 0;
        std::uint8_t to = 0;
        stream >> from >> to;
        mFromSide = from;
        mToSide = to;
    } else {
        stream >> mFromSide >> mToSide;
    }
}

// ---- List

long WallHighList::getExtremeEntry(long index, WallHigh::Type kind, short direction) const
{
    long best = -1;
    for (std::size_t i = 0; i < size(); ++i) {
        WallHigh const& entry = (*this)[i];
        if (entry.getKind() != kind || index < entry.getFromSide() || index > entry.getToSide())
            continue;
        double gap = 0.0;
        if (best < 0 || entry.isThisWayFrom((*this)[static_cast<std::size_t>(best)], gap) == direction)
            best = static_cast<long>(i);
    }
    return best;
}

void WallHighList::getRange(double range[2]) const
{
    range[0] = wall_high_detail::kNoRangeStart;
    range[1] = -wall_high_detail::kNoRangeStart;
    for (WallHigh const& entry : *this) {
        range[0] = std::min(range[0], entry.getAlong(0));
        range[1] = std::max(range[1], entry.getAlong(1));
    }
}

void WallHighList::getHighLow(double& high, double& low) const
{
    if (empty()) {
        high = low = 0.0;
        return;
    }
    high = low = front().getHeight(0);
    for (WallHigh const& entry : *this)
        for (short end = 0; end < 2; ++end) {
            high = std::max(high, entry.getHeight(end));
            low = std::min(low, entry.getHeight(end));
        }
}

WallHigh const* WallHighList::nextWallHi(WallHigh const& entry, short direction) const
{
    WallHigh const* nearest = nullptr;
    double nearestGap = wall_high_detail::kNoRangeStart;
    for (WallHigh const& other : *this) {
        if (&other == &entry || other.getKind() != entry.getKind() || !other.rangesOverlap(entry))
            continue;
        double gap = 0.0;
        if (other.isThisWayFrom(entry, gap) == direction && gap < nearestGap) {
            nearest = &other;
            nearestGap = gap;
        }
    }
    return nearest;
}

void WallHighList::mergeCollinearEntries()
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i].getKind() == WallHigh::kNoMergeBase)
            continue;
        std::size_t j = i + 1;
        while (j < size()) {
            if ((*this)[i].attemptCollinearMerge((*this)[j]))
                erase(begin() + static_cast<long>(j));
            else
                ++j;
        }
    }
}

void WallHighList::split(iterator& position, double x)
{
    WallHigh second = *position;
    position->resetEnd(1, x);
    second.resetEnd(0, x);
    position = insert(position + 1, second);
}

void WallHighList::splitWallHigh(WallHigh const& h, std::vector<WallHigh>& out)
{
    const double margin = sm_in;
    auto inside = [margin](WallHigh const& entry, double x) {
        return x > entry.getAlong(0) + margin && x < entry.getAlong(1) - margin;
    };
    for (auto it = begin(); it != end(); ++it) {
        if (!it->rangesOverlap(h))
            continue;
        if (inside(*it, h.getAlong(0)))
            split(it, h.getAlong(0));
        if (inside(*it, h.getAlong(1)))
            split(it, h.getAlong(1));
    }
    std::vector<double> breaks;
    for (auto it = begin(); it != end(); ++it) {
        if (!it->rangesOverlap(h))
            continue;
        for (short end = 0; end < 2; ++end)
            if (inside(h, it->getAlong(end)))
                breaks.push_back(it->getAlong(end));
        const double low = std::max(h.getAlong(0), it->getAlong(0));
        const double high = std::min(h.getAlong(1), it->getAlong(1));
        short parallel = 0;
        const double crossing = h.wHighCross2(*it, parallel);
        if (parallel == 0 && crossing > low + margin && crossing < high - margin) {
            breaks.push_back(crossing);
            split(it, crossing);
        }
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    WallHigh piece = h;
    for (double x : breaks) {
        WallHigh rest = piece;
        piece.resetEnd(1, x);
        rest.resetEnd(0, x);
        out.push_back(piece);
        piece = rest;
    }
    out.push_back(piece);
}

long WallHighList::deleteVeryShort(double min)
{
    const auto kept = std::stable_partition(begin(), end(), [min](WallHigh const& entry) {
        return entry.getKind() != WallHigh::kEmpty && entry.length() > min;
    });
    const long removed = static_cast<long>(end() - kept);
    erase(kept, end());
    return removed;
}

void WallHighList::truncateBadEnds(int index, double wallLength)
{
    // Every pass that changes something shortens or removes an entry; the cap only guards against a
    // profile whose entries keep answering the same cut.
    const std::size_t passLimit = 4 * size() + 4;
    for (short end = 0; end < 2; ++end)
        for (std::size_t pass = 0; pass < passLimit; ++pass) {
            if (!wall_high_detail::truncateEndOnce(*this, index, end, wallLength))
                break;
            deleteVeryShort(0.0001);
        }
}

// ---- Free functions

void wHorder(WallHighList& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](WallHigh const& a, WallHigh const& b) { return a.getAlong(0) < b.getAlong(0); });
}

void imposeHeight(WallHigh const& h, WallHighList& list, short mode, bool firstInverted, bool kind5Inverted)
{
    namespace detail = wall_high_detail;
    if (h.length() < 0.1 * sm_in)
        return;
    detail::ImposeState state;
    state.mode = mode;
    state.firstInverted = firstInverted;
    state.kind5Inverted = kind5Inverted;
    detail::imposeOne(h, list, state);
    state.isFirst = false;
    while (!state.waiting.empty()) {
        const WallHigh piece = state.waiting.front();
        state.waiting.pop_front();
        detail::imposeOne(piece, list, state);
    }
}

void legacyReadWallHigh(baseIOStream& stream, WallHighList& list)
{
    namespace detail = wall_high_detail;
    const int version = stream.getVersion();
    list.clear();
    try {
        const std::int32_t count = stored_count::readListRecordCount(stream);
        if (count < 1) {
            error::MessagingSystem::control().notifyAssert(detail::kPictIOSource, 135, -1, "numItems > 0");
            return;
        }
        stored_count::checkStoredCount(stream, count, detail::minimumEntrySize(version));
        for (std::int32_t i = 0; i < count; ++i) {
            WallHigh entry;
            entry.read(stream);
            list.push_back(entry);
        }
    } catch (baseIOStream::exception fault) {
        error::MessagingSystem::control().notifyAssert(detail::kPictIOSource, 143, detail::kLegacyReadFailure);
        if (fault == baseIOStream::aborted)
            throw;
    }
}

void legacyReadWallHigh(pictIO& file, WallHighList& list)
{
    pictIOStreamIn stream(&file, file.getVersion());
    legacyReadWallHigh(stream, list);
}
