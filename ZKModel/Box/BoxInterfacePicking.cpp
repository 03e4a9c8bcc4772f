// Picking a box: the signed distance of the search location from the box's outline (positive inside) and the
// edge nearest to it.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/FindInfo.h"

namespace box_picking_detail {

constexpr std::int32_t kAxisPickMode = 3;

// Edges of the box, numbered as in the header.
constexpr std::int16_t kLeftSide = 0;
constexpr std::int16_t kEndLine = 1;
constexpr std::int16_t kRightSide = 2;
constexpr std::int16_t kStartLine = 3;

struct BoxPick
{
    double distance;   // positive inside
    std::int16_t edge; // the nearest edge
    bool inside;
    double fromAxis;   // |signed distance from the axis line|
};

BoxPick measurePick(const pvector& axis, double width, const location& p)
{
    const double length = axis.vec.getVectorLength();
    const double side = axis.distanceToSide(p);
    const double across = std::fabs(side) - width / 2.0;
    const double outsideWidth = std::fabs(across);
    const double along = axis.distanceAlong(p);
    const double fromMiddle = along - length / 2.0;
    const double outsideLength = std::fabs(std::fabs(fromMiddle) - length / 2.0);
    const double aspect = width == 0.0 || length == 0.0 ? 1.0 : width / length;
    const bool withinLength = along > 0.0 && along < length;
    const bool withinWidth = across < 0.0;

    BoxPick pick{0.0, 0, withinLength && withinWidth, std::fabs(side)};
    double compared = outsideLength;
    if (pick.inside) {
        pick.distance = FindInfoParameters::computeCloserInsideDistance(std::min(outsideLength, outsideWidth));
        compared = aspect * outsideLength;
    } else if (withinLength) {
        pick.distance = -outsideWidth;
    } else if (withinWidth) {
        pick.distance = -outsideLength;
    } else {
        pick.distance = -std::max(outsideWidth, outsideLength);
    }
    if (compared > outsideWidth)
        pick.edge = side < 0.0 ? kLeftSide : kRightSide;
    else
        pick.edge = fromMiddle < 0.0 ? kStartLine : kEndLine;
    return pick;
}

bool isPickCenterMode(std::int32_t mode)
{
    return mode == 2 || mode == 5;
}

} // namespace box_picking_detail

bool BoxInterface::findObjectTrivialReject(const FindInfoParameters& search, FindInfoResult& result) const
{
    if (!search.mTrivialReject)
        return false;
    result.mDistance = std::numeric_limits<double>::max();
    return !isInBoundingBox(search.mLocation, search.mRejectMargin);
}

void BoxInterface::findObject(const FindInfoParameters& search, FindInfoResult& result) const
{
    namespace detail = box_picking_detail;
    if (findObjectTrivialReject(search, result))
        return;
    result.mItemIndex = FindInfoResult::kNoItem;
    const detail::BoxPick pick = detail::measurePick(mAxis, mWidth, search.mLocation);
    result.mPart = pick.edge;
    if (std::fabs(pick.distance) < std::fabs(result.mDistance))
        result.mDistance = pick.distance;
    if (search.mMode != detail::kAxisPickMode) {
        checkPickCenter(search, result);
        return;
    }
    if (pick.inside && pick.fromAxis < std::fabs(pick.distance)) {
        result.mDistance = pick.fromAxis;
        result.mPart = kAxisPart;
    }
}

void BoxInterface::checkPickCenter(const FindInfoParameters& search, FindInfoResult& result) const
{
    if (!box_picking_detail::isPickCenterMode(search.mMode) || result.mDistance <= 0.0 || !canPickCenter())
        return;
    result.mDistance = std::min(result.mDistance, search.getPriorityCloseDistance(kPickCenterPriority));
}

bool BoxInterface::canPickCenter() const
{
    return getFillType() != 0 || hasBoxFlag(insulationBox) || hasBoxFlag(drawDiagonals);
}

// ---- Selecting by a rectangle

bool BoxInterface::findObjectRect(TrelmView& view, BoundingBox& area, int mode) const
{
    if (getFillType() != 0)
        return lobject::findObjectRect(view, area, mode);
    const auto edgeFound = [&](long edge, int edgeMode) {
        return Line(getEdge(edge)).findObjectRect(view, area, edgeMode);
    };
    const std::array<long, 4> edges = {0, 1, 2, 3};
    switch (mode) {
    case 0:
        return std::any_of(edges.begin(), edges.end(), [&](long edge) { return edgeFound(edge, 0); });
    case 1:
        return std::all_of(edges.begin(), edges.end(), [&](long edge) { return edgeFound(edge, 1); });
    case 2: {
        const tRect<double> rectangle = area.get2DRect();
        const location centre = getCenter();
        return centre.pGetx() >= std::min(rectangle.left, rectangle.right) &&
               centre.pGetx() <= std::max(rectangle.left, rectangle.right) &&
               centre.pGety() >= std::min(rectangle.top, rectangle.bottom) &&
               centre.pGety() <= std::max(rectangle.top, rectangle.bottom);
    }
    default:
        return false;
    }
}
