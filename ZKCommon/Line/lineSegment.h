#pragma once
// lineSegment: one element of a line-style pattern. Lengths are in inches at scale 1: a positive length is a
// dash (pen down), a negative one a gap (pen up, its magnitude the gap's length), zero a dot. An element
// with text is a text piece; its length is 0 as defined and is set to the text's width by the drawing
// context before a line is cut.
//
// Stream form: double length, string text, string fontName, double height, double xOffset, double yOffset,
// double rotation.

#include <string>

class baseIOStream;

struct lineSegment
{
    double length = 0;
    // The text of a text piece; empty for dashes, gaps and dots.
    std::string text;
    // The text style of a text piece.
    std::string fontName;
    // The text height ("S=").
    double height = 1.0;
    // Offsets along ("X=") and across ("Y=") the line, and the text rotation ("R=").
    double xOffset = 0;
    double yOffset = 0;
    double rotation = 0;

    bool isText() const { return !text.empty(); }
    // A gap: pen up. A NaN length is no gap.
    bool isGap() const { return length < 0; }

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

    bool operator==(const lineSegment& other) const = default;
};

// The smallest number of bytes an element takes in a stream (empty texts).
inline constexpr unsigned kLineSegmentMinimumStreamSize = 5 * sizeof(double) + 2 * (4 + 1);
