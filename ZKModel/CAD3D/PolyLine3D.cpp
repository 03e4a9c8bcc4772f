#include "ZKModel/CAD3D/PolyLine3D.h"

#include <algorithm>
#include <cfloat>
#include <limits>

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace polyline3d_detail {

// Stream versions at which the polyline record changed.
constexpr int firstVersionWithClosedByte = 1043;
constexpr int firstVersionWithArcList = 1053;
constexpr int firstVersionWithSegmentRecords = 1056;
constexpr int firstVersionWithSegmentEnds = 1207;

// Segments shorter than this are taken as repeated points.
constexpr double duplicateTolerance = 10000.0 * DBL_EPSILON;

std::size_t smallestSegmentRecord(int version)
{
    const std::size_t points = version >= firstVersionWithSegmentEnds ? 2 : 1;
    return points * 3 * sizeof(double) + 1;
}

} // namespace polyline3d_detail

const PolyLine3DSegment* PolyLine3D::findSegment(std::size_t index) const
{
    return index < mSegments.size() ? &mSegments[index] : nullptr;
}

bool PolyLine3D::isArc(std::size_t index) const
{
    const PolyLine3DSegment* segment = findSegment(index);
    return segment != nullptr && segment->hasArc();
}

const Arc3D& PolyLine3D::getArc(std::size_t index) const
{
    static const Arc3D noArc;
    return isArc(index) ? mSegments[index].getArc() : noArc;
}

void PolyLine3D::setArc(std::size_t index, const Arc3D& arc)
{
    if (index >= mSegments.size())
        return;
    mSegments[index].setArc(arc);
    setPoint(index, arc.getStart());
    setPoint(index + 1, arc.getEnd());
}

void PolyLine3D::clearArc(std::size_t index)
{
    if (index < mSegments.size())
        mSegments[index].clearArc();
}

void PolyLine3D::setClosed(bool closed)
{
    mFlags = closed ? (mFlags | closedBit) : (mFlags & ~closedBit);
}

void PolyLine3D::closePolyLine()
{
    if (mSegments.empty())
        return;
    mSegments.back().adjustToEndPoint(mSegments.front().getStart());
    setClosed(true);
}

bool PolyLine3D::equivalent(const PolyLine3D& other) const
{
    return std::equal(mSegments.begin(), mSegments.end(), other.mSegments.begin(), other.mSegments.end(),
                      [](const PolyLine3DSegment& a, const PolyLine3DSegment& b) { return a.equivalent(b); });
}

bool PolyLine3D::getEdgeVisible(std::size_t index) const
{
    const PolyLine3DSegment* segment = findSegment(index);
    return segment == nullptr || segment->isVisible();
}

void PolyLine3D::setEdgeVisible(std::size_t index, bool visible)
{
    if (index < mSegments.size())
        mSegments[index].setVisible(visible);
}

double PolyLine3D::distanceTo(const Location3& p) const
{
    unsigned index = 0;
    return distanceTo(p, index);
}

double PolyLine3D::distanceTo(const Location3& p, unsigned& index) const
{
    double best = std::numeric_limits<double>::max();
    index = 0;
    for (std::size_t i = 0; i < mSegments.size(); ++i) {
        const double distance = mSegments[i].distanceTo(p);
        if (distance < best) {
            best = distance;
            index = static_cast<unsigned>(i);
        }
    }
    return best;
}

void PolyLine3D::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    for (const PolyLine3DSegment& segment : mSegments)
        segment.getBoundingBox(view, box);
}

double PolyLine3D::visibleLength() const
{
    double length = 0.0;
    for (const PolyLine3DSegment& segment : mSegments)
        if (segment.isVisible())
            length += segment.getLength();
    return length;
}

const Location3& PolyLine3D::getPoint(std::size_t index) const
{
    static const Location3 origin;
    if (mSegments.empty())
        return origin;
    return index < mSegments.size() ? mSegments[index].getStart() : mSegments.back().getEnd();
}

void PolyLine3D::setPoint(std::size_t index, const Location3& point)
{
    if (mSegments.empty() || index > mSegments.size())
        return;
    if (index > 0)
        mSegments[index - 1].adjustToEndPoint(point);
    else if (isClosed())
        mSegments.back().adjustToEndPoint(point);
    if (index < mSegments.size())
        mSegments[index].adjustToStartPoint(point);
}

Vector3 PolyLine3D::calcUnitVector(short end) const
{
    if (mSegments.empty())
        return Vector3();
    return end == 0 ? mSegments.front().calcUnitVector(0) : mSegments.back().calcUnitVector(1);
}

void PolyLine3D::move3(const Vector3& offset)
{
    for (PolyLine3DSegment& segment : mSegments)
        segment.move3(offset);
}

void PolyLine3D::rotate3(const transform3& t)
{
    for (PolyLine3DSegment& segment : mSegments)
        segment.rotate3(t);
}

void PolyLine3D::resize3(const Location3& origin, const Vector3& factors)
{
    for (PolyLine3DSegment& segment : mSegments)
        segment.resize3(origin, factors);
}

