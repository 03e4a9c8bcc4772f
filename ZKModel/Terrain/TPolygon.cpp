#include "ZKModel/Terrain/TPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace tpolygon_detail {

constexpr int oldPointPaddingVersion = 1209;
constexpr int firstVersionWithHoles = 510;
// A stored point takes 24 bytes; a count beyond what is left cannot be real.
constexpr unsigned storedPointBytes = 24;

constexpr double coincidentSquared = 1e-6;
constexpr double shortSegment = 0.001;
constexpr double noDistance = 2147483647.0;
// 7.5 degrees: arcs of an outline become facets at this angle step.
constexpr double facetAngle = std::numbers::pi / 24;
// Fill style of the polylines made from polygons: filled.
constexpr std::uint16_t filledStyle = 1;

double planDistanceSquared(Location3 const& a, Location3 const& b)
{
    double const dx = a.getX() - b.getX();
    double const dy = a.getY() - b.getY();
    return dx * dx + dy * dy;
}

double planDistance(Location3 const& a, Location3 const& b)
{
    return std::sqrt(planDistanceSquared(a, b));
}

bool coincide(Location3 const& a, Location3 const& b)
{
    return planDistanceSquared(a, b) < coincidentSquared;
}

bool samePlanPoint(Location3 const& a, Location3 const& b)
{
    return a.getX() == b.getX() && a.getY() == b.getY();
}

Location3 between(Location3 const& a, Location3 const& b, double t)
{
    return Location3(a.getX() + t * (b.getX() - a.getX()), a.getY() + t * (b.getY() - a.getY()),
                     a.getZ() + t * (b.getZ() - a.getZ()));
}

// Weight of a point past a segment end: from the share of the perpendicular distance down to 0 at fade.
double fadedWeight(double perpendicular2, double dist2, double e, double overshoot, double fade)
{
    if (fade == 0.0)
        return 0.0;
    double const ratio = e * overshoot * overshoot / (fade * fade);
    if (ratio >= 1.0)
        return 0.0;
    double const remaining = 1.0 - std::sqrt(ratio);
    return perpendicular2 / dist2 * remaining * remaining;
}

// Inserts c before position at and answers whether it was inserted (it is not when it lies on an end).
bool splitAt(std::vector<Location3>& pts, std::size_t at, Location3 c)
{
    Location3 start = pts[at - 1];
    Location3 end = pts[at % pts.size()];
    if (coincide(c, start) || coincide(c, end))
        return false;
    TerrainSpace::TLine(&start, &end).setZ(c);
    pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(at), c);
    return true;
}

std::size_t segmentEnds(std::vector<Location3> const& pts, bool closed)
{
    if (pts.size() < 2)
        return 0;
    return closed ? pts.size() + 1 : pts.size();
}

} // namespace tpolygon_detail

