#include "ZKModel/Polyline/SegmentGeometry.h"

#include "ZKCommon/Geometry/normalizeDegrees.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeListAssert.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace segment_geometry_detail {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

struct Offset
{
    double x;
    double y;
};

Offset offsetOf(const location& from, const location& to)
{
    return {to.pGetx() - from.pGetx(), to.pGety() - from.pGety()};
}

double dotOf(const Offset& a, const Offset& b) { return a.x * b.x + a.y * b.y; }
double crossOf(const Offset& a, const Offset& b) { return a.x * b.y - a.y * b.x; }
double lengthSquared(const Offset& a) { return dotOf(a, a); }

location moved(const location& from, const Offset& by, double factor)
{
    return location(from.pGetx() + by.x * factor, from.pGety() + by.y * factor);
}

// One of eight direction classes of an offset from an arc's centre: the four axis directions and the
// middles of the four open quadrants.
double directionClass(const Offset& d)
{
    if (d.x > 0.0)
        return d.y > 0.0 ? kPi / 4.0 : (d.y < 0.0 ? 7.0 * kPi / 4.0 : 0.0);
    if (d.x < 0.0)
        return d.y > 0.0 ? 3.0 * kPi / 4.0 : (d.y < 0.0 ? 5.0 * kPi / 4.0 : kPi);
    return d.y > 0.0 ? kPi / 2.0 : (d.y < 0.0 ? 3.0 * kPi / 2.0 : 0.0);
}

bool axisAngleInRange(double axis, double from, double to)
{
    while (axis > to)
        axis -= kTwoPi;
    while (axis < from)
        axis += kTwoPi;
    return axis <= to;
}

tRect<double> grownIntersection(const tRect<double>& a, const tRect<double>& b, double growth)
{
    return {std::max(a.left, b.left) - growth, std::min(a.top, b.top) + growth, std::min(a.right, b.right) + growth,
            std::max(a.bottom, b.bottom) - growth};
}

bool boxContains(const tRect<double>& box, const location& p)
{
    return p.pGetx() >= box.left && p.pGetx() <= box.right && p.pGety() >= box.bottom && p.pGety() <= box.top;
}

bool isVertical(const location& a, const location& b) { return a.pGetx() == b.pGetx(); }
bool isHorizontal(const location& a, const location& b) { return a.pGety() == b.pGety(); }

location atXOnLine(double x, const location& from, const location& to)
{
    const double t = (x - from.pGetx()) / (to.pGetx() - from.pGetx());
    return location(x, from.pGety() + t * (to.pGety() - from.pGety()));
}

location atYOnLine(double y, const location& from, const location& to)
{
    const double t = (y - from.pGety()) / (to.pGety() - from.pGety());
    return location(from.pGetx() + t * (to.pGetx() - from.pGetx()), y);
}

// The crossing of the carriers when one or both segments run exactly along an axis; false when neither does.
bool axisCrossing(const location& a0, const location& a1, const location& b0, const location& b1, int& count,
                  location candidates[2])
{
    const bool aVertical = isVertical(a0, a1);
    const bool bVertical = isVertical(b0, b1);
    const bool aHorizontal = isHorizontal(a0, a1);
    const bool bHorizontal = isHorizontal(b0, b1);
    count = 0;
    if (aVertical && bHorizontal)
        candidates[count++] = location(a0.pGetx(), b0.pGety());
    else if (bVertical && aHorizontal)
        candidates[count++] = location(b0.pGetx(), a0.pGety());
    else if (aVertical != bVertical)
        candidates[count++] = aVertical ? atXOnLine(a0.pGetx(), b0, b1) : atXOnLine(b0.pGetx(), a0, a1);
    else if (aVertical)
        return true;
    else if (aHorizontal != bHorizontal)
        candidates[count++] = aHorizontal ? atYOnLine(a0.pGety(), b0, b1) : atYOnLine(b0.pGety(), a0, a1);
    else if (!aHorizontal)
        return false;
    return true;
}

// Adds a point to the intersection output; a third point is a failure and is dropped.
void recordIntersection(const location& p, location points[2], int& count)
{
    DCELAssertImp(count < 2, "SegmentGeometry::intersect() - too many intersections.");
    if (count < 2)
        points[count++] = p;
}

bool isNearAny(const location& p, const location points[2], int count)
{
    for (int i = 0; i < count; ++i)
        if (arePointsNear(p, points[i], segment_tolerance::kPoint))
            return true;
    return false;
}

