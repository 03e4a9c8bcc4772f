#include "ZKModel/Terrain/TPolygon.h"

#include <algorithm>
#include <limits>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/StoredCount.h"

namespace tpolygon_detail {

constexpr int oldPointPaddingVersion = 1209;
constexpr int firstVersionWithHoles = 510;
// A stored point takes 24 bytes; a count beyond what is left cannot be real.
constexpr unsigned storedPointBytes = 24;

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

void TPolygon::read(baseIOStream& stream)
{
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
        hole.read(stream);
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
