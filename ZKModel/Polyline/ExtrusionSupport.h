#pragma once
// ExtrusionSupport: the outline an extrusion sweeps, made from a profile polyline: arcs faceted, and the
// profile moved so that its back line (or its first corner) lies on the y axis.

#include <memory>

class polyLine;

namespace ExtrusionSupport {

// 15 degrees in radians: the largest angle one facet of a profile arc may span.
inline constexpr double ProfileFacetAngle = 0.2617993877991494;

// The faceted profile, translated so that the back line starts at x = 0 and the end of the profile's
// reference segment at y = 0 (without a back line: the first edge starts at the origin). Unless
// keepPosition is set, the result is raised once more by the length of its reference segment.
std::unique_ptr<polyLine> getExtrusionPolyline(const polyLine& profile, bool keepPosition);

} // namespace ExtrusionSupport
