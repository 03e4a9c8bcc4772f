#pragma once
// transform3: the 3-D transform of the model, a 4 x 4 homogeneous matrix together with the scale factors
// applied through it. Objects are moved, turned and resized in space with it, the 3-D view transform is a
// chain of them, solids hand it to Open CASCADE, and the projection makers below build the matrices of the
// 3-D views.
//
// Column vectors: a point p maps to M (x, y, z, 1) divided by the fourth component; a vector uses the upper
// 3 x 3 part only. The translation is the fourth column; the fourth row is (0, 0, 0, 1) for affine
// transforms. In a product A x B, B acts first. Angles are radians unless a name ends in Deg; a positive
// angle turns counter-clockwise seen from the tip of the axis.
//
// The scales are kept beside the matrix, not derived from it: the scaling members and products multiply
// them, inversion inverts them, the other makers leave them at 1.
//
// Stream layout (type 82): the 16 matrix values row by row, then xScale, yScale, zScale, all doubles (152
// bytes). Older streams: versions 900-1261 have 2 more bytes at the end; 300-899 hold 4-byte floats and
// the 2 bytes; below 300 also 16 unused bytes between the matrix and the scales. A scale that reads back
// as not a number throws baseIOStream::badFormat.

#include <array>
#include <cstdint>
#include <string>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

class gp_Trsf;
class location;
class transform;

class transform3 : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 82;

    // The axis arguments of the rotations.
    enum Axis : int {
        XAxis = 0,
        YAxis = 1,
        ZAxis = 2,
    };

    // The identity, scales 1.
    transform3();
    transform3(transform3 const& other) = default;
    transform3& operator=(transform3 const& other) = default;
    ~transform3() override;
    // Embeds a plane transform: its rows and columns 0, 1, 2 become rows and columns 0, 1, 3; z is kept;
    // the x and y scales are the plane transform's, the z scale 1.
    explicit transform3(transform const& planeTransform);
    // The 16 values column by column (m[r][c] = values[4c + r]); scales 1.
    explicit transform3(std::array<double, 16> const& values);
    explicit transform3(std::array<float, 16> const& values);

    // Streamable
    std::int16_t which() const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // The reverse of the embedding of a plane transform (rows and columns 0, 1, 3; the x and y scales).
    transform totransform() const;
    // The identity matrix, all three scales 1.
    void identity();
    // Copies the 16 values row by row; the scales stay.
    void setMatrix(double const values[4][4]);
    double operator()(int row, int column) const { return m[row][column]; }

    // Tolerant: every value and scale equal by isNearlyEqual with the factor 100.
    bool operator==(transform3 const& other) const;
    bool operator!=(transform3 const& other) const { return !(*this == other); }

    double getScaleX() const { return xScale; }
    double getScaleY() const { return yScale; }
    double getScaleZ() const { return zScale; }
    // (m03, m13, m23).
    void getTranslation(Vector3& translation) const;
    // The lengths of the rows of the upper 3 x 3 part.
    Vector3 extractScale() const;

    // Scales after the present transform: rows 0, 1, 2 and the scales are multiplied by x, y, z.
    void scaleXYZ(double x, double y, double z);
    void scaleXYZ(Vector3 const& factors);
    void scaleX(double factor) { scaleXYZ(factor, 1.0, 1.0); }
    void scaleY(double factor) { scaleXYZ(1.0, factor, 1.0); }
    void scaleZ(double factor) { scaleXYZ(1.0, 1.0, factor); }

    void transpose();
    // Gauss-Jordan elimination with partial pivoting; the scales are inverted. A singular matrix is reported
    // (internal error 314006100) and the transform is left as it was: callers must not assume an inverse.
    void invert();

    // Scales by s about center, after the present transform.
    void rescale(Location3 const& center, double s);
    // Turns about a coordinate axis after the present transform; another Axis value changes nothing.
    void rotateTransformRad(Axis axis, double angle);
    void rotateTransformDeg(Axis axis, double degrees);

    // The x and y of the mapped point; (0, 0) when the fourth component is 0.
    location project2D(Location3 const& p) const;
    // Adds row i . (x, y, z, 1) to out[i] (the caller clears out first).
    void multiplyNoNorm(Location3 const& p, double out[4]) const;

    // The Open CASCADE transform of the first three rows. Open CASCADE keeps a rotation and one uniform
    // scale: it takes the cube root of the 3 x 3 part's determinant as the scale and orthogonalizes the
    // rest, so a non-uniform scale (and any shear) is not carried over. A singular 3 x 3 part is reported
    // and gives false, leaving trsf unchanged. Only built when Open CASCADE is present.
    bool toOpenCASCADETransform(gp_Trsf& trsf) const;

    // The title, then the four rows (each value 10 characters wide, one space apart) to the debug output.
    void dumpMatrix(std::string const& title) const;

    // Makers of new transforms.
    static transform3 makeTranslation(Vector3 const& offset);
    // diag(dx, dy, dz, 1); the scales stay 1.
    static transform3 makeResize(Vector3 const& factors);
    static transform3 makeRotationAboutAxisX(double angle);
    static transform3 makeRotationAboutAxisY(double angle);
    static transform3 makeRotationAboutAxisZ(double angle);
    // The rotation about the axis through center; the identity for a zero angle or axis.
    static transform3 rotateAbout(Location3 const& center, Vector3 const& axis, double angle);

    // Makers into an existing transform.
    // out becomes the rotation about axis through the origin (its scales are kept); a zero axis gives the
    // identity.
    static void makeRotationTransformation(Vector3 const& axis, double angle, transform3& out);
    // out becomes the identity or the rotation turning from's direction into to's (opposite directions turn
    // by pi about getCompatibleRotationAxis). A zero from leaves out untouched.
    static void makeVectToVectRotTrans(Vector3 const& from, Vector3 const& to, transform3& out);
    // The rotation about axis that turns from's part across the axis into to's; out is left untouched when
    // the two parts already point the same way.
    static void makeRotateAboutAxisTrans(Vector3 const& axis, Vector3 const& from, Vector3 const& to,
                                         transform3& out);
    // Turns from's vector onto to's, then about it so that fromRef turns towards toRef, then moves by
    // to's start - from's start (the turns are about the origin).
    static void makeChangeOfBasisCartesianNoScale(PVector3 const& from, Vector3 const& fromRef,
                                                  PVector3 const& to, Vector3 const& toRef, transform3& out);
    // inverse(A x inverse(B)) with A the matrix of rows a1, a2, a3 and B that of columns b1, b2, b3.
    static void makeChangeOfBasis(Vector3 const& a1, Vector3 const& a2, Vector3 const& a3, Vector3 const& b1,
                                  Vector3 const& b2, Vector3 b3, transform3& out);
    // An axis across both directions: unit(p x q), or for parallel or opposite ones a unit vector
    // perpendicular to both.
    static Vector3 getCompatibleRotationAxis(Vector3 const& p, Vector3 const& q);

