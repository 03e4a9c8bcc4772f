#pragma once
// Rejecting, clipping and intersecting raw segments and rectangles, as drawing and hit-testing use them.
//
// Rectangles may be device rectangles (top <= bottom, left <= right) or plan rectangles (top > bottom, or
// right < left); plan rectangles are brought to device orientation by mirroring the coordinates. A point on
// an edge of a rectangle is inside it.

#include "ZKCommon/Geometry/tRect.h"

// True when the segment a-b certainly misses the rectangle: both ends lie beyond the same edge.
bool trivialReject(tPoint<double> const& a, tPoint<double> const& b, tRect<double> const& r);
// True when rectangle a lies wholly beyond one edge of rectangle b.
bool trivialReject(tRect<double> const& a, tRect<double> const& b);

// Clips the segment a-b to the rectangle in place (a stays the end that was a); true when some part of it
// lies in the rectangle. Rejected segments may have been partly moved.
bool clipTodRect(tPoint<double>& a, tPoint<double>& b, tRect<double> const& r);

// The crossing (x, y) of segment (x1, y1)-(x2, y2) with segment (x3, y3)-(x4, y4), or of the infinite lines
// through them when `infinite` is true. False, with x and y untouched, for segments that do not cross, for
// parallel lines and for collinear segments.
bool line_intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    bool infinite, double& x, double& y);
