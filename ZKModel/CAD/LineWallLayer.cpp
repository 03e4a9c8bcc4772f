// Moving a line that lies on one layer line of a wall onto another layer line of that wall.

#include <cmath>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace line_wall_layer_detail {

// How far from the line's middle the wall's line may be, in inches; how closely the line must lie on the
// layer line, in inches; and how closely the wall must run along the line.
constexpr double kWallReachInches = 6.0;
constexpr double kOnLayerLineInches = 0.01;
constexpr double kDirectionTolerance = 0.001;

WallDLLInterface* wallUnder(basePlan& plan, const location& at)
{
    auto* program = dynamic_cast<PlanDLLInterface*>(&plan);
    if (program == nullptr)
        return nullptr;
    for (WallDLLInterface* wall : program->findWallsAt(at))
        if (wall != nullptr && std::fabs(wall->distanceToSide(at)) <= kWallReachInches * sm_in)
            return wall;
    return nullptr;
}

bool runsAlong(const WallDLLInterface& wall, const vector& direction)
{
    const vector wallDirection(wall.getLoc(0), wall.getLoc(1));
    return wallDirection.sameAngleAs(direction, kDirectionTolerance);
}

} // namespace line_wall_layer_detail

WallDLLInterface* Line::adjustToWallLayer(basePlan& plan, bool side, short layerA, short layerB, bool otherSide)
{
    namespace detail = line_wall_layer_detail;
    const location middle = pv.getMidPt();
    WallDLLInterface* wall = detail::wallUnder(plan, middle);
    if (wall == nullptr)
        return nullptr;
    const double d = wall->distanceToSide(middle);
    const bool same = detail::runsAlong(*wall, pv.vec);
    const short layerSide = side != same ? 1 : 0;
    if (std::fabs(d - wall->getLayerSideOffset(layerSide, layerA, 0)) > detail::kOnLayerLineInches * sm_in)
        return nullptr;
    if (layerB >= 0 && polyLinePtr != nullptr) {
        const short targetSide = otherSide ? 1 - layerSide : layerSide;
        const double move = wall->getLayerSideOffset(targetSide, layerB, 0) - d;
        polyLinePtr->moveSideConcentric(getSequence(), same ? move : -move);
    }
    return wall;
}
