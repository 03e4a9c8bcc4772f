#pragma once
// location: a point of the plan, two doubles x and y in the plan's internal length unit.
//
// A plain value with no virtual table; a default-made point is the origin. The members that take a plan
// `vector` are defined inline in vector.h, which this header includes at its end.

#include <cmath>
#include <cstdint>
#include <vector>

#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/tRect.h"

class baseIOStream;
class transform;
class vector;
class pvector;

class location
{
public:
    location() = default;
    location(double xValue, double yValue) : x(xValue), y(yValue) {}

    void setlocation(double xValue, double yValue)
    {
        x = xValue;
        y = yValue;
    }
    void setX(double value) { x = value; }
    void setY(double value) { y = value; }
    double pGetx() const { return x; }
    double pGety() const { return y; }
    // The coordinate converted to an integer with the processor's current rounding mode (by default to
    // nearest, ties to even).
    int32_t pGetxRound() const { return static_cast<int32_t>(std::lrint(x)); }
    int32_t pGetyRound() const { return static_cast<int32_t>(std::lrint(y)); }

    // Exact comparison of both coordinates.
    bool operator==(location const& other) const { return x == other.x && y == other.y; }
    bool operator!=(location const& other) const { return !(*this == other); }
    // Tolerant comparison: each coordinate equal by isNearlyEqual with the factor n.
    bool isCloseTo(location const& other, double n) const
    {
        return isNearlyEqual(x, other.x, n) && isNearlyEqual(y, other.y, n);
    }

    double distSquare(location const& other) const
    {
        const double dx = other.x - x;
        const double dy = other.y - y;
        return dx * dx + dy * dy;
    }
    double DistToLoc(location const& other) const
    {
        const double squared = distSquare(other);
        return squared > 0.0 ? std::sqrt(squared) : 0.0;
    }
    // The sum of the coordinate differences, a cheap measure of nearness.
    double RoughDist(location const& other) const { return std::fabs(other.x - x) + std::fabs(other.y - y); }

    inline void move(vector const& offset);
    inline location& operator+=(vector const& offset);
    inline location& operator-=(vector const& offset);
    void moveBy(double dx, double dy)
    {
        x += dx;
        y += dy;
    }

    // The midpoint of this point and other.
    location between(location const& other) const { return location((x + other.x) * 0.5, (y + other.y) * 0.5); }
    // other mirrored through this point.
    location reflect(location const& other) const { return location(2.0 * x - other.x, 2.0 * y - other.y); }

    // Scales the point about center by fx in x and fy in y; fy = 0 asks for uniform scaling by fx.
    void vresize(location const& center, double fx, double fy);
    // Mirrors the point across the infinite line of the segment.
    void vreflect(pvector const& line);

    // Inside a device rectangle (top <= bottom), edges included.
    bool isInDrect(tRect<double> const& rect) const;
    // Inside a plan rectangle (bottom <= top), edges included: 1 or 0.
    int16_t isInFrect(tRect<double> const& rect) const;

    // The nearest point of the list (the first of equal distances); the origin for an empty list.
    location const& getClosest(std::vector<location> const& points) const;

    // Replaces the point by its image under the transform.
    void rotate(transform& t);

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double x = 0.0;
    double y = 0.0;
};

#include "ZKCommon/Geometry/vector.h"
