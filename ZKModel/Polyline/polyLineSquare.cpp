// Squaring and matching outlines: turning nearly allowed-angle edges onto the allowed angle, dropping short
// corner edges, and pairing or exchanging the edges of two outlines.

#include <cmath>
#include <numbers>
#include <optional>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace poly_square_detail {

constexpr const char* kSourcePath = "Polyline/PolyLine";
constexpr int kNoFirstEdgeLine = 11422;
constexpr int kOtherNoFirstEdgeLine = 11434;
constexpr double kAllowedAngleTolerance = 0.0001;
constexpr double kSmallTurnRadians = 0.013;
constexpr double kMaxFarEndMoveInches = 4.0;
constexpr double kParallelWallTolerance = 0.0001;
constexpr double kCrossTolerance = 0.01;
constexpr double kSameDirection = 0.0001;
constexpr double kBestMatchShare = 0.75;
constexpr double kMatchOverlapShare = 0.5;
constexpr double kMatchCentreInches = 4.0;
constexpr double kTurnSeen = 0.00001;

const vector& directionOf(const Line& edge)
{
    return edge.getPvector().vec;
}

bool sameDirection(const Line& a, const Line& b)
{
    return directionOf(a).sameAngleAs(directionOf(b), kSameDirection);
}

// How much of a the other covers, along their own ends only (an edge's overlap query would follow a linked
// edge on to its neighbour's start).
double overlapOf(const Line& a, const Line& b)
{
    if (a.isCurved() && b.isCurved())
        return static_cast<const cirArc&>(a).overlapLength(&static_cast<const cirArc&>(b));
    return a.getPvector().overlapLength(b.getPvector());
}

// The crossing of the infinite lines of the two segments; none for (nearly) parallel ones.
std::optional<location> crossLines(const pvector& a, const pvector& b)
{
    std::int16_t parallel = 0;
    const location at = a.cross(b, parallel, kCrossTolerance);
    if (parallel != 0)
        return std::nullopt;
    return at;
}

// With a plan, only a parallel wall at the edge's middle that does not refuse lets the edge be squared.
bool wallsAllowSquaring(const PlanDLLInterface& plan, const Line& edge, const vector& direction)
{
    for (const WallDLLInterface* wall : plan.findWallsAt(edge.getPvector().getMidPt()))
        if (wall != nullptr && wall->runsParallelTo(direction, kParallelWallTolerance) && !wall->excludesSquaring())
            return true;
    return false;
}

// Turns the straight edge onto the allowed angle nearest to it when the rules let it: true when it did.
bool squareEdge(Line& edge, PlanDLLInterface* plan, bool checkWalls, double tolerance)
{
    if (edge.isCurved())
        return false;
    const vector& direction = directionOf(edge);
    if (angleX::closeAngle(direction, kAllowedAngleTolerance) != 0)
        return false;
    const std::int16_t code = angleX::closeAngle(direction, tolerance);
    if (code == 0)
        return false;
    vector target(angleX::getAngleRad(code));
    const double turn = angleX::diffAngleDeg(direction, target) * std::numbers::pi / 180.0;
    if (std::fabs(turn) >= kSmallTurnRadians &&
        !(std::fabs(turn) * edge.chordLength() < kMaxFarEndMoveInches * sm_in))
        return false;
    if (plan != nullptr && checkWalls && !wallsAllowSquaring(*plan, edge, target))
        return false;
    const short pivotEnd = turn > 0.0 ? STARTV : ENDV;
    const short farEnd = 1 - pivotEnd;
    if (pivotEnd == ENDV)
        target = -target;
    Line* neighbour = edge.next(farEnd);
    if (neighbour == nullptr || neighbour == &edge || neighbour->isCurved())
        return false;
    const location pivot = edge.getLoc(pivotEnd);
    const std::optional<location> crossing =
        crossLines(pvector(pivot, vector(target.vGetx(), target.vGety(), 1.0)), neighbour->getPvector());
    if (!crossing)
        return false;
    edge.setPvector(pivotEnd == STARTV ? pvector(pivot, *crossing) : pvector(*crossing, pivot));
    neighbour->extendToLocC(pivotEnd, *crossing, false);
    return true;
}