bool isLowerLeft(const location& a, const location& b)
{
    const double dx = a.pGetx() - b.pGetx();
    if (dx < -segment_tolerance::kPoint)
        return true;
    return std::fabs(dx) <= segment_tolerance::kPoint && a.pGety() - b.pGety() < -segment_tolerance::kPoint;
}

double angleTieTolerance(double ka, double kb)
{
    using namespace segment_tolerance;
    const bool aArc = ka != 0.0;
    const bool bArc = kb != 0.0;
    if (!aArc && !bArc)
        return kAngle;
    if (aArc != bArc)
        return std::fabs(aArc ? ka : kb) * kPoint * 0.5;
    const double difference = std::fabs(ka - kb);
    return difference < kAngle ? kAngle : difference * kPoint * 0.5;
}

} // namespace segment_geometry_detail

bool arePointsNear(const location& a, const location& b, double tolerance)
{
    return std::fabs(a.pGetx() - b.pGetx()) <= tolerance && std::fabs(a.pGety() - b.pGety()) <= tolerance;
}

SegmentGeometry::SegmentGeometry() = default;

SegmentGeometry::SegmentGeometry(const location& start, const location& end)
    : _start(start), _end(end), _centre(start.between(end))
{
}

SegmentGeometry SegmentGeometry::makeArc(const location& start, const location& end, const location& centre,
                                         double curvature)
{
    SegmentGeometry geometry(start, end);
    if (curvature != 0.0)
    {
        geometry._curvature = curvature;
        geometry._centre = centre;
    }
    return geometry;
}

double SegmentGeometry::getRadius() const { return isArc() ? 1.0 / std::fabs(_curvature) : 0.0; }

double SegmentGeometry::getArcAngleToPoint(const location& p) const
{
    using namespace segment_geometry_detail;
    DCELAssertImp(isArc(), "SegmentGeometry::getArcAngleToPoint() - segment is not an arc.");
    if (!isArc())
        return 0.0;
    const Offset u = offsetOf(_centre, _start);
    const Offset v = offsetOf(_centre, p);
    double angle = std::atan2(crossOf(u, v), dotOf(u, v));
    if (!isCounterClockwise())
        angle = kTwoPi - angle;
    return normalizeRadians(angle);
}

double SegmentGeometry::arcSweep() const { return _end == _start ? 0.0 : getArcAngleToPoint(_end); }

double SegmentGeometry::getParameterAtLoc(const location& p) const
{
    using namespace segment_geometry_detail;
    if (arePointsNear(p, _start, segment_tolerance::kPoint))
        return 0.0;
    if (arePointsNear(p, _end, segment_tolerance::kPoint))
        return 1.0;
    if (!isArc())
    {
        const Offset d = offsetOf(_start, _end);
        const bool hasLength = std::sqrt(lengthSquared(d)) >= segment_tolerance::kPoint;
        DCELAssertImp(hasLength, "SegmentGeometry::getParameterAtLoc() - Line segment is 0-length");
        return hasLength ? dotOf(offsetOf(_start, p), d) / lengthSquared(d) : 0.0;
    }
    const double total = arcSweep();
    const bool hasSweep = std::fabs(total) >= segment_tolerance::kTiny;
    DCELAssertImp(hasSweep, "SegmentGeometry::getParameterAtLoc() - not enough arc to perform analysis.");
    return hasSweep ? getArcAngleToPoint(p) / total : 0.0;
}

double SegmentGeometry::getAngleRadAtStart(bool clampUpward)
{
    using namespace segment_geometry_detail;
    if (_startAngleValid)
        return _startAngle;
    Offset direction = offsetOf(_start, _end);
    if (isArc())
    {
        const Offset radial = offsetOf(_centre, _start);
        direction = isCounterClockwise() ? Offset{-radial.y, radial.x} : Offset{radial.y, -radial.x};
    }
    if (clampUpward && direction.y > 0.0)
        direction.y = 0.0;
    const bool hasDirection = direction.x != 0.0 || direction.y != 0.0;
    DCELAssertImp(hasDirection, "SegmentGeometry::getAngleRadAtStart() - unexpected 0-length vector.");
    double angle = hasDirection ? std::atan2(direction.y, direction.x) : 0.0;
    if (angle >= kPi)
        angle -= kTwoPi;
    _startAngle = angle;
    _startAngleValid = true;
    return angle;
}