namespace TerrainSpace {

void TPolygon::del(long i)
{
    pts.erase(pts.begin() + i);
}

void TPolygon::removeAll()
{
    pts.clear();
    holes.clear();
}

long TPolygon::nextPoint(long i) const
{
    return i + 1 >= points() ? 0 : i + 1;
}

long TPolygon::prevPoint(long i) const
{
    return i <= 0 ? points() - 1 : i - 1;
}

void TPolygon::reverse()
{
    std::reverse(pts.begin(), pts.end());
}

void TPolygon::setAllZ(double z)
{
    for (Location3& p : pts)
        p.setZ(z);
}

void TPolygon::setStatus(long s)
{
    status = static_cast<std::int32_t>(s);
    for (TPolygon& hole : holes)
        hole.setStatus(s);
}

std::int32_t TPolygon::segmentCount() const
{
    if (pts.size() < 2)
        return 0;
    return closed ? points() : points() - 1;
}

double TPolygon::area() const
{
    if (pts.size() < 2)
        return 0.0;
    double twice = 0.0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        twice += pts[i - 1].getX() * pts[i].getY() - pts[i].getX() * pts[i - 1].getY();
    if (closed)
        twice += pts.back().getX() * pts.front().getY() - pts.front().getX() * pts.back().getY();
    return twice / 2;
}

std::int16_t TPolygon::direction() const
{
    return area() < 0 ? 1 : -1;
}

double TPolygon::avgSegmentLength() const
{
    std::int32_t const n = segmentCount();
    if (n == 0)
        return 0.0;
    double total = 0.0;
    for (std::int32_t i = 0; i < n; ++i)
        total += tpolygon_detail::planDistance(pts[static_cast<std::size_t>(i)],
                                               pts[static_cast<std::size_t>(nextPoint(i))]);
    return total / n;
}

double TPolygon::calcPerimeter() const
{
    double total = 0.0;
    std::int32_t const n = segmentCount();
    for (std::int32_t i = 0; i < n; ++i)
        total += pts[static_cast<std::size_t>(i)].distanceTo(pts[static_cast<std::size_t>(nextPoint(i))]);
    return total;
}

void TPolygon::getBoundingRect(TRect* out) const
{
    *out = TRect();
    if (pts.empty())
        return;
    double xmin = std::numeric_limits<double>::max(), ymin = xmin;
    double xmax = -xmin, ymax = -xmin;
    for (Location3 const& p : pts) {
        xmin = std::min(xmin, p.getX());
        xmax = std::max(xmax, p.getX());
        ymin = std::min(ymin, p.getY());
        ymax = std::max(ymax, p.getY());
    }
    out->topLeft = Location3(xmin, ymax, 0);
    out->bottomRight = Location3(xmax, ymin, 0);
}

bool TPolygon::ringContains(Location3 const& p) const
{
    bool inside = false;
    std::size_t j = pts.size() - 1;
    for (std::size_t i = 0; i < pts.size(); j = i++) {
        double const yi = pts[i].getY(), yj = pts[j].getY();
        bool const counts = (p.getY() >= yi && yj > p.getY()) || (p.getY() >= yj && yi > p.getY());
        if (counts && pts[i].getX() + (p.getY() - yi) * (pts[j].getX() - pts[i].getX()) / (yj - yi) > p.getX())
            inside = !inside;
    }
    return inside;
}

bool TPolygon::inPoly(Location3 const& p) const
{
    if (pts.empty() || !ringContains(p))
        return false;
    return std::none_of(holes.begin(), holes.end(), [&p](TPolygon const& hole) { return hole.inPoly(p); });
}

bool TPolygon::inPoly(Triangle const& t) const
{
    Location3 inside;
    t.containedPt(inside);
    return inPoly(inside);
}

bool TPolygon::onPoly(Location3 const& p) const
{
    std::int32_t const n = segmentCount();
    for (std::int32_t i = 0; i < n; ++i) {
        Location3 a = pts[static_cast<std::size_t>(i)];
        Location3 b = pts[static_cast<std::size_t>(nextPoint(i))];
        if (TLine(&a, &b).ptOnEdge(p))
            return true;
    }
    return std::any_of(holes.begin(), holes.end(), [&p](TPolygon const& hole) { return hole.onPoly(p); });
}

bool TPolygon::intersect(TLine const& line) const
{
    if (pts.empty())
        return false;
    std::int32_t const n = segmentCount();
    for (std::int32_t i = 0; i < n; ++i) {
        Location3 a = pts[static_cast<std::size_t>(i)];
        Location3 b = pts[static_cast<std::size_t>(nextPoint(i))];
        Location3 crossing;
        if (TLine(&a, &b).intersection(line, crossing))
            return true;
    }
    return std::any_of(holes.begin(), holes.end(), [&line](TPolygon const& hole) { return hole.intersect(line); });
}

TPolygon::RightLeftSide TPolygon::isRightOrLeft(Location3 const& a, Location3 const& b, Location3 const& p,
                                                bool extendStart, bool extendEnd, double fade, double& dist2,
                                                double& weight)
{
    dist2 = std::numeric_limits<double>::max();
    weight = 1.0;
    double const bx = b.getX() - a.getX(), by = b.getY() - a.getY();
    double const e = bx * bx + by * by;
    if (e == 0.0)
        return right;
    double const px = p.getX() - a.getX(), py = p.getY() - a.getY();
    double const t = (px * bx + py * by) / e;
    double const g = py * bx - by * px;
    RightLeftSide const side = g > 0 ? left : right;
    double const perpendicular2 = g * g / e;
    if (t >= 0.0 && t <= 1.0) {
        dist2 = perpendicular2;
        return side;
    }
    bool const beforeStart = t < 0.0;
    dist2 = tpolygon_detail::planDistanceSquared(p, beforeStart ? a : b);
    if (beforeStart ? extendStart : extendEnd)
        weight = tpolygon_detail::fadedWeight(perpendicular2, dist2, e, beforeStart ? -t : 1.0 - t, fade);
    return side;
}

TPolygon::RightLeftSide TPolygon::isRightOrLeft(Location3 const& p, double fade, double& weight) const
{
    weight = 0.0;
    if (pts.size() < 2)
        return right;
    RightLeftSide best = right;
    double bestDist2 = std::numeric_limits<double>::infinity();
    std::size_t const last = pts.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        double dist2 = 0.0, segmentWeight = 0.0;
        RightLeftSide const side = isRightOrLeft(pts[i], pts[i + 1], p, !closed && i == 0, !closed && i + 1 == last,
                                                 fade, dist2, segmentWeight);
        if (dist2 < bestDist2) {
            bestDist2 = dist2;
            best = side;
            weight = segmentWeight;
        }
    }
    if (closed) {
        double dist2 = 0.0, segmentWeight = 0.0;
        RightLeftSide const side = isRightOrLeft(pts[last], pts[0], p, false, false, fade, dist2, segmentWeight);
        if (dist2 < bestDist2) {
            best = side;
            weight = segmentWeight;
        }
    }
    return best;
}

