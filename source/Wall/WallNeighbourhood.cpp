// What a wall asks of the walls around it.

#include "source/Wall/Wall.h"

#include "source/Wall/WallPart.h"

#include <algorithm>

namespace wall_neighbourhood_detail {

constexpr std::size_t kThreeWayJoint = 3;

} // namespace wall_neighbourhood_detail

const Wall* Wall::getThickestWall(const std::vector<const Wall*>& walls) const
{
    const Wall* thickest = this;
    double thickness = 0.0;
    for (const Wall* wall : walls)
        if (wall->getThickness() > thickness) {
            thickest = wall;
            thickness = wall->getThickness();
        }
    if (walls.size() != wall_neighbourhood_detail::kThreeWayJoint)
        return thickest;
    std::vector<const Wall*> others;
    std::copy_if(walls.begin(), walls.end(), std::back_inserter(others),
                 [thickest](const Wall* wall) { return wall != thickest; });
    const bool othersShareAType = others.size() == 2 && others[0]->getWallTypeIndex() == others[1]->getWallTypeIndex();
    return othersShareAType && thickest->getWallTypeIndex() != others[0]->getWallTypeIndex() ? others[0] : thickest;
}
