#pragma once
// RoomWallSection: the stretch of one side of one wall, between two wall vertices, that faces a room. A
// room's boundary is a closed, ordered list of sections; each wall also keeps, per side, the sections that lie
// on that side in their own direction along it. The queries answer the neighbours of a section, where it
// starts and stops, the room-side edge, the rooms on the other side of the wall, which face floor and ceiling
// structures follow, and the runs of openings and cabinets along it.
//
// direction 0: the section runs from the wall's start towards its end and the room lies on wall side 1;
// direction 1: it runs from the end towards the start and the room lies on side 0. The room always lies to
// the right of the section's own direction. Unless said otherwise a distance is measured along the wall from
// the wall end numbered `direction`, so distances grow in the section's direction.
//
// Ownership: sections are shared between the room's list and the wall's per-side lists; the room and the wall
// are not owned.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"

class CADObject;
class RoomDLLInterface;
class RoomSectionCabinet;
class RoomSectionWall;
class WallVertex;
class lobject;

// One stretch of what lies on the other side of the wall: a section, or nothing (a gap).
struct oppositeEntry
{
    class RoomWallSection* section = nullptr;
    double start = 0.0;
    double end = 0.0;
};

// One run of openings or cabinets along a section.
struct wlStruct
{
    // start plus the caller's base offset.
    double pos = 0.0;
    // The run as distances along the section minus the lower end of the caller's range.
    double start = 0.0;
    double end = 0.0;
    lobject* object = nullptr;
    class RoomWallSection* section = nullptr;
    // Written on the last cabinet run only: its cabinet has a neighbouring cabinet on side 1.
    std::uint8_t lastFlag = 0;
    // The cabinet of a cabinet run; null for an opening.
    const RoomSectionCabinet* cabinet = nullptr;
};

class RoomWallSection
{
public:
    using VertexPtr = std::shared_ptr<WallVertex>;
    using SectionList = std::vector<std::shared_ptr<RoomWallSection>>;
    // Runs stay where they are when more are added, so the pointers into them stay valid.
    using RunList = std::deque<wlStruct>;
    using RunPointers = std::vector<wlStruct*>;

    // Structure kinds: 1 and 3 follow ceilings and roofs, 2 and 4 floors.
    static constexpr short kCeilingStructure = 1;
    static constexpr short kFloorStructure = 2;
    static constexpr short kRoofStructure = 3;
    static constexpr short kPlatformStructure = 4;
    static constexpr int kOppositeSlots = 24;

    RoomWallSection() = default;

    // Stores the wall, direction and vertices; the section has no room until its room takes it.
    void setup(RoomSectionWall* wall, std::int16_t direction, VertexPtr start, VertexPtr end);
    void setRoom(RoomDLLInterface* room) { mRoom = room; }
    RoomDLLInterface* getRoom() const { return mRoom; }
    RoomSectionWall* getWall() const { return mWall; }
    std::int16_t getDirection() const { return mDirection; }
    // The wall side that faces the room.
    std::int16_t getSide() const;
    VertexPtr getVert(int index) const { return mVertices[static_cast<std::size_t>(index != 0)]; }

    // ---- Neighbours along the room (a section that is not in its room's list is its own neighbour)
    RoomWallSection* getPrev();
    RoomWallSection* getNext();
    static std::size_t getPrev(const RoomDLLInterface& room, std::size_t position);
    static std::size_t getNext(const RoomDLLInterface& room, std::size_t position);

    // The section's limits measured from the wall's start, smaller first; 1 (out[] partly kept) when a vertex
    // is missing, else 0.
    std::int16_t startStop(double out[2]) const;
    // Where the neighbouring walls' faces cut the section at each end, and the kind of each corner (0 outward,
    // 1 inward, 2 in line).
    void setDist(double dist[2], std::int16_t kind[2]);
    double cornerType(const RoomWallSection& other) const;
    // The distance from the wall's start of the point at distance x along the room-side edge.
    double getAlong(double x);

    // What lies on the other side of the wall along this section, in order of increasing distance; answers
    // the number of entries filled (at most capacity; running out of slots is reported).
    std::int16_t getOpposite(oppositeEntry* entries, std::int16_t capacity) const;
    // The section opposite the start of this one; null when none.
    RoomWallSection* oppRoomE() const;
    // How much of the section borders rooms of the other grouping, signed; optionally within a range.
    double lengthOutOpposite(const std::optional<std::array<double, 2>>& range) const;

    // ---- Edges
    pvector roomEpVC() const;
    // The room-side edge: from where the room-side face meets the previous wall to where it meets the next.
    pvector roomEpV();
    // The room-side edge as a new Line, or a cirArc for an arc wall; the caller owns it.
    std::unique_ptr<CADObject> roomEpVL();
    // The wall side whose face a structure of the kind follows; flag 1: the room's side, 0: the far side.
    std::int16_t sRoomESide(short kind, std::int16_t& flag);
    location sRoomPLoc(short kind);
    location sRoomNLoc(short kind);
    pvector sRoomEpV(short kind);
    std::unique_ptr<CADObject> sRoomEpVL(short kind);

    // ---- Runs: appended to runs, with a pointer to each in ptrs
    void openRuns(RunList& runs, RunPointers& ptrs, const double range[2], short end, double base);
    // Cabinet runs, sorted by position; neighbouring runs of the same class less than 9 inches apart merge.
    void cabRuns(RunList& runs, RunPointers& ptrs, const double range[2], short end, double base);

    // The materials of the wall surface that faces the room (and of a pony wall's lower part); empty without a
    // room or a wall, outside a floor plan with plan information, and for a railing whose surfaces are hidden.
    std::set<std::int16_t> getMaterials() const;
    // The materials of the room's wall coverings and of the wall's coverings of the room's side. A room or
    // wall outside a floor plan, or without plan information, is a fault: NullPointerRaiser.
    std::set<std::int16_t> getWallcoveringMaterials() const;

private:
    double vertexDistance(int index) const;
    location vertexPoint(int index) const;
    int roomType() const;
    bool isInternalRoom() const;
    bool qualifiesOpposite(const RoomWallSection& other, std::optional<int> filter) const;
    location sameWallPoint(int index, std::int16_t side) const;
    location structureCorner(short kind, bool atEnd);
    std::int16_t decideByCeilings(RoomDLLInterface& here, RoomDLLInterface& there) const;
    std::int16_t decideByFloors(RoomDLLInterface& here, RoomDLLInterface& there) const;
    // Where an end of the structure edge moves when the neighbouring section there follows the other face:
    // the crossing with the edge of the section beside the one across from the neighbour, or the near
    // corner of the section across from this one; none when both follow the same face.
    using CrossingWith = std::function<std::optional<location>(RoomWallSection& other)>;
    std::optional<location> structureJoin(short kind, bool atEnd, const CrossingWith& crossing);
    std::unique_ptr<CADObject> makeEdgeObject(const pvector& segment, bool reversedAllowed) const;

    RoomDLLInterface* mRoom = nullptr;
    std::int16_t mDirection = 0;
    std::array<VertexPtr, 2> mVertices;
    RoomSectionWall* mWall = nullptr;
};