const tRect<double>& SegmentGeometry::getBoundingBox()
{
    using namespace segment_geometry_detail;
    if (_boxValid)
        return _box;
    _box = {std::min(_start.pGetx(), _end.pGetx()), std::max(_start.pGety(), _end.pGety()),
            std::max(_start.pGetx(), _end.pGetx()), std::min(_start.pGety(), _end.pGety())};
    if (isArc())
    {
        const double radius = getRadius();
        double from = directionClass(offsetOf(_centre, _start));
        double to = directionClass(offsetOf(_centre, _end));
        if (!isCounterClockwise())
            std::swap(from, to);
        while (to < from)
            to += kTwoPi;
        if (axisAngleInRange(kTwoPi, from, to))
            _box.right = _centre.pGetx() + radius;
        if (axisAngleInRange(kPi / 2.0, from, to))
            _box.top = _centre.pGety() + radius;
        if (axisAngleInRange(kPi, from, to))
            _box.left = _centre.pGetx() - radius;
        if (axisAngleInRange(3.0 * kPi / 2.0, from, to))
            _box.bottom = _centre.pGety() - radius;
    }
    _boxValid = true;
    return _box;
}

location SegmentGeometry::pointAtArcAngle(double angle) const
{
    using namespace segment_geometry_detail;
    const Offset radial = offsetOf(_centre, _start);
    const double turn = isCounterClockwise() ? angle : -angle;
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    return location(_centre.pGetx() + radial.x * c - radial.y * s, _centre.pGety() + radial.x * s + radial.y * c);
}

// The point of the arc nearest to p's direction from the centre: p's own angle when it lies within the arc's
// sweep, else the nearer end.
location SegmentGeometry::nearestPointOnArc(const location& p) const
{
    using namespace segment_geometry_detail;
    const double sweep = _end == _start ? kTwoPi : getArcAngleToPoint(_end);
    const double angle = getArcAngleToPoint(p);
    if (angle <= sweep)
        return pointAtArcAngle(angle);
    return angle - sweep < kTwoPi - angle ? _end : _start;
}

location SegmentGeometry::nearestPointOnStraight(const location& p) const
{
    using namespace segment_geometry_detail;
    const Offset d = offsetOf(_start, _end);
    const double squared = lengthSquared(d);
    const double t = squared > 0.0 ? std::clamp(dotOf(offsetOf(_start, p), d) / squared, 0.0, 1.0) : 0.0;
    return moved(_start, d, t);
}

bool SegmentGeometry::containsPoint(const location& p) const
{
    const location nearest = isArc() ? nearestPointOnArc(p) : nearestPointOnStraight(p);
    return arePointsNear(p, nearest, segment_tolerance::kPoint);
}

bool SegmentGeometry::isQuicklyRejected(SegmentGeometry& other)
{
    using namespace segment_tolerance;
    if (isArc() || other.isArc())
    {
        const tRect<double> a = getBoundingBox();
        const tRect<double> b = other.getBoundingBox();
        return a.left - kPoint > b.right + kPoint || b.left - kPoint > a.right + kPoint ||
               a.bottom - kPoint > b.top + kPoint || b.bottom - kPoint > a.top + kPoint;
    }
    const auto separated = [](double a0, double a1, double b0, double b1) {
        return std::min(a0, a1) - kStraightExtent > std::max(b0, b1) ||
               std::min(b0, b1) - kStraightExtent > std::max(a0, a1);
    };
    return separated(_start.pGetx(), _end.pGetx(), other._start.pGetx(), other._end.pGetx()) ||
           separated(_start.pGety(), _end.pGety(), other._start.pGety(), other._end.pGety());
}

// Shared ends first (each end of this segment pairs with the first unused end of the other within the
// tolerance), then the remaining ends that lie on the other segment.
int SegmentGeometry::recordEndPoints(SegmentGeometry& other, location points[2])
{
    using segment_geometry_detail::recordIntersection;
    int count = 0;
    // Ends still unpaired, each list kept in order (no allocation: this runs for every pair of nearby edges).
    location mine[2] = {_start, _end};
    location theirs[2] = {other._start, other._end};
    int mineLeft = 2;
    int theirsLeft = 2;
    const auto removeAt = [](location list[2], int& size, int index) {
        for (int i = index; i + 1 < size; ++i)
            list[i] = list[i + 1];
        --size;
    };
    for (int a = 0; a < mineLeft;)
    {
        int b = 0;
        while (b < theirsLeft && !arePointsNear(mine[a], theirs[b], segment_tolerance::kPoint))
            ++b;
        if (b == theirsLeft)
        {
            ++a;
            continue;
        }
        recordIntersection(mine[a], points, count);
        removeAt(theirs, theirsLeft, b);
        removeAt(mine, mineLeft, a);
    }
    for (int a = 0; a < mineLeft; ++a)
        if (other.containsPoint(mine[a]))
            recordIntersection(mine[a], points, count);
    for (int b = 0; b < theirsLeft; ++b)
        if (containsPoint(theirs[b]))
            recordIntersection(theirs[b], points, count);
    return count;
}

