// The editing handles of a box: its sides and edges pushed or pulled, its corners dragged and rounded, the
// box fitted into a dragged rectangle and offset on every side.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"

namespace box_interface_editing_detail {

enum Side : short
{
    kLeftSide = 0,
    kRightSide = 1,
    kStartEdge = 2,
    kEndEdge = 3
};

// The edge (corner i to corner i + 1) that runs along each side.
constexpr std::array<long, 4> kEdgeOfSide = {0, 2, 3, 1};
// The side that each edge runs along.
constexpr std::array<short, 4> kSideOfEdge = {kLeftSide, kEndEdge, kRightSide, kStartEdge};

constexpr double kZeroChange = 10.0 * std::numeric_limits<double>::epsilon();

std::size_t wrappedIndex(long index)
{
    return static_cast<std::size_t>(((index % 4) + 4) % 4);
}

bool isCornerIndex(long corner)
{
    return corner >= 0 && corner < 4;
}

// The shortest distance a dragged corner leaves between two opposite sides: a thousandth of an inch.
double leastCornerDistance()
{
    return sm_in / 1000.0;
}

} // namespace box_interface_editing_detail

pvector BoxInterface::getSide(long side) const
{
    namespace detail = box_interface_editing_detail;
    return getEdge(detail::kEdgeOfSide[detail::wrappedIndex(side)]);
}

pvector BoxInterface::getMoveEdge(Edit&, long edge) const
{
    return getEdge(edge);
}

bool BoxInterface::canDoMoveEdge() const
{
    const auto* const manufactured = dynamic_cast<const ManufacturerInterface*>(this);
    return manufactured == nullptr || !manufactured->hasManufacturerLock();
}

void BoxInterface::reshape(Edit&, short side, double size)
{
    namespace detail = box_interface_editing_detail;
    if (std::fabs(size) <= detail::kZeroChange)
        return;
    const vector right = mAxis.vec.unitVectRight();
    switch (side) {
    case detail::kLeftSide:
        mAxis.start = mAxis.start + right * (-(size - mWidth) / 2.0);
        mWidth = size;
        break;
    case detail::kRightSide:
        mAxis.start = mAxis.start + right * ((size - mWidth) / 2.0);
        mWidth = size;
        break;
    case detail::kStartEdge:
        mAxis.extendEnd(STARTV, size - getLength());
        break;
    case detail::kEndEdge:
        mAxis.extendEnd(ENDV, size - getLength());
        break;
    default:
        return;
    }
    invalidateObject();
}

void BoxInterface::moveEdge(Edit& edit, long edge, double distance)
{
    namespace detail = box_interface_editing_detail;
    if (std::fabs(distance) <= detail::kZeroChange)
        return;
    const short side = detail::kSideOfEdge[detail::wrappedIndex(edge)];
    const bool across = side == detail::kLeftSide || side == detail::kRightSide;
    const double current = across ? mWidth : getLength();
    reshape(edit, side, std::max(current + distance, 2.0 * cornerRadius));
}

void BoxInterface::moveCorner(Edit& edit, long corner, const location& to, bool)
{
    namespace detail = box_interface_editing_detail;
    if (!detail::isCornerIndex(corner))
        return;
    if (!scalesOnCornerMove()) {
        reshapeToProjection(edit, corner, to);
        return;
    }
    const std::array<location, 4> corners = getCornerLocs();
    const location& opposite = corners[static_cast<std::size_t>(corner < 2 ? corner + 2 : corner - 2)];
    const double span = vector(opposite, corners[static_cast<std::size_t>(corner)]).getVectorLength();
    if (span != 0.0)
        vresize(opposite, vector(opposite, to).getVectorLength() / span, 0.0);
}

void BoxInterface::reshapeToProjection(Edit& edit, long corner, const location& to)
{
    namespace detail = box_interface_editing_detail;
    const std::array<location, 4> corners = getCornerLocs();
    // Both distances are taken before either side moves: moving one pair of sides slides the other pair
    // along itself without changing the distance across it.
    const pvector alongLeft(corners[0], corners[1]);
    const pvector alongStart(corners[3], corners[0]);
    const bool nearStart = corner == 0 || corner == 3;
    const bool nearLeft = corner == 0 || corner == 1;
    const double length = alongLeft.distAlong(nearStart ? ENDV : STARTV, to);
    const double width = alongStart.distAlong(nearLeft ? STARTV : ENDV, to);
    reshape(edit, nearStart ? detail::kStartEdge : detail::kEndEdge, std::max(length, detail::leastCornerDistance()));
    reshape(edit, nearLeft ? detail::kLeftSide : detail::kRightSide, std::max(width, detail::leastCornerDistance()));
}

void BoxInterface::filletCorner(EditSurfacePtr, long corner, long, const location& at)
{
    namespace detail = box_interface_editing_detail;
    if (!detail::isCornerIndex(corner))
        return;
    double radius = 0.0;
    if (getEdge(corner).distanceToSide(at) >= 0.0) {
        const location from = getCornerLocs()[static_cast<std::size_t>(corner)];
        // The middle of a quarter-circle fillet of radius r lies r (sqrt 2 - 1) from the corner.
        radius = vector(from, at).getVectorLength() / (std::sqrt(2.0) - 1.0);
        radius = std::min(radius, std::min(mWidth, getLength()) / 2.0);
    }
    setCornerRadius(radius);
    invalidateObject();
}

bool BoxInterface::reshapeBox(const location& a, const location& b)
{
    const double dx = std::fabs(a.pGetx() - b.pGetx());
    const double dy = std::fabs(a.pGety() - b.pGety());
    const double left = std::min(a.pGetx(), b.pGetx());
    const double bottom = std::min(a.pGety(), b.pGety());
    const location middle(left + dx / 2.0, bottom + dy / 2.0);
    if (dx <= 0.0 || dy <= 0.0) {
        move3(Vector3(vector(getCenter(), middle), 0.0));
        return false;
    }
    const bool alongX = hasBoxFlag(insulationBox) && dy < dx;
    const location start = alongX ? location(left, middle.pGety()) : location(middle.pGetx(), bottom + dy);
    const location end = alongX ? location(left + dx, middle.pGety()) : location(middle.pGetx(), bottom);
    setAxis(start, mAxis.getLoc(ENDV));
    setAxis(start, end);
    setWidth(alongX ? dy : dx);
    invalidateObject();
    return true;
}

void BoxInterface::concentric(double distance)
{
    if (hasFlagA(kKeepPlaceOnOffset))
        return;
    const vector direction = mAxis.vec.unitVector();
    const location start = mAxis.start + direction * (-distance);
    // A length that turns negative reverses the axis, which then runs back from the same start.
    setAxis(start, start + direction * (getLength() + 2.0 * distance));
    if (cornerRadius > 0.0 && !hasBoxFlag(slantedBox))
        setCornerRadius(cornerRadius + distance);
    mWidth += 2.0 * distance;
    invalidateObject();
}

void BoxInterface::setLoc(short which, const location& to)
{
    if (which != STARTV && which != ENDV) {
        error::MessagingSystem::control().notifyAssert("ZKModel/Box/BoxInterface", __LINE__, -1,
                                                       "which == STARTV || which == ENDV");
        return;
    }
    pvector axis = mAxis;
    axis.setLoc(which, to);
    setAxis(axis);
    invalidateObject();
}