double TPolygon::distanceFromPoint(Location3 const& p, Location3* nearest, long* segment) const
{
    double result = tpolygon_detail::noDistance;
    std::int32_t const n = segmentCount();
    for (std::int32_t i = 0; i < n; ++i) {
        Location3 const& a = pts[static_cast<std::size_t>(i)];
        Location3 const& b = pts[static_cast<std::size_t>(nextPoint(i))];
        double const length2 = tpolygon_detail::planDistanceSquared(a, b);
        if (std::sqrt(length2) < tpolygon_detail::shortSegment) {
            result = std::min(result, tpolygon_detail::planDistance(p, a));
            continue;
        }
        double const t =
            ((p.getX() - a.getX()) * (b.getX() - a.getX()) + (p.getY() - a.getY()) * (b.getY() - a.getY())) / length2;
        if (t < 0.0 || t > 1.0)
            continue;
        Location3 const foot(a.getX() + t * (b.getX() - a.getX()), a.getY() + t * (b.getY() - a.getY()), 0.0);
        double const distance = tpolygon_detail::planDistance(p, foot);
        if (distance < result) {
            result = distance;
            if (nearest != nullptr)
                *nearest = foot;
            if (segment != nullptr)
                *segment = i;
        }
    }
    return result;
}

bool TPolygon::intersect(TPolygon& other)
{
    if (pts.empty() || other.pts.empty())
        return false;
    bool found = insertCrossings(other);
    for (TPolygon& hole : other.holes)
        found = insertCrossings(hole) || found;
    for (TPolygon& hole : holes)
        found = hole.insertCrossings(other) || found;
    return found;
}

bool TPolygon::insertCrossings(TPolygon& other)
{
    using tpolygon_detail::segmentEnds;
    if (pts.empty() || other.pts.empty())
        return false;
    bool found = false;
    for (std::size_t i = 1; i < segmentEnds(pts, closed); ++i) {
        for (std::size_t j = 1; j < segmentEnds(other.pts, other.closed);) {
            Location3 s1 = pts[i - 1], s2 = pts[i % pts.size()];
            Location3 o1 = other.pts[j - 1], o2 = other.pts[j % other.pts.size()];
            Location3 crossing;
            if (!TLine(&s1, &s2).intersection(TLine(&o1, &o2), crossing)) {
                ++j;
                continue;
            }
            found = true;
            tpolygon_detail::splitAt(pts, i, crossing);
            j += tpolygon_detail::splitAt(other.pts, j, crossing) ? 2 : 1;
        }
    }
    return found;
}

