#include "ZKModel/Polyline/EarClipping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ear_clipping {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The z of (b - a) x (c - b): negative where the ring turns right (clockwise) at b.
double turn(const location& a, const location& b, const location& c)
{
    return (b.pGetx() - a.pGetx()) * (c.pGety() - b.pGety()) - (b.pGety() - a.pGety()) * (c.pGetx() - b.pGetx());
}

double length(const location& a, const location& b) { return std::hypot(b.pGetx() - a.pGetx(), b.pGety() - a.pGety()); }

// Positive for a clockwise ring (y up).
double clockwiseArea(const location* points, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const location& a = points[i];
        const location& b = points[(i + 1) % count];
        sum += (b.pGetx() - a.pGetx()) * (a.pGety() + b.pGety()) / 2.0;
    }
    return sum;
}

bool onStraightRun(const location& a, const location& b, const location& c)
{
    return std::fabs(turn(a, b, c)) <= 16.0 * kEpsilon * length(a, b) * length(b, c);
}

// p inside the clockwise triangle abc or on its border.
bool inClosedTriangle(const location& p, const location& a, const location& b, const location& c)
{
    return turn(a, b, p) <= 0.0 && turn(b, c, p) <= 0.0 && turn(c, a, p) <= 0.0;
}

class Clipper
{
public:
    explicit Clipper(std::vector<location> ring) : mRing(std::move(ring))
    {
        if (mRing.size() > 1 && mRing.front() == mRing.back())
            mRing.pop_back();
    }

    std::optional<std::vector<Triangle<location>>> run()
    {
        while (mRing.size() > 3)
            if (!cutOne())
                return std::nullopt;
        if (mRing.size() == 3 && !onStraightRun(mRing[0], mRing[1], mRing[2]))
            mTriangles.push_back({{mRing[0], mRing[1], mRing[2]}});
        return mTriangles;
    }

private:
    std::size_t previous(std::size_t i) const { return (i + mRing.size() - 1) % mRing.size(); }
    std::size_t next(std::size_t i) const { return (i + 1) % mRing.size(); }

    // Cuts the first corner on a straight run or the first ear; false when there is neither.
    bool cutOne()
    {
        for (std::size_t i = 0; i < mRing.size(); ++i) {
            if (onStraightRun(mRing[previous(i)], mRing[i], mRing[next(i)])) {
                mRing.erase(mRing.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        for (std::size_t i = 0; i < mRing.size(); ++i) {
            if (isEar(i)) {
                mTriangles.push_back({{mRing[previous(i)], mRing[i], mRing[next(i)]}});
                mRing.erase(mRing.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    // A convex corner whose triangle holds no other corner of the ring, not even on its border.
    bool isEar(std::size_t i) const
    {
        const std::size_t before = previous(i);
        const std::size_t after = next(i);
        const location& a = mRing[before];
        const location& b = mRing[i];
        const location& c = mRing[after];
        if (turn(a, b, c) >= 0.0)
            return false;
        for (std::size_t k = 0; k < mRing.size(); ++k)
            if (k != before && k != i && k != after && inClosedTriangle(mRing[k], a, b, c))
                return false;
        return true;
    }

    std::vector<location> mRing;
    std::vector<Triangle<location>> mTriangles;
};

} // namespace ear_clipping

std::optional<std::vector<Triangle<location>>> clipEars(std::vector<location> ring)
{
    return ear_clipping::Clipper(std::move(ring)).run();
}

bool trianglesCoverPolygon(const std::vector<Triangle<location>>& triangles, const std::vector<location>& ring)
{
    using namespace ear_clipping;
    if (ring.empty())
        return triangles.empty();
    double covered = 0.0;
    for (const Triangle<location>& t : triangles)
        covered += std::fabs(clockwiseArea(t.corners, 3));
    double extent = 0.0;
    for (const location& p : ring)
        extent = std::max({extent, std::fabs(p.pGetx()), std::fabs(p.pGety())});
    const double area = std::fabs(clockwiseArea(ring.data(), ring.size()));
    const double rounding = 1e-9 * area + 64.0 * kEpsilon * static_cast<double>(ring.size()) * extent * extent;
    return std::fabs(covered - area) <= rounding;
}
