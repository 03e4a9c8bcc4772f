#pragma once
// ConnectFurredWallsForRoomDefinition: before the rooms of a floor are traced again, renews the invisible
// automatic walls that close the gap between a furring wall and the wall it lines wherever a room-defining
// wall ends at the furring wall. Without them the room outline would run into that gap and not close.
//
// Constructing it on a floor whose furred-connection flag is set deletes the automatic walls made last time,
// makes new ones and clears the flag; on any other floor it does nothing.

#include <memory>

class WallDLLInterface;
class WallFloorInterface;
class WallVertex;

// The floors of a document, as the furring conversion sees them.
class FurredWallDocumentInterface
{
public:
    virtual int getNumberOfFloors() const = 0;
    // The floor plan of that number; null when there is none.
    virtual WallFloorInterface* getFloorPlan(int number) = 0;

protected:
    ~FurredWallDocumentInterface() = default;
};

class ConnectFurredWallsForRoomDefinition
{
public:
    explicit ConnectFurredWallsForRoomDefinition(WallFloorInterface& floor);

    // Files written before automatic walls were marked (version below 1515) hold them as plain invisible
    // walls: those that run from a furring wall's vertex to the wall behind it are marked automatic, and every
    // floor is asked to redo its connection.
    static void convertOldAutomaticInvisibleWalls(FurredWallDocumentInterface& document);

private:
    void removeAutomaticWalls();
    void connectFurringWalls();
    void connectAtVertex(std::shared_ptr<WallVertex> const& vertex);
    void makeAutomaticWall(std::shared_ptr<WallVertex> const& vertex, WallDLLInterface& target);

    WallFloorInterface& mFloor;
};
