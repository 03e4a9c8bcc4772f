#include "source/Platform/PlatformQueries.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "source/Platform/PlanPlatforms.h"
#include "source/Platform/Platform.h"
#include "source/Platform/PlatformFloorPlan.h"

namespace platform_queries {

// The built-in layer of trimmed platform outlines.
constexpr std::int32_t kTrimmedOutlineLayer = -12;
constexpr double kParallelTolerance = 0.0001;

struct Search
{
    PlatformFloorPlan* plan = nullptr;
    bool wantsFloorKinds = false; // kinds 1 and 2; otherwise kind 3
};

// Which plan and kinds a search of the mode looks in; no plan when there is nothing to search.
Search searchFor(PlatformFloorPlan& plan, int mode)
{
    const int floor = plan.getPlanFloorNumber();
    if (mode == Platform::kFindFloor) {
        if (plan.isAtticFloor())
            return {plan.getFloorPlanAt(floor - 1), false};
        return {&plan, true};
    }
    if (plan.isAtticFloor())
        return {};
    PlatformFloorPlan* above = plan.getFloorPlanAt(floor + 1);
    if (floor == plan.getFloorCount() - 1 || above == nullptr || above->isAtticFloor())
        return {&plan, false};
    return {above, true};
}

bool isWantedKind(const Platform& platform, bool floorKinds)
{
    const int kind = platform.getPlatformKind();
    if (floorKinds)
        return kind == Platform::kCeilingBelowKind || kind == Platform::kFloorKind;
    return kind == Platform::kTopCeilingKind;
}

// The uncovered stretches of an edge, as intervals along it.
using Intervals = std::vector<std::pair<double, double>>;

void removeInterval(Intervals& uncovered, double from, double to)
{
    Intervals left;
    for (const auto& [a, b] : uncovered) {
        if (b <= from || a >= to) {
            left.emplace_back(a, b);
            continue;
        }
        if (a < from)
            left.emplace_back(a, from);
        if (b > to)
            left.emplace_back(to, b);
    }
    uncovered = std::move(left);
}

void drawCachedOutlines(drawingContext& dc, PlatformFloorPlan* plan, bool floorKinds)
{
    if (plan == nullptr)
        return;
    for (const auto& platform : plan->getPlatforms().getList()) {
        if (platform == nullptr || !isWantedKind(*platform, floorKinds) || platform->hasNoSurface())
            continue;
        for (const auto& outline : platform->getOutlineCache())
            outline->draw(dc);
    }
}

} // namespace platform_queries

std::shared_ptr<Platform> Platform::findAtPoint(PlatformFloorPlan* plan, const location& point, int mode, bool reverse,
                                                bool skipHoles)
{
    using namespace platform_queries;
    if (plan == nullptr)
        return nullptr;
    double sign = -1.0;
    if (mode == kFindFloor)
        sign = reverse ? 1.0 : -1.0;
    else if (mode == kFindCeiling)
        sign = reverse ? -1.0 : 1.0;
    const Search search = searchFor(*plan, mode);
    if (search.plan == nullptr)
        return nullptr;
    std::shared_ptr<Platform> best;
    bool bestHoled = false;
    for (const auto& candidate : search.plan->getPlatforms().getList()) {
        if (candidate == nullptr || !isWantedKind(*candidate, search.wantsFloorKinds) || !candidate->isInPoly(point))
            continue;
        const bool holed = candidate->holeContains(point);
        if (holed && skipHoles)
            continue;
        const bool replace = best == nullptr || (bestHoled && !holed) ||
                             (candidate->getElevation() * sign > best->getElevation() * sign && (!holed || bestHoled));
        if (replace) {
            best = candidate;
            bestHoled = holed;
        }
    }
    return best;
}

Platform* findPlatformInPlan(PlatformFloorPlan& plan, const location& point, int kind)
{
    Platform* best = nullptr;
    for (const auto& candidate : plan.getPlatforms().getList()) {
        if (candidate == nullptr || (candidate->getPlatformKind() == Platform::kFloorKind) != (kind == Platform::kFloorKind))
            continue;
        if (!candidate->isInPoly(point) || candidate->holeContains(point))
            continue;
        const double elevation = candidate->getElevation();
        if (best == nullptr || (kind == Platform::kCeilingBelowKind ? elevation > best->getElevation()
                                                                    : elevation < best->getElevation()))
            best = candidate.get();
    }
    return best;
}

bool isEdgeCoveredByWalls(const Line& edge, PlatformFloorPlan& plan)
{
    using namespace platform_queries;
    const pvector& segment = edge.getPvector();
    Intervals uncovered{{0.0, segment.vec.getVectorLength()}};
    for (WallDLLInterface* wall : plan.getWalls()) {
        const double thickness = wall->getThickness();
        if (!wall->isParallelTo(edge, kParallelTolerance) ||
            std::fabs(segment.distanceToSide(wall->getLoc(0))) > thickness / 2.0)
            continue;
        const pvector wallLine(wall->getLoc(0), wall->getLoc(1));
        double a = 0.0;
        double b = 0.0;
        edge.overlapDistances(Line(wallLine), a, b);
        if (a >= b)
            continue;
        removeInterval(uncovered, a - thickness, b + thickness);
        if (uncovered.empty())
            return true;
    }
    return false;
}

void drawPlatformOutlines(drawingContext& dc, PlatformFloorPlan& floor)
{
    using namespace platform_queries;
    if (!floor.getBasePlan().isLayerDisplayed(kTrimmedOutlineLayer))
        return;
    drawingContext::layerSelect selected(dc, kTrimmedOutlineLayer);
    drawCachedOutlines(dc, &floor, false);
    drawCachedOutlines(dc, floor.getFloorPlanAt(floor.getPlanFloorNumber() + 1), true);
}

const Platform::OutlineCache& Platform::getOutlineCache()
{
    if (!outlineCacheValid) {
        outlineCache.clear();
        outlineCacheValid = true;
    }
    return outlineCache;
}
