// Crossings of the full curves (lines and circles) of two edges.

#include "ZKModel/Polyline/polyLineEdgeCrossings.h"

#include <cmath>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

namespace polyline_edge_crossings {
namespace {

// Points farther than this from a circle are not on it.
constexpr double kOnCircleTolerance = 1e-7;

bool isArc(const Line& edge)
{
    return edge.which() == Line::kArcType;
}

const CircularArc& circleOf(const Line& edge)
{
    return static_cast<const cirArc&>(edge).getArc();
}

std::vector<location> lineLine(const pvector& a, const pvector& b)
{
    std::int16_t parallel = 0;
    const location q = a.cross(b, parallel, kParallelSine);
    if (parallel != 0)
        return {};
    return {q};
}

std::vector<location> lineCircle(const pvector& line, const CircularArc& circle)
{
    if (std::fabs(line.distanceToSide(circle.center)) > circle.radius)
        return {};
    const pvector chord = line.circleInt(circle.center, circle.radius);
    if (chord.vec.getVectorLength() == 0.0)
        return {chord.start};
    return {chord.start, chord.getLoc(ENDV)};
}

bool liesOnCircle(const location& p, const CircularArc& circle)
{
    return std::fabs(p.DistToLoc(circle.center) - circle.radius) <= kOnCircleTolerance * (1.0 + circle.radius);
}

std::vector<location> circleCircle(const CircularArc& a, const CircularArc& b)
{
    std::int16_t flag = 0;
    const pvector chord = arcIntersect(a.center, a.radius, b.center, b.radius, flag);
    if (flag != 0)
        return {};
    std::vector<location> points;
    for (const location& q : {chord.start, chord.getLoc(ENDV)})
        if (liesOnCircle(q, a) && liesOnCircle(q, b) && (points.empty() || points.front() != q))
            points.push_back(q);
    return points;
}

} // namespace

std::vector<location> curveCrossings(const Line& a, const Line& b)
{
    if (isArc(a) && isArc(b))
        return circleCircle(circleOf(a), circleOf(b));
    if (isArc(a))
        return lineCircle(b.getPvector(), circleOf(a));
    if (isArc(b))
        return lineCircle(a.getPvector(), circleOf(b));
    return lineLine(a.getPvector(), b.getPvector());
}

std::optional<location> nearestCurveCrossing(const Line& a, const Line& b, const location& near)
{
    const std::vector<location> points = curveCrossings(a, b);
    if (points.empty())
        return std::nullopt;
    return near.getClosest(points);
}

} // namespace polyline_edge_crossings
