// Finding what a dimension line measures: the nearest walls on either side of a line through a point.

#include <array>
#include <limits>
#include <optional>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace dimen_line_finding_detail {

constexpr double kParallelTolerance = 0.0001;
constexpr double kOnLineDistance = 0.0001;
constexpr double kBeyondWallInches = 12.0;
constexpr double kCrossingTolerance = 0.01;

struct NearestWalls
{
    std::array<const WallDLLInterface*, 2> best{nullptr, nullptr};
    bool skippedAny = false;
};

// One pass over the walls: the nearest wall parallel to the line on each side (0 its left, 1 its right), a
// wall on the line filling an empty side.
NearestWalls nearestWalls(const std::vector<WallDLLInterface*>& walls, const pvector& along, const lobject* exclude,
                          bool withSkipped)
{
    NearestWalls found;
    std::array<double, 2> bestDistance{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    const WallDLLInterface* onLine = nullptr;
    for (const WallDLLInterface* wall : walls) {
        if (wall == nullptr || (exclude != nullptr && dynamic_cast<const lobject*>(wall) == exclude) ||
            !wall->runsParallelTo(along.unitVector(), kParallelTolerance))
            continue;
        if (!withSkipped && wall->getSkipFlag()) {
            found.skippedAny = true;
            continue;
        }
        const double d = along.distanceToSide(wall->getReferencePoint());
        if (std::fabs(d) <= kOnLineDistance) {
            onLine = wall;
            continue;
        }
        const int side = d > 0.0 ? 1 : 0;
        const double distance = std::fabs(d);
        if (distance < bestDistance[side] &&
            wall->classifyLocation(along.start, kBeyondWallInches * sm_in) != WallDLLInterface::kBeyondWall) {
            found.best[side] = wall;
            bestDistance[side] = distance;
        }
    }
    if (onLine != nullptr) {
        if (found.best[0] == nullptr)
            found.best[0] = onLine;
        else if (found.best[1] == nullptr)
            found.best[1] = onLine;
    }
    return found;
}

std::vector<WallDLLInterface*> wallsOf(const TrelmView& view)
{
    basePlan* const plan = view.getBasePlanPtr();
    if (plan == nullptr) {
        error::MessagingSystem::control().notifyAssert("Dimension/DimenLine", __LINE__, -1, "pPtr != NULL");
        return {};
    }
    const auto* const floor = dynamic_cast<const WallFloorInterface*>(plan);
    return floor != nullptr ? floor->getFloorWalls() : std::vector<WallDLLInterface*>{};
}

} // namespace dimen_line_finding_detail

void dimenLine::findNearestWallLocs(const location& loc, const vector& dir, const TrelmView& view,
                                    const lobject* exclude, std::array<location, 2>& out)
{
    namespace detail = dimen_line_finding_detail;
    const pvector along(loc, dir.unitVector());
    const pvector across(loc, dir.unitVectLeft());
    const std::vector<WallDLLInterface*> walls = detail::wallsOf(view);
    for (bool withSkipped : {false, true}) {
        const detail::NearestWalls found = detail::nearestWalls(walls, along, exclude, withSkipped);
        if (found.best[0] != nullptr || found.best[1] != nullptr) {
            for (std::size_t j = 0; j < 2; ++j) {
                const std::optional<location> crossing =
                    found.best[j] != nullptr ? found.best[j]->crossingWith(across, detail::kCrossingTolerance, withSkipped)
                                             : std::nullopt;
                out[j] = crossing.value_or(loc);
            }
            return;
        }
        if (!found.skippedAny)
            break;
    }
    out = {loc, loc};
}
