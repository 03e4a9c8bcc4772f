#pragma once
// The crossings of the full curves of two polyline edges: the infinite line of a straight edge, the whole
// circle of an arc. Callers decide whether a point lies within the edges themselves.

#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"

class Line;

namespace polyline_edge_crossings {

// Nearly parallel lines (sine below this) do not cross.
constexpr double kParallelSine = 1e-12;

std::vector<location> curveCrossings(const Line& a, const Line& b);
// The crossing nearest to near, or none.
std::optional<location> nearestCurveCrossing(const Line& a, const Line& b, const location& near);

} // namespace polyline_edge_crossings