void PolyLine3D::reflect3(const PVector3& mirror)
{
    for (PolyLine3DSegment& segment : mSegments)
        segment.reflect3(mirror);
}

void PolyLine3D::reversePolyLine3D()
{
    std::reverse(mSegments.begin(), mSegments.end());
    for (PolyLine3DSegment& segment : mSegments)
        segment.reverse();
}

void PolyLine3D::createFrom(const std::vector<Location3>& points)
{
    mSegments.clear();
    for (std::size_t i = 1; i < points.size(); ++i)
        mSegments.emplace_back(points[i - 1], points[i]);
}

void PolyLine3D::eraseSegments(unsigned first, unsigned last)
{
    if (first > last || last >= mSegments.size())
        return;
    mSegments.erase(mSegments.begin() + first, mSegments.begin() + last + 1);
}

void PolyLine3D::connect(PolyLine3D& other)
{
    if (other.mSegments.empty())
        return;
    if (!mSegments.empty())
        other.mSegments.front().adjustToStartPoint(mSegments.back().getEnd());
    mSegments.insert(mSegments.end(), other.mSegments.begin(), other.mSegments.end());
}

void PolyLine3D::removeDuplicatePoints()
{
    using namespace polyline3d_detail;
    std::size_t i = 0;
    while (i < mSegments.size() && mSegments.size() > 1) {
        const PolyLine3DSegment& segment = mSegments[i];
        if (segment.getStart().distanceTo(segment.getEnd()) < duplicateTolerance)
            mSegments.erase(mSegments.begin() + i);
        else
            ++i;
    }
}

void PolyLine3D::insertStartPoint(const Location3& point)
{
    if (!mSegments.empty())
        mSegments.emplace(mSegments.begin(), point, mSegments.front().getStart());
}

void PolyLine3D::insertEndPoint(const Location3& point)
{
    if (!mSegments.empty())
        mSegments.emplace_back(mSegments.back().getEnd(), point);
}

void PolyLine3D::breakSegment(std::size_t index, const transform3& t, const location& pick)
{
    if (index >= mSegments.size())
        return;
    PolyLine3DSegment after = mSegments[index].breakObject(t, pick);
    mSegments.insert(mSegments.begin() + index + 1, std::move(after));
}

void PolyLine3D::breakClosedPolyLineAtVertex(std::size_t index)
{
    if (index > 0 && index < mSegments.size())
        std::rotate(mSegments.begin(), mSegments.begin() + index, mSegments.end());
    setClosed(false);
}

void PolyLine3D::realizeCurves()
{
    std::vector<PolyLine3DSegment> straight;
    straight.reserve(mSegments.size());
    for (const PolyLine3DSegment& segment : mSegments)
        if (!segment.realizeCurve(straight))
            straight.push_back(segment);
    mSegments = std::move(straight);
}

void PolyLine3D::readSegments(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, polyline3d_detail::smallestSegmentRecord(stream.getVersion()));
    mSegments.clear();
    mSegments.resize(static_cast<std::size_t>(count));
    for (PolyLine3DSegment& segment : mSegments)
        segment.read(stream);
}

void PolyLine3D::readPointsAsSegments(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, 3 * sizeof(double));
    mSegments.reserve(mSegments.size() + static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        Location3 point;
        point.read(stream);
        mSegments.emplace_back(point, Location3());
    }
}

void PolyLine3D::readArcsByIndex(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, sizeof(std::int32_t) + Arc3D::storedSize);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t index = 0;
        Arc3D arc;
        stream >> index;
        arc.read(stream);
        if (index >= 0 && static_cast<std::size_t>(index) < mSegments.size())
            mSegments[static_cast<std::size_t>(index)].setArc(arc);
    }
}

// Records of old versions store one point per segment: each segment ends where the next starts, and the
// last stored point only ends the chain.
void PolyLine3D::joinSegmentsOfPointRecords()
{
    if (mSegments.empty())
        return;
    for (std::size_t i = 1; i < mSegments.size(); ++i)
        mSegments[i - 1].adjustToEndPoint(mSegments[i].getStart());
    mSegments.pop_back();
}

baseIOStream& PolyLine3D::read(baseIOStream& stream)
{
    using namespace polyline3d_detail;
    const int version = stream.getVersion();
    if (version >= firstVersionWithSegmentRecords)
        readSegments(stream);
    else
        readPointsAsSegments(stream);

    if (version >= firstVersionWithClosedByte)
        stream >> mFlags;
    else
        setClosed(!mSegments.empty() && mSegments.front().getStart() == mSegments.back().getStart());

    if (version >= firstVersionWithArcList && version < firstVersionWithSegmentRecords)
        readArcsByIndex(stream);
    if (version < firstVersionWithSegmentEnds)
        joinSegmentsOfPointRecords();
    return stream;
}

baseIOStream& PolyLine3D::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mSegments.size());
    for (const PolyLine3DSegment& segment : mSegments)
        segment.write(stream);
    return stream << mFlags;
}