void SegmentGeometry::addCurveCandidates(SegmentGeometry& other, location points[2], int& count)
{
    using namespace segment_geometry_detail;
    location candidates[2];
    int found = 0;
    if (!isArc() && !other.isArc())
        found = lineLineIntersection(_start, _end, other._start, other._end, candidates);
    else if (isArc() && other.isArc())
        found = circleCircleIntersection(_centre, _curvature, other._centre, other._curvature, candidates);
    else if (isArc())
        found = lineCircleIntersection(other._start, other._end, _centre, 1.0 / _curvature, candidates);
    else
        found = lineCircleIntersection(_start, _end, other._centre, 1.0 / other._curvature, candidates);
    const tRect<double> window = grownIntersection(getBoundingBox(), other.getBoundingBox(), segment_tolerance::kPoint);
    for (int i = 0; i < found; ++i)
        if (!isNearAny(candidates[i], points, count) && boxContains(window, candidates[i]))
            recordIntersection(candidates[i], points, count);
}

void SegmentGeometry::intersect(SegmentGeometry& other, location points[2], int& count)
{
    count = 0;
    if (isQuicklyRejected(other))
        return;
    count = recordEndPoints(other, points);
    const int enough = isArc() || other.isArc() ? 2 : 1;
    if (count >= enough)
        return;
    addCurveCandidates(other, points, count);
}

void SegmentGeometry::getIntersectionsWithSweepLine(const location& p, location points[2], int& count)
{
    if (p.pGety() == _sweepHeight)
    {
        points[0] = _sweepPoint;
        count = 1;
        return;
    }
    double low = std::min(_start.pGetx(), _end.pGetx());
    double high = std::max(_start.pGetx(), _end.pGetx());
    if (isArc())
    {
        low = _centre.pGetx() - getRadius();
        high = _centre.pGetx() + getRadius();
    }
    double margin = (high - low) / 4.0;
    if (margin < segment_tolerance::kPoint)
        margin = 10.0;
    SegmentGeometry probe(location(low - margin, p.pGety()), location(high + margin, p.pGety()));
    intersect(probe, points, count);
    if (count == 1)
    {
        _sweepHeight = p.pGety();
        _sweepPoint = points[0];
    }
    DCELAssertImp(count > 0, "getIntersectionsWithSweepLine() - No intersections found.");
}

int lineLineIntersection(const location& a0, const location& a1, const location& b0, const location& b1,
                         location candidates[2])
{
    using namespace segment_geometry_detail;
    int count = 0;
    if (axisCrossing(a0, a1, b0, b1, count, candidates))
        return count;
    const double det = (a0.pGety() - a1.pGety()) * (b1.pGetx() - b0.pGetx()) -
                       (a1.pGetx() - a0.pGetx()) * (b0.pGety() - b1.pGety());
    const double shorter = std::min(a0.DistToLoc(a1), b0.DistToLoc(b1));
    if (std::fabs(det) < std::max(segment_tolerance::kRelative * shorter, segment_tolerance::kTiny))
        return 0;
    const double u = b1.pGety() * b0.pGetx() - b1.pGetx() * b0.pGety();
    const double v = a1.pGety() * a0.pGetx() - a1.pGetx() * a0.pGety();
    candidates[0] = location((u * (a1.pGetx() - a0.pGetx()) - v * (b1.pGetx() - b0.pGetx())) / det,
                             (v * (b0.pGety() - b1.pGety()) - u * (a0.pGety() - a1.pGety())) / det);
    return 1;
}

int circleCircleIntersection(const location& c1, double k1, const location& c2, double k2, location candidates[2])
{
    using namespace segment_geometry_detail;
    const Offset between = offsetOf(c1, c2);
    const double d = lengthSquared(between);
    if (arePointsNear(c1, c2, segment_tolerance::kPoint) || d <= segment_tolerance::kCentreSquared)
        return 0;
    const double r1 = std::fabs(1.0 / k1);
    const double r2 = std::fabs(1.0 / k2);
    const double tolerance = segment_tolerance::kRelative * std::max(r1, r2);
    const double toleranceSquared = tolerance * tolerance;
    const double outside = d - (r1 + r2) * (r1 + r2);
    const double inside = d - (r1 - r2) * (r1 - r2);
    if (outside > toleranceSquared || inside < -toleranceSquared)
        return 0;
    if (std::fabs(outside) <= toleranceSquared)
    {
        candidates[0] = moved(c1, between, r1 / (r1 + r2));
        return 1;
    }
    if (std::fabs(inside) <= toleranceSquared)
    {
        candidates[0] = moved(c1, between, r1 / (r1 - r2));
        return 1;
    }
    const location middle = moved(c1, between, ((r1 * r1 - r2 * r2) / d + 1.0) / 2.0);
    const double h = std::sqrt(r1 * r1 - middle.distSquare(c1));
    const double length = std::sqrt(d);
    const Offset right{between.y / length, -between.x / length};
    candidates[0] = moved(middle, right, h);
    candidates[1] = moved(middle, right, -h);
    return 2;
}

