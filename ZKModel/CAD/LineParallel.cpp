// Turning a line parallel to a direction and re-joining its neighbours to it.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_parallel_detail {

constexpr const char* kSourceName = "ZKModel/CAD/Line";
constexpr double kMinimumCosine = 0.93;
constexpr double kCrossTolerance = 0.01;
constexpr long kCannotRejoin = 272011644;
constexpr long kCannotRejoinThroughPoint = 272011649;
constexpr short kKeepMiddle = 2;
// The Line kinds whose neighbours follow: plain lines, arcs, north pointers and sun-direction lines.
constexpr std::int16_t kNorthPointerType = 37;
constexpr std::int16_t kSunDirectionType = 74;

bool rejoinsNeighbours(std::int16_t type)
{
    return type == Line::kLineType || type == Line::kArcType || type == kNorthPointerType ||
           type == kSunDirectionType;
}

// The line's length along the unit direction, kept at the start (mode 0), the end (1) or the middle (2), or
// through the point where the point projects onto the line now.
pvector parallelSegment(const pvector& old, const vector& unit, short mode, const location* through)
{
    const double length = old.vec.getVectorLength();
    const vector along = unit * length;
    if (through != nullptr)
        return pvector(*through - unit * old.distanceAlong(*through), along);
    if (mode == STARTV)
        return pvector(old.start, along);
    if (mode == ENDV)
        return pvector(old.getLoc(ENDV) - along, along);
    return pvector(old.getMidPt() - unit * (length / 2.0), along);
}

// Where the neighbour's line meets the new segment's line; none when they are parallel or when the neighbour
// would have to reach past its far end (less an inch).
std::optional<location> neighbourCrossing(const Line& neighbour, short neighbourEnd, const pvector& segment)
{
    std::int16_t parallel = 0;
    const location at = segment.cross(neighbour.getPvector(), parallel, kCrossTolerance);
    if (parallel != 0)
        return std::nullopt;
    if (neighbour.getPvector().distAlong(neighbourEnd, at) > neighbour.getLineLength() - sm_in)
        return std::nullopt;
    return at;
}

// The outcome of re-joining: the segment with its ends on the neighbours' lines, or the end whose neighbour
// stopped it (-1 when the ends came too close together).
struct Rejoin
{
    bool ok = true;
    short stoppedAt = -1;
    pvector segment;
    Line* neighbour[2] = {nullptr, nullptr};
    short neighbourEnd[2] = {0, 0};
    location crossing[2];
};

Rejoin rejoin(const Line& line, const pvector& segment, short anchor)
{
    Rejoin result;
    result.segment = segment;
    for (short end : {STARTV, ENDV}) {
        if (anchor != kKeepMiddle && end == anchor)
            continue;
        short neighbourEnd = 0;
        Line* neighbour = line.isLinkedTo(end, neighbourEnd);
        if (neighbour == nullptr)
            continue;
        const std::optional<location> at = neighbourCrossing(*neighbour, neighbourEnd, segment);
        if (!at) {
            result.ok = false;
            result.stoppedAt = end;
            return result;
        }
        result.neighbour[end] = neighbour;
        result.neighbourEnd[end] = neighbourEnd;
        result.crossing[end] = *at;
    }
    const location start = result.neighbour[STARTV] != nullptr ? result.crossing[STARTV] : segment.getLoc(STARTV);
    const location end = result.neighbour[ENDV] != nullptr ? result.crossing[ENDV] : segment.getLoc(ENDV);
    if (result.neighbour[STARTV] != nullptr && result.neighbour[ENDV] != nullptr &&
        segment.distanceAlong(end) - segment.distanceAlong(start) <
            std::min(segment.vec.getVectorLength(), sm_in)) {
        result.ok = false;
        return result;
    }
    result.segment = pvector(start, end);
    return result;
}

void moveNeighbourEnd(Line& neighbour, short end, const location& to)
{
    if (neighbour.isCurved())
        neighbour.moveEndPoint(end, to);
    else
        neighbour.extendToLocC(end, to, false);
}

} // namespace line_parallel_detail

bool Line::makeParallel(const vector& direction, short mode, const location* throughPoint, bool force,
                        bool report)
{
    namespace detail = line_parallel_detail;
    vector unit = direction.unitVector();
    if (isCurved()) {
        unit = pv.vec.unitVector();
    } else {
        const double cosine = pv.vec.coswith(direction);
        if (std::fabs(cosine) < detail::kMinimumCosine && !force)
            return false;
        if (cosine < 0.0)
            unit = -unit;
    }
    if (throughPoint != nullptr)
        mode = detail::kKeepMiddle;
    const pvector segment = detail::parallelSegment(pv, unit, mode, throughPoint);
    if (!detail::rejoinsNeighbours(which())) {
        setPvector(segment);
        return true;
    }
    detail::Rejoin joined = detail::rejoin(*this, segment, mode);
    if (!joined.ok && joined.stoppedAt >= 0 && mode == detail::kKeepMiddle && throughPoint == nullptr) {
        const short anchor = joined.stoppedAt;
        joined = detail::rejoin(*this, detail::parallelSegment(pv, unit, anchor, nullptr), anchor);
    }
    if (!joined.ok) {
        if (report)
            error::MessagingSystem::control().notifySafely(
                detail::kSourceName, __LINE__, error::errorTrait,
                throughPoint != nullptr ? detail::kCannotRejoinThroughPoint : detail::kCannotRejoin, std::string());
        return false;
    }
    for (short end : {STARTV, ENDV})
        if (joined.neighbour[end] != nullptr)
            detail::moveNeighbourEnd(*joined.neighbour[end], joined.neighbourEnd[end], joined.crossing[end]);
    setEndLocations(joined.segment.getLoc(STARTV), joined.segment.getLoc(ENDV));
    if (polyLinePtr != nullptr)
        polyLinePtr->invalidatePolylineCache();
    return true;
}