bool TPolygon::merge(TPolygon const& other)
{
    using tpolygon_detail::samePlanPoint;
    if (closed || other.closed || pts.empty() || other.pts.empty())
        return false;
    Location3 const f = pts.front(), l = pts.back();
    Location3 const g = other.pts.front(), m = other.pts.back();
    if (samePlanPoint(l, g) || samePlanPoint(l, m)) {
        bool const forward = samePlanPoint(l, g);
        if (forward)
            pts.insert(pts.end(), other.pts.begin() + 1, other.pts.end());
        else
            pts.insert(pts.end(), other.pts.rbegin() + 1, other.pts.rend());
        if (samePlanPoint(f, forward ? m : g)) {
            pts.pop_back();
            closed = true;
        }
        return true;
    }
    if (samePlanPoint(f, g))
        pts.insert(pts.begin(), other.pts.rbegin(), other.pts.rend() - 1);
    else if (samePlanPoint(f, m))
        pts.insert(pts.begin(), other.pts.begin(), other.pts.end() - 1);
    else
        return false;
    return true;
}

std::vector<Location3> TPolygon::getSampledPoints(double d) const
{
    std::vector<Location3> sampled;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        sampled.push_back(pts[i]);
        if (i + 1 == pts.size() && !closed)
            break;
        Location3 const& next = pts[(i + 1) % pts.size()];
        long const k = std::lround(std::ceil(pts[i].distanceTo(next) / d));
        for (long step = 1; step < k; ++step)
            sampled.push_back(tpolygon_detail::between(pts[i], next, static_cast<double>(step) / k));
    }
    return sampled;
}

void TPolygon::regeneratePoints(double d)
{
    pts = getSampledPoints(d);
    for (TPolygon& hole : holes)
        hole.regeneratePoints(d);
}

void TPolygon::decimateLength(double d)
{
    using tpolygon_detail::planDistance;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        while (i + 1 < pts.size() && planDistance(pts[i], pts[i + 1]) <= d)
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i + 1));
    if (closed)
        while (pts.size() > 1 && planDistance(pts.front(), pts.back()) <= d)
            pts.pop_back();
    if (pts.size() == 1)
        pts.clear();
}

