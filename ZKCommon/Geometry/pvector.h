#pragma once
// pvector: a directed plan segment, a start point and a vector; also used as an infinite line or a ray.
//
// The end is start + vec. An end selector `which` picks the start (STARTV, 0) or the end (ENDV, 1); unless
// said otherwise any non-zero value means the end. Measures "along" and "to the side" refer to the
// infinite line of the segment; the side that unitVectRight points to is positive.

#include <cstdint>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

class BoundingBox;
class baseIOStream;
class transform;

class pvector
{
public:
    location start;
    vector vec;

    pvector() = default;
    pvector(location const& from, vector const& offset) : start(from), vec(offset) {}
    pvector(location const& from, location const& to) : start(from), vec(from, to) {}

    void setpvector(pvector const& other) { *this = other; }
    // Start a, vector from a to b.
    void moveTo(location const& a, location const& b)
    {
        start = a;
        vec.setvector(a, b);
    }

    double eGetx() const { return endPoint().pGetx(); }
    double eGety() const { return endPoint().pGety(); }
    location getLoc(int16_t which) const { return which != 0 ? endPoint() : start; }
    location getMoveEnd(int16_t which) const { return getLoc(which); }
    location getMidPt() const { return pointAlongLine(vec.getVectorLength() / 2.0); }
    location getCenter() const { return getMidPt(); }
    // Appends the midpoint, the start and the end.
    void getAttachPoints(std::vector<location>& points) const;
    int32_t numEdges() const { return 1; }
    // The reversed segment when reversed is non-zero, else a copy.
    pvector getSide(int32_t reversed) const { return reversed != 0 ? -*this : *this; }
    pvector getEdge(int32_t reversed) const { return getSide(reversed); }
    pvector getMoveEdge(int32_t reversed) const { return getSide(reversed); }
    double getSideOffset(double offset) const { return offset; }

    vector unitVector() const { return vec.unitVector(); }
    // The direction pointing away from the chosen end: reversed only for which == 1.
    vector unitVector(int16_t which) const { return which == ENDV ? -vec.unitVector() : vec.unitVector(); }

    // Exact comparison of the start and the three numbers of the vector.
    bool operator==(pvector const& other) const { return start == other.start && vec == other.vec; }
    bool operator!=(pvector const& other) const { return !(*this == other); }

    // Signed distance of p's projection from the start (not clamped to the segment).
    double distanceAlong(location const& p) const
    {
        return (p.pGetx() - start.pGetx()) * vec.vGetx() + (p.pGety() - start.pGety()) * vec.vGety();
    }
    // Measured from the chosen end towards the other one.
    double distAlong(int16_t which, location const& p) const
    {
        return which != 0 ? vec.getVectorLength() - distanceAlong(p) : distanceAlong(p);
    }
    double distAlongCPositive(int16_t which, location const& p) const { return distAlong(which, p); }

    // Signed distance of p from the infinite line, positive on the side unitVectRight points to.
    double distanceToSide(location const& p) const
    {
        return (start.pGety() - p.pGety()) * vec.vGetx() - (start.pGetx() - p.pGetx()) * vec.vGety();
    }
    int16_t XsideOf(location const& p) const { return distanceToSide(p) > 0.0 ? 1 : 0; }

    // The point at distance d from the chosen end, towards the other end.
    location locAlong(double d, int16_t which) const;
    // locAlong, then offset to the right of the direction when applyOffset is non-zero.
    location locAlongCC(double d, double offset, int16_t which, int16_t applyOffset) const;
    location projectOntoPvect(location const& p) const { return pointAlongLine(distanceAlong(p)); }
    // p mirrored across the line.
    location reflect(location const& p) const;

    // The y of the line at x (false when the line is exactly vertical), and the x at y.
    bool yAlongAtX(double x, double& y) const;
    bool xAlongAtY(double y, double& x) const;

