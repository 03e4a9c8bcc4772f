#pragma once
// RoofEdgeRecordInterface: what edge code asks of the roof edge record (edge-record kind 6) that roof planes
// attach to their edges. The roof edge record implements it; it keeps the edges of other planes that abut its
// edge.

class Line;

class RoofEdgeRecordInterface
{
public:
    virtual ~RoofEdgeRecordInterface() = default;

    // Empties the list of edges that abut this record's edge.
    virtual void clearAbuttingEdges() = 0;
    // Appends the line (by identifier, when the line is managed) unless it is listed already.
    virtual void addAbuttingEdge(Line& line) = 0;

    // The roof edge record of the line, or null when it carries none.
    static RoofEdgeRecordInterface* of(const Line& line);
};
