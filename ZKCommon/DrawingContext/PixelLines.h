#pragma once
// Whole-pixel lines on a device, for markers that must look the same at every size (snap indicators, CAD
// points, pattern painting). A device line leaves out its end pixel; these routines paint it where wanted.

#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

namespace pixel_lines {

// Draws from `from` to `to` with the current pen, end pixel included; a line of one point paints that pixel.
void lineIncludingEnd(LegacyDeviceContext& device, const POINT& from, const POINT& to);
// An ordinary line (end pixel left out); when the ends coincide, the one pixel is painted.
void lineOrPixel(LegacyDeviceContext& device, const POINT& from, const POINT& to);

} // namespace pixel_lines
