#include "ZKCommon/Geometry/Plane.h"

#include <cmath>
#include <cstddef>
#include <vector>

// A singular system must give its non-finite answer, not raise uBLAS's debugging checks.
#ifndef BOOST_UBLAS_NDEBUG
#define BOOST_UBLAS_NDEBUG
#endif

#include <boost/numeric/ublas/lu.hpp>
#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/transform3.h"

namespace plane_detail {

// The smallest normal length for which a plane still has a direction.
constexpr double kSmallestNormalLength = 2.220446049250313e-16;

Vector3 faceNormalOf(Face const& face)
{
    const vector3f& normal = face.getNormal();
    return Vector3(normal.getDX(), normal.getDY(), normal.getDZ()) * normal.getVectorLength();
}

} // namespace plane_detail

Plane Plane::calcPlane(Vector3 const& a, Vector3 const& b, Location3 const& p)
{
    return Plane(p, cross(a, b).unitVector());
}

Plane Plane::calcPlaneBetween(Vector3 const& a, Vector3 const& b, Location3 const& p)
{
    const Vector3 ua = a.unitVector();
    const Vector3 ub = b.unitVector();
    const Vector3 bisector = (ua + ub).unitVector();
    const Vector3 across = cross(ua, ub).unitVector();
    const bool opposite = bisector.isNearZeroLength();
    const bool sameWay = across.isNearZeroLength();
    if (opposite && !sameWay)
        return Plane(p, across);
    if (sameWay && !opposite)
        return Plane(p, bisector);
    return calcPlane(bisector, across, p);
}

void Plane::flipPlaneToward(Location3 const& p)
{
    if (dot(p - point(), normal().unitVector()) < 0.0)
        setVector3(-normal());
}

std::unique_ptr<Face> Plane::calcRepresentativeFace() const
{
    if (normal().getLength() < plane_detail::kSmallestNormalLength)
        return nullptr;
    const Vector3 u = normal().unitVector();
    const Vector3 w = u.unitVectPerpendicular();
    const Vector3 t = cross(u, w);
    auto face = std::make_unique<Face>(3u);
    face->setVertex(0, point());
    face->setVertex(1, point() + w);
    face->setVertex(2, point() + t);
    face->logExtSurface();
    if (!plane_detail::faceNormalOf(*face).equalWithin(u, 1))
        face->reverseSurface();
    return face;
}

transform3 transformBetweenPlanes(Plane const& from, Plane const& to)
{
    const Vector3 uf = from.normal().unitVector();
    const Vector3 ut = to.normal().unitVector();
    transform3 rotation;
    transform3::makeRotationTransformation(cross(uf, ut).unitVector(), std::acos(dot(ut, uf)), rotation);
    const Location3 turnedPoint = rotation * from.point();
    return transform3::makeTranslation(Vector3(0.0, 0.0, -turnedPoint.getZ())) * rotation;
}

Location3 intersectThreePlanes(Location3 const& pA, Vector3 const& nA, Location3 const& pB, Vector3 const& nB,
                               Location3 const& pC, Vector3 const& nC)
{
    namespace ublas = boost::numeric::ublas;
    // std::vector storage: uBLAS's own arrays use allocator members that C++20 removed.
    ublas::matrix<double, ublas::row_major, std::vector<double>> normals(3, 3);
    ublas::vector<double, std::vector<double>> offsets(3);
    const Vector3* rows[3] = {&nA, &nB, &nC};
    const Location3* points[3] = {&pA, &pB, &pC};
    for (unsigned row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            normals(row, column) = (*rows[row])[column];
        offsets(row) = dot(points[row]->toVector3(), *rows[row]);
    }
    ublas::permutation_matrix<std::size_t, std::vector<std::size_t>> pivots(3);
    ublas::lu_factorize(normals, pivots);
    ublas::lu_substitute(normals, pivots, offsets);
    return Location3(offsets(0), offsets(1), offsets(2));
}

Plane operator*(transform3 const& t, Plane const& plane)
{
    const transform3 normalTransform = getInverse(getTranspose(t));
    return Plane(t * plane.point(), normalTransform * plane.normal());
}
