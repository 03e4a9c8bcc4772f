// The makers of space transforms: translations, resizes, rotations, changes of basis and the projections of
// the 3-D views.

#include <cmath>
#include <numbers>

#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/transform3.h"

namespace transform3_makers_detail {

// The factor of isNearlyEqual that takes a cosine for +1 or -1.
constexpr double kParallelFactor = 100.0;

transform3 fromRows(double const rows[4][4])
{
    transform3 made;
    made.setMatrix(rows);
    return made;
}

bool isZero(Vector3 const& v)
{
    return v == Vector3(0.0, 0.0, 0.0);
}

// The width and height of a device-side rectangle (the height is never negative).
double widthOf(tRect<double> const& r)
{
    return r.right - r.left;
}

double heightOf(tRect<double> const& r)
{
    return std::fabs(r.bottom - r.top);
}

} // namespace transform3_makers_detail

transform3 transform3::makeTranslation(Vector3 const& offset)
{
    const double rows[4][4] = {
        {1.0, 0.0, 0.0, offset.getDX()},
        {0.0, 1.0, 0.0, offset.getDY()},
        {0.0, 0.0, 1.0, offset.getDZ()},
        {0.0, 0.0, 0.0, 1.0},
    };
    return transform3_makers_detail::fromRows(rows);
}

