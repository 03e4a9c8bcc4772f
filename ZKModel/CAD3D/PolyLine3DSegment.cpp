#include "ZKModel/CAD3D/PolyLine3DSegment.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD3D/Polyline3DEditSurfaceData.h"
#include "ZKModel/Edit/FindInfo.h"

namespace polyline3d_segment_detail {

// Stream versions at which the segment record gained fields.
constexpr int firstVersionWithVisibility = 1057;
constexpr int firstVersionWithEndPoint = 1207;
// The part of a pick result that names a hit on the body of an edge.
constexpr std::int16_t kBodyHit = 2;

} // namespace polyline3d_segment_detail

PolyLine3DSegment::PolyLine3DSegment(const PolyLine3DSegment& other)
    : Line3(other), mArc(other.mArc ? std::make_unique<Arc3D>(*other.mArc) : nullptr), mFlags(other.mFlags)
{
}

PolyLine3DSegment& PolyLine3DSegment::operator=(const PolyLine3DSegment& other)
{
    if (this != &other) {
        Line3::operator=(other);
        mArc = other.mArc ? std::make_unique<Arc3D>(*other.mArc) : nullptr;
        mFlags = other.mFlags;
    }
    return *this;
}

bool PolyLine3DSegment::equivalent(const PolyLine3DSegment& other) const
{
    if (static_cast<const Line3&>(*this) != static_cast<const Line3&>(other))
        return false;
    return !(mArc && other.mArc) || *mArc == *other.mArc;
}

void PolyLine3DSegment::setArc(const Arc3D& arc) { mArc = std::make_unique<Arc3D>(arc); }

void PolyLine3DSegment::setVisible(bool visible)
{
    mFlags = visible ? (mFlags | visibleBit) : (mFlags & ~visibleBit);
}

void PolyLine3DSegment::reverse()
{
    Line3::reverse();
    if (mArc)
        mArc->reverse();
}

void PolyLine3DSegment::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    Line3::getBoundingBox(view, box);
    if (mArc)
        mArc->getBoundingBox(view, box);
}

void PolyLine3DSegment::move3(const Vector3& offset)
{
    Line3::move3(offset);
    if (mArc)
        mArc->move3(offset);
}

void PolyLine3DSegment::rotate3(const transform3& t)
{
    Line3::rotate3(t);
    if (mArc)
        mArc->rotate3(t);
}

void PolyLine3DSegment::resize3(const Location3& origin, const Vector3& factors)
{
    Line3::resize3(origin, factors);
    if (mArc)
        mArc->resize3(origin, factors);
}

void PolyLine3DSegment::reflect3(const PVector3& mirror)
{
    Line3::reflect3(mirror);
    if (mArc)
        mArc->reflect3(mirror);
}

double PolyLine3DSegment::getLength() const { return mArc ? mArc->getArcLength() : Line3::getLength(); }

double PolyLine3DSegment::distanceTo(const Location3& p) const
{
    return mArc ? mArc->distanceTo(p) : Line3::distanceTo(p);
}

void PolyLine3DSegment::adjustToStartPoint(const Location3& point)
{
    setStart(point);
    if (mArc)
        mArc->adjustToStartPoint(point);
}

void PolyLine3DSegment::adjustToEndPoint(const Location3& point)
{
    setEnd(point);
    if (mArc)
        mArc->adjustToEndPoint(point);
}

Vector3 PolyLine3DSegment::calcUnitVector(short end) const
{
    if (end == 0)
        return mArc ? mArc->tangentAt(getStart()) : (getEnd() - getStart()).unitVector();
    return mArc ? -mArc->tangentAt(getEnd()) : -(getEnd() - getStart()).unitVector();
}

PolyLine3DSegment PolyLine3DSegment::breakObject(const transform3& t, const location& pick)
{
    PolyLine3DSegment after;
    if (mArc) {
        after.setArc(mArc->breakObject(t, pick));
        after.setStart(after.mArc->getStart());
        after.setEnd(getEnd());
        setEnd(after.getStart());
        return after;
    }
    const location s = (t * getStart()).tolocation();
    const location e = (t * getEnd()).tolocation();
    const double dx = e.pGetx() - s.pGetx(), dy = e.pGety() - s.pGety();
    const double squared = dx * dx + dy * dy;
    // A segment seen end-on has no direction in the view: it breaks at its start.
    const double fraction =
        squared == 0.0 ? 0.0 : ((pick.pGetx() - s.pGetx()) * dx + (pick.pGety() - s.pGety()) * dy) / squared;
    const Location3 at = getStart() + (getEnd() - getStart()) * fraction;
    after = PolyLine3DSegment(at, getEnd());
    setEnd(at);
    return after;
}

void PolyLine3DSegment::findObject(const FindInfoParameters& params, FindInfoResult& result, const transform3& t,
                                   double& depth, unsigned index, double tolerance) const
{
    const location& pick = params.mLocation;
    double distance = 0.0;
    double hitDepth = 0.0;
    if (mArc) {
        const Location3 nearest = t * mArc->getClosestLocation(t, pick);
        distance = nearest.tolocation().DistToLoc(pick);
        if (distance > tolerance || nearest.getZ() <= depth)
            return;
        hitDepth = nearest.getZ();
    } else {
        const Location3 start = t * getStart();
        const Location3 end = t * getEnd();
        const pvector seen(start.tolocation(), end.tolocation());
        distance = std::fabs(seen.distanceToSide(pick));
        const double along = seen.distanceAlong(pick);
        if (distance > tolerance || along < -tolerance || along > seen.vec.getVectorLength() + tolerance ||
            depth >= std::max(start.getZ(), end.getZ()))
            return;
        hitDepth = start.getZ();
    }
    depth = hitDepth;
    result.mDistance = distance;
    result.mItemIndex = index;
    result.mPart = polyline3d_segment_detail::kBodyHit;
    result.mEditSurface = std::make_shared<Polyline3DEditSurfaceData>(params.getBasePlanPtr(), index);
}

bool PolyLine3DSegment::realizeCurve(std::vector<PolyLine3DSegment>& pieces) const
{
    if (!mArc)
        return false;
    std::vector<Location3> points;
    mArc->realizeCurve(points);
    for (std::size_t i = 1; i < points.size(); ++i) {
        PolyLine3DSegment piece(points[i - 1], points[i]);
        piece.mFlags = mFlags;
        pieces.push_back(std::move(piece));
    }
    return true;
}

baseIOStream& PolyLine3DSegment::read(baseIOStream& stream)
{
    using namespace polyline3d_segment_detail;
    const int version = stream.getVersion();
    if (version >= firstVersionWithEndPoint) {
        Line3::read(stream);
    } else {
        Location3 start;
        start.read(stream);
        setStart(start);
        setEnd(Location3());
    }
    std::uint8_t hasArcByte = 0;
    stream >> hasArcByte;
    if (hasArcByte != 0) {
        mArc = std::make_unique<Arc3D>();
        mArc->read(stream);
    } else {
        mArc.reset();
    }
    if (version >= firstVersionWithVisibility)
        stream >> mFlags;
    else
        mFlags = visibleBit;
    return stream;
}

baseIOStream& PolyLine3DSegment::write(baseIOStream& stream) const
{
    Line3::write(stream);
    stream << static_cast<std::uint8_t>(mArc ? 1 : 0);
    if (mArc)
        mArc->write(stream);
    return stream << mFlags;
}
