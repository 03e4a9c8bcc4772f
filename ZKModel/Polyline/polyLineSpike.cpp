// Spike removal: a pair of consecutive antiparallel straight edges of a closed outline is reduced to the
// longer one, and a small loop the removal leaves behind is cut off.

#include <cmath>
#include <optional>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_spike_detail {

constexpr double kSkippedEdgeLength = 1e-5;
constexpr double kLengthDifference = 0.0001;
constexpr double kCrossTolerance = 0.01;
constexpr double kAtEnd = 0.0001;
constexpr long kMinEdgesForLoopCheck = 7;
constexpr int kLoopSearchReach = 3;

const vector& direction(const Line& edge)
{
    return edge.getObjectPVector().vec;
}

bool isStraight(const Line* edge)
{
    return edge != nullptr && !edge->isCurved();
}

// The straight edge after `edge` that runs back along it, skipping tiny edges in between; null when none.
Line* antiparallelPartner(const Line& edge, double angTol)
{
    Line* candidate = edge.next(1);
    while (candidate != nullptr && candidate != &edge) {
        if (!isStraight(candidate))
            return nullptr;
        if (direction(*candidate).parallelTo(direction(edge), angTol))
            return direction(*candidate).sameAngleAs(direction(edge), angTol) ? nullptr : candidate;
        if (candidate->chordLength() >= kSkippedEdgeLength)
            return nullptr;
        candidate = candidate->next(1);
    }
    return nullptr;
}

std::optional<location> lineCrossing(const Line& a, const Line& b)
{
    std::int16_t parallel = 0;
    const location at = a.getObjectPVector().cross(b.getObjectPVector(), parallel, kCrossTolerance);
    if (parallel != 0)
        return std::nullopt;
    return at;
}

struct JoinedPair
{
    Line* first;
    Line* second;
    bool loopCheck;
};

// Removes the shorter edge of the spike; the pair of edges now meeting there, or nothing when the spike
// cannot be reduced.
std::optional<JoinedPair> removeShorterEdge(polyLine& poly, Line* edge, Line* partner)
{
    const double edgeLen = edge->chordLength();
    const double partnerLen = partner->chordLength();
    if (partnerLen > edgeLen + kLengthDifference) {
        Line* before = edge->next(0);
        if (!isStraight(before) || before == partner)
            return std::nullopt;
        const bool loopCheck = direction(*before).sinewith(direction(*edge)) < 0.0;
        poly.pRemCompDel(edge);
        partner->extendToLocC(STARTV, before->getLoc(ENDV), false);
        partner->setKeepShort(false);
        return JoinedPair{before, partner, loopCheck};
    }
    if (edgeLen > partnerLen + kLengthDifference) {
        Line* after = partner->next(1);
        if (!isStraight(after) || after == edge)
            return std::nullopt;
        const bool loopCheck = direction(*partner).sinewith(direction(*after)) < 0.0;
        poly.pRemCompDel(partner);
        edge->extendToLocC(ENDV, after->getLoc(STARTV), false);
        edge->setKeepShort(false);
        return JoinedPair{edge, after, loopCheck};
    }
    return std::nullopt;
}

std::vector<Line*> walk(Line* from, short dir, int reach)
{
    std::vector<Line*> edges{from};
    for (Line* edge = from->next(dir); edge != nullptr && static_cast<int>(edges.size()) <= reach;
         edge = edge->next(dir))
        edges.push_back(edge);
    return edges;
}

bool adjacent(const Line* a, const Line* b)
{
    return a == b || a->next(1) == b || b->next(1) == a;
}

struct LoopCut
{
    Line* first;
    Line* second;
    location at;
};

std::optional<LoopCut> findLoop(const JoinedPair& joined)
{
    for (Line* first : walk(joined.first, 0, kLoopSearchReach)) {
        for (Line* second : walk(joined.second, 1, kLoopSearchReach)) {
            if ((first == joined.first && second == joined.second) || adjacent(first, second))
                continue;
            const std::optional<location> at = lineCrossing(*first, *second);
            if (at && first->locInPvect(*at) && second->locInPvect(*at))
                return LoopCut{first, second, *at};
        }
    }
    return std::nullopt;
}

// Cuts the loop between the two edges at their crossing: 2, or 1 when an arc is involved.
short cutLoop(polyLine& poly, LoopCut cut)
{
    if (!isStraight(cut.first) || !isStraight(cut.second))
        return 1;
    if (cut.at.DistToLoc(cut.first->getLoc(STARTV)) < kAtEnd && cut.first->next(0) != nullptr)
        cut.first = cut.first->next(0);
    if (cut.at.DistToLoc(cut.second->getLoc(ENDV)) < kAtEnd && cut.second->next(1) != nullptr)
        cut.second = cut.second->next(1);
    for (Line* between = cut.first->next(1); between != nullptr && between != cut.second && between != cut.first;) {
        Line* following = between->next(1);
        poly.pRemCompDel(between);
        between = following;
    }
    cut.first->setLoc(ENDV, cut.at);
    cut.second->setLoc(STARTV, cut.at);
    return 2;
}

} // namespace poly_spike_detail

short elimSpike(Line* edge, double angTol)
{
    namespace detail = poly_spike_detail;
    polyLine* poly = edge != nullptr ? edge->getPolyLinePtr() : nullptr;
    if (poly == nullptr || poly->isContained() || !poly->isClosed() || !detail::isStraight(edge))
        return 0;
    Line* partner = detail::antiparallelPartner(*edge, angTol);
    if (partner == nullptr)
        return 0;
    const std::optional<detail::JoinedPair> joined = detail::removeShorterEdge(*poly, edge, partner);
    if (!joined)
        return 0;
    poly->invalidatePolylineCache();
    const std::optional<location> meeting = detail::lineCrossing(*joined->first, *joined->second);
    if (!meeting)
        return 1;
    joined->first->setLoc(ENDV, *meeting);
    joined->second->setLoc(STARTV, *meeting);
    if (!joined->loopCheck || poly->numEdges() < detail::kMinEdgesForLoopCheck)
        return 1;
    const std::optional<detail::LoopCut> loop = detail::findLoop(*joined);
    return loop ? detail::cutLoop(*poly, *loop) : 1;
}
