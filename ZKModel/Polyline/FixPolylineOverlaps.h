#pragma once
// FixPolylineOverlapsImplementation: repairs a list of outlines (roofs, roof planes, room floors and
// ceilings) whose edges or holes cross. Self-crossing holes and outlines are split (pieces of the wrong
// orientation are dropped, new outline pieces get copies of the holes), and an outline whose holes may overlap
// each other or its boundary is replaced by the outline minus its holes.
//
// When that difference fails in every pass, the outline is kept as it was, holes included, rather than lost.
// The caller's outlines are changed in place (holes split, deleted, or detached and put back) before the list's
// content is replaced.

#include <functional>
#include <memory>
#include <vector>

class polyLine;

void FixPolylineOverlapsImplementation(std::vector<std::shared_ptr<polyLine>>& outlines);

namespace fix_polyline_overlaps {

// The boolean difference used to cut holes out of an outline: false when it failed (the output is then
// ignored). The default is PolyOp::DifferenceWithStatus.
using DifferenceOperation = std::function<bool(const std::shared_ptr<polyLine>& from,
                                               const std::vector<std::shared_ptr<polyLine>>& subtract,
                                               std::vector<std::shared_ptr<polyLine>>& out)>;

void fixOverlaps(std::vector<std::shared_ptr<polyLine>>& outlines, const DifferenceOperation& difference);

// Whether the holes of the outline may overlap each other or its boundary, judged by bounding boxes grown by
// 1.1920928955078125e-07. Holes whose box misses the outline's box are deleted on the way.
bool mayHolesOverlap(polyLine& outline);

} // namespace fix_polyline_overlaps
