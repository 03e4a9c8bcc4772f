// Side edits of a polyline: a side (one edge) is shifted parallel to itself along its right normal and its two
// neighbours are extended or trimmed to meet it again. A neighbour keeps its own line (an arc with a locked
// centre keeps its circle); a moved arc with a locked centre keeps its centre and changes its radius instead.
// In a 3-D view the side face of one edge of a slab can be edited: its four edges change height and thickness.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "ZKCommon/Geometry/EndSelector.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Polyline/polyLine.h"

namespace poly_move_side_detail {

constexpr double kCrossTolerance = 0.01;
constexpr double kShortNeighbour = 0.01;
constexpr double kLimitSlack = 1e-9;
constexpr double kArcCapSlack = 1e-6;
constexpr double kTurnTolerance = 0.0001;
constexpr double kStepEdgeTolerance = 0.07;

cirArc* lockedArc(Line* edge)
{
    auto* arc = dynamic_cast<cirArc*>(edge);
    return arc != nullptr && arc->isArcDirection() ? arc : nullptr;
}

cirArc* unlockedArc(Line* edge)
{
    auto* arc = dynamic_cast<cirArc*>(edge);
    return arc != nullptr && !arc->isArcDirection() ? arc : nullptr;
}

// Moves an end of an edge to the point along its own curve: a locked arc along its circle, an unlocked arc
// keeping its bulge, a straight edge along its line.
void extendEdge(Line& edge, short end, const location& to)
{
    if (lockedArc(&edge) != nullptr)
        edge.extendToLocC(end, to, false);
    else if (cirArc* arc = unlockedArc(&edge))
        arc->extendToLoc(end, to);
    else
        edge.extendToLocC(end, to, false);
}

// The direction of the edge at an end, pointing away from that end into the edge.
vector directionAt(const Line& edge, short end)
{
    if (const auto* arc = dynamic_cast<const cirArc*>(&edge))
        return arc->unitVector(end);
    return edge.getObjectPVector().unitVector(end);
}

// A vector of the given length in the direction of v (reversed when the length is negative).
vector withLength(const vector& v, double length)
{
    return v.unitVector() * length;
}

// A straight edge along the line of the edge's segment; the edge itself when it is a locked arc.
struct CrossingCurve
{
    explicit CrossingCurve(Line& edge) : straight(edge.getObjectPVector())
    {
        curve = lockedArc(&edge) != nullptr ? &edge : &straight;
    }
    Line straight;
    Line* curve;
};

pvector zeroSegment()
{
    return pvector(location(0.0, 0.0), vector(0.0, 0.0));
}

// The straight-side limit of a mode-2 move: shortens D so that no neighbour and not the side itself turns
// inside out. Returns 2 when D was limited, else 0.
short limitStraightSide(const Line& side, const vector& normal, double distance, vector& displacement)
{
    short code = 0;
    for (short end = STARTV; end <= ENDV; ++end) {
        short joined = 0;
        Line* neighbour = side.isLinkedTo(end, joined);
        if (neighbour == nullptr || lockedArc(neighbour) != nullptr)
            continue;
        const double cosine = normal.coswith(directionAt(*neighbour, joined));
        const double length = neighbour->getLineLength();
        if (length < kShortNeighbour) {
            if (cosine * distance > 0.0)
                return 2;
            continue;
        }
        const double c = cosine * length;
        if (c * distance <= 0.0)
            continue;
        const double allowed = std::fabs(c) - kLimitSlack;
        if (allowed < displacement.getVectorLength()) {
            displacement = withLength(displacement, allowed);
            code = 2;
        }
    }
    const pvector& own = side.getObjectPVector();
    const double ownLength = own.vec.getVectorLength();
    const pvector moved(own.start + displacement, own.vec);
    location crossings[2] = {moved.getLoc(STARTV), moved.getLoc(ENDV)};
    for (short end = STARTV; end <= ENDV; ++end) {
        if (Line* neighbour = side.next(end)) {
            std::int16_t parallel = 0;
            const location at = moved.cross(neighbour->getObjectPVector(), parallel, kCrossTolerance);
            if (parallel == 0)
                crossings[end] = at;
        }
    }
    const double span = moved.distAlong(STARTV, crossings[ENDV]) - moved.distAlong(STARTV, crossings[STARTV]);
    if (span < 0.0 && ownLength > 0.0)
        displacement = displacement * (ownLength / (ownLength - span));
    return code;
}

// Keeps a straight side from moving through the circle of a locked arc next to it.
void capByLockedArcNeighbours(const Line& side, double distance, vector& displacement)
{
    for (short end = STARTV; end <= ENDV; ++end) {
        const cirArc* arc = lockedArc(side.next(end));
        if (arc == nullptr)
            continue;
        const double d = side.getObjectPVector().distanceToSide(arc->getCenter());
        const double r = arc->getArcRadius();
        const double cap = distance > 0.0 ? d + r : r - d;
        if (cap > -kArcCapSlack && cap < displacement.getVectorLength())
            displacement = withLength(displacement, std::max(cap, 0.0));
    }
}

// An unlocked arc neighbour with a straight edge beyond it slides along that edge with the side.
void slideArcNeighbours(Line& side, const vector& displacement)
{
    for (short end = STARTV; end <= ENDV; ++end) {
        short arcEnd = 0;
        cirArc* arc = unlockedArc(side.isLinkedTo(end, arcEnd));
        if (arc == nullptr)
            continue;
        short beyondEnd = 0;
        const short farEnd = static_cast<short>(1 - arcEnd);
        Line* beyond = arc->isLinkedTo(farEnd, beyondEnd);
        if (beyond == nullptr || beyond == &side || beyond->isCurved())
            continue;
        const vector along = beyond->getObjectPVector().vec.unitVector();
        const double cosine = along.coswith(displacement.unitVector());
        const double length = displacement.getVectorLength();
        const vector slide = std::fabs(cosine) < 1e-12 ? vector(0.0, 0.0) : along * (length / cosine);
        arc->move2D(slide);
        beyond->extendToLocC(beyondEnd, arc->getLoc(farEnd), false);
        side.extendToLocC(end, arc->getLoc(arcEnd), false);
    }
}

void translateSide(Line& side, double distance, vector displacement)
{
    capByLockedArcNeighbours(side, distance, displacement);
    side.move2D(displacement);
    slideArcNeighbours(side, displacement);
}

// The distance from a neighbour to a centre: from its circle for a locked arc, else from its line.
double distanceFromNeighbour(Line& neighbour, const location& centre)
{
    if (const cirArc* arc = lockedArc(&neighbour))
        return std::fabs(arc->getCenter().DistToLoc(centre) - arc->getArcRadius());
    return std::fabs(neighbour.getObjectPVector().distanceToSide(centre));
}

// A locked arc side changes its radius about its fixed centre, within what its neighbours allow.
void resizeLockedArc(cirArc& arc, const vector& displacement)
{
    const location centre = arc.getCenter();
    const double radius = arc.getArcRadius();
    const vector towardsMiddle = arc.getArcMiddle() - centre;
    const double magnitude = displacement.getVectorLength();
    const double delta = towardsMiddle.coswith(displacement) * magnitude >= 0.0 ? magnitude : -magnitude;
    double upper = std::numeric_limits<double>::max();
    double lower = -std::numeric_limits<double>::max();
    for (short end = STARTV; end <= ENDV; ++end) {
        Line* neighbour = arc.next(end);
        if (neighbour == nullptr)
            continue;
        if (const cirArc* other = lockedArc(neighbour))
            upper = std::min(upper, centre.DistToLoc(other->getCenter()) + other->getArcRadius());
        lower = std::max(lower, distanceFromNeighbour(*neighbour, centre));
    }
    double wanted = radius + delta;
    if (wanted < lower && lower <= radius + kArcCapSlack)
        wanted = lower;
    else if (wanted > upper && upper >= radius - kArcCapSlack)
        wanted = upper;
    CircularArc resized = arc.getArc();
    resized.radius = wanted;
    arc.setArc(resized);
}

// The mode-2 limit of a locked arc side: the radius stays between the nearest far end of a neighbour and the
// farthest neighbour line.
double limitLockedArc(cirArc& arc, double distance)
{
    const location centre = arc.getCenter();
    double maximum = std::numeric_limits<double>::max();
    double minimum = -std::numeric_limits<double>::max();
    for (short end = STARTV; end <= ENDV; ++end) {
        short joined = 0;
        Line* neighbour = arc.isLinkedTo(end, joined);
        if (neighbour == nullptr)
            continue;
        maximum = std::min(maximum, centre.DistToLoc(neighbour->getLoc(static_cast<short>(1 - joined))));
        minimum = std::max(minimum, neighbour->distanceToSide(centre));
    }
    const double sense = arc.getSide() != 0 ? 1.0 : -1.0;
    const double radius = arc.getArcRadius();
    if (radius + sense * distance > maximum)
        return (maximum - radius) * sense;
    if (radius + sense * distance < minimum)
        return (minimum - radius) * sense;
    return distance;
}

// The face rectangle of a side face: x along the edge, y up the slab's thickness.
pvector faceEdge(long index, double length, double thickness)
{
    switch (index) {
    case 0:
        return pvector(location(0.0, 0.0), vector(0.0, thickness));
    case 1:
        return pvector(location(0.0, thickness), vector(length, 0.0));
    case 2:
        return pvector(location(length, thickness), vector(0.0, -thickness));
    case 3:
        return pvector(location(length, 0.0), vector(-length, 0.0));
    default:
        return zeroSegment();
    }
}

// The direction of a zero-length step edge at end `end` of the side, or nothing when the neighbour there
// neither runs on straight nor doubles back.
std::optional<vector> stepDirection(const Line& side, const Line& neighbour, short end, short joined,
                                    double angleTolerance, short flags)
{
    const vector u = directionAt(side, end);
    const vector w = -directionAt(neighbour, joined);
    const bool wide = (flags & (end == STARTV ? 4 : 8)) != 0;
    const double tolerance = wide ? kStepEdgeTolerance : std::fabs(angleTolerance);
    const vector sideRight = side.getObjectPVector().vec.unitVectRight();
    if (u.sameAngleAs(w, tolerance)) {
        if (angleTolerance > 0.0)
            return (u.unitVectRight() + w.unitVectRight()).unitVector();
        return sideRight;
    }
    if (u.parallelTo(w, kTurnTolerance))
        return end == ENDV ? -sideRight : sideRight;
    return std::nullopt;
}

} // namespace poly_move_side_detail

