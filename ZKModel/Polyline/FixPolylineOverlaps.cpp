#include "ZKModel/Polyline/FixPolylineOverlaps.h"

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/PolygonOperations.h"
#include "ZKModel/Polyline/polyLine.h"

namespace fix_polyline_overlaps_detail {

using Outlines = std::vector<std::shared_ptr<polyLine>>;

constexpr double kBoxGrowth = 1.1920928955078125e-07;

template <class Object>
BoundingBox grownBox(const Object& object)
{
    BoundingBox box;
    object.getBoundingBox(nullptr, box);
    box.grow(kBoxGrowth);
    return box;
}

// Splits one hole at its self-crossings: pieces of non-negative area are deleted, the others become holes of
// the outline. Answers the hole after which the walk goes on.
polyLine* repairHole(polyLine& outline, polyLine* hole)
{
    polyLine* continueAfter = hole;
    for (polyLine* piece : hole->fixSelfIntersectionX()) {
        if (piece->getArea() < 0.0) {
            if (piece != hole)
                outline.connectPoly(piece, 0);
            continue;
        }
        if (piece == hole)
            continueAfter = hole->getPreviousContained();
        delete piece;
    }
    return continueAfter;
}

void repairHoles(polyLine& outline)
{
    for (polyLine* hole = outline.getContained(); hole != nullptr;) {
        polyLine* continueAfter = repairHole(outline, hole);
        hole = continueAfter != nullptr ? continueAfter->getContained() : nullptr;
    }
}

void connectCopiesOfHoles(const polyLine& source, polyLine& piece)
{
    for (const polyLine* hole = source.getContained(); hole != nullptr; hole = hole->getContained())
        piece.connectPoly(hole->makeCopy(), 1);
}

// The outline and the pieces split off it that have positive area; new pieces get copies of its holes.
void splitOutline(const std::shared_ptr<polyLine>& outline, Outlines& pieces)
{
    for (polyLine* piece : outline->fixSelfIntersectionX()) {
        const bool isOriginal = piece == outline.get();
        if (piece->getArea() <= 0.0) {
            if (!isOriginal)
                delete piece;
            continue;
        }
        if (isOriginal) {
            pieces.push_back(outline);
            continue;
        }
        connectCopiesOfHoles(*outline, *piece);
        pieces.push_back(std::shared_ptr<polyLine>(piece));
    }
}

using OwnedHoles = std::vector<std::unique_ptr<polyLine>>;

// Detaches every hole and reverses it into an outline to subtract.
OwnedHoles detachHoles(polyLine& outline)
{
    OwnedHoles holes;
    while (polyLine* hole = outline.getContained()) {
        hole->disconnectPoly();
        hole->reversePoly(false);
        holes.emplace_back(hole);
    }
    return holes;
}

// The detached holes as the operation's input; they stay owned by `holes`.
Outlines borrowed(const OwnedHoles& holes)
{
    Outlines list;
    for (const std::unique_ptr<polyLine>& hole : holes)
        list.push_back(std::shared_ptr<polyLine>(hole.get(), [](polyLine*) {}));
    return list;
}

// Puts the detached holes back, in their order and orientation, after a failed difference.
void reattachHoles(polyLine& outline, OwnedHoles& holes)
{
    for (std::unique_ptr<polyLine>& hole : holes) {
        hole->reversePoly(false);
        outline.connectPoly(hole.release(), 1);
    }
}

} // namespace fix_polyline_overlaps_detail

bool fix_polyline_overlaps::mayHolesOverlap(polyLine& outline)
{
    using namespace fix_polyline_overlaps_detail;
    const BoundingBox outlineBox = grownBox(outline);
    std::vector<BoundingBox> holeBoxes;
    for (polyLine* hole = outline.getContained(); hole != nullptr;) {
        const BoundingBox box = grownBox(*hole);
        if (box.intersects2D(outlineBox)) {
            holeBoxes.push_back(box);
            hole = hole->getContained();
            continue;
        }
        polyLine* previous = hole->getPreviousContained();
        delete hole;
        hole = previous != nullptr ? previous->getContained() : nullptr;
    }
    for (std::size_t i = 0; i < holeBoxes.size(); ++i)
        for (std::size_t j = i + 1; j < holeBoxes.size(); ++j)
            if (holeBoxes[i].intersects2D(holeBoxes[j]))
                return true;
    for (const Line* edge : outline.getLines()) {
        if (edge == nullptr)
            continue;
        const BoundingBox edgeBox = grownBox(*edge);
        for (const BoundingBox& holeBox : holeBoxes)
            if (edgeBox.intersects2D(holeBox))
                return true;
    }
    return false;
}

void fix_polyline_overlaps::fixOverlaps(std::vector<std::shared_ptr<polyLine>>& outlines,
                                        const DifferenceOperation& difference)
{
    using namespace fix_polyline_overlaps_detail;
    Outlines pieces;
    for (const std::shared_ptr<polyLine>& outline : outlines) {
        repairHoles(*outline);
        splitOutline(outline, pieces);
    }
    Outlines result;
    for (const std::shared_ptr<polyLine>& outline : pieces) {
        if (outline->getContained() == nullptr || !mayHolesOverlap(*outline)) {
            result.push_back(outline);
            continue;
        }
        OwnedHoles holes = detachHoles(*outline);
        Outlines replaced;
        if (difference(outline, borrowed(holes), replaced)) {
            result.insert(result.end(), replaced.begin(), replaced.end());
            continue;
        }
        reattachHoles(*outline, holes);
        result.push_back(outline);
    }
    outlines = std::move(result);
}

void FixPolylineOverlapsImplementation(std::vector<std::shared_ptr<polyLine>>& outlines)
{
    fix_polyline_overlaps::fixOverlaps(outlines, [](const std::shared_ptr<polyLine>& from,
                                                    const std::vector<std::shared_ptr<polyLine>>& subtract,
                                                    std::vector<std::shared_ptr<polyLine>>& out) {
        return PolyOp::DifferenceWithStatus(from, subtract, out);
    });
}
