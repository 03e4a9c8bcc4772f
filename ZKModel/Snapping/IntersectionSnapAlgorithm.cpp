#include "ZKModel/Snapping/IntersectionSnapAlgorithm.h"

#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapDistance.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"

std::unique_ptr<SnapAlgorithm> IntersectionSnapAlgorithm::makeCopy() const
{
    return std::make_unique<IntersectionSnapAlgorithm>(*this);
}

bool IntersectionSnapAlgorithm::executeIMPL(SnapInfo const& info, ObjectList const& objects,
                                            SnapToPoint& result) const
{
    if (objects.size() >= kMaxObjects)
        return false;
    HighResolutionTimer timer;
    double limit = getSnapDistanceInPixels();
    bool found = false;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (timer.getElapsedTime() > kTimeBudget) {
            reportSnappingTookTooLong();
            break;
        }
        SnapToPoint candidate;
        if (!intersectWithOthers(info, **it, it + 1, objects.end(), candidate))
            continue;
        if (!info.getProjection().canSnapTo3DPoint(candidate.getSnappingPoint().getSnappingPoint(),
                                                   candidate.getSnapToPoint(), limit))
            continue;
        result = candidate;
        found = true;
        limit = candidate.deviceDistFromSource(info.getProjection());
    }
    return found;
}

bool IntersectionSnapAlgorithm::intersectWithOthers(SnapInfo const& info, SnapObject const& snap, ObjectIterator first,
                                                    ObjectIterator last, SnapToPoint& result) const
{
    HighResolutionTimer timer;
    bool found = false;
    double best = getSnapDistanceInPixels();
    const Surface surface = snap.makeSnapEditSurface();
    for (auto it = first; it != last; ++it) {
        SnapObject const* other = *it;
        if (other == &snap)
            continue;
        std::vector<location> crossings;
        snap.intersectWithObject(*other, crossings);
        for (location const& crossing : crossings) {
            if (!offerCrossing(info, snap, *other, surface.fromParametric(crossing), best, result))
                continue;
            found = true;
            if (timer.getElapsedTime() > kTimeBudget) {
                reportSnappingTookTooLong();
                return true;
            }
        }
    }
    return found;
}

bool IntersectionSnapAlgorithm::offerCrossing(SnapInfo const& info, SnapObject const& snap, SnapObject const& other,
                                              Location3 const& point, double& best, SnapToPoint& result) const
{
    bool improved = false;
    for (SnappingPoint const& source : info.snappingPoints) {
        if (!source.containsSnappingType(getSnapFilter()))
            continue;
        const double distance = info.getProjection().getDeviceDistBetween(source.getSnappingPoint(), point);
        if (!(distance < best))
            continue;
        best = distance;
        improved = true;
        result.setSnappingPoint(source);
        result.setSnapToPoint(point);
        result.setSnapToObject(&snap, 0);
        result.setSnapToObject(&other, 1);
        result.setSnapAlgorithm(*this);
    }
    return improved;
}

bool IntersectionSnapAlgorithm::executeIMPL(SnapInfo const&, SnapObject const&, SnapToPoint&) const
{
    return false;
}

SnapAlgorithm::ExtensionList IntersectionSnapAlgorithm::findExtensionsIMPL(SnapInfo const&, ObjectList const&,
                                                                           Location3 const&) const
{
    return {};
}

void IntersectionSnapAlgorithm::drawSnapIMPL(drawingContext& dc, genTrans const& view, Location3 const& target) const
{
    SnapIndicatorDrawHelper::drawIndicatorGlyph(SnapIndicatorDrawHelper::Glyph::kX, view, target, dc);
}
