#pragma once
// PVector3: a directed 3-D segment, a vector and a start point (in that order); also a ray, an infinite
// line, or a plane given by a point (the start) and a normal (the vector).
//
// The end is start + vector. Measures "along" use the unit vector of the vector (u below).

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/pvector.h"

class baseIOStream;
class pvector3f;
class transform3;

class PVector3
{
public:
    PVector3() = default;
    PVector3(Location3 const& start, Vector3 const& offset) : mVector(offset), mLocation(start) {}
    PVector3(Location3 const& from, Location3 const& to) : mVector(from, to), mLocation(from) {}
    // A plan segment at a height.
    PVector3(pvector const& planSegment, double height)
        : mVector(planSegment.vec, 0.0), mLocation(planSegment.start, height)
    {
    }
    // The direction-and-length segment: its vector as its value, the start copied.
    PVector3(pvector3f const& segment);

    Location3 const& getLocation3() const { return mLocation; }
    Location3& getLocation3() { return mLocation; }
    Location3 const& getlocation() const { return mLocation; }
    Location3& getlocation() { return mLocation; }
    Vector3 const& getVector3() const { return mVector; }
    Vector3& getVector3() { return mVector; }
    Vector3 const& getvector() const { return mVector; }
    Vector3& getvector() { return mVector; }
    void setLocation3(Location3 const& start) { mLocation = start; }
    void setVector3(Vector3 const& offset) { mVector = offset; }

    // The plan segment: the plan part of the start and the plan vector of the vector.
    pvector topvector() const { return pvector(mLocation.tolocation(), mVector.tovector()); }
    pvector getPlanPv() const { return topvector(); }
    // The direction-and-length form, its vector normalized.
    pvector3f topvector3f() const;

    // Moves the start; the vector is unchanged.
    void move3(Vector3 const& offset) { mLocation += offset; }
    PVector3& operator+=(Vector3 const& offset)
    {
        mLocation += offset;
        return *this;
    }
    PVector3& operator-=(Vector3 const& offset)
    {
        mLocation -= offset;
        return *this;
    }
    // Scales the start about center and the vector, component-wise by scale.
    void resize3(Location3 const& center, Vector3 const& scale)
    {
        mVector.resize3(center, scale);
        mLocation.resize3(center, scale);
    }
    // Mirrors the segment in the plane through plane's start with plane's vector as normal.
    void reflect3(PVector3 const& plane)
    {
        mVector.reflect3(plane);
        mLocation.reflect3(plane);
    }
    // Replaces the segment by its image under the space transform: the vector as a vector, the start as a
    // point.
    void rotate3(transform3 const& t);

    // Exact comparison of all six numbers.
    bool operator==(PVector3 const& other) const { return mVector == other.mVector && mLocation == other.mLocation; }
    bool operator!=(PVector3 const& other) const { return !(*this == other); }

    // The start when end is 0, else the end.
    Location3 getLoc(short end) const { return end == 0 ? mLocation : endPoint(); }
    Location3 getCenter() const { return mLocation + mVector / 2.0; }
    // The same start with the unit vector.
    PVector3 unitPVector() const { return PVector3(mLocation, mVector.unitVector()); }
    // Start and end exchanged.
    PVector3 reverseEndPoints() const { return PVector3(endPoint(), -mVector); }
    PVector3 operator-() const { return reverseEndPoints(); }

    // Signed distance of p's projection from the start.
    double distanceAlong(Location3 const& p) const { return dot(p - mLocation, mVector.unitVector()); }
    // From the start (end 0), or still to go to the end (any other end).
    double distAlong3(Location3 const& p, short end) const;
    // The point dist from the start, or from the end when fromEnd is exactly 1.
    Location3 locAlong(double dist, short fromEnd) const;
    // Squared distance from p to the infinite line (to the start for a zero vector).
    double distanceToSquared(Location3 const& p) const;
    double distanceTo(Location3 const& p) const;
    // Distance from p to the infinite line by the cross product (0 for a zero vector).
    double distanceToSide(Location3 const& p) const;
    // Signed distance of p from this edge of a face with normal faceNormal, positive on the face's inner
    // side; inward receives the unit vector pointing into the face.
    double distFromEdge(Vector3 const& faceNormal, Location3 const& p, Vector3& inward) const;

    // The part of this segment that other's projection covers (zero length at the nearer limit when none).
    PVector3 overlap(PVector3 const& other) const;
    double overlapLength(PVector3 const& other) const;
    // As overlapLength, but negative (minus the gap) when the segments do not overlap.
    double deprecatedOverlapLength(PVector3 const& other) const;

    // Lengthens the segment by amount at its start (end 0) or at its end; a negative amount shortens.
    void extendEnd(short end, double amount);
    // Moves the chosen end to the foot of p on the line; a new length below 0 reverses the vector.
    void extendToLoc(short end, Location3 const& p);
    // As above; sets reversed to true when the vector was reversed (never sets it to false).
    void extendToLoc(short end, Location3 const& p, bool& reversed);

    // Start at the midpoint of the two starts, vector the mean of the two vectors.
    static PVector3 averagePVect(PVector3 const& a, PVector3 const& b);

    // Where line meets this plane (start a point of it, vector its normal); the point may lie outside the
    // line's segment. A line parallel to the plane gives the plane's point with parallel set.
    Location3 planeLineIntersect(PVector3 const& line, bool& parallel) const;
    // Where this line meets the plane unit(normal) . X = offset (offset measured along the unit normal);
    // a line running along the plane gives its own start with parallel = 1.
    Location3 piercePlane(Vector3 const& normal, double offset, short& parallel) const;
    // The point of this line where it crosses other as seen in one coordinate plane; the origin with
    // fail = 1 for parallel lines.
    Location3 cross3D(PVector3 const& other, short& fail) const;

    // The vector (24 bytes), then the start (24 bytes), whatever the stream's version.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    Location3 endPoint() const { return mLocation + mVector; }
    // Moves the start to the foot of p when end is 0; returns the segment's new signed length.
    double placeStartForExtensionTo(short end, Location3 const& p);

    Vector3 mVector;
    Location3 mLocation;
};

// Where the line (startA, directionA) crosses the line (startB, directionB) as seen in one coordinate plane
// (the one in which the directions differ most; the third coordinate is not compared): the parameter t of
// the point startA + directionA * t. For parallel lines fail is 1 and the result 0. The directions are
// taken as given (unit vectors are expected).
double crossingParameter(Location3 const& startA, Vector3 const& directionA, Location3 const& startB,
                         Vector3 const& directionB, short& fail);

// The line common to the planes unit(normalA) . X = offsetA and unit(normalB) . X = offsetB, directed
// along unit(normalA x normalB); the zero PVector3 for parallel or degenerate planes.
PVector3 crossPlane(Vector3 const& normalA, double offsetA, Vector3 const& normalB, double offsetB);