// The first edge of the straight run that ends with the edge.
Line* firstOfRun(Line* edge, long limit)
{
    for (long step = 0; step < limit; ++step) {
        Line* previous = edge->next(STARTV);
        if (previous == nullptr || previous == edge || !sameDirection(*previous, *edge))
            break;
        edge = previous;
    }
    return edge;
}

// The turn in degrees from p's direction to q's, negated for a reversed pairing.
double turnBetween(const Line& p, const Line& q, short reverse)
{
    const double d = angleX::diffAngleDeg(directionOf(p), directionOf(q));
    return reverse != 0 ? -d : d;
}

// Walks q forward until, after a positive turn from p has been seen, the turn drops to zero or below.
Line* startOfPairing(const Line& p, Line* q, long otherSlots, short reverse)
{
    bool turned = false;
    for (long step = 0; step < otherSlots + 2 && q != nullptr; ++step) {
        const double d = turnBetween(p, *q, reverse);
        if (d > kTurnSeen)
            turned = true;
        else if (turned)
            return q;
        q = q->next(ENDV);
    }
    return q;
}

// Whether b of the other outline matches the edge a of the new outline.
bool edgesMatch(const Line& a, const Line& b)
{
    if (a.isCurved() != b.isCurved() || !sameDirection(a, b))
        return false;
    if (!(std::fabs(b.distanceToSide(a.getLoc(STARTV))) <= sm_in))
        return false;
    if (!(overlapOf(a, b) > kMatchOverlapShare * b.getLineLength()))
        return false;
    return !a.isCurved() || a.getCenter().DistToLoc(b.getCenter()) <= kMatchCentreInches * sm_in;
}

Line* findMatch(const Line& a, const polyLine& other)
{
    for (Line* b : other.occupiedEdges())
        if (edgesMatch(a, *b))
            return b;
    return nullptr;
}

void deleteAllEdges(polyLine& poly)
{
    for (Line* edge : poly.occupiedEdges())
        poly.pRemCompDel(edge);
}

} // namespace poly_square_detail

short polyLine::squareupPoly(PlanDLLInterface* plan, bool checkWalls, double tolerance)
{
    short result = 0;
    for (Line* edge : occupiedEdges()) {
        if (!poly_square_detail::squareEdge(*edge, plan, checkWalls, tolerance))
            continue;
        invalidatePolylineCache();
        result = 1;
    }
    return result;
}

bool polyLine::squareCorners(double tolerance)
{
    bool removed = false;
    long i = 0;
    while (i < numEdges()) {
        Line* edge = getEdgePtr(i);
        if (edge == nullptr) {
            ++i;
            continue;
        }
        const short atStart = removeShortCornerEdge(edge, STARTV, tolerance);
        removed = removed || atStart != 0;
        if (atStart == 2)
            continue;
        const short atEnd = removeShortCornerEdge(edge, ENDV, tolerance);
        removed = removed || atEnd != 0;
        if (atEnd != 2)
            i = edge->getSequence() + 1;
    }
    return removed;
}

short polyLine::removeShortCornerEdge(Line* edge, short end, double tolerance)
{
    namespace detail = poly_square_detail;
    if (edge == nullptr || edge->getPolyLinePtr() != this)
        return 0;
    Line* corner = edge->next(end);
    if (corner == nullptr || corner == edge || edge->chordLength() < corner->chordLength() || corner->getKeepShort())
        return 0;
    Line* far = corner->next(end);
    if (far == nullptr || far == edge || far == corner)
        return 0;
    const std::optional<location> crossing = detail::crossLines(edge->getPvector(), far->getPvector());
    const short farJoinedEnd = 1 - end;
    if (!crossing || std::fabs(far->getPvector().distAlong(farJoinedEnd, *crossing)) > tolerance)
        return 0;
    pRemCompDel(corner);
    edge->extendToLocC(end, *crossing, false);
    far->extendToLocC(farJoinedEnd, *crossing, false);
    invalidatePolylineCache();
    if (far->chordLength() == 0.0)
        pRemCompDel(far);
    if (edge->chordLength() != 0.0)
        return 1;
    pRemCompDel(edge);
    return 2;
}

