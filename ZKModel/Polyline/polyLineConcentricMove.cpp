// Concentric side moves: one side (or every side) of an outline shifted along its own normal, its neighbours
// trimmed or extended to meet it again; the safe form collapses overrun neighbours to zero-length edges, the
// step form first inserts zero-length step edges where a neighbour continues the side straight on.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_concentric_move_detail {

// 2^-23: a crossing this close to a neighbour's far end counts as overrunning it.
constexpr double kSwallowMargin = 1.1920928955078125e-07;
constexpr double kSameAngle = 0.0001;
constexpr double kParallelSine = 0.0001;
constexpr double kStraightCrossSine = 1e-9;
constexpr int kClipAttempts = 8;

// The crossing of the two edges' lines (circles for arcs) nearest to the point.
std::optional<location> crossingNear(Line& edge, Line& other, const location& near)
{
    if (!edge.isCurved() && !other.isCurved()) {
        std::int16_t parallel = 0;
        const location at = edge.getPvector().cross(other.getPvector(), parallel, kStraightCrossSine);
        if (parallel != 0)
            return std::nullopt;
        return at;
    }
    short none = 0;
    const location at = edge.genCross3(&other, near, none, false);
    if (none != 0)
        return std::nullopt;
    return at;
}

bool sameAngle(const Line& a, const Line& b)
{
    if (a.isCurved() && b.isCurved())
        return static_cast<const cirArc&>(a).sameAngleAsC(b, kSameAngle);
    if (a.isCurved() || b.isCurved())
        return false;
    return a.getPvector().vec.sameAngleAs(b.getPvector().vec, kSameAngle);
}

// Gives the edge length 0 at the point, keeping its direction.
void collapseAt(Line& edge, const location& at)
{
    const vector& direction = edge.getPvector().vec;
    edge.setPvector(pvector(at, vector(direction.vGetx(), direction.vGety(), 0.0)));
}

// The walk from one end of the offset side along the neighbours until one is not overrun.
struct SideWalk
{
    // The corner where the offset side now meets the first neighbour that is not overrun.
    location corner;
    // That neighbour; null when the walk ran off an open end.
    Line* kept = nullptr;
    // The overrun neighbours, nearest first.
    std::vector<Line*> overrun;
};

// The state of one safe side move: the edge, its offset copy and the count of overrun edges on both sides.
class SafeSideMove
{
public:
    SafeSideMove(polyLine& owner, Line& side, double distance)
        : mOwner(owner), mSide(side), mOffset(side.makeCopyLine()), mDistance(distance)
    {
        mOffset->concentric(-distance);
    }

    // False when the move has to give up.
    bool walk(short end, SideWalk& out)
    {
        out.corner = mOffset->getLoc(end);
        for (Line* neighbour = mSide.next(end); neighbour != nullptr; neighbour = neighbour->next(end)) {
            if (neighbour == &mSide)
                return false;
            const std::optional<location> crossing = crossingNear(*mOffset, *neighbour, mOffset->getLoc(end));
            if (crossing && !mOwner.checkSwallowEnd(mOffset.get(), neighbour, end, *crossing)) {
                out.corner = *crossing;
                out.kept = neighbour;
                return true;
            }
            if (mOverrunCount >= mOwner.numEdges())
                return false;
            ++mOverrunCount;
            out.overrun.push_back(neighbour);
        }
        return true;
    }

    bool turnsInsideOut(const location& a, const location& b) const
    {
        return mOffset->distAlongC(STARTV, a) > mOffset->distAlongC(STARTV, b);
    }

    void apply(const SideWalk& before, const SideWalk& after)
    {
        mSide.concentric(-mDistance);
        mSide.extendToLocC(STARTV, before.corner, false);
        mSide.extendToLocC(ENDV, after.corner, false);
        if (before.kept != nullptr)
            before.kept->extendToLocC(ENDV, before.corner, false);
        if (after.kept != nullptr)
            after.kept->extendToLocC(STARTV, after.corner, false);
        for (Line* edge : before.overrun)
            collapseAtJoint(*edge);
        for (auto edge = after.overrun.rbegin(); edge != after.overrun.rend(); ++edge)
            collapseAtJoint(**edge);
    }

private:
    // At the start of the edge that follows it, or else at the end of the edge before it.
    static void collapseAtJoint(Line& edge)
    {
        if (const Line* following = edge.next(ENDV))
            collapseAt(edge, following->getLoc(STARTV));
        else if (const Line* previous = edge.next(STARTV))
            collapseAt(edge, previous->getLoc(ENDV));
    }

    polyLine& mOwner;
    Line& mSide;
    std::unique_ptr<Line> mOffset;
    double mDistance;
    long mOverrunCount = 0;
};

// The zero-length step edge at the joint, pointing along the right-hand normal of the direction (distance > 0)
// or its left-hand normal.
Line* makeStepEdge(const location& joint, const vector& direction, double distance)
{
    const vector normal = distance > 0.0 ? direction.unitVectRight() : direction.unitVectLeft();
    Line* step = platEd::newPlatEd(0);
    step->setPvector(pvector(joint, vector(normal.vGetx(), normal.vGety(), 0.0)));
    return step;
}