    // Makes the end the start and reverses the direction, keeping the length. Returns 1.
    int16_t reverse();
    pvector operator-() const;
    // Makes the end the start and rebuilds the vector towards the old start. Returns true.
    bool reverseObject();
    // Moves the whole segment to the right of its direction by d.
    void moveRight(double d);
    void moveEdge(int32_t /*edge*/, double d) { moveRight(d); }
    // Scales about center by fx and fy; fy = 0 scales the length by fx (a negative fx reverses it).
    void vresize(location const& center, double fx, double fy);
    // Mirrors the segment across the line.
    void vreflect(pvector const& line);

    // Lengthens the segment by d at the chosen end (a negative d shortens it; past the other end it flips).
    void extendEnd(int16_t which, double d);
    void extendEndC(int16_t which, double d) { extendEnd(which, d); }
    // Moves the chosen end along the line to the projection of p.
    void extendToLoc(int16_t which, location const& p);
    void extendToLocCPositive(int16_t which, location const& p) { extendToLoc(which, p); }
    // Moves the chosen end by the component of offset along the line; the other end stays.
    void extendAlong(int16_t which, vector const& offset);
    // Moves the start (STARTV) or the end (ENDV) to p, the other end staying; any other selector is
    // reported as a broken assumption and changes nothing.
    void setLoc(int16_t which, location const& p);
    void moveLineEnd(int16_t which, location const& p) { setLoc(which, p); }
    void moveEnd(int16_t which, location const& p) { setLoc(which, p); }

    // 1 when the end is not farther from p than the start (by RoughDist), else 0.
    int16_t closer(location const& p) const;
    // True when p projects onto the segment, with a slack of 0.00001 at both ends.
    bool locInPvect(location const& p) const;
    // How far p's projection lies beyond the nearer end (which is set to it): positive outside the
    // segment, negative inside.
    double distAlong2(int16_t& which, location const& p) const;
    // True when p lies within `within` of the line and projects no farther than `within` beyond the
    // segment. `out` receives the distance to the line when p projects onto the segment, else the distance
    // to the nearer end when that is below `within`; otherwise it keeps its value.
    bool isNear(location const& p, double within, double& out) const;
    // The crossing of the two infinite lines. flag is 1 for nearly parallel lines (|sine| < tolerance);
    // when there is no crossing at all the answer is (-100, -100) with flag 1.
    location cross(pvector const& other, int16_t& flag, double tolerance) const;
    // Moves the end nearer to the crossing with other's line onto it; returns that end. Parallel lines
    // leave the segment unchanged.
    int16_t extendToCross(pvector const& other);
    // The part of this segment that other covers, as distances along this segment (first <= second).
    void overlapDistances(pvector const& other, double& first, double& second) const;
    double overlapLength(pvector const& other) const;
    // As overlapLength, but negative (minus the gap) when the segments do not overlap.
    double deprecatedOverlapLength(pvector const& other) const;
    pvector overlap(pvector const& other) const;
    // The union of this segment and other's projection, along this line.
    pvector pvOr(pvector const& other) const;
    // Grows this segment along its line to cover other's projection; 1 when an end moved by more than
    // 0.0001.
    int16_t makeContain(pvector const& other);
    // The chord of the infinite line inside the circle, in this direction; when the line misses the circle,
    // the zero-length segment at the foot of the perpendicular from the center.
    pvector circleInt(location const& center, double radius) const;

    // Includes the start and the end in the box, then sets its zmin and zmax to 0.
    void getBoundingBox(BoundingBox& box) const;
    // Clips the segment to the rectangle (device or plan orientation): `out` always receives the segment
    // between the two clipped ends; true when some part lies in the rectangle.
    bool clip(tRect<double> const& rect, pvector& out) const;

    baseIOStream& read(baseIOStream& stream);
    // Replaces the segment by its image under the transform.
    void rotate(transform& t);

    baseIOStream& write(baseIOStream& stream) const;

private:
    location endPoint() const { return start + vec; }
    location pointAlongLine(double distance) const
    {
        return location(start.pGetx() + vec.vGetx() * distance, start.pGety() + vec.vGety() * distance);
    }
    // The projections of other's ends onto this line, smaller first.
    void projectionsOf(pvector const& other, double& low, double& high) const;
    std::optional<location> findCrossing(pvector const& other, int16_t& flag, double tolerance) const;
};
