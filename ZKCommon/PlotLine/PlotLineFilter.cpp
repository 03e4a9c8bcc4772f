// Merging overlapping and touching plot lines and dropping lines too short to see.
//
// Lines are put in three buckets (horizontal, vertical, oblique) keyed by their position across their
// direction, so that a line is only compared with the lines of its bucket whose key is close to its own.
#include "ZKCommon/PlotLine/PlotLineArray.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/PlotLine/timedPeekMessage.h"

namespace plot_line_filter_detail {

enum Bucket { horizontal = 0, vertical = 1, oblique = 2 };

// The overlap of the working segment A with a line B.
enum Overlap { apart = 0, overlapping = 1, containsOther = 2, containedByOther = 3 };

constexpr double tinyRise = 2.220446049250313e-13;

struct Member
{
    double key;
    long index;
};

struct Segment
{
    tPoint<double> start;
    tPoint<double> end;
};

Segment segmentOf(const PlotLine& line)
{
    return Segment{line.getStart(), line.getEnd()};
}

double manhattanLength(const Segment& s)
{
    return std::fabs(s.end.x - s.start.x) + std::fabs(s.end.y - s.start.y);
}

double obliqueKey(const PlotLine& line, const tPoint<double>& centre)
{
    const double dx = line.getEnd().x - line.getStart().x;
    const double dy = line.getEnd().y - line.getStart().y;
    const double squared = dx * dx + dy * dy;
    const double length = std::sqrt(squared);
    const double ux = squared > 0 ? dx / length : 0.0;
    const double uy = squared > 0 ? dy / length : 1.0;
    return std::fabs(ux * (line.getStart().y - centre.y) - uy * (line.getStart().x - centre.x));
}

// The across coordinate (y for horizontal lines) and the along coordinate (x) of a point.
double across(const tPoint<double>& p, int bucket)
{
    return bucket == horizontal ? p.y : p.x;
}
double along(const tPoint<double>& p, int bucket)
{
    return bucket == horizontal ? p.x : p.y;
}

Overlap axisOverlap(const Segment& a, const Segment& b, int bucket, double t)
{
    for (double aValue : {across(a.start, bucket), across(a.end, bucket)})
        for (double bValue : {across(b.start, bucket), across(b.end, bucket)})
            if (std::fabs(aValue - bValue) > t)
                return apart;
    const double a0 = std::min(along(a.start, bucket), along(a.end, bucket));
    const double a1 = std::max(along(a.start, bucket), along(a.end, bucket));
    const double b0 = std::min(along(b.start, bucket), along(b.end, bucket));
    const double b1 = std::max(along(b.start, bucket), along(b.end, bucket));
    if (a1 + t < b0 - t || b1 + t < a0 - t)
        return apart;
    if (b0 >= a0 && a1 >= b1)
        return containsOther;
    if (b0 <= a0 && a1 <= b1)
        return containedByOther;
    return overlapping;
}

double distanceToLine(const Segment& line, const tPoint<double>& p)
{
    const double dx = line.end.x - line.start.x;
    const double dy = line.end.y - line.start.y;
    return std::fabs(dx * (p.y - line.start.y) - dy * (p.x - line.start.x)) / std::sqrt(dx * dx + dy * dy);
}

Overlap obliqueOverlap(const Segment& a, const Segment& b, double t)
{
    const double minA = std::min(a.start.x, a.end.x);
    const double maxA = std::max(a.start.x, a.end.x);
    if ((b.start.x + t < minA - t && b.end.x + t < minA - t) || (maxA + t < b.start.x - t && maxA + t < b.end.x - t))
        return apart;
    const double dx = a.end.x - a.start.x;
    const double dy = a.end.y - a.start.y;
    if (dx * dx + dy * dy < 1.0)
        return apart;
    return distanceToLine(a, b.start) <= t && distanceToLine(a, b.end) <= t ? overlapping : apart;
}

Overlap overlapOf(const Segment& a, const Segment& b, int bucket, double t)
{
    return bucket == oblique ? obliqueOverlap(a, b, t) : axisOverlap(a, b, bucket, t);
}

// Moves an end of A along A's line so that its coordinate on the main axis becomes `target`.
void slideEnd(tPoint<double>& end, double target, bool mainIsX, double dx, double dy)
{
    if (mainIsX) {
        end.y += (target - end.x) * dy / dx;
        end.x = target;
    } else {
        const double change = target - end.y;
        end.x += std::fabs(dy) > tinyRise ? change * dx / dy : change;
        end.y = target;
    }
}

// Grows A (keeping its direction) to cover B; the longer of the two gives the direction.
void extend(Segment& a, Segment b)
{
    if (manhattanLength(b) > manhattanLength(a))
        std::swap(a, b);
    const double dx = a.end.x - a.start.x;
    const double dy = a.end.y - a.start.y;
    const bool mainIsX = std::fabs(dx) > std::fabs(dy);
    const bool startIsLow = mainIsX ? dx > 0 : dy > 0;
    tPoint<double>& low = startIsLow ? a.start : a.end;
    tPoint<double>& high = startIsLow ? a.end : a.start;
    const auto mainOf = [mainIsX](const tPoint<double>& p) { return mainIsX ? p.x : p.y; };
    for (const tPoint<double>& p : {b.start, b.end}) {
        if (mainOf(p) < mainOf(low))
            slideEnd(low, mainOf(p), mainIsX, dx, dy);
        if (mainOf(p) > mainOf(high))
            slideEnd(high, mainOf(p), mainIsX, dx, dy);
    }
}

bool shouldMerge(Overlap overlap, const PlotLine& q, const PlotLine& f)
{
    if (overlap == apart)
        return false;
    if (q.sameStyleAs(f))
        return true;
    if (overlap == containsOther)
        return !q.test(PL_PATTERN) && f.test(PL_PATTERN);
    if (overlap == containedByOther)
        return q.test(PL_PATTERN) && !f.test(PL_PATTERN);
    return false;
}

} // namespace plot_line_filter_detail