Line* polyLine::bestMatchLine(const Line& line, double maxDistance) const
{
    namespace detail = poly_square_detail;
    Line* best = nullptr;
    double bestDistance = maxDistance;
    for (long i = 0; i < numEdges(); ++i) {
        Line* edge = getEdgePtr(i);
        if (edge == nullptr || !detail::sameDirection(*edge, line))
            continue;
        const double overlap = detail::overlapOf(*edge, line);
        if (!(overlap > detail::kBestMatchShare * edge->chordLength() ||
              overlap > detail::kBestMatchShare * line.chordLength()))
            continue;
        const double distance = std::fabs(edge->distanceToSide(line.getLoc(STARTV)));
        if (distance < bestDistance) {
            best = edge;
            bestDistance = distance;
        }
    }
    return best;
}

short polyLine::matchupPolys(const polyLine* other, matchEntry* entries, short maxEntries, short reverse) const
{
    namespace detail = poly_square_detail;
    Line* first = getEdgePtr(0);
    if (first == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(detail::kSourcePath, detail::kNoFirstEdgeLine,
                                                                kMatchNoFirstEdgeError);
        return 0;
    }
    if (other == nullptr) {
        error::assertionFailed(detail::kSourcePath, __LINE__, "poly2 != NULL");
        return 0;
    }
    Line* otherFirst = other->getEdgePtr(0);
    if (otherFirst == nullptr) {
        error::MessagingSystem::control().internalErrorDisplay(detail::kSourcePath, detail::kOtherNoFirstEdgeLine,
                                                                kMatchOtherNoFirstEdgeError);
        return 0;
    }
    Line* const p0 = detail::firstOfRun(first, numEdges());
    Line* const q0 = detail::startOfPairing(*p0, otherFirst, other->numEdges(), reverse);
    if (q0 == nullptr || entries == nullptr)
        return 0;
    short rows = 0;
    Line* p = p0;
    Line* q = q0;
    while (rows < maxEntries && p != nullptr && q != nullptr) {
        const std::int16_t step = detail::sameDirection(*p, *q) ? 3 : (detail::turnBetween(*p, *q, reverse) < 0.0 ? 1 : 2);
        entries[rows++] = matchEntry{p->getSequence(), q->getSequence(), step};
        if ((step & 1) != 0)
            p = p->next(ENDV);
        if ((step & 2) != 0)
            q = q->next(ENDV);
        if (p == p0 && q == q0)
            break;
    }
    return rows;
}

void polyLine::matchUpPolys(polyLine* other)
{
    namespace detail = poly_square_detail;
    if (other == nullptr || other == this)
        return;
    for (long slot = 0; slot < numEdges(); ++slot) {
        Line* edge = getEdgePtr(slot);
        Line* match = edge != nullptr ? detail::findMatch(*edge, *other) : nullptr;
        if (match == nullptr)
            continue;
        other->pRemComp(match);
        match->assignGeom(*edge);
        pRem(edge, true);
        delete edge;
        pAddNo(match, slot);
    }
    detail::deleteAllEdges(*other);
    for (Line* edge : occupiedEdges()) {
        pRem(edge, true);
        other->pAdd(edge);
    }
    other->invalidatePolylineCache();
}

void polyLine::matchUpPolysC(polyLine* other)
{
    if (other == nullptr || other == this)
        return;
    matchUpPolys(other);
    polyLine* mine = getContained();
    polyLine* theirs = other->getContained();
    while (mine != nullptr && theirs != nullptr) {
        mine->matchUpPolys(theirs);
        mine = mine->getContained();
        theirs = theirs->getContained();
    }
    while (mine != nullptr) {
        polyLine* hole = mine;
        mine = mine->getContained();
        hole->disconnectPoly();
        other->connectPoly(hole, 1);
    }
}
