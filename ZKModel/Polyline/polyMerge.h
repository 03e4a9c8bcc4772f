#pragma once
// polyMerge: the record of one crossing between two edges of outlines, as the edge intersection and the
// polyline merging produce them in vectors. A plain value; it borrows its edges from their polylines, so a
// change of an owning polyline (deletePolyTwist included) can leave other records pointing at deleted edges.
//
// end codes: 0 at the edge's start, 1 at its end, kInside (2) inside the edge. kind: +1 or -1 a crossing
// (the sign of the sine from plin[0] to plin[1]), +2 or -2 a touch, 0 cancelled, kNoRecord unused.

#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"

class Line;

class polyMerge
{
public:
    static constexpr std::int16_t kInside = 2;
    static constexpr std::int16_t kNoRecord = 100;

    polyMerge() = default;
    polyMerge(const polyMerge&) = default;
    polyMerge& operator=(const polyMerge&) = default;

    // Same kind sign class and the same corners, in order or crosswise.
    bool isEquivalent(const polyMerge& other) const;
    // Equal lengths and the same set of edges (first and second of every record).
    static bool hittingSameEdges(const std::vector<polyMerge>& a, const std::vector<polyMerge>& b);
    // The segment through a's first two crossings that covers the projections of every crossing of both;
    // a zero segment when a holds fewer than two records.
    static pvector unionRange(const std::vector<polyMerge>& a, const std::vector<polyMerge>& b);
    // Cuts out the loop that the self-crossing of the record's two edges makes in their polyline.
    void deletePolyTwist();

    location loc;
    double dist = 0.0;
    Line* plin[2] = {nullptr, nullptr};
    std::int16_t end[2] = {0, 0};
    std::int16_t kind = 0;
};
