#include "ZKModel/Snapping/OnAngleIntersectionAlgorithm.h"

#include <limits>

#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKModel/Snapping/IntersectionSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnapInfo.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"
#include "ZKModel/Snapping/SnapToPoint.h"
#include "ZKModel/Snapping/SnappingExtension.h"

OnAngleIntersectionAlgorithm::OnAngleIntersectionAlgorithm(AngleLine const& first, AngleLine const& second)
    : mLines{first, second}
{
}

std::unique_ptr<SnapAlgorithm> OnAngleIntersectionAlgorithm::makeCopy() const
{
    return std::make_unique<OnAngleIntersectionAlgorithm>(*this);
}

bool OnAngleIntersectionAlgorithm::executeIMPL(SnapInfo const& info, ObjectList const& objects,
                                               SnapToPoint& result) const
{
    HighResolutionTimer timer;
    bool found = false;
    double best = std::numeric_limits<double>::max();
    const IntersectionSnapAlgorithm crossing;
    for (AngleLine const& line : mLines) {
        if (!line)
            continue;
        if (timer.getElapsedTime() > kTimeBudget) {
            reportSnappingTookTooLong();
            break;
        }
        SnapToPoint candidate;
        if (!crossing.intersectWithOthers(info, *line, objects.begin(), objects.end(), candidate))
            continue;
        if (!info.getProjection().canSnapTo3DPoint(candidate.getSnappingPoint().getSnappingPoint(),
                                                   candidate.getSnapToPoint(), best))
            continue;
        candidate.setSnapAlgorithm(*this);
        result = candidate;
        found = true;
        best = candidate.deviceDistFromSource(info.getProjection());
    }
    return found;
}

bool OnAngleIntersectionAlgorithm::executeIMPL(SnapInfo const&, SnapObject const&, SnapToPoint&) const
{
    return false;
}

SnapAlgorithm::ExtensionList OnAngleIntersectionAlgorithm::findExtensionsIMPL(SnapInfo const&, ObjectList const&,
                                                                              Location3 const&) const
{
    return {};
}

void OnAngleIntersectionAlgorithm::drawSnapIMPL(drawingContext& dc, genTrans const& view,
                                                Location3 const& target) const
{
    SnapIndicatorDrawHelper::drawIndicatorGlyph(SnapIndicatorDrawHelper::Glyph::kX, view, target, dc);
}
