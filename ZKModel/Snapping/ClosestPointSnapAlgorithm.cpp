#include "ZKModel/Snapping/ClosestPointSnapAlgorithm.h"

#include <limits>

#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"

ClosestPointSnapAlgorithm::ClosestPointSnapAlgorithm(Location3 const& reference, Surface const& surface)
    : mReference(reference), mSurface(surface)
{
}

std::unique_ptr<SnapAlgorithm> ClosestPointSnapAlgorithm::makeCopy() const
{
    return std::make_unique<ClosestPointSnapAlgorithm>(*this);
}

bool ClosestPointSnapAlgorithm::executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const
{
    SnappingPoint const& main = info.mainSnappingPoint;
    if (!main.containsSnappingType(kClosestPointSnap))
        return false;
    SnapProjectionAlgorithm const& projection = info.getProjection();
    const std::optional<Location3> target =
        object.getSnapToPoint3D(projection, std::numeric_limits<double>::max(), kObjectSnap, mReference);
    if (!target || !projection.canSnapTo3DPoint(main.getSnappingPoint(), *target))
        return false;
    result.setSnapToPoint(*target);
    result.setSnapAlgorithm(*this);
    result.setSnappingPoint(main);
    result.setSnapToObject(&object, 0);
    return true;
}

SnapAlgorithm::ExtensionList ClosestPointSnapAlgorithm::findExtensionsIMPL(SnapInfo const&, ObjectList const&,
                                                                           Location3 const&) const
{
    return {};
}

void ClosestPointSnapAlgorithm::drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const
{
    SnapIndicatorDrawHelper::drawIndicatorGlyph(SnapIndicatorDrawHelper::Glyph::kHourglass, view, target, dc);
    SnappingExtensionLine toReference;
    toReference.getAnchor().setSurface(mSurface);
    toReference.getAnchor().setPoint3D(mReference);
    toReference.drawSnap(dc, view, kClosestPointSnap, SnapIndicatorDrawHelper::toDevice(view, target));
}
