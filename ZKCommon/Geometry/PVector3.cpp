#include "ZKCommon/Geometry/PVector3.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/GeometryStreamIO.h"

namespace pvector3_detail {

// A line whose direction makes a cosine below this with a plane's normal runs along the plane.
constexpr double kPierceParallelCosine = 2.220446049250313e-13;
// In cross3D, a dominant component of the other direction below this means a zero vector.
constexpr double kDominantComponentLimit = 1e-6;
// In cross3D, lines whose directions differ by no more than this in every coordinate plane are parallel.
constexpr double kCrossingSeparation = 1e-4;

// The index of the component with the largest magnitude (the first of equal ones).
int dominantIndex(Vector3 const& v)
{
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(v[i]) > std::fabs(v[best]))
            best = i;
    return best;
}

} // namespace pvector3_detail

double PVector3::distAlong3(Location3 const& p, short end) const
{
    const Vector3 direction = mVector.unitVector();
    return end == 0 ? dot(p - mLocation, direction) : dot(endPoint() - p, direction);
}

Location3 PVector3::locAlong(double dist, short fromEnd) const
{
    const double fromStart = fromEnd == 1 ? mVector.getLength() - dist : dist;
    return mLocation + mVector.unitVector() * fromStart;
}

double PVector3::distanceToSquared(Location3 const& p) const
{
    const Vector3 offset = p - mLocation;
    double squared = offset.getLengthSquared();
    const double lengthSquared = mVector.getLengthSquared();
    if (lengthSquared != 0.0) {
        const double along = dot(offset, mVector);
        squared -= along * along / lengthSquared;
    }
    return std::max(squared, 0.0);
}

double PVector3::distanceTo(Location3 const& p) const
{
    return std::sqrt(distanceToSquared(p));
}

double PVector3::distanceToSide(Location3 const& p) const
{
    return cross(p - mLocation, mVector.unitVector()).getLength();
}

double PVector3::distFromEdge(Vector3 const& faceNormal, Location3 const& p, Vector3& inward) const
{
    Vector3 edgeDirection = mVector;
    if (edgeDirection.getLength() < 0.1)
        edgeDirection.setLength(1.0);
    inward = -cross(faceNormal, edgeDirection).unitVector();
    return inward.diffAlong(mLocation, p);
}

PVector3 PVector3::overlap(PVector3 const& other) const
{
    const Vector3 direction = mVector.unitVector();
    const double first = distanceAlong(other.mLocation);
    const double second = distanceAlong(other.endPoint());
    const double low = std::max(std::min(first, second), 0.0);
    const double high = std::min(std::max(first, second), mVector.getLength());
    const double top = std::max(low, high);
    const Location3 from = mLocation + direction * low;
    const Location3 to = mLocation + direction * top;
    return PVector3(from, to);
}

double PVector3::overlapLength(PVector3 const& other) const
{
    return overlap(other).mVector.getLength();
}

double PVector3::deprecatedOverlapLength(PVector3 const& other) const
{
    const double first = distanceAlong(other.mLocation);
    const double second = distanceAlong(other.endPoint());
    return std::min(std::max(first, second), mVector.getLength()) - std::max(std::min(first, second), 0.0);
}

void PVector3::extendEnd(short end, double amount)
{
    const Vector3 direction = mVector.unitVector();
    if (end == 0)
        mLocation -= direction * amount;
    mVector = direction * (mVector.getLength() + amount);
}

double PVector3::placeStartForExtensionTo(short end, Location3 const& p)
{
    const double along = mVector.diffAlong(mLocation, p);
    if (end != 0)
        return along;
    mLocation += mVector.unitVector() * along;
    return mVector.getLength() - along;
}

void PVector3::extendToLoc(short end, Location3 const& p)
{
    mVector.setLength(placeStartForExtensionTo(end, p));
}

void PVector3::extendToLoc(short end, Location3 const& p, bool& reversed)
{
    const double length = placeStartForExtensionTo(end, p);
    if (length < 0.0)
        reversed = true;
    mVector.setLength(length);
}

