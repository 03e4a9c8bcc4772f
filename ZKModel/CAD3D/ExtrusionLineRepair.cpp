// Preparing the built lines of an extrusion for its faces: lines that collapsed to (nearly) no length, where
// a path turns sharply or a segment is shorter than the profile is deep, are bridged by meeting the nearest
// longer lines before and after them; trimmed ends are lengthened to the surface they meet.
#include "ZKModel/CAD3D/Extrusion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace extrusion_repair_detail {

constexpr double kShortestLine = 0.0001;
// Lines whose lengths differ by less than this are both passed when they run parallel.
constexpr double kSameLength = 0.1;
// Two directions this close to parallel (sine of their angle squared) do not meet.
constexpr double kParallel = 1e-12;

double lengthOf(pvector3f const& line)
{
    return Vector3(line.getvector()).getLength();
}

bool isCollapsed(pvector3f const& line)
{
    return lengthOf(line) < kShortestLine;
}

// Where two lines meet (the middle of their closest approach); none when they run parallel.
std::optional<Location3> meetingPoint(pvector3f const& earlier, pvector3f const& later)
{
    Vector3 const d(earlier.getvector());
    Vector3 const e(later.getvector());
    Vector3 const w = earlier.getLoc(0) - later.getLoc(0);
    double const a = dot(d, d);
    double const b = dot(d, e);
    double const c = dot(e, e);
    double const denominator = a * c - b * b;
    if (denominator <= kParallel * a * c)
        return std::nullopt;
    double const s = (b * dot(e, w) - c * dot(d, w)) / denominator;
    double const t = (a * dot(e, w) - b * dot(d, w)) / denominator;
    Location3 const onEarlier = earlier.getLoc(0) + d * s;
    Location3 const onLater = later.getLoc(0) + e * t;
    return onEarlier + (onLater - onEarlier) * 0.5;
}

} // namespace extrusion_repair_detail

pvector3f& Extrusion::builtLine(std::int32_t segment, std::int32_t point)
{
    return segments[static_cast<std::size_t>(segment)][point];
}

void Extrusion::bridgeCollapsedLines()
{
    std::int32_t const count = getBuiltSegmentCount();
    bool const closed = isClosedPath();
    for (std::int32_t point = 0; point < profilePointCount(); ++point) {
        std::int32_t segment = 0;
        while (segment < count) {
            if (extrusion_repair_detail::isCollapsed(builtLine(segment, point)))
                segment = bridgeAcross(segment, point, closed);
            else
                ++segment;
        }
    }
}

// Bridges the collapsed line of the segment; answers the segment to go on from: the one after the bridge
// (the segment count when the bridge wrapped round the joint of a closed path), or the next one when nothing
// could be bridged.
std::int32_t Extrusion::bridgeAcross(std::int32_t segment, std::int32_t point, bool closed)
{
    using namespace extrusion_repair_detail;
    std::int32_t const count = getBuiltSegmentCount();
    // The next line in the direction that is not collapsed; none past an open path's ends or once the
    // search came back to the collapsed line it started from.
    auto longerFrom = [&](std::int32_t from, std::int32_t step) -> std::optional<std::int32_t> {
        std::int32_t index = from;
        for (std::int32_t tries = 0; tries < count; ++tries) {
            index += step;
            if (index < 0 || index >= count) {
                if (!closed)
                    return std::nullopt;
                index = (index + count) % count;
            }
            if (index == segment)
                return std::nullopt;
            if (!isCollapsed(builtLine(index, point)))
                return index;
        }
        return std::nullopt;
    };
    std::optional<std::int32_t> earlier = longerFrom(segment, -1);
    std::optional<std::int32_t> later = longerFrom(segment, +1);
    for (std::int32_t tries = 0; earlier && later && *earlier != *later && tries < 2 * count; ++tries) {
        pvector3f& before = builtLine(*earlier, point);
        pvector3f& after = builtLine(*later, point);
        std::optional<Location3> const meeting = meetingPoint(before, after);
        if (!meeting) {
            double const beforeLength = lengthOf(before);
            double const afterLength = lengthOf(after);
            bool const both = std::fabs(beforeLength - afterLength) < kSameLength;
            if (both || beforeLength < afterLength)
                earlier = longerFrom(*earlier, -1);
            if (both || afterLength <= beforeLength)
                later = longerFrom(*later, +1);
            continue;
        }
        if ((*meeting - before.getLoc(0)).getLength() < kShortestLine) {
            earlier = longerFrom(*earlier, -1);
            continue;
        }
        if ((*meeting - after.getLoc(1)).getLength() < kShortestLine) {
            later = longerFrom(*later, +1);
            continue;
        }
        Location3 const afterEnd = after.getLoc(1);
        before = pvector3f(before.getLoc(0), *meeting);
        for (std::int32_t between = (*earlier + 1) % count; between != *later; between = (between + 1) % count)
            builtLine(between, point) = pvector3f(*meeting, *meeting);
        after = pvector3f(*meeting, afterEnd);
        return *later > segment ? *later + 1 : count;
    }
    return segment + 1;
}

