#include "ZKCommon/Geometry/Clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "ZKCommon/GeneralUtils/DebugStream.h"

namespace clipping_detail {

// Outcode bits of a point against a device rectangle.
constexpr unsigned kAbove = 1;
constexpr unsigned kBelow = 2;
constexpr unsigned kRightOf = 4;
constexpr unsigned kLeftOf = 8;

// Clipping gives up (and accepts the segment as it stands) after this many moves.
constexpr int kMaxRounds = 25;
// The slack of the recomputed outcodes, per unit of |dx - dy|: 10 * 2^-52 / 2.
constexpr double kSlackFactor = 1.1102230246251565e-15;

unsigned outcode(tPoint<double> const& p, tRect<double> const& r)
{
    unsigned code = 0;
    if (p.y < r.top)
        code |= kAbove;
    else if (p.y > r.bottom)
        code |= kBelow;
    if (p.x > r.right)
        code |= kRightOf;
    else if (p.x < r.left)
        code |= kLeftOf;
    return code;
}

// Runs `work` on the problem mirrored into device orientation (top <= bottom, left <= right), then mirrors
// the points back.
template <class Work>
bool inDeviceOrientation(tPoint<double>& a, tPoint<double>& b, tRect<double> r, Work work)
{
    const bool flipY = r.bottom < r.top;
    const bool flipX = r.right < r.left;
    const auto mirror = [flipX, flipY](tPoint<double>& p) {
        if (flipY)
            p.y = -p.y;
        if (flipX)
            p.x = -p.x;
    };
    if (flipY)
        r = tRect<double>{r.left, -r.top, r.right, -r.bottom};
    if (flipX)
        r = tRect<double>{-r.left, r.top, -r.right, r.bottom};
    mirror(a);
    mirror(b);
    const bool result = work(a, b, r);
    mirror(a);
    mirror(b);
    return result;
}

bool rejectInDeviceRect(tPoint<double> const& a, tPoint<double> const& b, tRect<double> const& r)
{
    return (outcode(a, r) & outcode(b, r)) != 0;
}

// The outcode across the edge just reached, with the slack.
unsigned codeAcrossHorizontalEdge(double x, tRect<double> const& r, double slack)
{
    if (x > r.right + slack)
        return kRightOf;
    return x < r.left - slack ? kLeftOf : 0;
}

unsigned codeAcrossVerticalEdge(double y, tRect<double> const& r, double slack)
{
    if (y < r.top - slack)
        return kAbove;
    return y > r.bottom + slack ? kBelow : 0;
}

// Moves p along the segment towards `other` onto the first edge its outcode names; returns its new outcode.
unsigned moveOntoEdge(tPoint<double>& p, tPoint<double> const& other, unsigned code, tRect<double> const& r,
                      double slack)
{
    if ((code & (kAbove | kBelow)) != 0) {
        const double edge = (code & kAbove) != 0 ? r.top : r.bottom;
        p.x += (other.x - p.x) * (edge - p.y) / (other.y - p.y);
        p.y = edge;
        return codeAcrossHorizontalEdge(p.x, r, slack);
    }
    const double edge = (code & kRightOf) != 0 ? r.right : r.left;
    p.y += (other.y - p.y) * (edge - p.x) / (other.x - p.x);
    p.x = edge;
    return codeAcrossVerticalEdge(p.y, r, slack);
}

// Cohen-Sutherland clipping against a device rectangle; the moved point is always one outside.
bool clipInDeviceRect(tPoint<double>& a, tPoint<double>& b, tRect<double> const& r)
{
    std::array<tPoint<double>*, 2> ends{&a, &b};
    std::array<unsigned, 2> codes{outcode(a, r), outcode(b, r)};
    if ((codes[0] & codes[1]) != 0)
        return false;
    if ((codes[0] | codes[1]) == 0)
        return true;
    const double slack = std::fabs((b.x - a.x) - (b.y - a.y)) * kSlackFactor;
    for (int round = 0; round < kMaxRounds; ++round) {
        if (codes[0] == 0) {
            std::swap(ends[0], ends[1]);
            std::swap(codes[0], codes[1]);
        }
        codes[0] = moveOntoEdge(*ends[0], *ends[1], codes[0], r, slack);
        if ((codes[0] & codes[1]) != 0)
            return false;
        if ((codes[0] | codes[1]) == 0)
            return true;
    }
    debugstream out;
    out << "count (" << kMaxRounds << ") < maxItterations (" << kMaxRounds << ")" << std::endl;
    return true;
}

// The line a x + b y + c = 0 through two points.
struct Line
{
    Line(double x1, double y1, double x2, double y2) : a(y2 - y1), b(x1 - x2), c(x2 * y1 - x1 * y2) {}
    double at(double x, double y) const { return a * x + b * y + c; }

    double a;
    double b;
    double c;
};

// The two points do not lie strictly on one side of the line, nor both on it.
bool straddles(Line const& line, double x1, double y1, double x2, double y2)
{
    const double first = line.at(x1, y1);
    const double second = line.at(x2, y2);
    return !(first * second > 0.0) && !(first == 0.0 && second == 0.0);
}

bool rangesMeet(double a1, double a2, double b1, double b2)
{
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

double clampToRange(double value, double end1, double end2)
{
    return std::clamp(value, std::min(end1, end2), std::max(end1, end2));
}

} // namespace clipping_detail

bool trivialReject(tPoint<double> const& a, tPoint<double> const& b, tRect<double> const& r)
{
    tPoint<double> first = a;
    tPoint<double> second = b;
    return clipping_detail::inDeviceOrientation(first, second, r, clipping_detail::rejectInDeviceRect);
}

bool trivialReject(tRect<double> const& a, tRect<double> const& b)
{
    return trivialReject(tPoint<double>{a.left, a.top}, tPoint<double>{a.right, a.bottom}, b) &&
           trivialReject(tPoint<double>{a.left, a.bottom}, tPoint<double>{a.right, a.top}, b);
}

bool clipTodRect(tPoint<double>& a, tPoint<double>& b, tRect<double> const& r)
{
    return clipping_detail::inDeviceOrientation(a, b, r, clipping_detail::clipInDeviceRect);
}

bool line_intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    bool infinite, double& x, double& y)
{
    using namespace clipping_detail;
    const Line first(x1, y1, x2, y2);
    const Line second(x3, y3, x4, y4);
    if (!infinite) {
        if (!rangesMeet(x1, x2, x3, x4) || !rangesMeet(y1, y2, y3, y4))
            return false;
        if (!straddles(first, x3, y3, x4, y4) || !straddles(second, x1, y1, x2, y2))
            return false;
    }
    const double crossA = first.a * second.b;
    const double crossB = second.a * first.b;
    const double determinant = crossA - crossB;
    const double parallelLimit =
        std::numeric_limits<double>::epsilon() * std::max(std::fabs(crossA), std::fabs(crossB));
    if (std::fabs(determinant) <= parallelLimit)
        return false;
    double crossingX = (first.b * second.c - second.b * first.c) / determinant;
    double crossingY = (second.a * first.c - first.a * second.c) / determinant;
    if (!infinite) {
        // Absorbs rounding: the crossing lies on both segments.
        crossingX = clampToRange(clampToRange(crossingX, x1, x2), x3, x4);
        crossingY = clampToRange(clampToRange(crossingY, y1, y2), y3, y4);
    }
    x = crossingX;
    y = crossingY;
    return true;
}
