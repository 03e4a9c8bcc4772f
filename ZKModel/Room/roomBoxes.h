#pragma once
// roomBoxes: the room-box planner. It holds, per floor, how many rooms of each kind a planned house should
// have, and lays out a complete set of room boxes for one floor from those counts in a fixed arrangement of
// rows and columns at the top left of the view.
//
// For the garages a count is the number of car stalls; porch, deck, laundry, living, family, dining, kitchen,
// entry and hall are meant to be 0 or 1 (another count is reported and one box is placed).

#include <cstdint>
#include <map>

#include "ZKCommon/Geometry/location.h"

class TrelmView;
class basePlan;

class roomBoxes
{
public:
    enum roomType : int
    {
        garage1 = 0,
        garage2 = 1,
        bedrooms = 2,
        deck = 3,
        offices = 4,
        dining = 5,
        family = 6,
        baths = 7,
        halfBaths = 8,
        porch = 9,
        laundry = 10,
        kitchen = 11,
        living = 12,
        entry = 13,
        hall = 14,
        closets = 15
    };
    using FloorCounts = std::map<roomType, int>;

    // Floor 1 with its defaults, and floor 2 without bedrooms, offices, dining, family room or baths.
    roomBoxes();
    roomBoxes(const roomBoxes&) = default;
    roomBoxes& operator=(const roomBoxes&) = default;

    // 0 when the floor or the kind is absent.
    int getRoomCount(int floor, roomType kind) const;
    // A floor not present yet first gets its defaults.
    void setRoomCount(int floor, roomType kind, int count);
    void removeFloor(int floor);
    bool hasFloor(int floor) const { return counts.count(floor) != 0; }
    std::size_t getFloorCount() const { return counts.size(); }
    bool getKeepOldBoxes() const { return keepOldBoxes; }
    void setKeepOldBoxes(bool keep) { keepOldBoxes = keep; }

    // Frames the view to show 100 feet across and lays out the boxes of the plan's floor from its top left.
    // Null arguments are reported and nothing is done.
    void createRoomBoxes(TrelmView* view, basePlan* plan) const;
    // Lays out the boxes of the plan's floor with the layout cursor starting at `start` (the lower left of the
    // first box of the first row).
    void layoutRoomBoxes(basePlan& plan, const location& start) const;

private:
    void setDefaultCounts(int floor);

    std::map<int, FloorCounts> counts;
    bool keepOldBoxes = false;
};
