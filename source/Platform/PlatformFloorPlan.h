#pragma once
// PlatformFloorPlan: what platforms ask of the floor plan that holds them and, through it, of the floors of
// its document. The program's floor plan implements it beside basePlan; a platform finds it from its base
// plan by cross cast. Floors are numbered from 0 (the foundation level); floor 1 is the first storey.

#include <vector>

class PlanPlatforms;
class RoomDLLInterface;
class WallDLLInterface;
class WallHighList;
class basePlan;
class drawingContext;
class lobject;

class PlatformFloorPlan
{
public:
    virtual basePlan& getBasePlan() = 0;
    // The floor number of the plan in its document.
    virtual int getPlanFloorNumber() const = 0;
    // Bit 0 of the plan flags: the floor the attic builder adds above the highest storey.
    virtual bool isAtticFloor() const = 0;
    // Whether the plan belongs to a document at all.
    virtual bool hasDocument() const = 0;
    // Whether the document has its general plan information.
    virtual bool hasPlanInformation() const = 0;
    // The document's number of floor entries (0 without a document).
    virtual int getFloorCount() const = 0;
    // The document's floor plan of the number; null when there is no such floor (or no document).
    virtual PlatformFloorPlan* getFloorPlanAt(int number) const = 0;

    virtual PlanPlatforms& getPlatforms() = 0;

    // The footing of the document's default foundation wall: its width, and its depth below a slab's bottom.
    struct Footing
    {
        double width = 0.0;
        double depth = 0.0;
    };
    virtual Footing getDefaultFooting() const = 0;

    // ---- Rooms
    // The floor's default room (floor level, ceiling height and floor and ceiling structures of the floor).
    virtual RoomDLLInterface* getDefaultRoom() const = 0;
    // The room array of the plan: the room of a slot (null when empty or out of range).
    virtual RoomDLLInterface* getRoomAt(long index) const = 0;
    virtual long getRoomCount() const = 0;
    // Every room of the room array, then of the secondary room list.
    virtual std::vector<RoomDLLInterface*> getAllRooms() const = 0;

    // ---- Walls and objects
    virtual std::vector<WallDLLInterface*> getWalls() const = 0;
    // The height entries of a wall of the plan.
    virtual WallHighList& getWallHeights(WallDLLInterface& wall) = 0;
    // The objects of the plan's object list.
    virtual std::vector<lobject*> getPlanObjects() const = 0;

protected:
    PlatformFloorPlan() = default;
    PlatformFloorPlan(const PlatformFloorPlan&) = default;
    PlatformFloorPlan& operator=(const PlatformFloorPlan&) = default;
    ~PlatformFloorPlan() = default;
};

// The floor plan behind a base plan; null for null or a plan of another kind.
PlatformFloorPlan* asPlatformFloorPlan(basePlan* plan);
