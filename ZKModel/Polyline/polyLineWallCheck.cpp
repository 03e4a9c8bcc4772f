// polyLine: marking the edges that run along a wall face. An edge is against a wall when a wall found at its
// middle runs parallel to it, overlaps more than half of it, and has the chosen face within 0.3 inch of the
// edge's middle.

#include <cmath>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/FindWallInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace poly_wall_check_detail {

constexpr double kParallelTolerance = 0.0001;
constexpr double kSideTolerance = 0.0001;
constexpr double kFaceToleranceInches = 0.3;
constexpr short kMainPart = 1;
constexpr short kOutermostLayer = 0;

// Which face offsets of the wall count: kind 0 the first (its outermost layer line), kind 1 the second (the
// main part's face), kind 2 either.
bool usesFirstFace(int kind)
{
    return kind == 0 || kind == 2;
}

bool usesSecondFace(int kind)
{
    return kind == 1 || kind == 2;
}

WallDLLInterface* findWallAt(const PlanDLLInterface& plan, const location& at)
{
    const FindWallInterface::ExcludeInvisibleBeam keep;
    for (WallDLLInterface* wall : plan.findWallsAt(at))
        if (wall != nullptr && keep(*wall))
            return wall;
    return nullptr;
}

bool runsAlongFace(const WallDLLInterface& wall, const Line& edge, const location& middle, int kind)
{
    if (!wall.isParallelTo(edge, kParallelTolerance))
        return false;
    const short side = wall.getLineSide(edge, kSideTolerance);
    if (side < 0)
        return false;
    if (wall.overlapLength(edge) <= edge.getLineLength() / 2.0)
        return false;
    const double distance = wall.distanceToSide(middle);
    const double tolerance = kFaceToleranceInches * sm_in;
    const double toFirst = distance - wall.getLayerSideOffset(side, kOutermostLayer, kMainPart);
    const double toSecond = distance - wall.getSideOffset(side, kMainPart);
    return (usesFirstFace(kind) && std::fabs(toFirst) < tolerance) ||
           (usesSecondFace(kind) && std::fabs(toSecond) < tolerance);
}

} // namespace poly_wall_check_detail

void polyLine::polyWallCheck(PlanDLLInterface& plan, int kind)
{
    using namespace poly_wall_check_detail;
    for (Line* edge : occupiedEdges()) {
        edge->setLineMark(kAgainstWallMark, false);
        const location middle = edge->locAlongC(edge->getLineLength() / 2.0, 0);
        const WallDLLInterface* wall = findWallAt(plan, middle);
        if (wall != nullptr && runsAlongFace(*wall, *edge, middle, kind))
            edge->setLineMark(kAgainstWallMark, true);
    }
}