void TPolygon::decimateAngle(double degrees)
{
    using tpolygon_detail::planDistance;
    for (std::size_t i = 1; pts.size() >= 3 && i + (closed ? 0 : 1) < pts.size();) {
        Location3 const& a = pts[i - 1];
        Location3 const& b = pts[i];
        Location3 const& c = pts[(i + 1) % pts.size()];
        double const ab = planDistance(a, b), bc = planDistance(b, c), ac = planDistance(a, c);
        bool remove = ab < tpolygon_detail::shortSegment || bc < tpolygon_detail::shortSegment;
        if (!remove) {
            double const cosine = std::clamp((bc * bc + ab * ab - ac * ac) / (2 * bc * ab), -1.0, 1.0);
            double const angle = std::acos(cosine) * 180.0 / std::numbers::pi;
            remove = std::abs(180.0 - angle) < degrees || std::abs(angle) < degrees;
        }
        if (remove)
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void TPolygon::createFrom(polyLine const& line, double minStep, double maxStep)
{
    removeAll();
    std::unique_ptr<polyLine> const faceted(line.makeFacets(tpolygon_detail::facetAngle, minStep, maxStep));
    Line const* last = nullptr;
    for (Line const* edge : faceted->getLines()) {
        if (edge == nullptr)
            continue;
        add(Location3(edge->getPvector().start.pGetx(), edge->getPvector().start.pGety(), 0.0));
        last = edge;
    }
    if (!faceted->isClosed() && last != nullptr) {
        location const end = last->getPvector().getLoc(1);
        add(Location3(end.pGetx(), end.pGety(), 0.0));
    }
    closed = faceted->isClosed();
    decimateLength(tpolygon_detail::shortSegment);
    if (line.getContainer() != &line)
        return;
    for (polyLine const* hole = line.getContained(); hole != nullptr; hole = hole->getContained()) {
        holes.emplace_back();
        holes.back().createFrom(*hole, minStep, maxStep);
    }
}

std::unique_ptr<polyLineS2> TPolygon::convertToPolyLineS2() const
{
    auto polyline = std::make_unique<polyLineS2>();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Location3 const& a = pts[i];
        Location3 const& b = pts[(i + 1) % pts.size()];
        polyline->pAdd(new Line(pvector(location(a.getX(), a.getY()), location(b.getX(), b.getY()))));
    }
    polyline->closePoly(closed);
    polyline->setFillType(tpolygon_detail::filledStyle);
    return polyline;
}

long TPolygon::findPoint(Location3 const& p) const
{
    auto const found =
        std::find_if(pts.begin(), pts.end(), [&p](Location3 const& q) { return tpolygon_detail::coincide(p, q); });
    return found == pts.end() ? -1 : static_cast<long>(found - pts.begin());
}

void TPolygon::getSegment(Location3 const& from, Location3 const& to, TPolygon& out) const
{
    long const first = findPoint(from);
    long const last = findPoint(to);
    if (first < 0 || last < 0 || (!closed && last < first))
        return;
    for (long i = first;; i = nextPoint(i)) {
        out.add(pts[static_cast<std::size_t>(i)]);
        if (i == last)
            break;
    }
}

void TPolygon::getSegments(TPolygon const& other, std::vector<TPolygon>& out) const
{
    std::size_t const firstRun = out.size();
    long firstOn = -1;
    TPolygon run;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (other.onPoly(pts[i])) {
            if (firstOn < 0)
                firstOn = static_cast<long>(i);
            run.add(pts[i]);
        } else if (run.points() > 0) {
            out.push_back(run);
            run = TPolygon();
        }
    }
    if (run.points() == 0)
        return;
    if (firstOn == 0 && closed && out.size() > firstRun) {
        run.pts.insert(run.pts.end(), out[firstRun].pts.begin(), out[firstRun].pts.end());
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(firstRun));
    }
    out.push_back(run);
}

void TPolygon::read(baseIOStream& stream)
{
    readNested(stream, 0);
}

void TPolygon::readNested(baseIOStream& stream, int depth)
{
    if (depth > maxStoredNesting)
        throw baseIOStream::badFormat;
    removeAll();
    std::uint8_t closedByte = 0;
    std::int32_t count = 0;
    stream >> closedByte >> status >> count;
    closed = closedByte != 0;
    bool const padded = stream.getVersion() < tpolygon_detail::oldPointPaddingVersion;
    stored_count::checkStoredCount(stream, count, tpolygon_detail::storedPointBytes + (padded ? 1 : 0));
    pts.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        double x = 0, y = 0, z = 0;
        stream >> x >> y >> z;
        if (padded)
            stream.skip(1);
        pts.emplace_back(x, y, z);
    }
    if (stream.getVersion() < tpolygon_detail::firstVersionWithHoles)
        return;
    std::int32_t holeCount = 0;
    stream >> holeCount;
    // An empty hole still takes 13 bytes (closed, status, count, hole count).
    stored_count::checkStoredCount(stream, holeCount, 13);
    holes.resize(static_cast<std::size_t>(holeCount));
    for (TPolygon& hole : holes)
        hole.readNested(stream, depth + 1);
}

void TPolygon::write(baseIOStream& stream) const
{
    stream << static_cast<std::uint8_t>(closed ? 1 : 0) << status << points();
    for (Location3 const& p : pts)
        stream << p.getX() << p.getY() << p.getZ();
    stream << static_cast<std::int32_t>(holes.size());
    for (TPolygon const& hole : holes)
        hole.write(stream);
}

} // namespace TerrainSpace
