#pragma once
// PlanDLLInterface: what the model library may ask of the program's floor plan. The program's plan implements
// it; tests use fakes.

#include <string>
#include <vector>

#include "ZKCommon/Geometry/location.h"

class Line;
class WallDLLInterface;
class lobject;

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
};
