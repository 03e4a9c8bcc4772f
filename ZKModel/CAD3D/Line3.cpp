#include "ZKModel/CAD3D/Line3.h"

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/IO/baseIOStream.h"

baseIOStream& Line3::read(baseIOStream& stream)
{
    mStart.read(stream);
    return mEnd.read(stream);
}

baseIOStream& Line3::write(baseIOStream& stream) const
{
    mStart.write(stream);
    return mEnd.write(stream);
}

namespace line3_detail {
// How far a projection may run past an end and still count as on the segment.
constexpr double kEndTolerance = 1.1920929e-7;
} // namespace line3_detail

void Line3::getBoundingBox(const TrelmView*, BoundingBox& box) const
{
    box.include(mStart);
    box.include(mEnd);
}

void Line3::move3(const Vector3& offset)
{
    mStart.move3(offset);
    mEnd.move3(offset);
}

void Line3::rotate3(const transform3& t)
{
    mStart.rotate3(t);
    mEnd.rotate3(t);
}

void Line3::resize3(const Location3& origin, const Vector3& factors)
{
    mStart.resize3(origin, factors);
    mEnd.resize3(origin, factors);
}

void Line3::reflect3(const PVector3& mirror)
{
    mStart.reflect3(mirror);
    mEnd.reflect3(mirror);
}

double Line3::distanceTo(const Location3& p) const
{
    const PVector3 segment(mStart, mEnd);
    const double along = segment.distanceAlong(p);
    if (along < line3_detail::kEndTolerance)
        return p.distanceTo(mStart);
    if (along - getLength() > line3_detail::kEndTolerance)
        return p.distanceTo(mEnd);
    return segment.distanceTo(p);
}
