#pragma once
// PointAdjacentEngine: finds pairs of points within a tolerance of each other (or, in line mode, points within
// the tolerance of each other's line) without comparing every pair. The points are sorted by their distance to
// the max corner of their bounding box; only points whose distances to both corners agree within the tolerance
// are compared, in windows of at most 64 points. A derived engine decides what a found pair means (adjacentAv).

#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"

class Face;

struct PointInfo
{
    static constexpr std::int16_t kMarked = 0x0001;

    PointInfo() = default;
    // The magnitude comes from the location; a direction gives the unit direction and the length.
    PointInfo(const Location3& at, long number, short vertex, Vector3* direction, int owner);

    // Location from the face's vertex at this record's vertex index; direction and length towards the next
    // vertex of the face. A null face or a vertex index outside the face throws.
    void fixPointInfo(const Face* face);
    // Makes the record describe vertex `vertexIndex` of the face: the face's number, the vertex, then as
    // fixPointInfo, and the face's owner number as owner.
    void updatePointInfo(const Face* face, int vertexIndex);

    bool isMarked() const { return (flags & kMarked) != 0; }
    void setMarked(bool marked) { flags = static_cast<std::int16_t>(marked ? flags | kMarked : flags & ~kMarked); }

    std::int32_t owner = -1;
    std::int16_t flags = 0;
    std::int16_t vertex = -1;
    double firstKey = 0.0;
    double secondKey = 0.0;
    double magnitude = 0.0;
    std::int32_t number = -1;
    Location3 location;
    Vector3 direction;
    double length = 0.0;

private:
    void setMagnitude();
};

class PointAdjacentEngine
{
public:
    static constexpr int kMaxWindow = 64;
    static constexpr long kWindowEnd = -1;

    explicit PointAdjacentEngine(bool lineMode = false) : mLineMode(lineMode) {}
    virtual ~PointAdjacentEngine();

    // True when the pair is not adjacent: the distance (point mode) or the distance of b from a's line (line
    // mode) is not below the tolerance.
    virtual bool reject(long a, long b);
    // Called for each adjacent pair with the window's indices, ended by kWindowEnd.
    virtual void adjacentAv(long a, long b, const long* window) = 0;

    void setStartScanAt(int index) { mRestartIndex = index; }
    void setTolerance(double tolerance) { mTolerance = tolerance; }
    double getTolerance() const { return mTolerance; }

    void calculateListMetrics();
    // False for an empty list; otherwise scans (restarting where adjacentAv asked) and answers true.
    bool doAllAdjacencyEngine();
    bool doAllAdjacencyLoop(int start);
    // Keeps for the next pass the marked entries (and up to four entries in front of the first marked one);
    // true when something was kept.
    bool doAllCleanup();

    std::vector<PointInfo>& getList() { return mList; }
    const std::vector<PointInfo>& getList() const { return mList; }
    const Location3& getMaxCorner() const { return mMaxCorner; }
    const Location3& getMinCorner() const { return mMinCorner; }
    const Location3& getCentre() const { return mCentre; }

protected:
    std::vector<PointInfo> mList;
    double mTolerance = 0.0;

private:
    void computeBounds();
    void computeKeys();
    double keyTo(const PointInfo& point, const Location3& corner) const;
    std::vector<long> collectWindow(std::size_t first) const;
    // False when adjacentAv asked for a restart.
    bool examineWindow(const std::vector<long>& window);

    Location3 mMaxCorner;
    Location3 mMinCorner;
    Location3 mCentre;
    bool mLineMode = false;
    bool mKeysReady = false;
    std::int32_t mRestartIndex = -1;
};