int lineCircleIntersection(const location& s, const location& e, const location& centre, double signedRadius,
                           location candidates[2])
{
    using namespace segment_geometry_detail;
    const bool distinct = !arePointsNear(s, e, segment_tolerance::kPoint);
    DCELAssertImp(distinct, "lineCircleIntersection() - Line endpoints are coincident.");
    if (!distinct)
        return 0;
    const Offset direction = offsetOf(s, e);
    const Offset fromCentre = offsetOf(centre, s);
    const double a = lengthSquared(direction);
    const double b = 2.0 * dotOf(direction, fromCentre);
    const double c = lengthSquared(fromCentre) - signedRadius * signedRadius;
    const double discriminant = b * b - 4.0 * a * c;
    const double tolerance = std::fabs(segment_tolerance::kRelative * signedRadius);
    if (discriminant < -tolerance)
        return 0;
    if (discriminant < tolerance)
    {
        candidates[0] = moved(s, direction, -b / (2.0 * a));
        return 1;
    }
    const double root = std::sqrt(discriminant);
    candidates[0] = moved(s, direction, (root - b) / (2.0 * a));
    candidates[1] = moved(s, direction, (-root - b) / (2.0 * a));
    return 2;
}

bool compareStartAngles(SegmentGeometry& a, SegmentGeometry& b, bool clampUpward)
{
    using namespace segment_geometry_detail;
    const double alpha = a.getAngleRadAtStart(clampUpward);
    const double beta = b.getAngleRadAtStart(clampUpward);
    const double ka = a.getCurvature();
    const double kb = b.getCurvature();
    if (std::fabs(alpha - beta) >= angleTieTolerance(ka, kb))
        return beta > alpha;
    if (std::fabs(ka - kb) < segment_tolerance::kAngle)
        return isLowerLeft(a.getEnd(), b.getEnd());
    return ka < kb;
}

bool isBelow(const location& a, const location& b, double tol)
{
    const double dy = a.pGety() - b.pGety();
    return dy < -tol || (std::fabs(dy) <= tol && a.pGetx() - b.pGetx() > tol);
}

SegmentGeometry::LineCache::~LineCache() = default;

void SegmentGeometry::moveStart(const location& p)
{
    _start = p;
    _sweepHeight = std::numeric_limits<double>::max();
    _startAngleValid = false;
    _boxValid = false;
    _lineCache.line.reset();
}

Line* SegmentGeometry::getLine()
{
    if (_lineCache.line)
        return _lineCache.line.get();
    if (!isArc())
    {
        _lineCache.line = std::make_unique<Line>(pvector(_start, _end));
        return _lineCache.line.get();
    }
    auto arc = std::make_unique<cirArc>();
    arc->setup(pvector(_start, _end), _centre, isCounterClockwise() ? 1 : 0);
    DCELAssertImp(arc->isConsistent(), "SegmentGeometry::getLine() - created an inconsistent arc.");
    _lineCache.line = std::move(arc);
    return _lineCache.line.get();
}

Line* SegmentGeometry::createLine(const Line* templateLine)
{
    Line* source = getLine();
    if (!isArc())
    {
        Line* result = templateLine != nullptr ? templateLine->makeCopyLine() : new Line;
        result->setPvector(source->getPvector());
        return result;
    }
    auto* sourceArc = dynamic_cast<cirArc*>(source);
    if (sourceArc == nullptr)
        return nullptr;
    const bool templateIsArc = dynamic_cast<const cirArc*>(templateLine) != nullptr;
    if (templateLine != nullptr)
        DCELAssertImp(templateIsArc, "DCELHalfEdge::createLine() - expected attribute Line to be an arc.");
    cirArc* result = templateIsArc ? static_cast<cirArc*>(templateLine->makeCopyLine()) : new cirArc;
    result->setup(sourceArc->getPvector(), sourceArc->getCenter(), sourceArc->getSide());
    DCELAssertImp(result->isConsistent(), "SegmentGeometry::createLine() - created an inconsistent arc.");
    return result;
}
