// A box as a snap object: its corners, axis ends, side middles, centre and the nearest point of its outline,
// the extension lines through a corner or a middle, and its crossings with other snap objects.

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/Snapping/SnappingHelper.h"
#include "ZKModel/Snapping/SnappingPoint.h"

namespace box_snapping_detail {

constexpr std::size_t kAxisEndCount = 2;

double clampTo(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

struct ExtensionKinds
{
    SnapFilter level;
    SnapFilter along;
    SnapFilter across;
};

// The kinds of the rays through the point of the given index of a snap kind's list.
ExtensionKinds extensionKinds(SnapFilter kind, std::size_t index)
{
    if (kind == kEndPointSnap)
        return {kEndPointOrthogonalSnap, kEndPointTangentSnap, kEndPointTangentSnap};
    if (index < kAxisEndCount)
        return {kMidPointOrthogonalSnap, kMidPointPerpendicularSnap, kMidPointTangentSnap};
    return {kMidPointOrthogonalSnap, kMidPointTangentSnap, kMidPointPerpendicularSnap};
}

} // namespace box_snapping_detail

basePlan* BoxInterface::getBasePlanPtr() const
{
    return CADObject::getBasePlanPtr();
}

void BoxInterface::intersectWithObject(const SnapObject& other, std::vector<location>& out) const
{
    if (const auto* cad = dynamic_cast<const CADObject*>(&other))
        intersectWithCADObject(*cad, out);
    else
        other.intersectWithCADObject(*this, out);
}

void BoxInterface::intersectWithCADObject(const CADObject& other, std::vector<location>& out) const
{
    // The crossings of each of the four sides in turn.
    for (long edge = 0; edge < numEdges(); ++edge) {
        std::vector<location> crossings;
        Line(getEdge(edge)).intersectWithCADObject(other, crossings);
        out.insert(out.end(), crossings.begin(), crossings.end());
    }
}

std::vector<location> BoxInterface::getSnapPoints(SnapFilter kind) const
{
    const vector halfAcross = mAxis.vec.unitVectRight() * (mWidth / 2.0);
    const location start = mAxis.start;
    const location end = mAxis.getLoc(1);
    const location middle = mAxis.getMidPt();
    switch (kind) {
    case kEndPointSnap:
        return {start + halfAcross, start - halfAcross, end + halfAcross, end - halfAcross};
    case kMidPointSnap:
        return {start, end, middle + halfAcross, middle - halfAcross};
    case kCenterSnap:
        return {getCenter()};
    default:
        return {};
    }
}

std::optional<location> BoxInterface::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    if (kind == kObjectSnap)
        return nearestOutlinePoint(from, tolerance);
    for (const location& point : getSnapPoints(kind))
        if (point.distSquare(from) < tolerance * tolerance)
            return point;
    return std::nullopt;
}

std::optional<location> BoxInterface::nearestOutlinePoint(const location& from, double tolerance) const
{
    using box_snapping_detail::clampTo;
    const double length = getLength();
    const double halfWidth = mWidth / 2.0;
    const double side = mAxis.distanceToSide(from);
    const double along = mAxis.distanceAlong(from);
    const vector right = mAxis.vec.unitVectRight();
    const bool nearAnEnd = std::fabs(side) < halfWidth + tolerance;
    if (std::fabs(std::fabs(side) - halfWidth) < tolerance && along > -tolerance && along < length + tolerance) {
        const location onAxis = mAxis.locAlong(clampTo(along, 0.0, length), 0);
        const double sense = side > 0.0 ? 1.0 : (side < 0.0 ? -1.0 : 0.0);
        return onAxis + right * (sense * halfWidth);
    }
    const double acrossEnd = clampTo(side, -halfWidth, halfWidth);
    if (nearAnEnd && std::fabs(along) < tolerance)
        return mAxis.start + right * acrossEnd;
    if (nearAnEnd && std::fabs(along - length) < tolerance)
        return mAxis.getLoc(1) + right * acrossEnd;
    return std::nullopt;
}

SnapObject::ExtensionList BoxInterface::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    ExtensionList result;
    if (kind != kEndPointSnap && kind != kMidPointSnap)
        return result;
    const std::vector<location> points = getSnapPoints(kind);
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (points[index].distSquare(from) >= kNearZero)
            continue;
        const box_snapping_detail::ExtensionKinds kinds = box_snapping_detail::extensionKinds(kind, index);
        auto extension = std::make_shared<SnappingExtensionLine>();
        extension->setOwner(this);
        extension->getAnchor().setParametric(points[index]);
        extension->addOrthogonalAngles(0.0, kinds.level, kinds.level);
        extension->addOrthogonalAngles(mAxis.vec.angleRad(), kinds.along, kinds.across);
        result.push_back(extension);
        break;
    }
    return result;
}

void BoxInterface::getExtraSnappingPoints(SnapInfo& info) const
{
    if (!SnappingHelper::isEndPointObjectSnapOn())
        return;
    const Surface surface = makeSnapEditSurface();
    SnapAlgorithmList endPointsOnly;
    endPointsOnly.push_back(new GenericSnapAlgorithm(kEndPointSnap));
    for (const location& corner : getCornerLocs()) {
        Location3 at = surface.fromParametric(corner);
        at += info.moveOffset;
        SnappingPoint snapping;
        snapping.setup3DSnappingPoint(this, at);
        snapping.setSnapAlgorithms(endPointsOnly);
        info.snappingPoints.push_back(snapping);
    }
}

void BoxInterface::getAttachPoints(std::vector<location>& points, bool autoPosition) const
{
    points.push_back(getCenter());
    for (long edge = 0; edge < numEdges(); ++edge) {
        const pvector side = getEdge(edge);
        points.push_back(autoPosition ? side.getMidPt() : side.start);
        points.push_back(side.getMidPt());
    }
}

std::optional<pvector> BoxInterface::getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                           bool ignoreView) const
{
    std::vector<pvector> edges;
    for (long edge = 0; edge < numEdges(); ++edge)
        edges.push_back(getEdge(edge));
    return getLogicalAxisNearPVectorArray(edges, loc, view, true, false, ignoreView);
}
