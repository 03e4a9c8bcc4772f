#pragma once
// TPolygon: the terrain's working outline, a chain or ring of 3-D points owned by value, with optional holes
// (a hole may have holes of its own) and a status code. Plan tests use x and y only; holes always count as
// rings in the containment test.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

class baseIOStream;
class polyLine;
class polyLineS2;

namespace TerrainSpace {

class TPolygon
{
public:
    // Side of a point against a segment: left is the counter-clockwise side.
    enum RightLeftSide : std::int16_t { right = 0, left = 1 };

    TPolygon() = default;

    std::int32_t points() const { return static_cast<std::int32_t>(pts.size()); }
    Location3* point(long i) { return &pts.at(static_cast<std::size_t>(i)); }
    Location3 const* point(long i) const { return &pts.at(static_cast<std::size_t>(i)); }
    void add(Location3 const& p) { pts.push_back(p); }
    void del(long i);
    // Removes every point and every hole.
    void removeAll();
    void delAll() { removeAll(); }
    void close(bool value) { closed = value; }
    bool isClosed() const { return closed; }
    long nextPoint(long i) const;
    long prevPoint(long i) const;
    // Reverses the points; holes are unchanged.
    void reverse();
    void setAllZ(double z);
    // Sets the status here and on every hole.
    void setStatus(long s);
    std::int32_t getStatus() const { return status; }

    std::vector<TPolygon>& getHoles() { return holes; }
    std::vector<TPolygon> const& getHoles() const { return holes; }
    void addHole(TPolygon const& hole) { holes.push_back(hole); }

    // Signed plan area, positive counter-clockwise; holes ignored.
    double area() const;
    // 1 when clockwise, else -1.
    std::int16_t direction() const;
    void getBoundingRect(TRect* out) const;
    // Mean plan length of the segments.
    double avgSegmentLength() const;
    // Sum of the 3-D segment lengths.
    double calcPerimeter() const;

    // Even-odd test of the ring, false inside any hole.
    bool inPoly(Location3 const& p) const;
    bool inPoly(Triangle const& t) const;
    // On a segment (within 0.001) of the polygon or of a hole.
    bool onPoly(Location3 const& p) const;
    // A crossing of the line with a segment of the polygon or of a hole.
    bool intersect(TLine const& line) const;
    // Side of p against the nearest segment; weight fades to 0 at fade beyond the ends of an open chain.
    RightLeftSide isRightOrLeft(Location3 const& p, double fade, double& weight) const;
    static RightLeftSide isRightOrLeft(Location3 const& a, Location3 const& b, Location3 const& p, bool extendStart,
                                       bool extendEnd, double fade, double& dist2, double& weight);
    // Smallest plan distance to a segment whose perpendicular foot lies on it (2147483647 when none);
    // nearest gets the foot (z 0) and segment the index of the segment's first point.
    double distanceFromPoint(Location3 const& p, Location3* nearest, long* segment) const;

    // Inserts the mutual crossing points into both polygons; true when any was found.
    bool intersect(TPolygon& other);
    // Joins two open chains that share an end point; a chain joined at both ends becomes a ring.
    bool merge(TPolygon const& other);
    // The points re-sampled so that no step is longer than d (d > 0).
    std::vector<Location3> getSampledPoints(double d) const;
    // Re-samples the points and those of every hole.
    void regeneratePoints(double d);
    // Removes points within d of their predecessor.
    void decimateLength(double d);
    // Removes points where the chain runs straight or folds back within the angle (degrees).
    void decimateAngle(double degrees);
    // Rebuilds the polygon from a plan polyline, arcs faceted between minStep and maxStep.
    void createFrom(polyLine const& line, double minStep, double maxStep);
    // A closed-or-open filled polyline with one straight edge per point, the last one back to the start.
    std::unique_ptr<polyLineS2> convertToPolyLineS2() const;
    // Appends the points from `from` to `to` (wrapping on a ring) to out.
    void getSegment(Location3 const& from, Location3 const& to, TPolygon& out) const;
    // Splits the points into runs lying on other.
    void getSegments(TPolygon const& other, std::vector<TPolygon>& out) const;

    // closed (1 byte), status (int32), count (int32), points (x, y, z doubles), hole count (int32), holes.
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

    // Holes nest no deeper than this in a stream.
    static constexpr int maxStoredNesting = 16;

private:
    void readNested(baseIOStream& stream, int depth);
    bool insertCrossings(TPolygon& other);
    long findPoint(Location3 const& p) const;
    bool ringContains(Location3 const& p) const;
    std::int32_t segmentCount() const;

    std::vector<Location3> pts;
    bool closed = false;
    std::int32_t status = 0;
    std::vector<TPolygon> holes;
};

} // namespace TerrainSpace
