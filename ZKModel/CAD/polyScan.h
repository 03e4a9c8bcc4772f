#pragma once
// polyScan: walks the edges of a polyline from a given edge, forwards (rising index) or backwards, wrapping
// round a closed polyline and stopping after one lap; an open polyline ends at its ends. Empty edge slots are
// passed over. A line without a polyline is answered once. With removeVisited set, every edge answered is
// taken out of the polyline (which is opened), so that a caller can take an outline apart edge by edge.
//
// The scanner owns nothing; it may be copied.

#include <cstdint>

class Line;
class polyLine;

class polyScan
{
public:
    // A scanner that answers null until reset.
    polyScan() = default;
    // direction 0 walks forwards, any other value backwards.
    polyScan(Line* line, short direction);

    void reset(Line* line, short direction);
    // The next edge, or null when the walk is over.
    Line* next();

    // When not 0, every edge answered is removed from the polyline. Construction and reset clear it.
    std::int16_t removeVisited = 0;

private:
    bool forwards() const { return direction == 0; }
    Line* nextAlone();
    // Moves current one step; false when an open polyline has no more edges.
    bool step(bool closed);
    void removeCurrent();

    polyLine* polyline = nullptr;
    Line* singleLine = nullptr;
    std::int32_t edgeCount = -1;
    std::int16_t direction = 4;
    std::int32_t startIndex = -1;
    std::int32_t currentIndex = -1;
};
