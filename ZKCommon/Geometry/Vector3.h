#pragma once
// Vector3: a displacement of the 3-D model, three doubles dx, dy, dz (the layout of Location3).
//
// Not kept normalized: length queries compute the length each time. Division by zero is not guarded.

#include <cmath>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/vector.h"

class baseIOStream;
class PVector3;
class transform3;
class vector3f;

class Vector3
{
public:
    Vector3() = default;
    Vector3(double x, double y, double z) : dx(x), dy(y), dz(z) {}
    // The vector from `from` to `to`.
    Vector3(Location3 const& from, Location3 const& to)
        : dx(to.getX() - from.getX()), dy(to.getY() - from.getY()), dz(to.getZ() - from.getZ())
    {
    }
    // A plan vector with a vertical part.
    Vector3(vector const& planVector, double z) : dx(planVector.getDX()), dy(planVector.getDY()), dz(z) {}
    // The value (components times length) of a direction-and-length vector.
    Vector3(vector3f const& v);

    double getDX() const { return dx; }
    double getDY() const { return dy; }
    double getDZ() const { return dz; }
    void setDX(double value) { dx = value; }
    void setDY(double value) { dy = value; }
    void setDZ(double value) { dz = value; }
    // Components by index: 0, 1, 2 for dx, dy, dz.
    double operator[](int index) const { return index == 0 ? dx : index == 1 ? dy : dz; }
    double& operator[](int index) { return index == 0 ? dx : index == 1 ? dy : dz; }

    Location3 toLocation3() const { return Location3(dx, dy, dz); }
    // The plan vector of (dx, dy); dz is dropped (zero components give direction (0, 1), length 0).
    vector tovector() const { return vector(dx, dy); }
    vector makePlanVect() const { return tovector(); }
    // The direction-and-length form, normalized.
    vector3f tovector3f() const;

    Vector3& operator+=(Vector3 const& other)
    {
        dx += other.dx;
        dy += other.dy;
        dz += other.dz;
        return *this;
    }
    Vector3& operator-=(Vector3 const& other)
    {
        dx -= other.dx;
        dy -= other.dy;
        dz -= other.dz;
        return *this;
    }
    Vector3& operator*=(double factor)
    {
        dx *= factor;
        dy *= factor;
        dz *= factor;
        return *this;
    }
    Vector3& operator/=(double divisor)
    {
        dx /= divisor;
        dy /= divisor;
        dz /= divisor;
        return *this;
    }
    Vector3 operator-() const { return Vector3(-dx, -dy, -dz); }

    // Exact comparison of the three components.
    bool operator==(Vector3 const& other) const { return dx == other.dx && dy == other.dy && dz == other.dz; }
    bool operator!=(Vector3 const& other) const { return !(*this == other); }

    inline Vector3 crossProd(Vector3 const& other) const;

    double getLengthSquared() const { return dx * dx + dy * dy + dz * dz; }
    double getLength() const { return std::sqrt(getLengthSquared()); }
    double getVectorLength() const { return getLength(); }
    double l2Norm() const { return getLength(); }

    // This vector divided by its length; a vector of length exactly 0 gives (0, 0, 0).
    Vector3 unitVector() const
    {
        const double length = getLength();
        return length == 0.0 ? Vector3() : Vector3(dx / length, dy / length, dz / length);
    }
    // The unit vector, reversed when reverse is non-zero.
    Vector3 unitVector(short reverse) const { return reverse != 0 ? -unitVector() : unitVector(); }
    // Keeps the direction (a zero vector stays zero); a negative length reverses it.
    inline void setLength(double length);

    bool isUnitVector() const { return isNearlyEqual(getLength(), 1.0, 100.0); }
    // True only when |dx| + |dy| + |dz| is below 2^-52.
    bool isNearZeroLength() const { return isNearlyEqual(std::fabs(dx) + std::fabs(dy) + std::fabs(dz), 0.0, 1.0); }
    // Each component equal by isNearlyEqual with the factor n (0: exact).
    bool equalWithin(Vector3 const& other, unsigned n) const
    {
        return isNearlyEqual(dx, other.dx, n) && isNearlyEqual(dy, other.dy, n) && isNearlyEqual(dz, other.dz, n);
    }