private:
    friend transform3 operator*(transform3 const& a, transform3 const& b);

    double xScale = 1.0;
    double yScale = 1.0;
    double zScale = 1.0;
    double m[4][4];
};

// Products, the transform first.
transform3 operator*(transform3 const& a, transform3 const& b);
// With the homogeneous division; (0, 0, 0) when the fourth component is 0.
Location3 operator*(transform3 const& t, Location3 const& p);
// The upper 3 x 3 part only.
Vector3 operator*(transform3 const& t, Vector3 const& v);
// The vector as a vector, the start as a point.
PVector3 operator*(transform3 const& t, PVector3 const& segment);

// Copies with invert and transpose applied.
transform3 getInverse(transform3 const& t);
transform3 getTranspose(transform3 const& t);

// Projections of the 3-D views (r is a device-side rectangle left, top, right, bottom; near and far are
// distances along the view direction). Each gives the identity when its condition fails: a rectangle of no
// width or height, far <= near (orthographic, perspective) or far == near (frustum).
transform3 makeOrthographicTransformation(tRect<double> const& r, double near, double far);
transform3 makeFrustumTransformation(tRect<double> const& r, double near, double far);
transform3 makePerspectiveTransformation(double fovDeg, double aspect, double near, double far);
// The camera at eye looking at center with up as the upward direction. Zero-length inputs are not guarded.
transform3 makeLookAt(Location3 const& eye, Location3 const& center, Vector3 const& up);
