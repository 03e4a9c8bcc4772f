#include "ZKCommon/Geometry/pvector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace pvector_detail {

// Where assertions of this file report from.
constexpr const char* kSourcePath = "ZKCommon\\Geometry\\pvector";
// Segments shorter than this are checked for a sound direction before lines are crossed.
constexpr double kShortSegmentLength = 0.00001;
// Below this |sine| two lines never cross, whatever tolerance the caller gives.
constexpr double kHardParallelLimit = 0.0001;
// The point that `cross` answers when the lines do not cross.
const location kNoCrossing(-100.0, -100.0);

// A short segment's direction is unusable when its squared norm is far from 1 (a default-made vector's is 0).
bool hasUnsoundDirection(vector const& v)
{
    const double squaredNorm = v.vGetx() * v.vGetx() + v.vGety() * v.vGety();
    return squaredNorm < 0.9 || squaredNorm > 1.1;
}

} // namespace pvector_detail

void pvector::getAttachPoints(std::vector<location>& points) const
{
    points.push_back(getMidPt());
    points.push_back(start);
    points.push_back(endPoint());
}

location pvector::locAlong(double d, int16_t which) const
{
    if (which == 0)
        return pointAlongLine(d);
    const location end = endPoint();
    return location(end.pGetx() - vec.vGetx() * d, end.pGety() - vec.vGety() * d);
}

location pvector::locAlongCC(double d, double offset, int16_t which, int16_t applyOffset) const
{
    location point = locAlong(d, which);
    if (applyOffset != 0)
        point += vec.unitVectRight() * offset;
    return point;
}

location pvector::reflect(location const& p) const
{
    location mirrored = p;
    mirrored.vreflect(*this);
    return mirrored;
}

bool pvector::yAlongAtX(double x, double& y) const
{
    if (vec.vGetx() == 0.0)
        return false;
    y = (x - start.pGetx()) * vec.vGety() / vec.vGetx() + start.pGety();
    return true;
}

bool pvector::xAlongAtY(double y, double& x) const
{
    if (vec.vGety() == 0.0)
        return false;
    x = (y - start.pGety()) * vec.vGetx() / vec.vGety() + start.pGetx();
    return true;
}

int16_t pvector::reverse()
{
    start = endPoint();
    vec = -vec;
    return 1;
}

pvector pvector::operator-() const
{
    pvector reversed = *this;
    reversed.reverse();
    return reversed;
}

bool pvector::reverseObject()
{
    const location oldStart = start;
    start = endPoint();
    vec.setvector(start, oldStart);
    return true;
}

void pvector::moveRight(double d)
{
    start.moveBy(vec.vGety() * d, -vec.vGetx() * d);
}

void pvector::vresize(location const& center, double fx, double fy)
{
    location end = endPoint();
    start.vresize(center, fx, fy);
    if (fy != 0.0) {
        end.vresize(center, fx, fy);
        vec.setvector(start, end);
    } else {
        vec.setlength(vec.getVectorLength() * fx);
    }
}

void pvector::vreflect(pvector const& line)
{
    start.vreflect(line);
    vec.reflect(line.vec);
}

void pvector::extendEnd(int16_t which, double d)
{
    if (which == 0)
        start = pointAlongLine(-d);
    vec.setlength(vec.getVectorLength() + d);
}

void pvector::extendToLoc(int16_t which, location const& p)
{
    const double along = distanceAlong(p);
    if (which == 0)
        extendEnd(which, -along);
    else
        extendEnd(which, along - vec.getVectorLength());
}

void pvector::extendAlong(int16_t which, vector const& offset)
{
    const vector shift = vec.project(offset);
    if (which != 0) {
        vec = vec + shift;
    } else {
        start += shift;
        vec = vec - shift;
    }
}

void pvector::setLoc(int16_t which, location const& p)
{
    if (which == STARTV) {
        const location end = endPoint();
        start = p;
        vec.setvector(p, end);
    } else if (which == ENDV) {
        vec.setvector(start, p);
    } else {
        error::assertionFailed(pvector_detail::kSourcePath, 67, "which == STARTV || which == ENDV");
    }
}

int16_t pvector::closer(location const& p) const
{
    return endPoint().RoughDist(p) <= start.RoughDist(p) ? 1 : 0;
}

bool pvector::locInPvect(location const& p) const
{
    constexpr double slack = 0.00001;
    const double along = distanceAlong(p);
    return -slack <= along && along <= vec.getVectorLength() + slack;
}

double pvector::distAlong2(int16_t& which, location const& p) const
{
    const double length = vec.getVectorLength();
    const double fromStart = distanceAlong(p);
    const double toEnd = length - fromStart;
    which = std::fabs(toEnd) <= std::fabs(fromStart) ? 1 : 0;
    const double fromNearerEnd = which != 0 ? toEnd : fromStart;
    return fromNearerEnd > length ? fromNearerEnd : -fromNearerEnd;
}

bool pvector::isNear(location const& p, double within, double& out) const
{
    if (!(within >= 0.0))
        error::assertionFailed(pvector_detail::kSourcePath, 163, "within >= 0.0");

    const double distance = std::fabs(distanceToSide(p));
    if (!(distance < within))
        return false;
    const double along = distanceAlong(p);
    const double length = vec.getVectorLength();
    if (!(-within < along && along < length + within))
        return false;
    if (0.0 <= along && along <= length) {
        out = distance;
        return true;
    }
    // p projects just beyond an end: the distance is to the nearer end.
    const double toEnd = endPoint().DistToLoc(p);
    const double toStart = start.DistToLoc(p);
    const double nearest = toEnd < toStart ? toEnd : toStart;
    if (std::fabs(nearest) < within)
        out = nearest;
    return true;
}

