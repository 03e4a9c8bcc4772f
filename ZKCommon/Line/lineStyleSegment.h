#pragma once
// lineStyleSegment: one piece of a line that has been cut by a line-style pattern, in device coordinates, as
// the window drawing context produces and caches it. A piece refers to the style it was cut from, and that
// style must outlive it; a default piece refers to a default style that lives for the whole program run.

#include <string>

#include "ZKCommon/Geometry/tRect.h"

class lineStyle;

class lineStyleSegment
{
public:
    tPoint<double> start;
    tPoint<double> end;
    // The text drawn on this piece; empty for a dash.
    std::string text;
    // The text height of the pattern element the piece was cut from.
    double height = 0;
    // The element's signed length in device pixels (length x resolution x pattern scale).
    double scaledLength = 0;
    // The drawing context's pattern scale when the piece was cut.
    double patternScale = 0;
    const lineStyle& style;
    // -1 in a default piece, 0 in a cut piece.
    int tag = -1;

    lineStyleSegment();
    // A piece of element `index` of the style (taken modulo the element count; a style without elements
    // gives height 0).
    lineStyleSegment(const tPoint<double>& start, const tPoint<double>& end, const lineStyle& style, int index,
                     const std::string& text, double scaledLength, double patternScale);
    lineStyleSegment(const lineStyleSegment& other) = default;
    // Copies everything but the style: the target keeps the style it refers to.
    lineStyleSegment& operator=(const lineStyleSegment& other);

    // Both ends round to the same whole pixel.
    bool isZeroPixelLength() const;
    // The start rounded to whole pixels, to spot pieces that begin at the same pixel.
    tPoint<long> key() const;
    // Reverses the order of the text's characters, for text drawn along a line that runs the other way.
    // A valid UTF-8 sequence counts as one character; any other byte as one.
    void reverse();
};
