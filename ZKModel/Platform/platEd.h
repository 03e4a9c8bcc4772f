#pragma once
// platEd: the edge record of a floor or ceiling platform edge: the wall the edge follows, that wall's top-height
// profile along the edge, and a few values the platform builder sets and reads (edge kind, edge flags, floor
// elevation and height in sixteenths of an inch, an edge code). platData: the key by which rooms are grouped
// into platforms.
//
// Stream form (after the record base): byte edgeKind; byte edgeFlags; int16 elevation; int16 height; int32
// edgeCode; wall identifier (SmartID form); int32 count of height entries, then each entry (WallHigh form).
// Older streams: 5 skipped bytes before 300; edgeCode an int16 before 900; no wall field up to 446 and a
// dropped 32-bit value in its place before 1764; 8 dropped bytes from 1211 to 1762; no heights before 404 and
// a byte count before 900.

#include <cstdint>
#include <optional>
#include <vector>

#include "ZKCommon/IDManager/SmartID.h"
#include "ZKModel/Utility/utility.h"
#include "ZKModel/Wall/WallHigh.h"

class Line;
class location;
class managedDocument;
class pvector;
class RoomDLLInterface;

class platEdPlatform;
class WallDLLInterface;

class platEd : public utility
{
public:
    static constexpr std::int16_t kTypeCode = 216;
    // Old record files keep an edge's height list in a record of this type right after the edge.
    static constexpr std::int16_t kLegacyHeightRecordType = 212;

    platEd() = default;
    platEd(const platEd& source);
    ~platEd() override;

    // A new edge (a cirArc when arc is non-zero, else a Line) carrying a new record linked to it.
    static Line* newPlatEd(short arc);

    utility* makeCopy() const override { return new platEd(*this); }
    utilityType getUtilityType() const override { return kPlatformEdge; }
    void assignu(const utility* other) override;
    std::int16_t which() const override { return kTypeCode; }

    void setManager(managedDocument& document);
    void unManage();

    WallHighList& getHeights() { return mHeights; }
    WallHighList const& getHeights() const { return mHeights; }
    std::uint8_t getEdgeKind() const { return mEdgeKind; }
    void setEdgeKind(std::uint8_t kind) { mEdgeKind = kind; }
    std::uint8_t getEdgeFlags() const { return mEdgeFlags; }
    void setEdgeFlags(std::uint8_t flags) { mEdgeFlags = flags; }
    SmartID const& getWall() const { return mWall; }
    SmartID& getWall() { return mWall; }
    std::int16_t getElevation() const { return mElevation; }
    void setElevation(std::int16_t elevation) { mElevation = elevation; }
    std::int16_t getHeight() const { return mHeight; }
    void setHeight(std::int16_t height) { mHeight = height; }
    std::int32_t getEdgeCode() const { return mEdgeCode; }
    void setEdgeCode(std::int32_t code) { mEdgeCode = code; }

    // Takes from the source the height entries that overlap this edge's stretch of the segment by at least a
    // tenth of an inch, cut to that stretch.
    void clipWallHi(platEd const& source, pvector const& segment);
    // The edge's direction turned: entries mirrored along the edge, heights swapped, order reversed.
    void vreflect(pvector const& axis);
    // Splits the edge at the distance x along it; a break that falls within 2 inches of the start of the face
    // (`side`, or the other when the search says so) of a wall running along the edge moves to that start. A
    // zero-length break marker is inserted between the two pieces. Nothing happens on an edge outside a
    // platform.
    void breakPlatEdge(double x, short side);
    // Moves the edge sideways onto the parallel through locations[0][otherSide(side)]. Where the point of
    // `side` at an end lies inside the edge by more than the threshold, the stretch between that end and the
    // point stays where it was as an edge of its own. Points of `side` beyond an end are replaced by that end.
    void movePlatEdge(location locations[2][2], short side);

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    void readRelatedObjects(pictIO& io) override;

private:
    void readHeightList(baseIOStream& stream, int version);
    // The threshold for splitting off the stretch at the end: larger beside a counting neighbour at a slant.
    double splitThreshold(short end, double tolerance) const;
    void splitOffEnd(short end, location const& point, Line const& original);
    // x, or the distance along of the start of a face of a wall running along the edge near the break.
    double snapBreakToWallFace(platEdPlatform& platform, double x, short side) const;
    double edgeLength() const;

    WallHighList mHeights;
    std::uint8_t mEdgeKind = 0;
    std::uint8_t mEdgeFlags = 0;
    SmartID mWall;
    std::int16_t mElevation = 0;
    std::int16_t mHeight = 0;
    std::int32_t mEdgeCode = -1;
};

// What a platform edge asks of the platform (the polyline owning the edge, found by cross cast).
class platEdPlatform
{
public:
    // A wall found near a point, with the search's distance for it.
    struct WallNear
    {
        WallDLLInterface* wall = nullptr;
        double distance = 0.0;
    };
    static constexpr int kFloorPlatformKind = 3;

    // Joins, drops or rejoins edges that a move left out of order.
    virtual void tidyEdges() = 0;
    virtual int getPlatformKind() const = 0;
    // The number of the floor the platform belongs to.
    virtual int getFloorNumber() const = 0;
    // The walls of the floor within the radius of p, nearest first; none when the document has no such floor.
    virtual std::optional<std::vector<WallNear>> findWallsNear(int floor, location const& p, double radius) const = 0;

protected:
    ~platEdPlatform() = default;
};

// The platform key of a room: rooms with equal keys share a platform; keys are ordered.
struct platData
{
    enum KeyFlag : std::int16_t {
        kReverseElevation = 0x01,
        kSpecialClassA = 0x02,
        kSpecialClassB = 0x04,
        kSpecialClassC = 0x08,
    };

    std::int32_t elevation = 0;
    std::int16_t baseElevation = 0;
    RoomDLLInterface* room = nullptr;
    std::vector<std::int32_t> levelKey;
    std::int16_t keyFlags = 0;
    std::int16_t order = 0;

    bool operator==(platData const& other) const;
    bool operator<(platData const& other) const;
    bool operator>(platData const& other) const;
};
