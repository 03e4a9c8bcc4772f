// Line as a snap object: its snap targets and extension lines, its crossings with other snap objects, the
// snapping points at its ends while it is being moved, and the order of the algorithms of an arrow line.

#include <algorithm>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"
#include "ZKModel/Snapping/SnappingHelper.h"
#include "ZKModel/Snapping/SnappingPoint.h"

namespace line_snapping_detail {

bool coincides(const location& a, const location& b)
{
    return a.distSquare(b) < SnapObject::kNearZero;
}

std::shared_ptr<SnappingExtensionLine> makeExtensionAt(const SnapObject& owner, const location& at)
{
    auto extension = std::make_shared<SnappingExtensionLine>();
    extension->setOwner(&owner);
    extension->getAnchor().setParametric(at);
    return extension;
}

} // namespace line_snapping_detail

basePlan* Line::getBasePlanPtr() const
{
    return CADObject::getBasePlanPtr();
}

std::optional<location> Line::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    return getSnapToPoint2D(static_cast<int>(kind), from, tolerance);
}

SnapObject::ExtensionList Line::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    namespace detail = line_snapping_detail;
    ExtensionList result;
    if (kind == kEndPointSnap) {
        for (short end = 0; end < 2; ++end) {
            if (!detail::coincides(from, getLoc(end)))
                continue;
            auto extension = detail::makeExtensionAt(*this, getLoc(end));
            extension->addOrthogonalAngles(0.0, kEndPointOrthogonalSnap, kEndPointOrthogonalSnap);
            extension->addOrthogonalAngles(vgetVect(end).angleRad(), kEndPointPerpendicularSnap,
                                           kEndPointTangentSnap);
            result.push_back(extension);
            break;
        }
    } else if (kind == kMidPointSnap) {
        const location middle = pv.getMidPt();
        if (detail::coincides(from, middle)) {
            auto extension = detail::makeExtensionAt(*this, middle);
            extension->addOrthogonalAngles(0.0, kMidPointOrthogonalSnap, kMidPointOrthogonalSnap);
            extension->addOrthogonalAngles(pv.vec.angleRad(), kMidPointPerpendicularSnap, kMidPointTangentSnap);
            result.push_back(extension);
        }
    }
    return result;
}

void Line::adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const
{
    if (hasFlagA(kArrow))
        moveMidPointSnapBeforeEndPointSnap(algorithms);
}

void Line::intersectWithObject(const SnapObject& other, std::vector<location>& out) const
{
    if (const auto* cad = dynamic_cast<const CADObject*>(&other))
        intersectWithCADObject(*cad, out);
    else
        other.intersectWithCADObject(*this, out);
}

void Line::intersectWithCADObject(const CADObject& other, std::vector<location>& out) const
{
    intersectCADWithCAD(other, out);
}

void Line::getExtraSnappingPoints(SnapInfo& info) const
{
    getExtraSnappingPoints(info, info.snappingPoints);
}

void Line::getExtraSnappingPoints(const SnapInfo& info, std::vector<SnappingPoint>& points) const
{
    getExtraSnappingPoints(info, points, makeSnapEditSurface());
}

void Line::getExtraSnappingPoints(const SnapInfo& info, std::vector<SnappingPoint>& points,
                                  const Surface& surface) const
{
    if (!SnappingHelper::isEndPointObjectSnapOn())
        return;
    SnapAlgorithmList endPointsOnly;
    endPointsOnly.push_back(new GenericSnapAlgorithm(kEndPointSnap));
    for (short end = 0; end < 2; ++end) {
        Location3 at = surface.fromParametric(getLoc(end));
        at += info.moveOffset;
        SnappingPoint snapping;
        snapping.setup3DSnappingPoint(this, at);
        snapping.setSnapAlgorithms(endPointsOnly);
        points.push_back(snapping);
    }
}