int polyLine::getPolylineSurfaceIndex(const EditSurfacePtr& surface)
{
    const auto* data = dynamic_cast<const PolylineEditSurfaceData*>(surface.get());
    return data != nullptr ? data->getEdgeIndex() : kNoPolylineSurface;
}

short polyLine::moveSide(long side, double distance, short mode)
{
    using namespace poly_move_side_detail;
    const long count = numEdges();
    if (side == count)
        side = 0;
    Line* edge = side < 0 || side > count ? nullptr : getEdgePtr(side);
    if (edge == nullptr)
        return 2;
    const location startBefore = edge->getLoc(STARTV);
    const location endBefore = edge->getLoc(ENDV);
    invalidatePolylineCache();
    const vector normal = edge->getObjectPVector().vec.unitVectRight();
    vector displacement = normal * distance;
    cirArc* locked = lockedArc(edge);
    short code = 0;
    if (mode == 2 && locked == nullptr) {
        code = limitStraightSide(*edge, normal, distance, displacement);
        translateSide(*edge, distance, displacement);
    } else {
        if (mode == 2) {
            distance = limitLockedArc(*locked, distance);
            displacement = normal * distance;
        }
        if (locked != nullptr)
            resizeLockedArc(*locked, displacement);
        else
            translateSide(*edge, distance, displacement);
    }
    const short joined = connectPolySides(edge);
    cornerMoved(side, edge->getLoc(STARTV) - startBefore);
    cornerMoved(wrapVertex(side + 1), edge->getLoc(ENDV) - endBefore);
    invalidatePolylineCache();
    return code == 2 ? code : joined;
}

