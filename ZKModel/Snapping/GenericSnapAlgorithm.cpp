#include "ZKModel/Snapping/GenericSnapAlgorithm.h"

#include <limits>

#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapDistance.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtension.h"

std::unique_ptr<SnapAlgorithm> GenericSnapAlgorithm::makeCopy() const
{
    return std::make_unique<GenericSnapAlgorithm>(*this);
}

bool GenericSnapAlgorithm::isExtensionSnappingType() const
{
    return isExtensionSnapFilter(mKind);
}

bool GenericSnapAlgorithm::isExtensionOrEndPointOrQuadrantSnappingType() const
{
    return isExtensionSnappingType() || mKind == kEndPointSnap || mKind == kQuadrantSnap;
}

bool GenericSnapAlgorithm::canFindExtensions() const
{
    return mKind != kAngleSnap && !isExtensionSnappingType();
}

bool GenericSnapAlgorithm::executeIMPL(SnapInfo const& info, SnapObject const& object, SnapToPoint& result) const
{
    SnapProjectionAlgorithm const& projection = info.getProjection();
    double limit = mKind == kAngleSnap ? std::numeric_limits<double>::max()
                                       : getSnapDistanceInPixels();
    bool found = false;
    for (SnappingPoint const& point : info.snappingPoints) {
        if (!point.containsSnappingType(mKind))
            continue;
        const std::optional<Location3> target =
            object.getSnapToPoint3D(projection, info.logicalSnapDistance, mKind, point.getSnappingPoint());
        if (!target || !projection.canSnapTo3DPoint(point.getSnappingPoint(), *target, limit))
            continue;
        result.setSnapToPoint(*target);
        result.setSnapAlgorithm(*this);
        result.setSnappingPoint(point);
        result.setSnapToObject(&object, 0);
        result.setSnapToObject(nullptr, 1);
        found = true;
        limit = result.deviceDistFromSource(projection);
    }
    return found;
}

SnapAlgorithm::ExtensionList GenericSnapAlgorithm::findExtensionsIMPL(SnapInfo const& info, ObjectList const& objects,
                                                                      Location3 const& at) const
{
    ExtensionList result;
    for (SnapObject const* object : objects) {
        if (!object)
            continue;
        ExtensionList offered = object->getSnapExtensions3D(info.getProjection(), mKind, at);
        if (offered.empty())
            continue;
        const Surface surface = object->makeSnapEditSurface();
        for (auto const& extension : offered) {
            extension->setOwner(object);
            extension->getAnchor().setSurface(surface);
        }
        result.splice(result.end(), offered);
    }
    return result;
}

void GenericSnapAlgorithm::drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const
{
    switch (mKind) {
    case kEndPointSnap:
    case kMidPointSnap:
    case kCenterSnap:
    case kQuadrantSnap:
    case kPointSnap:
    case kObjectSnap:
        SnapIndicatorDrawHelper::drawIndicatorGlyph(SnapIndicatorDrawHelper::glyphOfKind(mKind), view, target, dc);
        return;
    default:
        return;
    }
}