PVector3 PVector3::averagePVect(PVector3 const& a, PVector3 const& b)
{
    const Location3 start = a.mLocation + (b.mLocation - a.mLocation) / 2.0;
    return PVector3(start, (a.mVector + b.mVector) / 2.0);
}

Location3 PVector3::planeLineIntersect(PVector3 const& line, bool& parallel) const
{
    parallel = false;
    const double slope = dot(line.mVector, mVector);
    if (slope == 0.0) {
        parallel = true;
        return mLocation;
    }
    const double t = dot(mVector, mLocation - line.mLocation) / slope;
    return line.mLocation + line.mVector * t;
}

Location3 PVector3::piercePlane(Vector3 const& normal, double offset, short& parallel) const
{
    const Vector3 unitNormal = normal.unitVector();
    const Vector3 direction = mVector.unitVector();
    const double cosine = dot(direction, unitNormal);
    if (std::fabs(cosine) < pvector3_detail::kPierceParallelCosine) {
        parallel = 1;
        return mLocation;
    }
    parallel = 0;
    const double t = (offset - dot(unitNormal, mLocation.toVector3())) / cosine;
    return mLocation + direction * t;
}

Location3 PVector3::cross3D(PVector3 const& other, short& fail) const
{
    const Vector3 direction = mVector.unitVector();
    const double t = crossingParameter(mLocation, direction, other.mLocation, other.mVector.unitVector(), fail);
    return fail != 0 ? Location3() : mLocation + direction * t;
}

baseIOStream& PVector3::read(baseIOStream& stream)
{
    mVector.read(stream);
    return mLocation.read(stream);
}

baseIOStream& PVector3::write(baseIOStream& stream) const
{
    mVector.write(stream);
    return mLocation.write(stream);
}

double crossingParameter(Location3 const& startA, Vector3 const& dirA, Location3 const& startB,
                         Vector3 const& dirB, short& fail)
{
    using namespace pvector3_detail;
    const int base = dominantIndex(dirB);

    // The coordinate plane (base, chosen) in which the two directions differ most.
    int chosen = 0;
    double bestSeparation = -1.0;
    for (int j = 0; j < 3; ++j) {
        if (j == base || std::fabs(dirB[base]) < kDominantComponentLimit)
            continue;
        const double separation = std::fabs(dirA[j] - (dirB[j] / dirB[base]) * dirA[base]);
        if (separation > bestSeparation) {
            bestSeparation = separation;
            chosen = j;
        }
    }

    fail = 0;
    if (!(bestSeparation > kCrossingSeparation)) {
        fail = 1;
        return 0.0;
    }
    const double ratio = dirB[chosen] / dirB[base];
    return (startB[chosen] - ratio * startB[base] - startA[chosen] + ratio * startA[base]) /
           (dirA[chosen] - ratio * dirA[base]);
}

PVector3 crossPlane(Vector3 const& normalA, double offsetA, Vector3 const& normalB, double offsetB)
{
    const Vector3 unitA = normalA.unitVector();
    const Vector3 unitB = normalB.unitVector();
    if (isNearlyEqual(std::fabs(dot(unitA, unitB)), 1.0, 1000.0))
        return PVector3();

    // Solve in the two coordinates other than A's dominant one (i), setting one of them to 0.
    const int i = pvector3_detail::dominantIndex(unitA);
    const int j = i == 0 ? 2 : 0;
    const int k = i == 2 ? 1 : i == 0 ? 1 : 2;
    const double h = unitB[i] / unitA[i];
    const double coefficientJ = h * unitA[j] - unitB[j];
    const double coefficientK = h * unitA[k] - unitB[k];
    const double constant = h * offsetA - offsetB;

    Location3 point;
    if (std::fabs(coefficientK) > std::fabs(coefficientJ))
        point[k] = constant / coefficientK;
    else if (std::fabs(coefficientJ) > 0.0)
        point[j] = constant / coefficientJ;
    else
        return PVector3();
    point[i] = (offsetA - unitA[j] * point[j] - unitA[k] * point[k]) / unitA[i];
    return PVector3(point, cross(unitA, unitB).unitVector());
}
