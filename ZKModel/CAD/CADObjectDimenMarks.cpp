// The candidate mark a side of a CAD object offers while a dimension line locates the points it measures.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/editingData.h"

namespace cad_object_dimen_marks_detail {

constexpr double kPerpendicularTolerance = 0.0001;
constexpr double kCrossingTolerance = 0.01;
constexpr short kEndsOnlyMode = 0;
constexpr short kSkipSameWayMode = 1;
constexpr short kNoWholeSegmentMode = 4;

// The pick tolerance of editing in plan units of the view.
double viewMarkTolerance(const TrelmView& view)
{
    const double pixels = editingData::getEditData().pickTolerance;
    const double scale = view.getView2DConv().devOvrLog();
    return scale > 0.0 ? pixels / scale : pixels;
}

// Whether the segment's start projects onto the dimension line, with a little slack at its ends.
bool startsWithinLine(const dimenLine& line, const pvector& segment)
{
    const double length = line.getVectorLength();
    const double slack = std::min(length / 2.0, 100000.0 * std::numeric_limits<double>::epsilon());
    const double along = line.distAlong(STARTV, segment.start);
    return along >= -slack && along <= length + slack;
}

bool lineCrossesSegment(const dimenLine& line, const pvector& segment)
{
    const double atStart = line.distanceToSide(segment.getLoc(STARTV));
    const double atEnd = line.distanceToSide(segment.getLoc(ENDV));
    return atStart * atEnd <= 0.0 || std::min(std::fabs(atStart), std::fabs(atEnd)) <= kCrossingTolerance;
}

// The code of the end point offered, or nothing (-1).
long endPointKind(const dimenLine& line, long kind, const pvector& segment, const pvector& previousSide, short mode,
                  double limit)
{
    if (lineCrossesSegment(line, segment))
        return std::fabs(line.distanceToSide(segment.start)) <= limit ? kind + 104 : -1;
    const location at = line.getObjectPVector().start;
    const double fromStart = segment.distAlong(STARTV, at);
    const double fromEnd = segment.distAlong(ENDV, at);
    if (fromStart < -limit || fromEnd < -limit)
        return -1;
    const vector direction = line.unitVector();
    const bool sameWay = (direction.coswith(segment.vec) >= 0.0) == (direction.coswith(previousSide.vec) >= 0.0);
    if (sameWay && mode == kSkipSameWayMode)
        return -1;
    if (fromEnd >= fromStart)
        return kind + 104;
    return kind == 3 ? 104 : kind + 105;
}

} // namespace cad_object_dimen_marks_detail

void CADObject::loadDimenMark(const TrelmView& view, dimenLine& line, long kind, const pvector& segment,
                              const pvector& previousSide, short mode)
{
    namespace detail = cad_object_dimen_marks_detail;
    const double limit = std::min(2.0 * line.getVectorLength(), dimenLine::fDimenLimit);
    const bool perpendicular = line.isPerpendicularTo(segment.unitVector(), detail::kPerpendicularTolerance);
    if ((mode == detail::kEndsOnlyMode && !perpendicular) || !detail::startsWithinLine(line, segment))
        return;
    long code = -1;
    if (perpendicular && mode != detail::kNoWholeSegmentMode) {
        std::int16_t end = STARTV;
        if (segment.distAlong2(end, line.getObjectPVector().start) > limit)
            return;
        code = kind == 4 ? 1 : kind + 4;
    } else {
        if (mode == detail::kEndsOnlyMode ||
            line.isPerpendicularTo(previousSide.unitVector(), detail::kPerpendicularTolerance))
            return;
        code = detail::endPointKind(line, kind, segment, previousSide, mode, limit);
    }
    if (code >= 0)
        line.setDimenMarkInfo(detail::viewMarkTolerance(view), this, LegacyDimenMarkType(static_cast<std::int32_t>(code)));
}