int PlotLineArray::filterPlotLines(double tolerance, const tRect<double>& rect)
{
    namespace detail = plot_line_filter_detail;
    const double t = tolerance;
    const tPoint<double> centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    std::vector<detail::Member> buckets[3];
    for (std::size_t j = 0; j < mLines.size(); ++j) {
        PlotLine& line = mLines[j];
        const double dx = std::fabs(line.getStart().x - line.getEnd().x);
        const double dy = std::fabs(line.getStart().y - line.getEnd().y);
        const long index = static_cast<long>(j);
        if (!line.test(PL_PATTERN) && dx + dy < t)
            line.set(PL_DELETE, true);
        else if (dy < t)
            buckets[detail::horizontal].push_back({line.getStart().y, index});
        else if (dx < t)
            buckets[detail::vertical].push_back({line.getStart().x, index});
        else
            buckets[detail::oblique].push_back({detail::obliqueKey(line, centre), index});
    }
    for (auto& bucket : buckets)
        std::sort(bucket.begin(), bucket.end(), [](const detail::Member& a, const detail::Member& b) { return a.key < b.key; });

    timedPeekMessage watcher;
    watcher.addIgnoreScreenSaver().addUserEscape();
    bool interrupted = false;
    for (int b = 0; b < 3 && !interrupted; ++b) {
        const std::vector<detail::Member>& bucket = buckets[b];
        const double reach = b == detail::oblique ? 100 * t : t;
        for (std::size_t B = 0; B < bucket.size() && !interrupted; ++B) {
            PlotLine& q = mLines[static_cast<std::size_t>(bucket[B].index)];
            if (q.test(PL_DELETE))
                continue;
            detail::Segment r = detail::segmentOf(q);
            for (std::size_t i = B + 1; i < bucket.size(); ++i) {
                if (watcher.timedCheck()) {
                    interrupted = true;
                    break;
                }
                if (bucket[i].key - bucket[B].key > reach)
                    break;
                PlotLine& f = mLines[static_cast<std::size_t>(bucket[i].index)];
                if (f.test(PL_DELETE))
                    continue;
                const detail::Overlap overlap = detail::overlapOf(r, detail::segmentOf(f), b, t);
                if (!detail::shouldMerge(overlap, q, f))
                    continue;
                detail::extend(r, detail::segmentOf(f));
                if (overlap == detail::containedByOther)
                    q = f;
                q.setEnds(r.start, r.end);
                f.set(PL_DELETE, true);
                i = B; // scan again from B + 1 with the grown line
            }
        }
    }

    std::vector<long> removed;
    for (std::size_t j = 0; j < mLines.size(); ++j) {
        PlotLine& line = mLines[j];
        const double dx = std::fabs(line.getStart().x - line.getEnd().x);
        const double dy = std::fabs(line.getStart().y - line.getEnd().y);
        if (!line.test(PL_PATTERN) && !line.test(PL_DELETE) && dx + dy < t)
            line.set(PL_DELETE, true);
        if (line.test(PL_DELETE))
            removed.push_back(static_cast<long>(j));
    }
    if (!removed.empty())
        deleteLines(removed);
    structureChanged();
    return 0;
}
