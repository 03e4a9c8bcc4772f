#include "ZKModel/Wall/ConnectFurredWallsForRoomDefinition.h"

#include <algorithm>
#include <vector>

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallVertex.h"

namespace furred_walls_detail {

bool definesRooms(WallDLLInterface const& wall)
{
    return !wall.getNoRoomDefinition() && !wall.isFurred();
}

void addOnce(std::vector<WallDLLInterface*>& walls, WallDLLInterface* wall)
{
    if (wall != nullptr && std::find(walls.begin(), walls.end(), wall) == walls.end())
        walls.push_back(wall);
}

void removeFrom(std::vector<WallDLLInterface*>& walls, WallDLLInterface const* wall)
{
    walls.erase(std::remove(walls.begin(), walls.end(), wall), walls.end());
}

// The thickest room-defining wall at the vertex (the first of equal thickness); null when none.
WallDLLInterface* thickestRoomDefiningWall(WallVertex const& vertex)
{
    WallDLLInterface* thickest = nullptr;
    for (WallDLLInterface* wall : vertex.getWalls())
        if (wall != nullptr && definesRooms(*wall) &&
            (thickest == nullptr || wall->getThickness() > thickest->getThickness()))
            thickest = wall;
    return thickest;
}

// A new wall collinear with a wall at the vertex is kept only when it continues that wall beyond the vertex.
bool continuesCollinearWalls(WallDLLInterface const& made, WallVertex const& vertex)
{
    for (WallDLLInterface* wall : vertex.getWalls()) {
        bool sameDirection = false;
        if (wall == nullptr || !made.isCollinearWith(*wall, sameDirection))
            continue;
        const short end = wall->whichEnd(&vertex);
        if (!(sameDirection ? end == 1 : end == 0))
            return false;
    }
    return true;
}

// The old invisible wall runs from a furring wall's vertex to the wall behind that furring wall.
bool isOldAutomaticWall(WallDLLInterface const& wall)
{
    for (short end = 0; end < 2; ++end) {
        const std::shared_ptr<WallVertex> vertex = wall.getVertex(end);
        const std::shared_ptr<WallVertex> far = wall.getVertex(static_cast<short>(otherEnd(end)));
        if (!vertex || !far)
            continue;
        for (WallDLLInterface* other : vertex->getWalls()) {
            if (other == nullptr || other == &wall || !other->isFurred())
                continue;
            WallDLLInterface* const base = other->getFurredBaseAt(vertex->getPoint());
            if (base != nullptr && base->isAtVertex(*far))
                return true;
        }
    }
    return false;
}

} // namespace furred_walls_detail

ConnectFurredWallsForRoomDefinition::ConnectFurredWallsForRoomDefinition(WallFloorInterface& floor) : mFloor(floor)
{
    if (!mFloor.getFurredConnectionFlag())
        return;
    removeAutomaticWalls();
    connectFurringWalls();
    mFloor.setFurredConnectionFlag(false);
}

// Vertices and room sections still refer to the walls: they let go of them first.
void ConnectFurredWallsForRoomDefinition::removeAutomaticWalls()
{
    for (WallDLLInterface* wall : mFloor.getFloorWalls()) {
        if (wall == nullptr || !wall->isInvisible() || !wall->isAutomatic())
            continue;
        wall->releaseRoomSections();
        for (std::shared_ptr<WallVertex> const& vertex : WallDLLInterface::VertexList(wall->getVertexList()))
            if (vertex)
                wall->removeVertex(vertex);
        mFloor.deleteWall(*wall);
    }
}

void ConnectFurredWallsForRoomDefinition::connectFurringWalls()
{
    for (WallDLLInterface* wall : mFloor.getFloorWalls()) {
        if (wall == nullptr || !wall->isFurred())
            continue;
        for (std::shared_ptr<WallVertex> const& vertex : WallDLLInterface::VertexList(wall->getVertexList()))
            if (vertex)
                connectAtVertex(vertex);
    }
}

void ConnectFurredWallsForRoomDefinition::connectAtVertex(std::shared_ptr<WallVertex> const& vertex)
{
    namespace detail = furred_walls_detail;
    std::vector<WallDLLInterface*> bases;
    for (WallDLLInterface* wall : vertex->getWalls())
        if (wall != nullptr && wall->isFurred())
            detail::addOnce(bases, wall->getFurredBaseAt(vertex->getPoint()));
    bool roomDefiningWallAtVertex = false;
    for (WallDLLInterface* wall : vertex->getWalls()) {
        if (wall == nullptr || !detail::definesRooms(*wall))
            continue;
        roomDefiningWallAtVertex = true;
        detail::removeFrom(bases, wall);
        for (WallDLLInterface* joined : wall->getJoinedWalls())
            detail::removeFrom(bases, joined);
    }
    if (!roomDefiningWallAtVertex)
        return;
    for (WallDLLInterface* target : bases)
        makeAutomaticWall(vertex, *target);
}

void ConnectFurredWallsForRoomDefinition::makeAutomaticWall(std::shared_ptr<WallVertex> const& vertex,
                                                            WallDLLInterface& target)
{
    namespace detail = furred_walls_detail;
    short nearEnd = 0;
    const double along = target.distanceAlongNearest(vertex->getPoint(), nearEnd);
    const std::shared_ptr<WallVertex> endVertex = target.getVertex(nearEnd);
    const bool freeEnd = endVertex && endVertex->getWalls().size() == 1 && endVertex->hasWall(target);
    if (along < WallDLLInterface::AlongEpsilon && freeEnd)
        return;
    const double fromStart = nearEnd == 0 ? std::max(along, 0.0) : target.getLength() - std::max(along, 0.0);
    const location foot = target.locAlong(fromStart);

    std::unique_ptr<WallDLLInterface> made = mFloor.makeWall();
    made->setInvisible(true);
    made->setAutomatic(true);
    made->setBaseLine(vertex->getPoint(), foot);
    WallDLLInterface* const thickest = detail::thickestRoomDefiningWall(*vertex);
    if (!detail::continuesCollinearWalls(*made, *vertex))
        return;
    if (thickest != nullptr)
        made->setWallTypeIndex(thickest->getWallTypeIndex());
    made->disconnect();
    WallVertex::mergeVertices(vertex, made->getVertex(0));
    target.attachVertex(made->getVertex(1));
    mFloor.placeWall(std::move(made));
}

void ConnectFurredWallsForRoomDefinition::convertOldAutomaticInvisibleWalls(FurredWallDocumentInterface& document)
{
    const int floors = document.getNumberOfFloors();
    for (int number = 0; number < floors; ++number) {
        WallFloorInterface* const floor = document.getFloorPlan(number);
        if (floor == nullptr)
            continue;
        for (WallDLLInterface* wall : floor->getFloorWalls())
            if (wall != nullptr && wall->isInvisible() && wall->getVertexList().size() < 3 &&
                furred_walls_detail::isOldAutomaticWall(*wall))
                wall->setAutomatic(true);
        floor->setFurredConnectionFlag(true);
    }
}
