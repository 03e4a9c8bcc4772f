// Edits that change the kind of an edge or the shape of a corner: straight and curved edges, arc parameters,
// fillets through a point, corner cuts, and the line through an edge's midpoint that turns equally towards
// both neighbours (along which an arc side is refitted tangent to them).

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace poly_arcs_detail {

constexpr double kZero = 10000.0 * DBL_EPSILON;
constexpr double kCrossTolerance = 0.01;
constexpr double kFirstTurn = 0.01;
constexpr int kMaxSteps = 10;
constexpr double kSlopeFloor = 0.0001;
constexpr double kStepDone = 1e-10;
constexpr double kBalanceTolerance = 0.0001;
constexpr double kRadiusTolerance = 0.001;

bool isLockedArc(const Line& edge)
{
    const auto* arc = dynamic_cast<const cirArc*>(&edge);
    return arc != nullptr && arc->isArcDirection();
}

bool isUnlockedArc(const Line& edge)
{
    const auto* arc = dynamic_cast<const cirArc*>(&edge);
    return arc != nullptr && !arc->isArcDirection();
}

// The direction of travel of the edge at a point of it.
vector travelAt(const Line& edge, const location& at)
{
    return edge.unitVect(STARTV, at);
}

// The crossing of the trial line with a neighbour: an unlocked arc as the line of its chord, a straight edge or a
// locked arc as its own curve, nearest to `near`.
std::optional<location> crossNeighbour(Line& neighbour, const pvector& trial, const location& near)
{
    if (isLockedArc(neighbour)) {
        short none = 0;
        const location at = neighbour.genCross3(&trial, near, none, false);
        return none != 0 ? std::nullopt : std::optional<location>(at);
    }
    std::int16_t parallel = 0;
    const location at = neighbour.getObjectPVector().cross(trial, parallel, kCrossTolerance);
    return parallel != 0 ? std::nullopt : std::optional<location>(at);
}

// Extends the joined end of a neighbour to a point: an unlocked arc keeps its bulge, anything else its curve.
void extendNeighbour(Line& neighbour, short end, const location& to)
{
    if (isUnlockedArc(neighbour))
        static_cast<cirArc&>(neighbour).extendToLoc(end, to);
    else
        neighbour.extendToLocC(end, to, false);
}

// The trial line turned by an angle (radians) about its midpoint.
pvector turned(const pvector& trial, double angle)
{
    vector direction = trial.vec;
    direction.rotate(angle);
    return pvector(trial.getMidPt() - direction * 0.5, direction);
}

// Temporary straight neighbours along the side's own line, for a side with a free end.
struct Neighbours
{
    Line* before = nullptr;
    Line* after = nullptr;
    std::unique_ptr<Line> stand_in;
};

Neighbours neighboursOf(Line& side)
{
    Neighbours result;
    result.before = side.next(STARTV);
    result.after = side.next(ENDV);
    if (result.before != nullptr && result.after != nullptr)
        return result;
    const pvector& chord = side.getObjectPVector();
    if (result.before == nullptr) {
        result.stand_in = std::make_unique<Line>(pvector(chord.start - chord.vec, chord.vec));
        result.before = result.stand_in.get();
    } else {
        result.stand_in = std::make_unique<Line>(pvector(chord.getLoc(ENDV), chord.vec));
        result.after = result.stand_in.get();
    }
    return result;
}

// Where the normals of the two neighbours through the crossing points meet: the centre of the refitted arc.
location refitCentre(const Line& before, const Line& after, const pvector& chord)
{
    const pvector first(chord.getLoc(STARTV), travelAt(before, chord.getLoc(STARTV)).unitVectRight());
    const pvector second(chord.getLoc(ENDV), travelAt(after, chord.getLoc(ENDV)).unitVectRight());
    std::int16_t parallel = 0;
    const location centre = first.cross(second, parallel, kCrossTolerance);
    return parallel != 0 ? chord.getMidPt() : centre;
}

} // namespace poly_arcs_detail

std::vector<cirArc*> polyLine::getArcs() const
{
    std::vector<cirArc*> arcs;
    for (Line* edge : _lines)
        if (auto* arc = dynamic_cast<cirArc*>(edge))
            arcs.push_back(arc);
    return arcs;
}

void polyLine::getArcParameters(Edit& edit, short end, long item, CircularArc& arc) const
{
    std::vector<cirArc*> arcs = getArcs();
    if (end == 1)
        std::reverse(arcs.begin(), arcs.end());
    if (item >= 0 && item < static_cast<long>(arcs.size()))
        arcs[static_cast<std::size_t>(item)]->getArcParameters(edit, end, 0, arc);
}

lobject* polyLine::makeStraight(std::unique_ptr<lobject>& holder, short end)
{
    return makeItemStraight(holder, end != 0 ? numEdges() - 1 : 0);
}

