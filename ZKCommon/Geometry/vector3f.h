#pragma once
// vector3f: a 3-D vector kept as three components c times a stored length s, with a flag that says whether c
// is already a unit direction. Code that keeps asking for a direction and a length separately (walls,
// openings, roof and stair edges, terrain and faces) pays for the square root once: the first query that
// needs the direction or the length normalizes the vector in place (const queries work on a copy).
//
// The vector's value is c * s in every state. When normalized, c is a unit direction and s the length
// (s >= 0, except where an operation stores a negative length as given); otherwise c is the vector itself
// up to the factor s (normally 1).
//
// Stream layout: dx, dy, dz, length as doubles, then the flag as one byte (33 bytes). Streams before
// version 1414 hold the four numbers as 4-byte floats, and those before version 300 four unused bytes first.

#include <cstdint>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/vector.h"

class baseIOStream;
class pvector;
class transform;

class vector3f
{
public:
    // The first version whose streams hold doubles.
    static constexpr int firstVersionWithDoubles = 1414;

    // Zero, not normalized.
    vector3f() = default;
    // Those components, length 1, not normalized.
    vector3f(double x, double y, double z) : dx(x), dy(y), dz(z), length(1.0) {}
    // A unit direction and a length, marked normalized.
    vector3f(double x, double y, double z, double len) : dx(x), dy(y), dz(z), length(len), normalized(true) {}
    vector3f(double const* three, double len) : vector3f(three[0], three[1], three[2], len) {}
    // The vector from `from` to `to`, not normalized.
    vector3f(Location3 const& from, Location3 const& to)
        : vector3f(to.getX() - from.getX(), to.getY() - from.getY(), to.getZ() - from.getZ())
    {
    }
    // A plan vector with a vertical part: normalized when the vertical part is negligible (|dz| <= 1e-6) or
    // the plan part is (length <= 1e-5, giving a vertical vector of length |dz|); otherwise the plan
    // direction with dz / length as third component, times the plan length, not normalized.
    vector3f(vector const& planVector, double verticalPart);

    // Makes c a unit direction and s the length. A length of exactly 0 changes nothing; zero components set
    // the length to 0 (the flag stays as it was).
    void normalize();

    double getVectorLength();
    double getVectorLength() const;
    // c with length 1, marked normalized; the stored components as they are when there is no direction.
    vector3f unitVector();
    vector3f unitVector() const;
    // The same, reversed when reverse is non-zero.
    vector3f unitVector(short reverse);
    vector3f unitVector(short reverse) const;

    bool getNormalized() const { return normalized; }
    // The stored component: 0 -> dx, 1 -> dy, any other -> dz (no normalization).
    double getVComponent(unsigned index) const;
    // The component of the unit direction (normalizes first).
    double getComp(short index);
    double getDX() const { return dx; }
    double getDY() const { return dy; }
    double getDZ() const { return dz; }
    // The stored length s (no normalization).
    double getStoredLength() const { return length; }

    // The dot product of the two values.
    double dot(vector3f const& other) const;
    // The cosine between the two, normalizing both in place first.
    double dotCos(vector3f& other);
    // c . c' of the stored components as they are.
    double dotCos(vector3f const& other) const;
    // The cosine, worked out on normalized copies.
    double dotCosConst(vector3f const& other) const;
    // The signed distance from a to b along the direction.
    double diffAlong(Location3 const& a, Location3 const& b);
    double diffAlongConst(Location3 const& a, Location3 const& b) const;
    // The part of a - b perpendicular to the direction (length 1, not normalized).
    vector3f lineToLoc(Location3 const& a, Location3 const& b);
    // |delta| summed over the stored components.
    double roughDiff(vector3f const& other) const;
    // 2 when the direction lies along z, 0 along x, 1 along y (within 100 single-precision epsilons of each
    // other component), else -1. A zero vector gives 2.
    short onAxis();

    // Exact comparison of the components and the stored length; the flag is not compared.
    bool operator==(vector3f const& other) const;
    bool operator!=(vector3f const& other) const { return !(*this == other); }

    // The plan vector of the value (length never negative: a negative one reverses the direction).
    vector makePlanVect() const;

    // Normalizes, then stores len as the length (a negative len is stored as is).
    void setLength(double len);
    // A positive factor scales the length; otherwise the direction is reversed and the length becomes
    // -(factor * length). The flag is unchanged.
    vector3f& operator*=(double factor);
    // The direction reversed, the length kept; ends normalized.
    vector3f operator-() const;
    // Negates all four numbers, the stored length included: the value is unchanged while the direction reads
    // reversed and the length negative.
    void negate();

    // c x c' as a unit direction with length r * s * s' (r = |c x c'|), marked normalized.
    vector3f crossProd(vector3f const& other) const;
    // The part of this vector perpendicular to other (length 1, not normalized).
    vector3f perpTo(vector3f const& other) const;
    // The value turned by angle (radians, right-handed) about axis (length 1, not normalized).
    vector3f rotVect(vector3f const& axis, double angle) const;

    // Replaced by the plane transform applied to it.
    void rotate(transform& t);
    // A vector has no position: nothing changes.
    void move3(Vector3 const&) {}
    // The plan part is mirrored in the plan line, the vertical part kept; ends normalized.
    void reflect(pvector const& line);

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    void normalizeIfNeeded()
    {
        if (!normalized)
            normalize();
    }

    double dx = 0.0;
    double dy = 0.0;
    double dz = 0.0;
    double length = 0.0;
    bool normalized = false;
};

// The same rule as *=, on a copy (the result keeps the operand's flag).
vector3f operator*(vector3f v, double factor);
// c1 s1 + c2 s2 and c1 s1 - c2 s2, length 1, not normalized.
vector3f operator+(vector3f const& a, vector3f const& b);
vector3f operator-(vector3f const& a, vector3f const& b);

// A point moved by the value of the vector.
Location3 operator+(Location3 point, vector3f const& offset);
Location3 operator-(Location3 point, vector3f const& offset);

// The plane transform applied to the unit direction's x and y (z kept), the length kept, marked normalized.
// The direction is not normalized again, so it stays a unit vector only under rotations.
vector3f operator*(transform const& t, vector3f const& v);
