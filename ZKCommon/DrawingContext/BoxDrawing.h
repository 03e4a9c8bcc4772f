#pragma once
// Boxes drawn along a centre line: the rectangle that has the segment a-b as its centre line and a full
// width, optionally with rounded corners, filled with a fill pattern and outlined.

#include <array>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/location.h"

class drawingContext;

// The outline of a rounded box: 53 points, the last equal to the first.
constexpr int roundRectPointCount = 53;
using RoundRectOutline = std::array<location, roundRectPointCount>;

// The outline, clockwise with y up: two points across the a end, the corner at a on the left, the left side,
// the corners and the b end, the right side, and the corner at a on the right back to the first point. Each
// corner is 12 points turning 7.5 degrees. Answers the count.
short roundRectLocs(RoundRectOutline& out, location a, location b, double width, double radius);

// Fills (unless the context is moving or draws a simple reference display) and outlines the box; a negative
// width counts as its absolute value, a radius of 0 or less gives square corners. The fill takes the pattern,
// the colour, p1 sixteenths of an inch as spacing, p2 as angle, p3 as options and p4 as line weight.
void logBox2(drawingContext& context, location a, location b, double width, double radius, short fillPattern,
             RGBColor colour, short p1, short p2, short p3, unsigned short p4);
void cadDrawBox(drawingContext& context, location a, location b, double width, double radius, short fillPattern,
                RGBColor colour, short p1, short p2, short p3, unsigned short p4);