lobject* polyLine::makeCurved(std::unique_ptr<lobject>& holder, Edit& edit, short end, const CircularArc& arc)
{
    return makeItemCurved(holder, edit, end != 0 ? numEdges() - 1 : 0, arc);
}

lobject* polyLine::makeItemStraight(std::unique_ptr<lobject>&, long index)
{
    const long count = numEdges();
    Line* edge = count == 0 ? nullptr : getEdgePtr(std::clamp(index, 0L, count - 1));
    if (edge == nullptr)
        return this;
    swapLine(new Line(*edge), edge);
    delete edge;
    if (isContained())
        _container->connectPoly(this, 0);
    return this;
}

lobject* polyLine::makeItemCurved(std::unique_ptr<lobject>&, Edit&, long index, const CircularArc& arc)
{
    Line* edge = index < 0 || index >= numEdges() ? nullptr : getEdgePtr(index);
    if (edge == nullptr)
        return this;
    auto* curved = new cirArc;
    static_cast<Line&>(*curved) = *edge;
    curved->setArc(arc);
    swapLine(curved, edge);
    delete edge;
    if (isContained())
        _container->connectPoly(this, 0);
    return this;
}

void polyLine::setArcParameters(Edit& edit, long arcIndex, const CircularArc& arc)
{
    const std::vector<cirArc*> arcs = getArcs();
    if (arcIndex < 0 || arcIndex >= static_cast<long>(arcs.size()))
        return;
    cirArc* edited = arcs[static_cast<std::size_t>(arcIndex)];
    const long slot = edited->getSequence();
    edited->setArcParameters(edit, 0, arc);
    const long count = numEdges();
    long before = slot - 1;
    if (before < 0)
        before = count > 0 ? count - 1 : 0;
    else if (before >= count)
        before = 0;
    if (before < slot || isClosed())
        moveCorner(edit, before, edited->getLoc(STARTV), false);
    moveCorner(edit, slot, edited->getLoc(ENDV), false);
}

void polyLine::lockAllArcCtrs()
{
    for (cirArc* arc : getArcs())
        arc->setArcDirection(true);
}

void polyLine::filletCorner(EditSurfacePtr surface, long corner, long arcIndex, const location& at)
{
    using namespace poly_arcs_detail;
    if (!canFilletCorner())
        return;
    const long count = numEdges();
    if (arcIndex >= 0) {
        const std::vector<cirArc*> arcs = getArcs();
        if (arcIndex >= static_cast<long>(arcs.size()))
            return;
        cirArc* fillet = arcs[static_cast<std::size_t>(arcIndex)];
        Line* before = fillet->next(STARTV);
        Line* after = fillet->next(ENDV);
        if (before == nullptr || after == nullptr || before->isCurved() || after->isCurved())
            return;
        std::int16_t parallel = 0;
        const location meet = before->getObjectPVector().cross(after->getObjectPVector(), parallel, kCrossTolerance);
        if (parallel != 0)
            return;
        pRemCompDel(fillet);
        before->extendToLocC(ENDV, meet, false);
        after->extendToLocC(STARTV, meet, false);
        filletCorner(surface, before->getSequence(), -1, at);
        return;
    }

    long j = corner + 1;
    if (j >= count || j < 0)
        j = 0;
    Line* next = getEdgePtr(j);
    Line* previous = j > 0 ? getEdgePtr(j - 1) : (isClosed() ? getEdgePtr(count - 1) : nullptr);
    if (next == nullptr || previous == nullptr || previous == next)
        return;
    const vector nextDirection = next->getObjectPVector().vec.unitVector();
    const vector bisector = nextDirection - previous->getObjectPVector().vec.unitVector();
    if (bisector.getVectorLength() < kZero)
        return;
    const vector u = bisector.unitVector();
    const vector t = at - next->getLoc(STARTV);
    const double s = std::fabs(u.sinewith(nextDirection));
    const double c = std::fabs(u.coswith(nextDirection));
    if (s < kZero || c < kZero)
        return;
    double radius = 0.0;
    if (t.getVectorLength() >= kZero) {
        const double b = 1.0 / s;
        const double cb = t.unitVector().coswith(u) * b;
        const double d = b * b - cb * cb;
        radius = t.getVectorLength() / (cb - std::sqrt(1.0 - std::min(d, 1.0)));
    }
    const double largest = std::min(previous->getLineLength(), next->getLineLength()) * s / c;
    // A point outside the corner (or no point at all) gives no fillet; the radius is kept to the largest whose
    // tangent points stay on both edges.
    const double clamped = radius > 0.0 ? std::min(radius, largest) : 0.0;
    if (clamped > 0.0)
        next->filletChamfer(clamped);
}

