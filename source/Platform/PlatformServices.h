#pragma once
// Services of platforms to the document, the floor builders and the views: floor levels that follow the
// floors below and their platforms, room height shifts, the floor or ceiling height at a point, the plan lines
// crossing a platform, the detaching of a platform from the walls' height entries, the wall of a platform
// edge, and the program-wide list of thin spots the builders mark.

#include <cstdint>
#include <vector>

class Build3D;
class Line;
class PlatformFloorPlan;
class Platform;
class WallDLLInterface;
class drawingContext;
class location;
class polyLine;

// The floors of a document as the platform services see them. The program's document implements it.
class PlatformFloors
{
public:
    // The document's number of floor entries.
    virtual int getFloorCount() const = 0;
    // The floor plan of the number; null when that floor does not exist.
    virtual PlatformFloorPlan* getFloorPlanAt(int number) const = 0;
    virtual bool hasPlanInformation() const = 0;

protected:
    PlatformFloors() = default;
    PlatformFloors(const PlatformFloors&) = default;
    PlatformFloors& operator=(const PlatformFloors&) = default;
    ~PlatformFloors() = default;
};

// Recomputes the floor levels of the floors' default rooms: floor 1 at 0, every floor above on the top of the
// floor below plus its floor structure (an attic floor: the ceiling structure of the floor below), floor 0
// below floor 1. True when a floor was found above a missing one.
bool updateFloorElevations(PlatformFloors& floors);
// Moves the explicit floor levels and ceiling heights of the rooms of every floor from firstFloor up down by
// shift, the shift growing by extra per floor after the first floor processed; floor 0 alone for firstFloor 0.
void shiftRoomHeights(PlatformFloors& floors, int firstFloor, double shift, double extra);

// The height of the floor (kind 2) or ceiling (kinds 1 and 3) surface at the point: of the smallest platform
// of the kind containing it, the top of a floor and the underside of a ceiling. status: 0 found, 1 none, 2 none
// but a hidden platform was passed over (skipHidden). A plan without a document is reported and answers 0.
double platformHeightAt(PlatformFloorPlan& plan, const location& point, int kind, bool skipHidden, int& status);
// The lines of the plan under the platform (joist direction lines and the like) that cross it, at most
// capacity of them; the number added.
long collectPlatformLines(const Platform& platform, std::vector<Line*>& lines, std::size_t capacity,
                          bool middleOnly);
// Removes the outline from the height entries of every wall of every floor.
void removeWallHighsOf(const polyLine& outline, PlatformFloors* floors);
// The wall an edge of the outline follows (its platEd record's wall); null for a bad index or no record.
WallDLLInterface* wallOfEdgeAt(const polyLine& outline, long index);
// Adds the faces of every platform of the plan to the builder.
void addPlatformFacesTo(PlatformFloorPlan& plan, Build3D& builder);

// ---- Thin spots: places where the builders removed a sliver, shown as circles in every plan view.
struct ThinSpot
{
    // A spot's radius, 24 inches, in sixteenths of an inch.
    static constexpr std::int16_t kRadiusInches = 24;

    double x = 0.0;
    double y = 0.0;
    std::int16_t radius = 0;
};
// Appends a spot at each point that no listed spot lies within a spot radius of.
void addThinSpot(long count, const location* points);
void drawThinSpots(drawingContext& dc);
const std::vector<ThinSpot>& getThinSpots();
// Empties the list (a document closes).
void clearThinSpots();