std::optional<location> pvector::findCrossing(pvector const& other, int16_t& flag, double tolerance) const
{
    using namespace pvector_detail;
    flag = 0;
    if (vec.getVectorLength() < kShortSegmentLength) {
        if (hasUnsoundDirection(vec)) {
            flag = 1;
            return std::nullopt;
        }
    } else if (other.vec.getVectorLength() < kShortSegmentLength && hasUnsoundDirection(other.vec)) {
        flag = 1;
        return std::nullopt;
    }

    const double ux = vec.vGetx();
    const double uy = vec.vGety();
    const double ox = other.vec.vGetx();
    const double oy = other.vec.vGety();
    const double determinant = uy * ox - ux * oy;
    if (std::fabs(determinant) < tolerance) {
        flag = 1;
        if (std::fabs(determinant) < std::min(tolerance, kHardParallelLimit))
            return std::nullopt;
    }
    const double dx = start.pGetx() - other.start.pGetx();
    const double dy = start.pGety() - other.start.pGety();
    return pointAlongLine((dx * oy - dy * ox) / determinant);
}

location pvector::cross(pvector const& other, int16_t& flag, double tolerance) const
{
    return findCrossing(other, flag, tolerance).value_or(pvector_detail::kNoCrossing);
}

int16_t pvector::extendToCross(pvector const& other)
{
    int16_t flag = 0;
    const std::optional<location> crossing = findCrossing(other, flag, 0.01);
    // The end is chosen as for any answer of `cross`, but without a crossing nothing moves: moving towards
    // the no-crossing point would put the end somewhere arbitrary.
    const location target = crossing.value_or(pvector_detail::kNoCrossing);
    const int16_t which = start.RoughDist(target) < endPoint().RoughDist(target) ? STARTV : ENDV;
    if (crossing)
        extendAlong(which, vector(getLoc(which), target));
    return which;
}

void pvector::projectionsOf(pvector const& other, double& low, double& high) const
{
    low = distanceAlong(other.start);
    high = distanceAlong(other.endPoint());
    if (high < low)
        std::swap(low, high);
}

void pvector::overlapDistances(pvector const& other, double& first, double& second) const
{
    double low = 0.0;
    double high = 0.0;
    projectionsOf(other, low, high);
    low = std::max(low, 0.0);
    high = std::min(high, vec.getVectorLength());
    first = low;
    second = high < low ? low : high;
}

double pvector::overlapLength(pvector const& other) const
{
    double first = 0.0;
    double second = 0.0;
    overlapDistances(other, first, second);
    return second - first;
}

double pvector::deprecatedOverlapLength(pvector const& other) const
{
    double low = 0.0;
    double high = 0.0;
    projectionsOf(other, low, high);
    return std::min(vec.getVectorLength(), high) - std::max(0.0, low);
}

pvector pvector::overlap(pvector const& other) const
{
    double first = 0.0;
    double second = 0.0;
    overlapDistances(other, first, second);
    return pvector(pointAlongLine(first), pointAlongLine(second));
}

pvector pvector::pvOr(pvector const& other) const
{
    double low = 0.0;
    double high = 0.0;
    projectionsOf(other, low, high);
    const double from = std::min(0.0, low);
    const double to = std::max(vec.getVectorLength(), high);
    return pvector(pointAlongLine(from), vector(vec.vGetx(), vec.vGety(), to - from));
}

int16_t pvector::makeContain(pvector const& other)
{
    constexpr double reportedGrowth = 0.0001;
    double low = 0.0;
    double high = 0.0;
    projectionsOf(other, low, high);
    const double length = vec.getVectorLength();
    if (low < 0.0)
        extendEnd(STARTV, -low);
    if (high > length)
        extendEnd(ENDV, high - length);
    return low < -reportedGrowth || high > length + reportedGrowth ? 1 : 0;
}

pvector pvector::circleInt(location const& center, double radius) const
{
    const double along = distanceAlong(center);
    const double side = distanceToSide(center);
    const double squaredHalfChord = radius * radius - side * side;
    if (squaredHalfChord > 0.0) {
        const double halfChord = std::sqrt(squaredHalfChord);
        return pvector(pointAlongLine(along - halfChord), unitVector() * (2.0 * halfChord));
    }
    return pvector(pointAlongLine(along), unitVector() * 0.0);
}

void pvector::getBoundingBox(BoundingBox& box) const
{
    box.include(*this);
    box.setZmin(0.0);
    box.setZmax(0.0);
}

bool pvector::clip(tRect<double> const& rect, pvector& out) const
{
    const location end = endPoint();
    tPoint<double> first{start.pGetx(), start.pGety()};
    tPoint<double> second{end.pGetx(), end.pGety()};
    const bool inside = clipTodRect(first, second, rect);
    out.moveTo(location(first.x, first.y), location(second.x, second.y));
    return inside;
}

baseIOStream& pvector::read(baseIOStream& stream)
{
    start.read(stream);
    return vec.read(stream);
}

baseIOStream& pvector::write(baseIOStream& stream) const
{
    start.write(stream);
    return vec.write(stream);
}
