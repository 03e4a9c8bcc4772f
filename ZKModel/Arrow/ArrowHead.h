#pragma once
// ArrowHead: the shared catalogue of arrowheads (kinds 0 to 48) that dimension lines, CAD lines with arrows,
// text arrows and callout leaders end in: drawing any kind at any size, the kind's attributes and the kinds
// offered to the user.
//
// A head is drawn for a segment: its start is the tip T, its unit direction D the way the head points and L
// the left perpendicular of D. The unit length is S = size × sm_frac; a point (u, v) of a figure is
// T + u·S·D + v·S·L.
//
// Kind 255 and size 32766 stand for the arrow kind and size of the plan's current dimension defaults.

#include <vector>

#include "ZKCommon/Geometry/pvector.h"

class ColorInfo;
class basePlan;
class drawingContext;

namespace ArrowHead {

inline constexpr unsigned char kLastKind = 48;
inline constexpr unsigned char kDefaultKind = 255;
inline constexpr short kDefaultSize = 32766;

// The questions arrowInfo answers.
enum ArrowInfoQuestion : short
{
    kIsFilled = 0,     // 1.0 for a filled kind
    kTrimLength = 1,   // how far behind the tip the carrying line stops (model length)
    kIsCentred = 2,    // 1.0 for a kind centred on its point (slashes, boxes, dots)
    kWidthInSteps = 3, // the head's extent across the line, in size steps
};

// Draws one head; nothing without a plan. The plan's document must have general information with current
// dimension defaults (else the null-pointer error). With useDefaults, kind 255, size 32766 and a fill colour
// flagged as default take the values of those defaults. Filled kinds are filled unless the context draws
// references in simple form; while the context draws moving objects the fill takes the moving colour.
// Kinds above 48 draw the marker of an invalid kind.
void arrowHeadDraw(drawingContext& dc, basePlan* plan, pvector pv, unsigned char kind, short size,
                   const ColorInfo& fill, bool useDefaults);
// The answer to the question for the kind at the size (kind 255 and size 32766 always take the plan's current
// dimension defaults); 0.0 for kinds above 48 and questions other than 0 to 3.
double arrowInfo(basePlan& plan, unsigned char kind, short size, short what);
// Every kind offered to the user: 0 to 48, ascending.
void getAllowedArrowHeads(std::vector<int>& kinds);

} // namespace ArrowHead
