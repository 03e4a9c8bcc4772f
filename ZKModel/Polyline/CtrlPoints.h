#pragma once
// CtrlPoints: the two inner Bezier points of one span of a spline. The span of an edge of the base polyline
// runs from the edge's start through mStartCtrl and mEndCtrl to the edge's end. The entry is found by its
// edge (not owned); the spline owns its entries.

#include "ZKCommon/Geometry/location.h"

class Line;
class baseIOStream;

class CtrlPoints
{
public:
    CtrlPoints() = default;
    CtrlPoints(Line* edge, const location& startCtrl, const location& endCtrl)
        : mEdge(edge), mStartCtrl(startCtrl), mEndCtrl(endCtrl)
    {
    }

    // The straight span of the edge: each handle at fraction of the edge's length from its own vertex.
    static CtrlPoints makeDefault(Line* edge, double fraction);

    // mStartCtrl then mEndCtrl, each as two doubles (x, y).
    void write(baseIOStream& stream) const;
    // The same; streams older than version 300 carry 4 unused bytes before each point.
    void read(baseIOStream& stream);

    Line* mEdge = nullptr;
    location mStartCtrl;
    location mEndCtrl;
};
