// The four-sided view of a line: its segment both ways, or for an edge of a stairs path the path's side lines
// and the caps across its ends.

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Interfaces/PathDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Utility/utility.h"

namespace line_stair_sides_detail {

constexpr const char* kSource = "ZKModel/CAD/Line";
constexpr long kNoOwnerAssert = 314004888;
constexpr long kSideNumberAssert = 314005825;
constexpr long kLastSide = 3;

const PathDLLInterface* pathOf(const Line& line)
{
    return dynamic_cast<const PathDLLInterface*>(line.getPolyLinePtr());
}

// The cap across the line's end `end`: from the left side to the right side, widened by `extra`.
pvector capAcross(const Line& line, const PathDLLInterface& path, short end, double extra)
{
    const location at = line.getLoc(end);
    const vector right = line.unitVect(STARTV, at).unitVectRight();
    const location left = at + right * path.getSideOffset(0, extra);
    const location rightSide = at + right * path.getSideOffset(1, extra);
    return end == ENDV ? pvector(left, rightSide) : pvector(rightSide, left);
}

} // namespace line_stair_sides_detail

pvector Line::getEdge(long index) const
{
    namespace detail = line_stair_sides_detail;
    const bool pathEdge = getUtilityType() == kStairLineBox && detail::pathOf(*this) != nullptr;
    if (!pathEdge || index < 0 || index > detail::kLastSide)
        return pv.getSide(index == 0 ? 0 : 1);
    Line side;
    cirArc curvedSide;
    Line* made = getSideN(index, &side, &curvedSide, 0.0);
    return made != nullptr ? made->getPvector() : pv.getSide(index == 0 ? 0 : 1);
}

Line* Line::getSideN(long n, Line* line, cirArc* arc, double offset) const
{
    namespace detail = line_stair_sides_detail;
    if (polyLinePtr == nullptr) {
        error::MessagingSystem::control().notifyAssert(detail::kSource, __LINE__, detail::kNoOwnerAssert);
        return nullptr;
    }
    if (n > detail::kLastSide) {
        error::MessagingSystem::control().notifyAssert(detail::kSource, __LINE__, detail::kSideNumberAssert);
        return nullptr;
    }
    const PathDLLInterface* path = detail::pathOf(*this);
    if (path == nullptr)
        return nullptr;
    const bool sideLine = n == 0 || n == 2;
    const bool curved = sideLine && isCurved();
    Line* result = curved ? (arc != nullptr ? arc : new cirArc()) : (line != nullptr ? line : new Line());
    if (!sideLine) {
        result->setPvector(detail::capAcross(*this, *path, n == 1 ? ENDV : STARTV, offset));
        return result;
    }
    result->assignGeom(*this);
    result->setFlagA(kKeepPlaceOnOffset, false);
    // concentric moves towards the left; the path's offsets are measured to the right.
    result->concentric(-path->getSideOffset(n == 0 ? 0 : 1, 0.0));
    if (n == 2)
        result->reverse();
    return result;
}
