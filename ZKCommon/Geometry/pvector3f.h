#pragma once
// pvector3f: a directed 3-D segment in the direction-and-length form, a vector3f and a start point (in that
// order); also a line, or a plane given by its normal (the vector) and a point (the start).
//
// S is the start, E = S + the vector's value, u the vector's unit direction. Members that need u or the
// length normalize the vector in place; their ...Const forms work on a copy.
//
// Stream layout: the vector3f, then the start as three doubles (57 bytes). Streams before version 1414 hold
// the start as three 4-byte floats.

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/vector3f.h"

class baseIOStream;
class pvector;
class transform;

class pvector3f
{
public:
    pvector3f() = default;
    pvector3f(Location3 const& start, vector3f const& offset) : mVector(offset), mLocation(start) {}
    // From `from` to `to`, the vector normalized.
    pvector3f(Location3 const& from, Location3 const& to);
    // A plan segment at a height, the vector normalized.
    pvector3f(pvector const& planSegment, double height);

    vector3f const& getvector() const { return mVector; }
    vector3f& getvector() { return mVector; }
    Location3 const& getlocation() const { return mLocation; }
    // E when end is non-zero, else S.
    Location3 getLoc(short end) const;
    Location3 getCenter() const { return mLocation + mVector * 0.5; }
    // Moves the start; the vector is unchanged.
    void move3(Vector3 const& offset) { mLocation += offset; }

    // S + u * dist, or S + u * (length - dist) when fromEnd is exactly 1.
    Location3 locAlong(double dist, short fromEnd);
    Location3 locAlongConst(double dist, short fromEnd) const;
    // The distance from p to the infinite line.
    double distanceToSide(Location3 const& p);
    double DistToLocConst(Location3 const& p) const;
    // (p - S) . u when end is 0, else (E - p) . u.
    double distAlong3(Location3 const& p, short end);
    double distAlong3Const(Location3 const& p, short end) const;

    // Lengthens the segment by amount at its start (end 0) or its end.
    void extendEnd(short end, double amount);
    // Moves the chosen end to the foot of p on the line; a new length below 0 is stored as such.
    void extendToLoc(short end, Location3 const& p);
    // The part of this segment that other's projection covers, normalized (zero length at the nearer limit
    // when none).
    pvector3f overlap(pvector3f const& other) const;
    double overlapLength(pvector3f const& other) const;

    // Start E, vector reversed.
    pvector3f operator-() const;

    // Where this line meets the plane n . X = d (n's stored components as they are). A line making a
    // cosine below 1e-4 with n gives S with parallel = 1. The vector should be normalized: a vector that
    // is not is reported, and the point worked out all the same.
    Location3 piercePlane(vector3f const& normal, double offset, short& parallel) const;
    // Where line meets this plane (normal the vector, point S); a parallel line gives its own start. A
    // vector that is not normalized and not negligible (1e-7) is reported, and the point worked out.
    Location3 piercePlane2(pvector3f const& line) const;
    // The foot of p on this plane; expects a vector of length 1.
    Location3 projectOntoPlane(Location3 const& p) const;
    // The point of this line where it crosses other as seen in one coordinate plane, worked out on the stored
    // components (both vectors are expected normalized); the origin with fail = 1 for parallel lines.
    Location3 cross3D(pvector3f const& other, short& fail) const;

    // Mirrors the segment in the plan line (the start's x and y, the vector's plan part).
    void reflect(pvector const& line);
    void vreflect(pvector const& line) { reflect(line); }
    // Replaced by the plane transform applied to it (the start's x and y, the vector's unit direction).
    void rotate(transform& t);
    // The plan segment: the start's plan point and the vector's plan vector.
    pvector getPlanPv() const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    Location3 endPoint() const { return mLocation + mVector; }

    vector3f mVector;
    Location3 mLocation;
};

// The start's x and y mapped as a plan point (z kept), the vector as a vector3f.
pvector3f operator*(transform const& t, pvector3f const& segment);
