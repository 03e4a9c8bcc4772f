#pragma once
// Dimension numbers: a text drawn in the context's dimension font along a segment (drawNum), optionally on a
// box of the background colour, or level at a point (drawNum2).

#include <string>

#include "ZKCommon/Preferences/PreferenceIds.h"

class RGBColor;
class drawingContext;
class location;
class pvector;

namespace dimension_number {

// drawNum's flag that puts the text on a box of the context's background colour (not while moving).
constexpr long kBackgroundBox = 1;
// The text height factor: the distance kept between a number and its line is this times the half height.
constexpr double kHeightFactor = 1.55;

} // namespace dimension_number

// The text centred `along` the segment from its start, turned with the device transform. An offset of 0
// puts it just left of the line (one text height along the right-hand normal, negated); an offset whose sign
// is opposite to that height moves it a further two heights over. Nothing is drawn for a null segment.
void drawNum(drawingContext& context, const pvector* line, double along, double offset, const std::string& text,
             double textSize, const RGBColor& colour, long flags, prefs fontPref);

// The text level on the screen (against the device transform's rotation), centred over `at` and one text
// height above it; in the moving colour while the context is moving. Nothing is drawn for a null text.
void drawNum2(drawingContext& context, const location& at, const char* text, double textSize,
              const RGBColor& colour);
