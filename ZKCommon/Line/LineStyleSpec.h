#pragma once
// LineStyleSpec: the ordered elements of one dash pattern, repeated from the first element after the last,
// and whether the pattern is solid. A new spec is solid; adding an element whose length is 0 or less (a gap
// or a dot) makes it not solid, and only reading or copying sets the flag again.
//
// Stream form: int32 element count, the elements (lineSegment), then one byte for the solid flag.

#include <string>
#include <utility>
#include <vector>

#include "ZKCommon/Line/lineSegment.h"

class baseIOStream;

class LineStyleSpec
{
public:
    std::vector<lineSegment> segments;
    bool isSolid = true;

    void addSegment(const lineSegment& segment);

    // Every element is a gap (also true for an empty spec).
    bool isInvisibleLine() const;
    // Some element carries text.
    bool isTextLine() const;
    // The largest text height of the text elements; 0 without text elements, never below 0.
    double getMaxFontHeight() const;
    // One repetition of the pattern at scale 1: the sum of the magnitudes of all element lengths.
    double getInchLength() const;
    // The drawn length of element `index`: |length| x scale x dashScale for a dash, dot or text piece and
    // |length| x scale x spaceScale for a gap. An index beyond the element count selects element 0, and one
    // equal to it is taken modulo the count. An empty spec answers 0.
    double getTrueLength(double scale, double dashScale, double spaceScale, unsigned index) const;
    // (font name, height) of every text element, in order, duplicates kept.
    std::vector<std::pair<std::string, double>> getFontInfo() const;
    // Every element's length, text, font name, height, x offset, y offset and rotation written one after
    // another without separators (numbers with six significant digits). The solid flag is not part of it.
    std::string toString() const;

    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;
    // Replaces the elements with those stored: an int32 count and the elements. A negative count, or one
    // whose elements cannot fit in the data left, throws baseIOStream::badFormat.
    void readSegments(baseIOStream& stream);
    void readIsSolid(baseIOStream& stream);

    bool operator==(const LineStyleSpec& other) const;

private:
    const lineSegment& elementFor(unsigned index) const;
};
