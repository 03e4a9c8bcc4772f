#pragma once
// LogicalAxis: which axis of an object lies near a location in a view. An axis is a directed segment: an
// edge of the object, a side of its box, a side of the square around its circle, or the perpendicular
// through the middle of one of these. An object without axes answers none (the base class's answer).
//
// The overriding classes pick one of the protected queries: one segment (walls, lights, stair steps), an
// array of segments (boxes, rooms), a circle (callouts, lights) or a polyline (polylines, cabinets).

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"

#include <optional>
#include <vector>

class TrelmView;
class polyLine;

class LogicalAxis
{
public:
    virtual ~LogicalAxis();

    // None: a plain object has no logical axis. ignoreView is passed on by the overrides.
    virtual std::optional<pvector> getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                         bool ignoreView) const;

    // The segment centred at c along the unit direction u with total length |length| (a negative length
    // reverses the direction).
    static pvector centredSegment(const location& c, const vector& u, double length);

protected:
    LogicalAxis() = default;
    LogicalAxis(const LogicalAxis&) = default;
    LogicalAxis& operator=(const LogicalAxis&) = default;

    // The array query on the one axis (force off).
    std::optional<pvector> getLogicalAxisNearPVector(const pvector& axis, const location& loc, const TrelmView& view,
                                                     bool perpendicular, bool ignoreView) const;
    // The axis nearest to loc; with `perpendicular` its perpendicular through the middle may be answered
    // instead (always with `force`): in a CAD plan the one that does not point right, in an elevation view
    // the one the view looks across, otherwise the perpendicular when loc lies at the middle within the snap
    // distance. ignoreView skips the plan and view tests.
    std::optional<pvector> getLogicalAxisNearPVectorArray(const std::vector<pvector>& axes, const location& loc,
                                                          const TrelmView& view, bool perpendicular, bool force,
                                                          bool ignoreView) const;
    // The circle as a segment (start the centre, direction an orientation, length the radius): the sides of
    // the square around it.
    std::optional<pvector> getLogicalAxisForCircle(const pvector& circle, const location& loc, const TrelmView& view,
                                                   bool ignoreView) const;
    // The outline's edges from the first slot on, following the edges to the end or back to the first.
    std::optional<pvector> getLogicalAxisNearPolyLine(const polyLine& outline, const location& loc,
                                                      const TrelmView& view, bool ignoreView) const;

private:
    std::optional<pvector> chooseByCadPlan(const pvector& best, const pvector& across) const;
    bool isInCadPlan() const;
};
