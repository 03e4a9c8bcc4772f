#pragma once
// vector: a plan displacement held as a unit direction (ux, uy) and a length that is never negative.
//
// The displacement is (ux * length, uy * length). Every operation that builds or changes a vector keeps
// length >= 0: a negative length is stored as its magnitude with the direction reversed (the same
// displacement). A vector computed from zero components has length 0 and the direction (0, 1); a
// default-made vector is all zero, direction (0, 0). Setters that are given a direction store it as given.

#include <cmath>

#include "ZKCommon/Geometry/location.h"

class baseIOStream;

class vector
{
public:
    vector() = default;
    // The unit vector at the angle (radians).
    explicit vector(double angle) { setvector(angle); }
    vector(double dx, double dy) { setvector(dx, dy); }
    vector(location const& from, location const& to) { setvector(from, to); }
    vector(double unitX, double unitY, double len) { setvector(unitX, unitY, len); }

    void setvector(double angle)
    {
        ux = std::cos(angle);
        uy = std::sin(angle);
        length = 1.0;
    }
    void setvector(double dx, double dy)
    {
        const double squared = dx * dx + dy * dy;
        if (squared > 0.0) {
            length = std::sqrt(squared);
            ux = dx / length;
            uy = dy / length;
        } else {
            ux = 0.0;
            uy = 1.0;
            length = 0.0;
        }
    }
    void setvector(location const& from, location const& to)
    {
        setvector(to.pGetx() - from.pGetx(), to.pGety() - from.pGety());
    }
    void setvector(double unitX, double unitY, double len)
    {
        ux = unitX;
        uy = unitY;
        length = len;
        fixNegativeLength();
    }
    void setvector(vector const& other) { *this = other; }

    void setlength(double len)
    {
        length = len;
        fixNegativeLength();
    }
    void setangle(double angle)
    {
        ux = std::cos(angle);
        uy = std::sin(angle);
    }
    void setAngleDeg(double degrees);

    double vGetx() const { return ux; }
    double vGety() const { return uy; }
    double vectorGetLength() const { return length; }
    double getVectorLength() const { return length; }
    double getDX() const { return ux * length; }
    double getDY() const { return uy * length; }

    // Unit vectors (length 1): this direction, turned a quarter to the left, turned a quarter to the right.
    vector unitVector() const { return vector(ux, uy, 1.0); }
    vector unitVectLeft() const { return vector(-uy, ux, 1.0); }
    vector unitVectRight() const { return vector(uy, -ux, 1.0); }

    double dot(vector const& other) const { return coswith(other) * length * other.length; }
    double cross(vector const& other) const { return sinewith(other) * length * other.length; }
    // Products of the directions alone.
    double coswith(vector const& other) const { return ux * other.ux + uy * other.uy; }
    double sinewith(vector const& other) const { return ux * other.uy - uy * other.ux; }
    // 0 when the directions are exactly perpendicular.
    double tanwith(vector const& other) const
    {
        const double cosine = coswith(other);
        return cosine == 0.0 ? 0.0 : sinewith(other) / cosine;
    }

    // The component of other along this direction (this vector's own length plays no part).
    vector project(vector const& other) const { return vector(ux, uy, coswith(other) * other.length); }

    // The direction's angle in radians, in (-pi, pi].
    double angleRad() const { return std::atan2(uy, ux); }
    // The direction's angle in degrees, in [0, 360).
    double angleDeg() const;

    bool isHorizontal() const { return std::fabs(uy) < kAxisTolerance; }
    bool isVertical() const { return std::fabs(ux) < kAxisTolerance; }
    // Same or opposite direction.
    bool parallelTo(vector const& other, double tolerance) const { return std::fabs(sinewith(other)) < tolerance; }
    bool sameAngleAs(vector const& other, double tolerance) const
    {
        return parallelTo(other, tolerance) && coswith(other) > 0.0;
    }
    // other points a quarter turn to the right or to the left of this direction.
    bool perpenTo(vector const& other, double tolerance) const;

    // Changes of direction; the length is kept.
    void rotate(double angle);
    void rotateDeg(double degrees);
    // Mirrors the direction about axis's direction.
    void reflect(vector const& axis);

    // Scales the length; a factor <= 0 reverses the direction (a zero factor leaves length 0, reversed).
    vector& operator*=(double factor);
    vector operator-() const { return vector(-ux, -uy, length); }

    // Exact comparison of the three stored numbers.
    bool operator==(vector const& other) const
    {
        return ux == other.ux && uy == other.uy && length == other.length;
    }
    bool operator!=(vector const& other) const { return !(*this == other); }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    // |ux| or |uy| below 100 * 2^-52 counts as lying on an axis.
    static constexpr double kAxisTolerance = 2.220446049250313e-14;

    void fixNegativeLength()
    {
        if (length < 0.0)
            correctNegativeLength();
    }
    void correctNegativeLength()
    {
        ux = -ux;
        uy = -uy;
        length = -length;
    }

    double ux = 0.0;
    double uy = 0.0;
    double length = 0.0;
};

inline vector& vector::operator*=(double factor)
{
    if (factor > 0.0) {
        length *= factor;
    } else {
        ux = -ux;
        uy = -uy;
        length *= -factor;
    }
    return *this;
}

inline vector operator*(vector v, double factor) { return v *= factor; }
inline vector operator*(double factor, vector v) { return v *= factor; }
inline vector operator/(vector v, double divisor) { return v *= 1.0 / divisor; }

// Sums and differences are taken on the components and rebuilt (a zero result has the direction (0, 1)).
inline vector operator+(vector const& a, vector const& b) { return vector(a.getDX() + b.getDX(), a.getDY() + b.getDY()); }
inline vector operator-(vector const& a, vector const& b) { return vector(a.getDX() - b.getDX(), a.getDY() - b.getDY()); }

inline location operator+(location const& point, vector const& offset)
{
    return location(point.pGetx() + offset.getDX(), point.pGety() + offset.getDY());
}
inline location operator-(location const& point, vector const& offset)
{
    return location(point.pGetx() - offset.getDX(), point.pGety() - offset.getDY());
}
// The vector from `from` to `to`.
inline vector operator-(location const& to, location const& from) { return vector(from, to); }

inline void location::move(vector const& offset) { *this += offset; }
inline location& location::operator+=(vector const& offset)
{
    x += offset.getDX();
    y += offset.getDY();
    return *this;
}
inline location& location::operator-=(vector const& offset)
{
    x -= offset.getDX();
    y -= offset.getDY();
    return *this;
}
