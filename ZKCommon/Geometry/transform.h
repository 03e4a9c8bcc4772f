#pragma once
// transform: the affine transform of the plan, a rotation, scale and translation held as a 3 x 3 matrix,
// together with the scale factors applied so far.
//
// A point (x, y) maps to (m00 x + m01 y + m02, m10 x + m11 y + m12); row 2 stays (0, 0, 1). The scales are
// kept beside the matrix, not derived from it: scaling and products multiply them, translation and rotation
// leave them alone, setXScale / setYScale overwrite them. Rotations are given by their cosine and sine and
// turn counter-clockwise for a positive angle (plan coordinates, y upwards).

#include <cstdint>

class baseIOStream;
class location;
class vector;
class pvector;
class Location3;

class transform
{
public:
    // The elementary changes of settrans.
    enum Kind : int16_t {
        Translation = 2, // by (a, b)
        Scale = 3,       // by a horizontally, b vertically (b = 0 means b = a)
        Rotation = 4,    // cosine a, sine b
    };

    static const transform Identity;

    constexpr transform() : m{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}, xScale(1.0), yScale(1.0) {}
    // The identity followed by settrans(kind, a, b); kind 0 gives the identity.
    transform(int16_t kind, double a, double b);
    transform(transform const& other) = default;
    transform& operator=(transform const& other) = default;

    void identity();
    // Applies one elementary change after the present mapping (to the image of a point). Kinds other than
    // Translation, Scale and Rotation change nothing.
    void settrans(int16_t kind, double a, double b);

    // This becomes the inverse of t. A singular t is not detected: the result then holds infinities or NaNs.
    void setinverse(transform const& t);
    transform inverse() const;

    // this = this x t (t applied first).
    transform& operator*=(transform const& t);

    // Exact comparison of the nine matrix values and both scales.
    bool operator==(transform const& other) const;
    bool operator!=(transform const& other) const { return !(*this == other); }

    // The rotation part as an angle. Throws std::runtime_error when the horizontal scale is 0. A transform
    // built as scale (s, s) then rotation t gives t; with a flipped vertical scale (s, -s) it gives -t.
    double getRotRadians() const;
    double getRotDegrees() const;

    double getXScale() const { return xScale; }
    void setXScale(double scale) { xScale = scale; }
    double getYScale() const { return yScale; }
    void setYScale(double scale) { yScale = scale; }

    // The matrix by row: t[row][column].
    double* operator[](int row) { return m[row]; }
    double const* operator[](int row) const { return m[row]; }

    // 88 bytes: the nine matrix values row by row, then xScale and yScale (doubles). Streams older than
    // version 300 hold 12 more bytes before the scales. Reading a scale that is not a number throws
    // baseIOStream::exception 1 (malformed data); the transform keeps what was read before it.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    double m[3][3];
    double xScale;
    double yScale;
};

inline const transform transform::Identity{};

// Products, the transform first. A x B applies B first, then A.
transform operator*(transform const& a, transform const& b);
// Rows 0 and 1 (translation included) and both scales multiplied by factor.
transform operator*(transform const& t, double factor);
location operator*(transform const& t, location const& point);
// x and y mapped as a plan point, z unchanged.
Location3 operator*(transform const& t, Location3 const& point);
// The linear part applied to the displacement, re-split into direction and length. A vector shorter than
// 1e-7 keeps its length: only its direction is mapped (so tiny vectors do not vanish under a scale).
vector operator*(transform const& t, vector const& v);
// The start mapped as a point, the vector as a vector.
pvector operator*(transform const& t, pvector const& segment);

// The rotation about center by the angle whose cosine and sine are given; its scales are 1.
transform makeRotationTransform(location const& center, double cosA, double sinA);
// t turns from's direction into to's and moves from's start onto to's start; lengths are not matched.
void pvToPv(transform& t, pvector const& from, pvector const& to);

// Whether some turn of the angle a (a + k 2 pi) lies in [lo, hi]; false when hi < lo.
bool isAngleInRange(double lo, double hi, double a);
// False for an infinity or a NaN.
bool isFiniteNumber(double x);
