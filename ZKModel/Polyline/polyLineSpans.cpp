// Spans of a line or arc inside a polyline: the line is extended far beyond the region so that every span
// is opened and closed by a real crossing, crossed with the outline and its holes, and trimmed back.

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_spans_detail {

using Records = std::vector<polyMerge>;

constexpr double kFarReachInches = 30000.0;
constexpr double kMinReachInches = 1000.0;
constexpr double kArcReachShare = 0.5;
constexpr double kArcOpenShare = 0.66;
constexpr double kRaisedFactor = 2.0;
constexpr double kRerunFactor = 1.1;
constexpr double kExtendSlackInches = 0.1;

// The line or arc as it is crossed: extended by r0 before its start and r1 beyond its end.
struct ExtendedLine
{
    Line* edge = nullptr;
    double r0 = 0.0;
    double r1 = 0.0;
};

ExtendedLine extendStraight(const CADObject& obj, double length)
{
    const double reach = std::max((kFarReachInches * sm_in - length) / 2.0, kMinReachInches * sm_in);
    pvector segment = obj.getObjectPVector();
    segment.extendEnd(STARTV, reach);
    segment.extendEnd(ENDV, reach);
    return {new Line(segment), reach, reach};
}

// The arc extended along its circle, never far enough to close on itself.
ExtendedLine extendArc(const cirArc& arc, double length, double s0, double s1)
{
    const double radius = arc.getArcRadius();
    double r0 = radius * kArcReachShare * s0;
    double r1 = radius * kArcReachShare * s1;
    const double room = kArcOpenShare * (2.0 * M_PI * radius - length);
    const double needed = 2.0 * std::max(r0, r1) + std::min(r0, r1);
    if (needed > room && needed > 0.0) {
        r0 *= room / needed;
        r1 *= room / needed;
    }
    auto* copy = static_cast<cirArc*>(arc.makeCopy());
    copy->extendEndC(STARTV, r0);
    copy->extendEndC(ENDV, r1);
    return {copy, r0, r1};
}

// Inserts every record of the hole's list before the first record of out lying farther along.
void insertHoleRecords(Records& out, const Records& holeRecords)
{
    for (const polyMerge& record : holeRecords) {
        auto farther = std::find_if(out.begin(), out.end(), [&](const polyMerge& r) { return r.dist > record.dist; });
        if (farther != out.end())
            out.insert(farther, record);
    }
}

polyMerge arcEndRecord(const ExtendedLine& extended, Line* view, double dist, std::int16_t kind)
{
    polyMerge record;
    record.dist = dist;
    record.kind = kind;
    record.plin[0] = view;
    record.plin[1] = nullptr;
    record.end[0] = polyMerge::kInside;
    record.end[1] = polyMerge::kInside;
    record.loc = extended.edge->locAlongC(dist, STARTV);
    return record;
}

// Steps 5 and 6 for an arc: records outside the extended ends go, and an arc end lying inside the region
// gets the entry or exit that no crossing provides. Returns the new extension factors.
std::pair<double, double> completeArcEnds(Records& out, const ExtendedLine& extended, Line* view, double length,
                                          double e)
{
    if (out.size() > 2 && out.front().kind == -1 && out.front().dist - extended.r0 < -e)
        out.erase(out.begin());
    if (out.size() > 2 && out.back().kind == 1 && out.back().dist - extended.r0 > e + length)
        out.pop_back();
    bool swapped = false;
    if (out.size() == 2 && out[1].dist < out[0].dist && out[0].kind == 1) {
        std::swap(out[0], out[1]);
        swapped = true;
    }
    std::pair<double, double> factors{1.0, 1.0};
    const double c0 = std::max(extended.r0 / 2.0, sm_in);
    if (out.empty() || (out.size() % 2 == 1 && out.front().kind < 0) || swapped) {
        out.insert(out.begin(), arcEndRecord(extended, view, extended.r0 - c0, 1));
        factors.first = kRaisedFactor;
    }
    const double c1 = std::max(extended.r1 / 2.0, sm_in);
    if ((out.size() % 2 == 1 && out.back().kind > 0) || swapped) {
        out.push_back(arcEndRecord(extended, view, extended.r1 + length + c1, -1));
        factors.second = kRaisedFactor;
    }
    return factors;
}

// Steps 8 to 10: an even list of pairs measured from the start of obj and clipped to the extent.
void trimToExtent(Records& out, const ExtendedLine& extended, const CADObject& obj, Line* view, double length,
                  double extend)
{
    if (out.size() % 2 == 1) {
        if (out.size() == 1)
            out.clear();
        else if (out.front().kind == -1)
            out.erase(out.begin());
        else
            out.pop_back();
    }
    const double e = extend - kExtendSlackInches * sm_in;
    while (out.size() >= 2 && out[1].dist - extended.r0 <= -e)
        out.erase(out.begin(), out.begin() + 2);
    for (std::size_t pair = 0; pair + 1 < out.size(); pair += 2) {
        if (out[pair].dist - extended.r0 > e + length) {
            out.resize(pair);
            break;
        }
        for (std::size_t k = pair; k < pair + 2; ++k) {
            out[k].dist -= extended.r0;
            if (out[k].plin[0] == extended.edge)
                out[k].plin[0] = view;
        }
    }
    if (out.empty())
        return;
    if (out.front().dist < -extend) {
        out.front().dist = -extend;
        out.front().loc = obj.locAlongC(-extend, STARTV);
    }
    if (out.back().dist > length + extend) {
        out.back().dist = length + extend;
        out.back().loc = obj.locAlongC(length + extend, STARTV);
    }
}

} // namespace poly_spans_detail

void polyLine::crossAt(const CADObject* obj, std::vector<polyMerge>& out, double extend) const
{
    namespace detail = poly_spans_detail;
    out.clear();
    if (obj == nullptr)
        return;
    const auto* arc = obj->which() == Line::kArcType ? dynamic_cast<const cirArc*>(obj) : nullptr;
    Line* view = const_cast<Line*>(dynamic_cast<const Line*>(obj));
    const double length = arc != nullptr ? arc->getLineLength() : obj->getObjectPVector().vec.getVectorLength();
    const double e = extend - detail::kExtendSlackInches * sm_in;
    std::pair<double, double> factors{1.0, 1.0};
    for (int pass = 0; pass < 2; ++pass) {
        const detail::ExtendedLine extended = arc != nullptr
                                                  ? detail::extendArc(*arc, length, factors.first, factors.second)
                                                  : detail::extendStraight(*obj, length);
        polyLine probe;
        probe.pAdd(extended.edge);
        probe.mergePoly(this, out);
        for (const polyLine* hole = getContained(); hole != nullptr; hole = hole->getContained()) {
            std::vector<polyMerge> holeRecords;
            probe.mergePoly(hole, holeRecords);
            detail::insertHoleRecords(out, holeRecords);
        }
        if (out.empty() && !isInPolyC(obj->getObjectPVector().getLoc(STARTV)))
            return;
        if (arc != nullptr) {
            factors = detail::completeArcEnds(out, extended, view, length, e);
            if (pass == 0 && (factors.first > detail::kRerunFactor || factors.second > detail::kRerunFactor))
                continue;
        }
        detail::trimToExtent(out, extended, *obj, view, length, extend);
        return;
    }
}

void polyLine::crossAt(const pvector* line, std::vector<polyMerge>& out, double extend) const
{
    out.clear();
    if (line == nullptr)
        return;
    const Line bare(*line);
    crossAt(&bare, out, extend);
    for (polyMerge& record : out)
        if (record.plin[0] == &bare)
            record.plin[0] = nullptr;
}
