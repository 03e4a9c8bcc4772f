#pragma once
// PolyOp: boolean operations on closed outlines (intersection, union, difference, and the intersection of some
// outlines minus the union of others). Each builds a doubly connected edge list from its inputs, overlays them,
// keeps the faces the operation asks for and returns them as new outlines (holes chained).
//
// A failed computation is retried in three more passes: in frames rotated by 19 and 41 degrees, then unrotated
// again. After the last failure the failure is reported (PolyOpDebugInfo.h) and the operation returns; no
// exception ever leaves an operation. Callers pass pass 0.
//
// Note for callers: on pass 0 the edge list works on the caller's own polylines, and an input of negative area
// (counter-clockwise) is reversed in place. Pass a copy, or use a pointer form, to keep the orientation.

#include <memory>
#include <utility>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"
#include "ZKModel/Polyline/PolyOpDebugInfo.h"

class polyLine;
class transform;

class PolyOp
{
public:
    using ConstList = std::vector<const polyLine*>;

    // ---- Core operations: the output is cleared first.
    // The region inside every input.
    static void Intersection(const PolyLineList& inputs, PolyLineList& out, unsigned pass = 0);
    // The region inside at least one input.
    static void Union(const PolyLineList& inputs, PolyLineList& out, unsigned pass = 0);
    // The region inside the first outline and outside all others.
    static void Difference(const std::shared_ptr<polyLine>& from, const PolyLineList& subtract, PolyLineList& out,
                           unsigned pass = 0);
    // The region inside every outline of the first list and outside every outline of the second.
    static void IntersectionDifference(const PolyLineList& intersect, const PolyLineList& remove, PolyLineList& out,
                                       unsigned pass = 0);

    // ---- Status form of Difference: the same operation, answering false when every pass failed (the failure
    // has been reported and the output is empty), so that a caller can keep its input instead.
    static bool DifferenceWithStatus(const std::shared_ptr<polyLine>& from, const PolyLineList& subtract,
                                     PolyLineList& out, unsigned pass = 0);

    // The triangles of the simple polygon through the points (either orientation), each listed clockwise;
    // empty after a failure in every pass.
    static std::vector<Triangle<location>> triangulate(const std::vector<location>& points, unsigned pass = 0);

    // ---- Convenience forms on borrowed outlines (never modified).
    // With no input or disjoint boxes the output is left as it was; one input appends its copy; otherwise the
    // output is replaced.
    static void Intersection(const ConstList& inputs, PolyLineList& out);
    // With no input the output is left as it was; one input or disjoint boxes append copies of the inputs in
    // input order; otherwise the output is replaced.
    static void Union(const ConstList& inputs, PolyLineList& out);
    // The output is cleared first.
    static void Difference(const polyLine* from, const ConstList& subtract, PolyLineList& out);
    static void IntersectionDifference(const ConstList& intersect, const ConstList& remove, PolyLineList& out);
    static void Intersection(const polyLine& a, const polyLine& b, PolyLineList& out);
    static void Union(const polyLine& a, const polyLine& b, PolyLineList& out);
    static void Difference(const polyLine& a, const polyLine& b, PolyLineList& out);
    // Whether the intersection of the two outlines yields at least one outline.
    static bool IntersectionExists(const polyLine& a, const polyLine& b);

    // ---- The same forms with value output: each result is appended as a copy. Intersection and Union never
    // clear the output; Difference and IntersectionDifference clear it first.
    static void Intersection(const ConstList& inputs, std::vector<polyLine>& out);
    static void Union(const ConstList& inputs, std::vector<polyLine>& out);
    static void Difference(const polyLine* from, const ConstList& subtract, std::vector<polyLine>& out);
    static void IntersectionDifference(const ConstList& intersect, const ConstList& remove,
                                       std::vector<polyLine>& out);

    // True when no two inputs have overlapping boxes, each grown by 5.9604644775390625e-05 on every side. A
    // single input gives false, none gives true; null entries are skipped.
    static bool areBoundingBoxesDisjoint(const ConstList& inputs);
    // The (forward, inverse) rotations of a pass: 19 degrees for pass 1, 41 for pass 2, none otherwise.
    static std::pair<const transform*, const transform*> getTransformForPass(unsigned pass);
    static constexpr unsigned kLastPass = 3;

private:
    static void doPolyLineOp(const ConstList& first, const ConstList& second, PolyOpType code, PolyLineList& out);
};
