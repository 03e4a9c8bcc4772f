#pragma once
// PlanDLLInterface: what the model library may ask of the program's floor plan. The program's plan implements
// it; tests use fakes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/location.h"

class Line;
class WallDLLInterface;
class lobject;
class plan;

class PlanDLLInterface
{
public:
    virtual ~PlanDLLInterface() = default;

    // The walls that pass through the location (empty when none does).
    virtual std::vector<WallDLLInterface*> findWallsAt(const location& at) const = 0;

    // ---- Rooms (closers round 12)
    // The room at the object (at its centre) is invalidated, and the room of the floor the object's kind
    // reaches into; nothing here.
    virtual void invalidateRoomsAround(lobject& object) { (void)object; }
    // ---- end of rooms

    // ---- Joist labels
    // The label of a joist direction line of this plan (joist width by depth, "joists" and the spacing on
    // centre); empty here.
    virtual std::string getJoistLabel(const Line& line) const
    {
        (void)line;
        return std::string();
    }
    // ---- end of joist labels

    // ---- Room lookup
    // The number of the room at the location; -1 (no room) here.
    virtual long getRoomNumberAt(const location& at) const
    {
        (void)at;
        return -1;
    }

    // The program's floor plan seen through this interface. The floor plan class belongs to the program,
    // which installs the conversion at start-up; without one (and for null) there is none. Installing
    // answers the conversion installed before; an empty one uninstalls.
    using FloorPlanResolver = std::function<PlanDLLInterface*(plan*)>;
    static FloorPlanResolver setFloorPlanResolver(FloorPlanResolver resolver);
    static PlanDLLInterface* fromFloorPlan(plan* floor);
    // ---- end of room lookup

    // ---- Object numbers
    // The object of the floor with that object number; none here and for a number out of range.
    virtual lobject* getNumberedObject(std::int32_t number) const
    {
        (void)number;
        return nullptr;
    }
    // ---- end of object numbers

    // ---- Dimension lines in elevation views
    // The groups of objects of a floor that elevation dimensions measure.
    enum class DimensionGroup { kWalls, kCabinets, kRooms, kOpenings, kElectrical };
    // The objects of the group in list order, without removed entries; none here.
    virtual std::vector<lobject*> getDimensionGroupObjects(DimensionGroup group) const
    {
        (void)group;
        return {};
    }
    // ---- end of dimension lines in elevation views
};
