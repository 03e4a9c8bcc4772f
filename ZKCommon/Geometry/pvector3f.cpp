#include "ZKCommon/Geometry/pvector3f.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/location3f_v11.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace pvector3f_detail {

// Where the reports of the plane crossings come from.
constexpr const char* kSourcePath = ".\\ZKCommon\\Geometry\\PVector3";
// A line making a smaller cosine with a plane's normal runs along the plane.
constexpr double kParallelCosine = 1e-4;
// A plane normal shorter than this need not be normalized.
constexpr double kNegligibleNormal = 1e-7;

Vector3 storedComponents(vector3f const& v)
{
    return Vector3(v.getDX(), v.getDY(), v.getDZ());
}

} // namespace pvector3f_detail

pvector3f::pvector3f(Location3 const& from, Location3 const& to) : mVector(from, to), mLocation(from)
{
    mVector.normalize();
}

pvector3f::pvector3f(pvector const& planSegment, double height)
    : mVector(planSegment.vec.vGetx(), planSegment.vec.vGety(), 0.0, planSegment.vec.getVectorLength()),
      mLocation(planSegment.start, height)
{
}

Location3 pvector3f::getLoc(short end) const
{
    return end != 0 ? endPoint() : mLocation;
}

Location3 pvector3f::locAlong(double dist, short fromEnd)
{
    if (fromEnd == 1)
        dist = mVector.getVectorLength() - dist;
    return mLocation + mVector.unitVector() * dist;
}

Location3 pvector3f::locAlongConst(double dist, short fromEnd) const
{
    pvector3f copy = *this;
    return copy.locAlong(dist, fromEnd);
}

double pvector3f::distanceToSide(Location3 const& p)
{
    return mVector.lineToLoc(p, mLocation).getVectorLength();
}

double pvector3f::DistToLocConst(Location3 const& p) const
{
    pvector3f copy = *this;
    return copy.distanceToSide(p);
}

double pvector3f::distAlong3(Location3 const& p, short end)
{
    return end == 0 ? mVector.diffAlong(mLocation, p) : mVector.diffAlong(p, endPoint());
}

double pvector3f::distAlong3Const(Location3 const& p, short end) const
{
    pvector3f copy = *this;
    return copy.distAlong3(p, end);
}

void pvector3f::extendEnd(short end, double amount)
{
    if (end == 0)
        mLocation -= mVector.unitVector() * amount;
    mVector.setLength(mVector.getVectorLength() + amount);
}

void pvector3f::extendToLoc(short end, Location3 const& p)
{
    const double along = mVector.diffAlong(mLocation, p);
    if (end == 0) {
        mLocation += mVector.unitVector() * along;
        mVector.setLength(mVector.getVectorLength() - along);
    } else {
        mVector.setLength(along);
    }
}

pvector3f pvector3f::overlap(pvector3f const& other) const
{
    vector3f direction = mVector;
    const double length = direction.getVectorLength();
    const vector3f unit = direction.unitVector();
    const double first = direction.diffAlong(mLocation, other.mLocation);
    const double second = direction.diffAlong(mLocation, other.endPoint());
    const double low = std::max(std::min(first, second), 0.0);
    const double high = std::min(std::max(first, second), length);
    const double top = std::max(low, high);
    return pvector3f(mLocation + unit * low, mLocation + unit * top);
}

double pvector3f::overlapLength(pvector3f const& other) const
{
    return overlap(other).mVector.getVectorLength();
}

pvector3f pvector3f::operator-() const
{
    return pvector3f(endPoint(), -mVector);
}

Location3 pvector3f::piercePlane(vector3f const& normal, double offset, short& parallel) const
{
    using namespace pvector3f_detail;
    const double cosine = mVector.dotCosConst(normal);
    if (std::fabs(cosine) < kParallelCosine) {
        parallel = 1;
        return mLocation;
    }
    parallel = 0;
    const double distance = offset - dot(mLocation.toVector3(), storedComponents(normal));
    if (!mVector.getNormalized())
        error::assertionFailed(kSourcePath, 602, "getNormalized()");
    return mLocation + mVector.unitVector() * (distance / cosine);
}

Location3 pvector3f::piercePlane2(pvector3f const& line) const
{
    using namespace pvector3f_detail;
    vector3f unitNormal = mVector;
    if (!mVector.getNormalized()) {
        unitNormal.normalize();
        if (!(unitNormal.getVectorLength() < kNegligibleNormal))
            error::assertionFailed(kSourcePath, 611, "getNormalized() || pv3.getVectorLength() < .0000001");
    }
    const double offset = dot(mLocation.toVector3(), storedComponents(unitNormal));
    short parallel = 0;
    return line.piercePlane(mVector, offset, parallel);
}

Location3 pvector3f::projectOntoPlane(Location3 const& p) const
{
    const Vector3 normal(mVector);
    return p - normal * dot(normal, p - mLocation);
}

Location3 pvector3f::cross3D(pvector3f const& other, short& fail) const
{
    using pvector3f_detail::storedComponents;
    const double t =
        crossingParameter(mLocation, storedComponents(mVector), other.mLocation, storedComponents(other.mVector), fail);
    return fail != 0 ? Location3() : mLocation + mVector.unitVector() * t;
}

void pvector3f::reflect(pvector const& line)
{
    mLocation.vreflect(line);
    mVector.reflect(line);
}

void pvector3f::rotate(transform& t)
{
    *this = t * *this;
}

pvector pvector3f::getPlanPv() const
{
    return pvector(mLocation.tolocation(), mVector.makePlanVect());
}

baseIOStream& pvector3f::read(baseIOStream& stream)
{
    mVector.read(stream);
    if (stream.getVersion() >= vector3f::firstVersionWithDoubles)
        return mLocation.read(stream);
    location3f_v11 oldPoint;
    oldPoint.read(stream);
    mLocation = oldPoint;
    return stream;
}

baseIOStream& pvector3f::write(baseIOStream& stream) const
{
    mVector.write(stream);
    return mLocation.write(stream);
}

pvector3f operator*(transform const& t, pvector3f const& segment)
{
    return pvector3f(t * segment.getlocation(), t * segment.getvector());
}

// ---------------------------------------------------------------------------------------------------------
// The direction-and-length form in the members of PVector3

PVector3::PVector3(pvector3f const& segment) : mVector(segment.getvector()), mLocation(segment.getlocation()) {}

pvector3f PVector3::topvector3f() const
{
    return pvector3f(mLocation, mVector.tovector3f());
}