// ---------------------------------------------------------------------------------------------- end trims

namespace extrusion_trim_detail {

// Crossings this far beyond an edge's ends still count.
constexpr double kEdgeOverrun = 0.01;

struct PlanePoint
{
    double x;
    double y;
};

PlanePoint inPlane(Vector3 const& offset, Extrusion::EndTrim const& trim)
{
    return {dot(offset, trim.xAxis), dot(offset, trim.yAxis)};
}

// How far along the direction (in its own length units) the point reaches the edge; none when the edge runs
// parallel or is missed.
std::optional<double> crossingAhead(PlanePoint const& from, PlanePoint const& direction, PlanePoint const& a,
                                    PlanePoint const& b)
{
    double const ex = b.x - a.x;
    double const ey = b.y - a.y;
    double const edgeLength = std::hypot(ex, ey);
    double const denominator = direction.x * ey - direction.y * ex;
    if (edgeLength == 0.0 || std::fabs(denominator) <= 1e-12 * edgeLength * std::hypot(direction.x, direction.y))
        return std::nullopt;
    double const wx = a.x - from.x;
    double const wy = a.y - from.y;
    double const along = (wx * ey - wy * ex) / denominator;
    double const onEdge = (wx * direction.y - wy * direction.x) / denominator;
    double const overrun = kEdgeOverrun / edgeLength;
    if (along <= 0.0 || onEdge < -overrun || onEdge > 1.0 + overrun)
        return std::nullopt;
    return along;
}

} // namespace extrusion_trim_detail

void Extrusion::applyEndTrims()
{
    for (std::int32_t end : {0, 1})
        if (endTrims[end].active)
            trimEnd(end);
}

void Extrusion::trimEnd(std::int32_t end)
{
    using namespace extrusion_trim_detail;
    EndTrim const& trim = endTrims[end];
    (end == 0 ? startCap : endCap) = 0;
    std::int32_t const segment = end == 0 ? 0 : getBuiltSegmentCount() - 1;
    for (std::int32_t point = 0; point < profilePointCount(); ++point) {
        pvector3f& line = builtLine(segment, point);
        Vector3 const forward = Vector3(line.getvector()).unitVector();
        Vector3 const outward = end == 0 ? -forward : forward;
        Location3 const tip = line.getLoc(static_cast<short>(end));
        PlanePoint const from = inPlane(tip - trim.origin, trim);
        PlanePoint const direction = inPlane(outward, trim);
        double farthest = 0.0;
        for (const polyLine* outline : trim.outlines) {
            for (long i = 0; outline != nullptr && i < outline->numEdges(); ++i) {
                const Line* edge = outline->getEdgePtr(i);
                if (edge == nullptr)
                    continue;
                pvector const& chord = edge->getObjectPVector();
                PlanePoint const start{chord.getLoc(0).pGetx(), chord.getLoc(0).pGety()};
                PlanePoint const stop{chord.getLoc(1).pGetx(), chord.getLoc(1).pGety()};
                if (std::optional<double> const along = crossingAhead(from, direction, start, stop))
                    farthest = std::max(farthest, *along);
            }
        }
        if (farthest <= 0.0)
            continue;
        Vector3 const extension = outward * farthest;
        line = end == 0 ? pvector3f(line.getLoc(0) + extension, line.getLoc(1))
                        : pvector3f(line.getLoc(0), line.getLoc(1) + extension);
    }
}