// Joins r's end and s's start at the crossing of the two near the middle of the gap between them.
void joinAtCrossing(Line& r, Line& s)
{
    const location guess = pvector(r.getLoc(ENDV), s.getLoc(STARTV)).getMidPt();
    short none = 0;
    const location at = r.genCross3(&s, guess, none, false);
    if (none != 0)
        return;
    r.extendToLocC(ENDV, at, false);
    s.extendToLocC(STARTV, at, false);
}

void deleteAll(std::vector<polyLine*>& list)
{
    for (polyLine* poly : list)
        delete poly;
    list.clear();
}

// Moves every piece back out by the distance: false when some offset turned an edge against its direction.
bool offsetPiecesBack(std::vector<polyLine*>& pieces, double distance)
{
    bool turned = false;
    for (polyLine* piece : pieces)
        if (piece != nullptr)
            turned = piece->concentricPoly(distance, false, false) || turned;
    return !turned;
}

} // namespace poly_concentric_move_detail

short polyLine::moveSideConcentric(long side, double distance)
{
    invalidatePolylineCache();
    Line* edge = getEdgePtr(side);
    if (edge == nullptr)
        return 0;
    edge->concentric(-distance);
    conIntersect(edge->next(STARTV), ENDV, edge, STARTV, nullptr);
    conIntersect(edge, ENDV, edge->next(ENDV), STARTV, nullptr);
    return 0;
}

bool polyLine::checkSwallowEnd(Line* offsetSide, Line* neighbour, short end, const location& crossing) const
{
    namespace detail = poly_concentric_move_detail;
    if (offsetSide == nullptr || neighbour == nullptr)
        return false;
    if (neighbour->distAlongC(end, crossing) > detail::kSwallowMargin)
        return false;
    const Line* beyond = neighbour->next(end);
    return beyond == nullptr || !detail::sameAngle(*beyond, *offsetSide);
}

void polyLine::moveSideConcentricSafe(unsigned side, double distance)
{
    namespace detail = poly_concentric_move_detail;
    Line* edge = getEdgePtr(static_cast<long>(side));
    if (distance == 0.0 || edge == nullptr)
        return;
    detail::SafeSideMove move(*this, *edge, distance);
    detail::SideWalk before;
    detail::SideWalk after;
    if (!move.walk(STARTV, before) || !move.walk(ENDV, after) || move.turnsInsideOut(before.corner, after.corner))
        return;
    move.apply(before, after);
    invalidatePolylineCache();
}

int polyLine::insertStepEdges(Line* side, double distance)
{
    namespace detail = poly_concentric_move_detail;
    if (side == nullptr || side->getPolyLinePtr() != this)
        return 0;
    int inserted = 0;
    for (short end = STARTV; end <= ENDV; ++end) {
        Line* neighbour = side->next(end);
        if (neighbour == nullptr || neighbour == side)
            continue;
        const location joint = end == STARTV ? side->getLoc(STARTV) : neighbour->getLoc(STARTV);
        const vector u = side->unitVect(end, joint);
        const vector w = neighbour->unitVect(1 - end, joint);
        if (!u.parallelTo(w, detail::kParallelSine))
            continue;
        Line* step = detail::makeStepEdge(joint, u, distance);
        pAddNo(step, end == STARTV ? side->getSequence() : neighbour->getSequence());
        makeLineConsistent(step);
        ++inserted;
    }
    return inserted;
}

unsigned polyLine::moveSideConcentricWithZeroLengthEdges(unsigned side, double distance)
{
    Line* edge = getEdgePtr(static_cast<long>(side));
    if (distance == 0.0 || edge == nullptr)
        return 0;
    const int inserted = insertStepEdges(edge, distance);
    moveSideConcentricSafe(static_cast<unsigned>(edge->getSequence()), distance);
    return static_cast<unsigned>(inserted);
}

void polyLine::moveSidesConcentric(const std::vector<double>& offsets)
{
    const long count = numEdges();
    for (long i = 0; i < count; ++i)
        if (Line* edge = getEdgePtr(i); edge != nullptr && static_cast<std::size_t>(i) < offsets.size())
            edge->concentric(-offsets[static_cast<std::size_t>(i)]);
    const long joints = isClosed() ? count : count - 1;
    for (long i = 0; i < joints; ++i) {
        Line* r = getEdgePtr(i);
        Line* s = getEdgePtr((i + 1) % count);
        if (r != nullptr && s != nullptr && r != s)
            poly_concentric_move_detail::joinAtCrossing(*r, *s);
    }
    fixGaps();
    invalidatePolylineCache();
}

bool polyLine::clipForMoveIn(polyLine* poly, double distance, std::vector<polyLine*>& out)
{
    namespace detail = poly_concentric_move_detail;
    out.clear();
    if (poly == nullptr)
        return false;
    for (int attempt = 0; attempt < detail::kClipAttempts; ++attempt) {
        polyLine* copy = poly->makeCopy();
        if (copy->concentricPoly(-distance, false, false)) {
            delete copy;
            distance /= 2.0;
            continue;
        }
        if (!copy->checkSelfIntersectionX()) {
            delete copy;
            break;
        }
        out.push_back(copy);
        fixSelfIntersectAll(out, 0, true, true);
        if (!detail::offsetPiecesBack(out, distance)) {
            detail::deleteAll(out);
            break;
        }
        std::erase(out, nullptr);
        delete poly;
        return true;
    }
    out.assign(1, poly);
    return false;
}
