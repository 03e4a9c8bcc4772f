// The floor's walls as the model library's wall joining reaches them.

#include "source/Plan.h"
#include "source/Wall/Wall.h"

#include <stdexcept>

std::vector<WallDLLInterface*> plan::getFloorWalls() const
{
    std::vector<WallDLLInterface*> found;
    for (long i = 0; i < walls.getCount(); ++i)
        found.push_back(walls.getAt(i));
    return found;
}

WallDLLInterface* plan::findWall(TrelmUUID const& id) const
{
    for (long i = 0; i < walls.getCount(); ++i)
        if (Wall* const wall = walls.getAt(i); wall != nullptr && wall->getWallID() == id)
            return wall;
    return nullptr;
}

void plan::deleteWall(WallDLLInterface& wall)
{
    Wall* const own = dynamic_cast<Wall*>(&wall);
    if (own != nullptr && own->getFloorPlan() == this)
        delete own;
}

void plan::updateViews(WallDLLInterface& wall)
{
    wall.invalidateObject();
}

std::unique_ptr<WallDLLInterface> plan::makeWall()
{
    return std::make_unique<Wall>();
}

WallDLLInterface& plan::placeWall(std::unique_ptr<WallDLLInterface> wall)
{
    Wall* const own = dynamic_cast<Wall*>(wall.get());
    if (own == nullptr)
        throw std::invalid_argument("a floor holds only walls of the program's wall class");
    wall.release();
    own->enterFloor(*this);
    return *own;
}
