#pragma once
// Location3: a point of the 3-D model, three doubles x, y, z in the model's length unit.
//
// A plain value with no virtual table; a default-made point is the origin. The members that take a
// Vector3 are defined inline in Vector3.h, which this header includes at its end.

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/location.h"

class baseIOStream;
class transform;
class Vector3;
class PVector3;
class pvector;
class transform3;
class vector3f;

class Location3
{
public:
    Location3() = default;
    Location3(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // A plan point at a height.
    Location3(location const& planPoint, double height) : x(planPoint.pGetx()), y(planPoint.pGety()), z(height) {}

    double getX() const { return x; }
    double getY() const { return y; }
    double getZ() const { return z; }
    void setX(double value) { x = value; }
    void setY(double value) { y = value; }
    void setZ(double value) { z = value; }
    // Coordinates by index: 0, 1, 2 for x, y, z.
    double getCoord(unsigned index) const { return (*this)[index]; }
    void setCoord(unsigned index, double value) { (*this)[index] = value; }
    double operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : z; }
    double& operator[](unsigned index) { return index == 0 ? x : index == 1 ? y : z; }
    void setLocation(double xValue, double yValue, double zValue)
    {
        x = xValue;
        y = yValue;
        z = zValue;
    }
    void setLocation(Location3 const& other) { *this = other; }

    inline Vector3 toVector3() const;
    // The plan point (x, y); the two-argument form also hands out the height.
    location tolocation() const { return location(x, y); }
    location getPlanLoc() const { return tolocation(); }
    location getPlanLoc(double& height) const
    {
        height = z;
        return tolocation();
    }

    inline Location3& operator+=(Vector3 const& offset);
    inline Location3& operator-=(Vector3 const& offset);
    // A plan offset moves x and y; z is unchanged.
    Location3& operator+=(vector const& offset)
    {
        x += offset.getDX();
        y += offset.getDY();
        return *this;
    }
    Location3& operator-=(vector const& offset)
    {
        x -= offset.getDX();
        y -= offset.getDY();
        return *this;
    }
    inline void move3(Vector3 const& offset);
    // Moved by the value of a direction-and-length vector.
    Location3& operator+=(vector3f const& offset);
    Location3& operator-=(vector3f const& offset);

    // Exact comparison of the three coordinates.
    bool operator==(Location3 const& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(Location3 const& other) const { return !(*this == other); }

    double distSquare(Location3 const& other) const
    {
        const double dx = other.x - x;
        const double dy = other.y - y;
        const double dz = other.z - z;
        return dx * dx + dy * dy + dz * dz;
    }
    double distanceTo(Location3 const& other) const { return std::sqrt(distSquare(other)); }
    double DistToLoc(Location3 const& other) const { return distanceTo(other); }
    // The distance in plan (x and y only).
    double distanceXY(Location3 const& other) const
    {
        const double dx = other.x - x;
        const double dy = other.y - y;
        return std::sqrt(dx * dx + dy * dy);
    }
    double RoughDist(Location3 const& other) const
    {
        return std::fabs(other.x - x) + std::fabs(other.y - y) + std::fabs(other.z - z);
    }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    // Grow the maximum (Add) or minimum (Sub) corner of a box to take in other.
    void boundingRectangleAdd(Location3 const& other)
    {
        x = std::max(x, other.x);
        y = std::max(y, other.y);
        z = std::max(z, other.z);
    }
    void boundingRectangleSub(Location3 const& other)
    {
        x = std::min(x, other.x);
        y = std::min(y, other.y);
        z = std::min(z, other.z);
    }

    // Scales the point about center, component-wise by scale.
    inline void resize3(Location3 const& center, Vector3 const& scale);
    // Mirrors the point in the plane through plane's start with plane's vector as normal.
    void reflect3(PVector3 const& plane);
    // Mirrors (x, y) across the plan line; z is unchanged.
    void vreflect(pvector const& line);

    // Replaces the point by its image under the plane transform; z is unchanged.
    void rotate(transform& t);
    // Replaces the point by its image under the space transform (with the homogeneous division).
    void rotate3(transform3 const& t);

    // Three 8-byte doubles, x, y, z, whatever the stream's version.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Location3 operator+(Location3 point, vector const& offset) { return point += offset; }
inline Location3 operator-(Location3 point, vector const& offset) { return point -= offset; }

#include "ZKCommon/Geometry/Vector3.h"