bool polyLine::cutPolyCorner(Line& edge, short end, const pvector& cut)
{
    using namespace poly_arcs_detail;
    polyLine* owner = edge.getPolyLinePtr();
    short joined = 0;
    Line* neighbour = owner != nullptr ? edge.isLinkedTo(end, joined) : nullptr;
    if (neighbour == nullptr)
        return false;
    const location corner = edge.getLoc(end);
    short noCross = 0;
    const location onEdge = edge.genCross3(&cut, corner, noCross, false);
    short noCrossNeighbour = 0;
    const location onNeighbour = neighbour->genCross3(&cut, corner, noCrossNeighbour, false);
    if (noCross != 0 || noCrossNeighbour != 0)
        return false;
    short nearEnd = 0;
    if (!(edge.distAlong2(nearEnd, onEdge) < 0.0 && neighbour->distAlong2(nearEnd, onNeighbour) < 0.0))
        return false;
    edge.extendToLocC(end, onEdge, false);
    neighbour->extendToLocC(joined, onNeighbour, false);
    auto* bridge = new Line(*neighbour);
    if (end != STARTV) {
        bridge->setPvector(pvector(onEdge, onNeighbour));
        owner->pAddNo(bridge, edge.getSequence() + 1);
    } else {
        bridge->setPvector(pvector(onNeighbour, onEdge));
        owner->pAddNo(bridge, neighbour->getSequence() + 1);
    }
    return true;
}

double polyLine::turnAngleBalance(Line* before, Line* after, const pvector* trial)
{
    using namespace poly_arcs_detail;
    const vector beforeDirection = isUnlockedArc(*before) ? travelAt(*before, before->getLoc(ENDV))
                                                          : travelAt(*before, trial->getLoc(STARTV));
    const vector afterDirection = isUnlockedArc(*after) ? travelAt(*after, after->getLoc(STARTV))
                                                        : travelAt(*after, trial->getLoc(ENDV));
    return angleX::diffAngleDeg(trial->vec, afterDirection) - angleX::diffAngleDeg(beforeDirection, trial->vec);
}

short polyLine::splitAngle(long side, short refit)
{
    using namespace poly_arcs_detail;
    Line* edge = getEdgePtr(side);
    if (edge == nullptr)
        return 0;
    if (edge->next(STARTV) == nullptr && edge->next(ENDV) == nullptr)
        return 1;
    Neighbours neighbours = neighboursOf(*edge);
    Line& before = *neighbours.before;
    Line& after = *neighbours.after;

    pvector trial = edge->getObjectPVector();
    pvector span = trial;
    double balance = turnAngleBalance(&before, &after, &trial);
    double step = kFirstTurn;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double previous = balance;
        trial = turned(trial, step);
        const std::optional<location> first = crossNeighbour(before, trial, trial.getLoc(STARTV));
        const std::optional<location> second = crossNeighbour(after, trial, trial.getLoc(ENDV));
        if (!first || !second)
            return 0;
        span = pvector(*first, *second);
        balance = turnAngleBalance(&before, &after, &span);
        if (std::fabs((balance - previous) / step) > kSlopeFloor)
            step = -balance * step / (balance - previous);
        if (std::fabs(step) < kStepDone)
            break;
    }
    if (std::fabs(step) > kBalanceTolerance)
        return 0;
    auto* arc = dynamic_cast<cirArc*>(edge);
    if (refit == 0 || arc == nullptr)
        return 1;
    extendNeighbour(before, ENDV, span.getLoc(STARTV));
    extendNeighbour(after, STARTV, span.getLoc(ENDV));
    arc->setup(span, refitCentre(before, after, span), arc->getSide());
    return 2;
}

int polyLine::seekRad(long side, short refit, double radius)
{
    using namespace poly_arcs_detail;
    Line* edge = getEdgePtr(side);
    if (edge == nullptr || (edge->next(STARTV) == nullptr && edge->next(ENDV) == nullptr))
        return 0;
    splitAngle(side, refit);
    auto* arc = dynamic_cast<cirArc*>(edge);
    if (arc == nullptr || refit == 0)
        return 0;
    double previous = arc->getArcRadius();
    double step = kFirstTurn;
    for (int i = 0; i < kMaxSteps; ++i) {
        arc->move2D(arc->getObjectPVector().vec.unitVectRight() * step);
        splitAngle(side, refit);
        const double current = arc->getArcRadius();
        if (std::fabs(current - previous) < kRadiusTolerance)
            break;
        step = (radius - current) * step / (current - previous);
        if (std::fabs(step) < kStepDone)
            break;
        previous = current;
    }
    return 1;
}

CADObject* polyLine::makeSpline(std::unique_ptr<CADObject>& holder)
{
    if (holder.get() != this)
        holder.reset(this);
    auto* curved = new polyLineS2(*this, true);
    return curved->makeSpline(holder);
}
