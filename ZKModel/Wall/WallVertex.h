#pragma once
// WallVertex: a point of a floor plan where walls meet (each wall end, and each point where a wall's end
// touches another wall along its length). A wall keeps its ordered vertices (shared); the vertex keeps plain
// pointers to its walls, in the order they were added. Joining, merging and releasing the rooms that end at
// a vertex live here.
//
// Stream record (type 4): x, y (double each), vertex index (int32). Streams below version 900 store the
// index as an int16; below version 300 four more bytes follow and are skipped.
//
// Wall records refer to their vertices by vertex index + 1; those numbers come from files, so the floor
// reader must check them against its vertex table (0 < n <= count) before using them.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "ZKCommon/Containers/ListScans.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKModel/Wall/WallDLLInterface.h"

class WallVertex : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t kWallVertexType = 4;
    // Tolerance of joining a vertex to a wall, across and along the wall.
    static constexpr double kJoinTolerance = 0.001;
    // Stream versions of the older index forms.
    static constexpr int kInt32IndexVersion = 900;
    static constexpr int kPaddedRecordVersion = 300;

    using WallList = std::list<WallDLLInterface*>;
    using VertexPtr = std::shared_ptr<WallVertex>;

    explicit WallVertex(location const& point = location());
    // Copies the point only.
    WallVertex(WallVertex const& other);
    WallVertex& operator=(WallVertex const&) = delete;
    ~WallVertex() override;

    location const& getPoint() const { return mPoint; }
    void setPoint(location const& point) { mPoint = point; }
    std::int32_t getVertexIndex() const { return vertexIndex; }
    void setVertexIndex(std::int32_t index) { vertexIndex = index; }
    WallList const& getWalls() const { return mWalls; }
    bool hasWall(WallDLLInterface const& wall) const;

    // Exactly one wall meets here.
    bool isFree() const;
    // Appends the wall; with notify, invalidates every wall here and, when a room-defining wall joins a
    // vertex that already had one, releases the room sections of every wall here.
    void addWall(WallDLLInterface& wall, bool notify);
    // Unlinks the wall (when present), invalidates the walls left and releases the wall's rooms ending here.
    void removeWall(WallDLLInterface& wall);
    // Moves every wall of other into this vertex.
    void mergeWalls(WallVertex& other);
    void invalidateVertex();
    // Some wall here other than `except` has p within 1.1 thicknesses of both its line and this point.
    bool isPointNear(location const& p, WallDLLInterface const& except) const;

    // Joins the vertex to every wall of the floor that passes through its point. A null floor wall list is
    // reported and joins nothing; null entries are skipped.
    static void connectWallVerts(VertexPtr const& vertex, std::vector<WallDLLInterface*> const* floorWalls);
    // out[0]: the wall at the vertex along which p lies (unless set already); out[1]: the next wall not
    // parallel to it.
    static void getTwoClosestWalls(location const& p, WallVertex& vertex, std::array<WallDLLInterface*, 2>& out);
    // Every wall at drop refers to keep instead; keep takes drop's walls.
    static void mergeVertices(VertexPtr const& keep, VertexPtr const& drop);

    // ---- Streamable
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override { return kWallVertexType; }
    virtual void checkIntegrity() const {}

private:
    bool definesRooms() const;
    void releaseWallRooms();
    void releaseRoomsEndingAt(WallDLLInterface& wall);
    void invalidateWalls();

    location mPoint;
    std::int32_t vertexIndex = -1;
    WallList mWalls;
};

// Walks a wall's vertex list forwards (direction 0) or backwards, optionally from a start index; entries may
// be empty. A start index outside the list leaves the scan exhausted.
class vlistScan
{
public:
    vlistScan(WallDLLInterface* wall, short direction, long start);
    // The entry at the current index, then steps; empty outside the list.
    std::shared_ptr<WallVertex> next();

private:
    bool isInRange() const { return mIndex >= 0 && mIndex < mCount; }

    WallDLLInterface* mWall;
    long mCount;
    long mStep;
    long mIndex;
};

// Walks the walls of a vertex other than one to skip; each call also gives the vertex's index in that wall.
class XwallScan : private ListScan<WallDLLInterface>
{
public:
    XwallScan(WallVertex const& vertex, WallDLLInterface const* skip);
    // The next wall, with index set to the vertex's index in it; null at the end (index untouched).
    WallDLLInterface* next(long& index);

private:
    WallVertex const& mVertex;
    WallDLLInterface const* mSkip;
};