short polyLine::connectPolySides(Line* side)
{
    using namespace poly_move_side_detail;
    if (side == nullptr)
        return -1;
    CrossingCurve sideCurve(*side);
    short result = 0;
    bool failed = false;
    for (short end = STARTV; end <= ENDV; ++end) {
        short joined = 0;
        Line* neighbour = side->isLinkedTo(end, joined);
        if (neighbour == nullptr) {
            result = -1;
            continue;
        }
        CrossingCurve neighbourCurve(*neighbour);
        const location guess = side->getLoc(end).between(neighbour->getLoc(joined));
        short none = 0;
        const location crossing = neighbourCurve.curve->genCross3(sideCurve.curve, guess, none, false);
        if (none != 0) {
            if (!neighbour->isCurved() && neighbour->getLineLength() == 0.0) {
                const location from = neighbour->getLoc(STARTV);
                neighbour->setPvector(end == STARTV ? pvector(from, side->getLoc(end))
                                                    : pvector(side->getLoc(end), from));
                continue;
            }
            result = -1;
            failed = true;
            continue;
        }
        const vector before = neighbour->getObjectPVector().vec;
        extendEdge(*neighbour, joined, crossing);
        const bool turned = !neighbour->getObjectPVector().vec.sameAngleAs(before, kTurnTolerance);
        if (turned && !neighbour->getKeepShort() && result != -1)
            result = 1;
        extendEdge(*side, end, crossing);
    }
    return failed ? -1 : result;
}

