#pragma once
// LogicalAxis: which axis of an object lies near a location in a view. An axis is a directed segment: an
// edge of the object, a side of its box, a side of the square around its circle, or the perpendicular
// through the middle of one of these. An object without axes answers none (the base class's answer).

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"

#include <optional>

class TrelmView;

class LogicalAxis
{
public:
    virtual ~LogicalAxis();

    // None: a plain object has no logical axis. ignoreView is passed on by the overrides.
    virtual std::optional<pvector> getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                         bool ignoreView) const;

protected:
    LogicalAxis() = default;
    LogicalAxis(const LogicalAxis&) = default;
    LogicalAxis& operator=(const LogicalAxis&) = default;
};
