#pragma once
// GeneratePolylineEngine: joins loose CAD lines whose ends meet (closer than a tolerance) into polylines. Only
// lines with the same raw line width, layer, colour information and raw line type are joined.
//
// makePolylinesFromLines hands back copies of the joined polylines (closed ones clockwise), ordered by the
// lowest index in the input list of the lines each holds; every input line ends up deleted or owned by a
// polyline that the call deletes, and the input list is emptied.

#include <memory>
#include <vector>

#include "ZKModel/CAD/PointAdjacentEngine.h"

class Line;
class polyLine;

class GeneratePolylineEngine : public PointAdjacentEngine
{
public:
    static constexpr double kJoinTolerance = 0.0001;

    GeneratePolylineEngine(std::vector<Line*>& lines, double tolerance);
    ~GeneratePolylineEngine() override;

    // closeOpen: with closedOnly, close an open chain of at least two lines with a straight edge instead of
    // dropping it. closedOnly: only closed polylines are returned. combineCollinear: merge collinear
    // consecutive edges of every result.
    static std::vector<std::shared_ptr<polyLine>> makePolylinesFromLines(std::vector<Line*>& lines, bool closeOpen,
                                                                         bool closedOnly, bool combineCollinear);

    // True when the two points must not be joined: both ends of one line, or lines of different attributes.
    bool reject(long pointA, long pointB) override;
    // Connects the lines of the two points at their ends that lie closer than the tolerance.
    void adjacentAv(long pointA, long pointB, const long* window) override;

private:
    Line* lineOfPoint(long point) const;

    std::vector<Line*>& mLines;
};