    // The signed distance from a to b measured along this vector's direction.
    inline double diffAlong(Location3 const& a, Location3 const& b) const;
    // A cheap difference of directions: the summed component differences of the two unit vectors.
    double roughDiff(Vector3 const& other) const;
    // The part of this vector perpendicular to other.
    Vector3 perpTo(Vector3 const& other) const;
    // As perpTo, but this vector unchanged when it is already perpendicular to other within 2^-52.
    Vector3 perpendicularTo(Vector3 const& other) const;
    // A unit vector perpendicular to this one.
    Vector3 unitVectPerpendicular() const;
    // This vector turned by angle (radians, right-handed) about axis.
    Vector3 rotVect(Vector3 const& axis, double angle) const;

    // Makes a right-handed orthonormal frame in place: a keeps its direction, b is made perpendicular to
    // it in their common plane, c becomes a x b. Missing (near-zero) vectors are rebuilt from the others;
    // a missing c defaults to the z axis, and three missing vectors give the identity frame.
    static void makeOrthoNormal(Vector3& a, Vector3& b, Vector3& c);

    // Scales the components by scale (a vector has no position, so the center plays no part).
    void resize3(Location3 const& /*center*/, Vector3 const& scale)
    {
        dx *= scale.dx;
        dy *= scale.dy;
        dz *= scale.dz;
    }
    // Mirrors the vector in the plane whose normal is plane's vector.
    void reflect3(PVector3 const& plane);
    // Replaces the vector by its image under the space transform's 3 x 3 part.
    void rotate3(transform3 const& t);

    // Three 8-byte doubles, dx, dy, dz, whatever the stream's version.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double dx = 0.0;
    double dy = 0.0;
    double dz = 0.0;
};

inline double dot(Vector3 const& a, Vector3 const& b)
{
    return a.getDX() * b.getDX() + a.getDY() * b.getDY() + a.getDZ() * b.getDZ();
}

inline Vector3 cross(Vector3 const& a, Vector3 const& b)
{
    return Vector3(a.getDY() * b.getDZ() - a.getDZ() * b.getDY(), a.getDZ() * b.getDX() - a.getDX() * b.getDZ(),
                   a.getDX() * b.getDY() - a.getDY() * b.getDX());
}

inline Vector3 operator+(Vector3 a, Vector3 const& b) { return a += b; }
inline Vector3 operator-(Vector3 a, Vector3 const& b) { return a -= b; }
inline Vector3 operator*(Vector3 v, double factor) { return v *= factor; }
inline Vector3 operator*(double factor, Vector3 v) { return v *= factor; }
inline Vector3 operator/(Vector3 v, double divisor) { return v /= divisor; }

inline Location3 operator+(Location3 point, Vector3 const& offset) { return point += offset; }
inline Location3 operator+(Vector3 const& offset, Location3 point) { return point += offset; }
inline Location3 operator-(Location3 point, Vector3 const& offset) { return point -= offset; }
// The vector from `from` to `to`.
inline Vector3 operator-(Location3 const& to, Location3 const& from) { return Vector3(from, to); }

// True when the parallelogram spanned by b - a and a - c has an area below tolerance (strictly).
inline bool areCollinear(Location3 const& a, Location3 const& b, Location3 const& c, double tolerance)
{
    return cross(b - a, a - c).getLength() < tolerance;
}

inline Vector3 Vector3::crossProd(Vector3 const& other) const { return cross(*this, other); }
inline void Vector3::setLength(double length) { *this = unitVector() * length; }
inline double Vector3::diffAlong(Location3 const& a, Location3 const& b) const { return dot(b - a, unitVector()); }

inline Vector3 Location3::toVector3() const { return Vector3(x, y, z); }
inline Location3& Location3::operator+=(Vector3 const& offset)
{
    x += offset.getDX();
    y += offset.getDY();
    z += offset.getDZ();
    return *this;
}
inline Location3& Location3::operator-=(Vector3 const& offset)
{
    x -= offset.getDX();
    y -= offset.getDY();
    z -= offset.getDZ();
    return *this;
}
inline void Location3::move3(Vector3 const& offset) { *this += offset; }
inline void Location3::resize3(Location3 const& center, Vector3 const& scale)
{
    x = center.x + (x - center.x) * scale.getDX();
    y = center.y + (y - center.y) * scale.getDY();
    z = center.z + (z - center.z) * scale.getDZ();
}
