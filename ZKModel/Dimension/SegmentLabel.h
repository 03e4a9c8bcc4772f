#pragma once
// SegmentLabel: where the number of one segment of a dimension line goes. Built per segment while a line is
// drawn, measured or hit-tested (dimenLine::layOutSegment fills it), never stored.
//
// A segment runs from mark index - 1 to mark index. Perpendicular offsets are counted in gap units: half the
// text height, negative when the text is drawn from its end. A number that sits in the line splits the segment
// into the two pieces left and right of it.

#include <string>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKModel/Plan/basePlan.h"

class devTrans;
class fontObj;

struct SegmentLabel
{
    int index = 0;
    basePlan::PlanOptions planOptions;
    const devTrans* transform = nullptr;
    const fontObj* font = nullptr;
    double startArrowLength = 0.0;
    double endArrowLength = 0.0;
    double gapUnit = 0.0;
    double splitGap = 0.0;
    int fromEnd = 0;
    double textHeight = 0.0;
    location firstPos;
    location secondPos;
    std::string firstText;
    std::string secondText;
    bool split = false;
    bool hasSecond = false;
    pvector pieceA;
    pvector pieceB;
    // Set when the layout shrank the text to fit the segment (temporary lines).
    bool textHeightChanged = false;
};