void polyLine::moveEdge(Edit& edit, long index, double distance)
{
    const int face = getPolylineSurfaceIndex(edit.getEditSurface());
    if (face != kNoPolylineSurface) {
        if (index == 1) {
            setHeight(getHeight() + distance);
            setThickness(getThickness() + distance);
        } else if (index == 3) {
            setThickness(getThickness() + distance);
        }
        return;
    }
    const long count = numEdges();
    Line* edge = index < 0 || index >= count ? nullptr : getEdgePtr(index);
    if (edge == nullptr)
        return;
    Line* before = getEdgePtr(index > 0 ? index - 1 : count - 1);
    Line* after = getEdgePtr(index + 1 < count ? index + 1 : 0);
    if (before != nullptr && before != edge)
        before->clearTemporaryKeepShort();
    if (after != nullptr && after != edge && after != before)
        after->clearTemporaryKeepShort();
    moveSide(index, -distance, 0);
    polyRepair(false, std::fabs(distance) / 1000.0, false);
}

pvector polyLine::getMoveEdge(Edit& edit, long index) const
{
    using namespace poly_move_side_detail;
    const int face = getPolylineSurfaceIndex(edit.getEditSurface());
    if (face != kNoPolylineSurface) {
        const Line* edge = getEdgePtr(face);
        const double length = edge != nullptr ? edge->getLineLength() : 0.0;
        return faceEdge(index, length, getThickness());
    }
    const Line* edge = index < 0 || index >= numEdges() ? nullptr : getEdgePtr(index);
    return edge != nullptr ? edge->getObjectPVector() : zeroSegment();
}

void polyLine::moveSideM(long side, const long run[2], double distance)
{
    using namespace poly_move_side_detail;
    Line* reference = getEdgePtr(side);
    Line* first = getEdgePtr(run[0]);
    Line* last = getEdgePtr(run[1]);
    if (reference == nullptr || first == nullptr || last == nullptr)
        return;
    const vector displacement = reference->getObjectPVector().vec.unitVectRight() * distance;

    // The new end point of the run at one of its ends, joining the edge beyond the run to it.
    auto runEnd = [&](Line& edge, short end) {
        const pvector shifted(edge.getObjectPVector().start + displacement, edge.getObjectPVector().vec);
        short beyondEnd = 0;
        Line* beyond = edge.nextLine(end, beyondEnd);
        if (beyond != nullptr && beyond != &edge) {
            std::int16_t parallel = 0;
            const location at = shifted.cross(beyond->getObjectPVector(), parallel, kCrossTolerance);
            if (parallel == 0) {
                extendEdge(*beyond, beyondEnd, at);
                return at;
            }
        }
        return shifted.getLoc(end);
    };
    const location newFirst = runEnd(*first, STARTV);
    const location newLast = runEnd(*last, ENDV);

    const long count = numEdges();
    Line* edge = first;
    for (long visited = 0; edge != nullptr && visited < count; ++visited) {
        edge->move2D(displacement);
        if (edge == last)
            break;
        short joined = 0;
        edge = edge->nextLine(ENDV, joined);
    }
    extendEdge(*first, STARTV, newFirst);
    extendEdge(*last, ENDV, newLast);
}

short polyLine::add0LenP(long side, double direction, double angleTolerance, short flags)
{
    using namespace poly_move_side_detail;
    Line* edge = getEdgePtr(side);
    if (edge == nullptr || edge->getPolyLinePtr() != this)
        return 0;
    short result = 0;
    for (short end = STARTV; end <= ENDV; ++end) {
        short joined = 0;
        Line* neighbour = edge->isLinkedTo(end, joined);
        if (neighbour == nullptr)
            continue;
        std::optional<vector> step = stepDirection(*edge, *neighbour, end, joined, angleTolerance, flags);
        if (!step)
            continue;
        vector unit = direction < 0.0 ? -step->unitVector() : step->unitVector();
        // A straight copy of the side's edge data, free of locks, keep-short marks and display-order flags.
        auto* stepEdge = new Line(*edge);
        stepEdge->setEdgeLocked(false);
        stepEdge->setKeepShort(false);
        stepEdge->clearTemporaryKeepShort();
        stepEdge->setMaintainInFront(false);
        stepEdge->setMaintainInBack(false);
        stepEdge->setPvector(pvector(edge->getLoc(end), vector(unit.vGetx(), unit.vGety(), 0.0)));
        pAddNo(stepEdge, edge->getSequence() + end);
        result = static_cast<short>(result | (end == STARTV ? 1 : 2));
    }
    return result;
}
