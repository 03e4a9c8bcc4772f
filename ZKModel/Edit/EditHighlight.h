#pragma once
// Filled highlights of outlines while editing, and the transparent key colour of the editing overlay.

#include <vector>

#include "ZKCommon/Colors/RGBColor.h"

class drawingContext;
class Line;
class location;

// Fills the polygon with `fill` and outlines it with a thin solid pen of colour `pen`; pen and brush are
// restored afterwards. The context's raster mode applies.
void drawXORHighlightFill(drawingContext& context, const std::vector<location>& outline, const RGBColor& pen,
                          const RGBColor& fill);
// The same for the outline of a chain of edges, arcs drawn as runs of points.
void drawXORHighlightFill(drawingContext& context, const std::vector<Line*>& lines, const RGBColor& pen,
                          const RGBColor& fill);
// The preference "Selection Highlight Color" (224, 224, 224 while it is not registered).
RGBColor selectionHighlightColor();
// The background colour preference one step off in red (254 for a red of 255).
RGBColor computeTransparentColor();