transform3 transform3::makeResize(Vector3 const& factors)
{
    const double rows[4][4] = {
        {factors.getDX(), 0.0, 0.0, 0.0},
        {0.0, factors.getDY(), 0.0, 0.0},
        {0.0, 0.0, factors.getDZ(), 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    return transform3_makers_detail::fromRows(rows);
}

transform3 transform3::makeRotationAboutAxisX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double rows[4][4] = {
        {1.0, 0.0, 0.0, 0.0},
        {0.0, c, -s, 0.0},
        {0.0, s, c, 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    return transform3_makers_detail::fromRows(rows);
}

transform3 transform3::makeRotationAboutAxisY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double rows[4][4] = {
        {c, 0.0, s, 0.0},
        {0.0, 1.0, 0.0, 0.0},
        {-s, 0.0, c, 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    return transform3_makers_detail::fromRows(rows);
}

transform3 transform3::makeRotationAboutAxisZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double rows[4][4] = {
        {c, -s, 0.0, 0.0},
        {s, c, 0.0, 0.0},
        {0.0, 0.0, 1.0, 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    return transform3_makers_detail::fromRows(rows);
}

transform3 transform3::rotateAbout(Location3 const& center, Vector3 const& axis, double angle)
{
    if (angle == 0.0 || transform3_makers_detail::isZero(axis))
        return transform3();
    transform3 rotation;
    makeRotationTransformation(axis, angle, rotation);
    return makeTranslation(center.toVector3()) * rotation * makeTranslation(-center.toVector3());
}

void transform3::makeRotationTransformation(Vector3 const& axis, double angle, transform3& out)
{
    if (transform3_makers_detail::isZero(axis)) {
        out.identity();
        return;
    }
    const Vector3 u = axis.unitVector();
    const double x = u.getDX();
    const double y = u.getDY();
    const double z = u.getDZ();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    const double rows[4][4] = {
        {c + t * x * x, t * x * y - s * z, t * x * z + s * y, 0.0},
        {t * x * y + s * z, c + t * y * y, t * y * z - s * x, 0.0},
        {t * x * z - s * y, t * y * z + s * x, c + t * z * z, 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    out.setMatrix(rows);
}

void transform3::makeVectToVectRotTrans(Vector3 const& from, Vector3 const& to, transform3& out)
{
    using transform3_makers_detail::kParallelFactor;
    if (transform3_makers_detail::isZero(from))
        return;
    const Vector3 u = from.unitVector();
    const Vector3 v = to.unitVector();
    const double cosine = dot(u, v);
    Vector3 axis = cross(u, v);
    double angle = std::acos(cosine);
    if (isNearlyEqual(cosine, -1.0, kParallelFactor)) {
        axis = getCompatibleRotationAxis(u, v);
        angle = std::numbers::pi;
    } else if (isNearlyEqual(cosine, 1.0, kParallelFactor)) {
        angle = 0.0;
    }
    out.identity();
    if (angle != 0.0)
        makeRotationTransformation(axis, angle, out);
}

Vector3 transform3::getCompatibleRotationAxis(Vector3 const& p, Vector3 const& q)
{
    const Vector3 b = p.unitVector();
    const Vector3 c = q.unitVector();
    if (isNearlyEqual(std::fabs(dot(b, c)), 1.0, transform3_makers_detail::kParallelFactor))
        return p.unitVectPerpendicular().unitVector().perpendicularTo(c).unitVector();
    return cross(b, c).unitVector();
}

void transform3::makeRotateAboutAxisTrans(Vector3 const& axis, Vector3 const& from, Vector3 const& to,
                                          transform3& out)
{
    using transform3_makers_detail::kParallelFactor;
    const Vector3 a = axis.unitVector();
    const Vector3 p = from.unitVector().perpendicularTo(a).unitVector();
    const Vector3 q = to.unitVector().perpendicularTo(a).unitVector();
    const double cosine = dot(q, p);
    const double angle = std::acos(cosine);
    if (isNearlyEqual(cosine, -1.0, kParallelFactor)) {
        makeRotationTransformation(axis, std::numbers::pi, out);
        return;
    }
    if (isNearlyEqual(cosine, 1.0, kParallelFactor) || angle == 0.0)
        return;
    makeRotationTransformation(cross(p, q), angle, out);
}

void transform3::makeChangeOfBasisCartesianNoScale(PVector3 const& from, Vector3 const& fromRef, PVector3 const& to,
                                                   Vector3 const& toRef, transform3& out)
{
    transform3 turnVector;
    makeVectToVectRotTrans(from.getVector3(), to.getVector3(), turnVector);
    transform3 turnReference;
    makeRotateAboutAxisTrans(to.getVector3(), turnVector * fromRef, toRef, turnReference);
    const transform3 move = makeTranslation(to.getLocation3() - from.getLocation3());
    out = move * turnReference * turnVector;
}

void transform3::makeChangeOfBasis(Vector3 const& a1, Vector3 const& a2, Vector3 const& a3, Vector3 const& b1,
                                   Vector3 const& b2, Vector3 b3, transform3& out)
{
    const double rowsA[4][4] = {
        {a1.getDX(), a1.getDY(), a1.getDZ(), 0.0},
        {a2.getDX(), a2.getDY(), a2.getDZ(), 0.0},
        {a3.getDX(), a3.getDY(), a3.getDZ(), 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    const double rowsB[4][4] = {
        {b1.getDX(), b2.getDX(), b3.getDX(), 0.0},
        {b1.getDY(), b2.getDY(), b3.getDY(), 0.0},
        {b1.getDZ(), b2.getDZ(), b3.getDZ(), 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    using transform3_makers_detail::fromRows;
    out = getInverse(fromRows(rowsA) * getInverse(fromRows(rowsB)));
}

// ---------------------------------------------------------------------------------------------------------
// Projections

transform3 makeOrthographicTransformation(tRect<double> const& r, double near, double far)
{
    using namespace transform3_makers_detail;
    const double w = widthOf(r);
    const double h = heightOf(r);
    if (w == 0.0 || h == 0.0 || !(far > near))
        return transform3();
    const double depth = far - near;
    const double rows[4][4] = {
        {2.0 / w, 0.0, 0.0, -(r.right + r.left) / w},
        {0.0, 2.0 / h, 0.0, -(r.bottom + r.top) / h},
        {0.0, 0.0, -2.0 / depth, -(far + near) / depth},
        {0.0, 0.0, 0.0, 1.0},
    };
    return fromRows(rows);
}

transform3 makeFrustumTransformation(tRect<double> const& r, double near, double far)
{
    using namespace transform3_makers_detail;
    const double w = widthOf(r);
    const double h = heightOf(r);
    if (w == 0.0 || h == 0.0 || far == near)
        return transform3();
    const double depth = far - near;
    const double rows[4][4] = {
        {2.0 * near / w, 0.0, (r.left + r.right) / w, 0.0},
        {0.0, 2.0 * near / h, (r.bottom + r.top) / h, 0.0},
        {0.0, 0.0, -(far + near) / depth, -2.0 * far * near / depth},
        {0.0, 0.0, -1.0, 0.0},
    };
    return fromRows(rows);
}

transform3 makePerspectiveTransformation(double fovDeg, double aspect, double near, double far)
{
    if (!(far > near))
        return transform3();
    const double f = 1.0 / std::tan(fovDeg * std::numbers::pi / 180.0 / 2.0);
    const double rows[4][4] = {
        {f / aspect, 0.0, 0.0, 0.0},
        {0.0, f, 0.0, 0.0},
        {0.0, 0.0, (near + far) / (near - far), 2.0 * near * far / (near - far)},
        {0.0, 0.0, -1.0, 0.0},
    };
    return transform3_makers_detail::fromRows(rows);
}

transform3 makeLookAt(Location3 const& eye, Location3 const& center, Vector3 const& up)
{
    const Vector3 f = (center - eye).unitVector();
    const Vector3 u = up.unitVector();
    const Vector3 s = cross(f, u).unitVector();
    const Vector3 upward = cross(s, f);
    const double rows[4][4] = {
        {s.getDX(), s.getDY(), s.getDZ(), 0.0},
        {upward.getDX(), upward.getDY(), upward.getDZ(), 0.0},
        {-f.getDX(), -f.getDY(), -f.getDZ(), 0.0},
        {0.0, 0.0, 0.0, 1.0},
    };
    return transform3_makers_detail::fromRows(rows) * transform3::makeTranslation(-eye.toVector3());
}
