#pragma once
// What room wall sections ask of the walls and cabinets they run along. The program's Wall and cabinets
// implement these beside their other interfaces; tests use fakes.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

class RoomWallSection;
class WallVertex;
class genPlanInfo;
class lobject;
class RoomSectionWall;

// An opening of a wall: a door, window or cutout.
struct WallOpeningInfo
{
    lobject* object = nullptr;
    bool isDoor = false;
    std::int16_t typeCode = 0;
    // The distance of the opening's centre along the wall from its start.
    double position = 0.0;
    double width = 0.0;
};

// A wall covering of a room or of a wall.
class WallCovering
{
public:
    virtual ~WallCovering() = default;
    // Bit value 1: it covers wall side 1 (seen from sections of direction 0); 2: side 0.
    virtual std::uint8_t getSideBits() const = 0;
    // The materials it shows, as indices of the plan information's table.
    virtual std::set<std::int16_t> getMaterials(const genPlanInfo& information) const = 0;
};

// A cabinet standing along one side of a wall.
class RoomSectionCabinet
{
public:
    virtual ~RoomSectionCabinet() = default;
    virtual lobject* getObject() = 0;
    // The kind of the cabinet's special-kind record; none without one.
    virtual std::optional<int> getSpecialKind() const = 0;
    // The wall the cabinet names for its side 2; null when none.
    virtual const RoomSectionWall* getSide2Wall() const = 0;
    // The start of its placement segment and its stored width in sixteenths of an inch.
    virtual location getPlacementStart() const = 0;
    virtual std::int16_t getStoredWidth() const = 0;
    // The general location query and width value of the cabinet.
    virtual location getLocation() const = 0;
    virtual double getWidthValue() const = 0;
    virtual int getCabinetClass() const = 0;
    // Another cabinet stands next to it on its side 1.
    virtual bool hasNeighbourOnSide1() const = 0;
};

// The wall as its room wall sections see it. Side 0 lies to the left of the wall's line from its start to its
// end, side 1 to the right; ends are 0 (start) and 1.
class RoomSectionWall
{
public:
    using SectionList = std::vector<std::shared_ptr<RoomWallSection>>;

    virtual ~RoomSectionWall() = default;

    // The distance along the line from the end to the point's projection.
    virtual double distAlong(short end, const location& p) const = 0;
    // The sine of the angle from this wall's direction to the other's.
    virtual double getSineWith(const RoomSectionWall& other) const = 0;
    virtual double getThickness() const = 0;
    virtual double getLength() const = 0;
    virtual bool isArc() const = 0;
    virtual location getArcCentre() const = 0;
    // The turning direction of an arc wall (0 or 1).
    virtual short getArcDirection() const = 0;
    // The unit vector to the right of the line, and at a point of the line (radial for arcs).
    virtual vector getRightVector() const = 0;
    virtual vector getRightVectorAt(const location& p) const = 0;
    // The offset of the face of the side from the line (side 0 negative, side 1 positive).
    virtual double getSideOffset(short side) const = 0;
    // The offset of the side's layer boundary from the line.
    virtual double getLayerSideOffset(short side, short layer) const = 0;
    // The layer number of the wall's layer record for side 0.
    virtual short getSideZeroLayer() const = 0;
    // Where the face of `side` near `end` meets the matching face of the other wall near its end (the other
    // side follows from the ends and the flip flag); layer 100 stands for the room outline.
    virtual location getSideCorner(short side, short end, const RoomSectionWall& other, short otherEnd, bool flip,
                                   const WallVertex& vertex, short layer, short otherLayer) const = 0;
    // The distance along the line of the point's projection, and the point of the line at a distance.
    virtual double getProjectedDist(const location& p) const = 0;
    virtual location getPointAtDist(double distance, short end) const = 0;
    virtual bool isParallelTo(const RoomSectionWall& other, double tolerance) const = 0;
    // The unit direction of the line at the point, measured from the end.
    virtual vector getDirectionAt(short end, const location& p) const = 0;
    // The room wall sections that run in the direction along the wall (direction 0: from its start; their
    // rooms lie on side 1), in that direction. A section finds the sections across the wall in the list of
    // the other direction.
    virtual SectionList& roomSections(short direction) = 0;
    virtual std::vector<WallOpeningInfo> getOpenings() const = 0;
    // The cabinets along a side (entries may be null).
    virtual std::vector<RoomSectionCabinet*> sideCabinets(short side) const = 0;
    // The general plan information of the floor plan the wall stands in; null when it stands in no floor plan
    // or the plan has none.
    virtual const genPlanInfo* getFloorPlanInformation() const = 0;
    // The option bits of a railing (bit value 4: its surfaces are shown).
    virtual std::uint8_t getRailingOptions() const = 0;
    virtual bool standsInFloorPlan() const = 0;
    virtual std::vector<const WallCovering*> getWallCoverings() const = 0;
};

// The wall coverings of a room. The program's Room implements it beside RoomDLLInterface; a room without it
// has no coverings.
class RoomWallCoverings
{
public:
    virtual ~RoomWallCoverings() = default;
    virtual bool standsInFloorPlan() const = 0;
    // The general plan information of the room's floor plan; null when it has none.
    virtual const genPlanInfo* getPlanInformation() const = 0;
    virtual std::vector<const WallCovering*> getWallCoverings() const = 0;
};

// The floor platform of a room, as the structure-edge side rule asks for it. The program's Room implements it
// beside RoomDLLInterface; a room without it has no platform.
class RoomFloorPlatformQueries
{
public:
    virtual ~RoomFloorPlatformQueries() = default;
    // The elevation that the room's floor platform reports; 0 without a platform.
    virtual double getFloorPlatformElevation() const = 0;
    // The floor platform has rooms and the first of them is a deck.
    virtual bool standsOnDeckPlatform() const = 0;
};
