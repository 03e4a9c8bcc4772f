#pragma once
// Highlight feedback on a drawing context: the XOR circle that marks a picked point or segment, and the
// colour that stands out against a given one.

class RGBColor;
class drawingContext;
class location;
class pvector;

namespace highlight {

// Every channel inverted.
RGBColor computeHighlightColor(const RGBColor& colour);
// An unfilled circle drawn with the context's moving (XOR) pen.
void genShowCircle(drawingContext& context, const location& centre, double radius);
// A circle about the middle of the segment: 0.6 times its length, three quarters of that beyond 72 inches,
// and never below a foot.
void pvShowCircle(drawingContext& context, const pvector& line);

} // namespace highlight
