// Line as a search candidate: its quick rejection by the segment's box, its measured distance and the
// rectangle selection.

#include <algorithm>
#include <array>
#include <limits>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/FindInfo.h"

namespace line_find_detail {

// The location lies more than `margin` outside the segment's x range or y range.
bool isOutsideSegmentBox(const pvector& segment, const location& p, double margin)
{
    const location a = segment.getLoc(0);
    const location b = segment.getLoc(1);
    return p.pGetx() < std::min(a.pGetx(), b.pGetx()) - margin ||
           p.pGetx() > std::max(a.pGetx(), b.pGetx()) + margin ||
           p.pGety() < std::min(a.pGety(), b.pGety()) - margin || p.pGety() > std::max(a.pGety(), b.pGety()) + margin;
}

bool isInRectangle(const tRect<double>& r, const location& p)
{
    return p.pGetx() >= std::min(r.left, r.right) && p.pGetx() <= std::max(r.left, r.right) &&
           p.pGety() >= std::min(r.top, r.bottom) && p.pGety() <= std::max(r.top, r.bottom);
}

double cross(const location& o, const location& a, const location& b)
{
    return (a.pGetx() - o.pGetx()) * (b.pGety() - o.pGety()) - (a.pGety() - o.pGety()) * (b.pGetx() - o.pGetx());
}

// The closed segments a-b and c-d share a point (touching counts).
bool segmentsMeet(const location& a, const location& b, const location& c, const location& d)
{
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    if (((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0)))
        return true;
    const auto onSegment = [](const location& p, const location& q, const location& r) {
        return std::min(p.pGetx(), q.pGetx()) <= r.pGetx() && r.pGetx() <= std::max(p.pGetx(), q.pGetx()) &&
               std::min(p.pGety(), q.pGety()) <= r.pGety() && r.pGety() <= std::max(p.pGety(), q.pGety());
    };
    return (d1 == 0.0 && onSegment(c, d, a)) || (d2 == 0.0 && onSegment(c, d, b)) ||
           (d3 == 0.0 && onSegment(a, b, c)) || (d4 == 0.0 && onSegment(a, b, d));
}

bool crossesRectangleSide(const tRect<double>& r, const location& a, const location& b)
{
    const std::array<location, 4> corners{location(r.left, r.top), location(r.right, r.top),
                                          location(r.right, r.bottom), location(r.left, r.bottom)};
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (segmentsMeet(a, b, corners[i], corners[(i + 1) % corners.size()]))
            return true;
    return false;
}

} // namespace line_find_detail

void Line::findObject(const FindInfoParameters& search, FindInfoResult& result) const
{
    // The quick test uses the chord's box, which holds a straight edge only.
    if (search.mTrivialReject && !isCurved()) {
        result.mDistance = std::numeric_limits<double>::max();
        if (line_find_detail::isOutsideSegmentBox(getObjectPVector(), search.mLocation, search.mCloseDistance))
            return;
    }
    result.mDistance = findLineArcDistance(search.mLocation, result.mPart);
}

bool Line::findObjectRect(TrelmView& view, BoundingBox& box, int whole) const
{
    namespace detail = line_find_detail;
    if (!lobject::findObjectRect(view, box, whole))
        return false;
    if (whole != 0)
        return true;
    const tRect<double> rectangle = box.get2DRect();
    const location start = getLoc(0);
    const location next = getNextStartLoc();
    return detail::isInRectangle(rectangle, start) || detail::isInRectangle(rectangle, next) ||
           detail::crossesRectangleSide(rectangle, start, next);
}
