// The stretch along which two edges of any kind (straight or arcs) run within a given distance of each other.

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"

namespace line_gen_overlap_detail {

constexpr double kFacingTolerance = 0.1;
constexpr int kSearchRounds = 24;
constexpr double kMaximumSlope = 100.0;

bool isArc(const Line& line)
{
    return line.which() == Line::kArcType;
}

// The search walks along `arc` and measures the gap to `other` along the arc's radius.
class ArcGapSearch
{
public:
    ArcGapSearch(const Line& searchedArc, const Line& otherCurve, double wanted)
        : arc(searchedArc), other(otherCurve), width(wanted)
    {
    }

    // The gap at distance s from the arc's end `end`, with the point reached on each curve; false when the
    // radial line misses the other curve.
    bool gapAt(short end, double s, double& gap, location& onArc, location& onOther) const
    {
        onArc = arc.locAlongC(s, end);
        const location centre = arc.getCenter();
        const pvector ray(centre, onArc);
        if (ray.vec.getVectorLength() <= 0.0)
            return false;
        short none = 0;
        onOther = const_cast<Line&>(other).genCross3(&ray, onArc, none, false);
        if (none != 0)
            return false;
        gap = onArc.DistToLoc(onOther);
        return true;
    }

    // The overlap's end towards the arc's end `end`, starting from the crossing point; false when the search
    // fails.
    bool findEnd(short end, const location& crossing, bool wantOther, location& found) const
    {
        const double v = arc.distAlongC(end, crossing);
        const double otherFromOpposite = other.distAlongC(otherEnd(end), crossing);
        const double avail = std::min(v, otherFromOpposite);
        double w = std::min(0.1 * arc.getRadius(end), avail);
        double w0 = 0.9 * w;
        double g = 0.0;
        location onArc;
        location onOther;
        if (!gapAt(end, v - w0, g, onArc, onOther))
            return false;
        for (int round = 0; round < kSearchRounds; ++round) {
            double gap = 0.0;
            if (!gapAt(end, v - w, gap, onArc, onOther))
                return false;
            if (std::fabs(width - gap) < 0.05 * width || (gap < width && std::fabs(w - avail) < width)) {
                found = wantOther ? onOther : onArc;
                return true;
            }
            double next = 0.0;
            if (!nextStep(w, w0, gap, g, next))
                return false;
            w0 = w;
            g = gap;
            w = std::min(next, avail);
        }
        return false;
    }

private:
    // One secant step towards the distance at which the gap equals the width.
    bool nextStep(double w, double w0, double gap, double previousGap, double& next) const
    {
        const double slope = std::fabs(previousGap - gap) > 1e-6 ? (w0 - w) / (previousGap - gap) : kMaximumSlope;
        if (slope < kMaximumSlope) {
            if (slope > 0.0) {
                next = w + (width - gap) * slope;
                return true;
            }
            if (slope < 0.0 && gap > width)
                return false;
            next = w - slope * (gap + width);
            return true;
        }
        if (gap > width)
            return false;
        next = w * 1.2;
        return true;
    }

    static short otherEnd(short end) { return end != 0 ? 0 : 1; }

    const Line& arc;
    const Line& other;
    double width;
};

} // namespace line_gen_overlap_detail

pvector Line::genOverlap(const Line& other, double width, short& fail) const
{
    namespace detail = line_gen_overlap_detail;
    fail = 1;
    const pvector empty;
    if (width > getLineLength() || width > other.getLineLength())
        return empty;
    if (!detail::isArc(*this) && !detail::isArc(other)) {
        if (!pv.vec.sameAngleAs(-other.getPvector().vec, detail::kFacingTolerance))
            return empty;
        const pvector common = overlap(other);
        if (std::fabs(other.distanceToSide(common.getLoc(STARTV))) < width &&
            std::fabs(other.distanceToSide(common.getLoc(ENDV))) < width)
            fail = 0;
        return common;
    }
    const bool exchanged =
        !detail::isArc(*this) || (detail::isArc(other) && other.getRadius(STARTV) < getRadius(STARTV));
    const Line& searched = exchanged ? other : *this;
    const Line& partner = exchanged ? *this : other;
    std::vector<location> crossings;
    searched.genCross(&partner, crossings, nullptr);
    if (crossings.size() > 10)
        crossings.resize(10);
    if (crossings.empty()) {
        const bool concentric = detail::isArc(partner) && searched.getCenter().DistToLoc(partner.getCenter()) < 1e-9;
        if (concentric && std::fabs(searched.getRadius(STARTV) - partner.getRadius(STARTV)) <= width)
            return static_cast<const cirArc&>(*this).overlap(dynamic_cast<const cirArc*>(&other));
        return empty;
    }
    const location crossing = crossings.size() == 2 ? pvector(crossings[0], crossings[1]).getMidPt() : crossings[0];
    const detail::ArcGapSearch search(searched, partner, width);
    double gap = 0.0;
    location onArc;
    location onOther;
    if (!search.gapAt(STARTV, searched.distAlongC(STARTV, crossing), gap, onArc, onOther) || gap > 0.9 * width)
        return empty;
    const vector tangent = searched.unitVect(STARTV, crossing);
    const vector partnerDirection = partner.unitVect(STARTV, crossing);
    if (!tangent.sameAngleAs(partnerDirection, detail::kFacingTolerance))
        return empty;
    location ends[2];
    for (short end = 0; end < 2; ++end)
        if (!search.findEnd(end, crossing, exchanged, ends[end]))
            return empty;
    fail = 0;
    return pvector(ends[0], ends[1]);
}
