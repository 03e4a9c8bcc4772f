// Where a line crosses a polyline's outline, and which edge a point lies along or near the corner of.

#include "ZKModel/Polyline/polyLine.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"

namespace polyline_crossings_detail {

// The crossing of the edge's curve with the ray's line nearest to `near`, or none.
std::optional<location> nearestCurveCrossing(Line& edge, const Line& ray, const location& near)
{
    short none = 0;
    const location crossing = edge.genCross3(&ray, near, none, false);
    if (none != 0)
        return std::nullopt;
    return crossing;
}

// A crossing beyond an end of its edge, remembered by the nearer end.
struct CrossingBeyondEnd
{
    Line* edge = nullptr;
    double beyond = DBL_MAX;
    double distance = DBL_MAX;
};

struct NearestCrossing
{
    Line* edge = nullptr;
    double distance = DBL_MAX;

    void offer(Line* candidate, double candidateDistance)
    {
        if (candidateDistance < distance) {
            edge = candidate;
            distance = candidateDistance;
        }
    }
};

bool isExcludedOrNeighbour(const Line* edge, const Line* excluded)
{
    return edge == excluded || edge == excluded->next(0) || edge == excluded->next(1);
}

location noCrossing(Line** hit)
{
    if (hit != nullptr)
        *hit = nullptr;
    return location(0.0, 0.0);
}

// Six inches in plan units, fixed when first asked for.
double nearEndRadius()
{
    static const double radius = 6.0 * sm_in;
    return radius;
}

} // namespace polyline_crossings_detail

location polyLine::polyCross(const Line* ray, const location& from, Line** hit, Line* excluded) const
{
    using namespace polyline_crossings_detail;
    if (ray == nullptr)
        return noCrossing(hit);
    if (excluded != nullptr) {
        for (Line* edge : occupiedEdges()) {
            const std::optional<location> q = nearestCurveCrossing(*edge, *ray, from);
            short end = 0;
            if (!q || edge->distAlong2(end, *q) > 0.0 || isExcludedOrNeighbour(edge, excluded))
                continue;
            if (ray->distAlong2(end, *q) <= 0.0) {
                if (hit != nullptr)
                    *hit = edge;
                return from;
            }
        }
        return noCrossing(hit);
    }
    NearestCrossing best;
    std::array<CrossingBeyondEnd, 2> beyondEnd;
    for (Line* edge : occupiedEdges()) {
        const std::optional<location> q = nearestCurveCrossing(*edge, *ray, from);
        if (!q)
            continue;
        short end = 0;
        const double t = edge->distAlong2(end, *q);
        const double distance = from.DistToLoc(*q);
        CrossingBeyondEnd& remembered = beyondEnd[end != 0 ? 1 : 0];
        if (t <= 0.0)
            best.offer(edge, distance);
        else if (t < remembered.beyond)
            remembered = {edge, t, distance};
    }
    if (!isClosed()) {
        if (beyondEnd[0].edge != nullptr && beyondEnd[0].edge == firstEdge())
            best.offer(beyondEnd[0].edge, beyondEnd[0].distance);
        if (beyondEnd[1].edge != nullptr && beyondEnd[1].edge == lastEdge())
            best.offer(beyondEnd[1].edge, beyondEnd[1].distance);
    }
    if (best.edge == nullptr)
        return noCrossing(hit);
    if (hit != nullptr)
        *hit = best.edge;
    return nearestCurveCrossing(*best.edge, *ray, from).value_or(from);
}

location polyLine::polyCross(const pvector* ray, const location& from, Line** hit, Line* excluded) const
{
    if (ray == nullptr)
        return polyline_crossings_detail::noCrossing(hit);
    const Line rayLine(*ray);
    return polyCross(&rayLine, from, hit, excluded);
}

double polyLine::findLinesOnPoly(const location& p, Line** alongEdge, Line** atEnd) const
{
    const double radius = polyline_crossings_detail::nearEndRadius();
    double best = DBL_MAX;
    for (Line* edge : occupiedEdges()) {
        const double across = std::fabs(edge->distanceToSide(p));
        short end = 0;
        const double along = edge->distAlong2(end, p);
        if (along < -radius) {
            if (across < best) {
                best = across;
                if (alongEdge != nullptr)
                    *alongEdge = edge;
            }
        } else if (std::fabs(along) < radius && across < radius) {
            best = std::min(best, across);
            if (atEnd != nullptr)
                *atEnd = end != 0 ? edge->next(1) : edge;
        }
    }
    return best;
}
