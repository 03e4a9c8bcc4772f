#pragma once
// Plane: a point of the plane and its normal, kept as a PVector3 (start = point, vector = normal).
//
// The normal need not have length 1; operations that need a unit normal normalize it themselves. A point X
// lies on the plane when (X - point) . normal = 0, on its positive side when that product is positive.

#include <memory>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"

class Face;
class transform3;

class Plane : public PVector3
{
public:
    Plane() = default;
    Plane(Location3 const& point, Vector3 const& normal) : PVector3(point, normal) {}

    Vector3 const& normal() const { return getVector3(); }
    Location3 const& point() const { return getLocation3(); }

    // The plane through p holding the directions a and b: normal unit(a x b), zero for parallel or zero
    // vectors.
    static Plane calcPlane(Vector3 const& a, Vector3 const& b, Location3 const& p);
    // The plane through p half-way between the directions a and b: the mirror plane that takes one onto
    // the other; for directions that point the same way, the plane across them; for opposite directions,
    // the plane holding both.
    static Plane calcPlaneBetween(Vector3 const& a, Vector3 const& b, Location3 const& p);

    // Turns the normal over when p lies strictly on the negative side, so that p ends on the non-negative
    // side.
    void flipPlaneToward(Location3 const& p);
    // A unit right triangle lying in the plane whose face normal points along the plane's normal; none for
    // a zero normal.
    std::unique_ptr<Face> calcRepresentativeFace() const;
};

// The rigid transform that turns from's normal onto to's and then moves the turned plane's point to
// height 0. Only the direction of `to` is used. Exactly parallel normals are not turned (not even opposite
// ones): only the translation applies.
transform3 transformBetweenPlanes(Plane const& from, Plane const& to);

// The point common to the planes (pA, nA), (pB, nB), (pC, nC). Normals that do not span space give a
// point that is not finite (Location3::isFinite tells).
Location3 intersectThreePlanes(Location3 const& pA, Vector3 const& nA, Location3 const& pB, Vector3 const& nB,
                               Location3 const& pC, Vector3 const& nC);

// The plane carried by the transform: the normal through the inverse transpose of its matrix, the point as
// a point.
Plane operator*(transform3 const& t, Plane const& plane);
