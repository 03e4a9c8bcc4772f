// Geometric edits of a line, alone or as an edge of a polyline: splitting, overlaps, fillets and chamfers at
// corners, meeting neighbours, moves along the line and scaling.

#include <algorithm>
#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_editing_detail {

constexpr const char* kSource = "ZKModel/CAD/Line";
constexpr double kParallelSine = 0.0001;
constexpr double kStraightCrossTolerance = 0.01;
constexpr double kOppositeCosine = -0.999;
constexpr double kVeryLargeTangent = 999.0;

vector leftOf(const vector& direction)
{
    return vector(-direction.vGety(), direction.vGetx(), 1.0);
}

// The edge's length, joined with the edge beyond it at `end` when that one is a straight piece made from an
// arc that continues in the same direction (no more than twice the edge's own length).
double lengthWithArcPiece(const Line& edge, short end)
{
    const double length = edge.getLineLength();
    short linkedEnd = 0;
    const Line* beyond = edge.isLinkedTo(end, linkedEnd);
    if (beyond == nullptr || !beyond->hasFlagA(CADObject::kArcReplacedEdge) ||
        !beyond->getPvector().vec.sameAngleAs(edge.getPvector().vec, kParallelSine))
        return length;
    return std::min(beyond->getLineLength() + length, 2.0 * length);
}

struct CornerFillet
{
    location onPrevious;
    location onThis;
    location centre;
    short side = 0;
};

bool findCornerFillet(const Line& previous, const Line& self, double r, CornerFillet& corner)
{
    if (previous.isCurved() || self.isCurved() || r == 0.0)
        return false;
    const vector& before = previous.getPvector().vec;
    const vector& after = self.getPvector().vec;
    if (before.parallelTo(after, kParallelSine))
        return false;
    double setback = 0.0;
    self.getFilletRad(setback, r, false);
    corner.onPrevious = previous.getPvector().locAlong(setback, ENDV);
    corner.onThis = self.getPvector().locAlong(setback, STARTV);
    std::int16_t parallel = 0;
    corner.centre = pvector(corner.onPrevious, leftOf(before))
                        .cross(pvector(corner.onThis, leftOf(after)), parallel, kStraightCrossTolerance);
    if (parallel != 0)
        return false;
    corner.side = previous.getPvector().distanceToSide(corner.centre) < 0.0 ? 0 : 1;
    return true;
}

Line* makeCornerEdge(const CornerFillet& corner, double r)
{
    const pvector chord(corner.onPrevious, corner.onThis);
    if (r < 0.0)
        return new Line(chord);
    auto* arc = new cirArc();
    arc->setup(chord, corner.centre, corner.side == 0 ? 1 : 0);
    return arc;
}

// Overlap distances clamped to the line's length.
void clampOverlap(double length, double& d0, double& d1)
{
    d0 = std::max(d0, 0.0);
    d1 = std::min(d1, length);
    if (d1 < d0)
        d1 = d0;
}

} // namespace line_editing_detail

void Line::extendToLocC(short end, const location& to, bool)
{
    pv.extendToLoc(end, to);
}

Line* Line::split(const location& at)
{
    Line* second = static_cast<Line*>(makeCopy());
    extendToLocC(ENDV, at, false);
    second->extendToLocC(STARTV, at, false);
    if (!second->isCurved())
        second->setLoc(STARTV, at);
    if (polyLinePtr != nullptr)
        polyLinePtr->pAddNo(second, getSequence() + 1);
    return second;
}

Line* Line::splitAndAddZeroLengthLine(const location& at, short side)
{
    Line* marker = isCurved() ? static_cast<const cirArc*>(this)->makeStraightCopy() : makeCopyLine();
    Line* second = split(at);
    const vector direction = second->unitVect(STARTV, at);
    const vector across = side < 0 ? line_editing_detail::leftOf(direction) : direction.unitVectRight();
    marker->setPvector(pvector(at, vector(across.vGetx(), across.vGety(), 0.0)));
    if (polyLinePtr != nullptr)
        polyLinePtr->pAddNo(marker, second->getSequence());
    else
        delete marker;
    return second;
}

void Line::overlapDistances(const Line& other, double& d0, double& d1) const
{
    d0 = distAlongC(STARTV, other.getLoc(STARTV));
    d1 = distAlongC(STARTV, other.getNextStartLoc());
    const bool reversed = d1 < d0;
    if (reversed)
        std::swap(d0, d1);
    const double length = getLineLength();
    if (which() == kArcType) {
        const location matched = locAlongC(d0, STARTV);
        const vector tangent = unitVect(STARTV, matched);
        const vector otherDirection = other.unitVect(reversed ? ENDV : STARTV, matched);
        if (tangent.coswith(otherDirection) < 0.0) {
            if (length - d1 < d0) {
                d1 = d0;
                d0 = 0.0;
            } else {
                d0 = d1;
                d1 = length;
            }
        }
    }
    line_editing_detail::clampOverlap(length, d0, d1);
}

pvector Line::overlap(const Line& other) const
{
    double d0 = 0.0;
    double d1 = 0.0;
    overlapDistances(other, d0, d1);
    return pvector(locAlongC(d0, STARTV), locAlongC(d1, STARTV));
}

pvector Line::overlap(const pvector& other) const
{
    return overlap(Line(other));
}

pvector Line::overlap(const CADObject& other) const
{
    return overlap(other.getObjectPVector());
}

double Line::overlapLength(const Line& other) const
{
    double d0 = 0.0;
    double d1 = 0.0;
    overlapDistances(other, d0, d1);
    return d1 - d0;
}

double Line::overlapLength(const pvector& other) const
{
    return overlapLength(Line(other));
}

double Line::overlapLength(const CADObject& other) const
{
    return overlapLength(other.getObjectPVector());
}

double Line::getFilletRad(double& setback, double radius, bool limit) const
{
    namespace detail = line_editing_detail;
    setback = 0.0;
    short linkedEnd = 0;
    const Line* previous = polyLinePtr != nullptr ? isLinkedTo(0, linkedEnd) : nullptr;
    if (radius == 0.0 || previous == nullptr)
        return radius;
    const double c = previous->pv.vec.coswith(pv.vec);
    const double s = previous->pv.vec.sinewith(pv.vec);
    const double t = c > detail::kOppositeCosine ? s / (c + 1.0) : detail::kVeryLargeTangent;
    double size = std::fabs(radius);
    setback = std::fabs(t) * size;
    if (limit) {
        const double half = 0.5 * std::min(detail::lengthWithArcPiece(*previous, 0), detail::lengthWithArcPiece(*this, 1));
        if (setback > half) {
            setback = half;
            size = half / std::fabs(t);
        }
    }
    return std::copysign(size, radius);
}

void Line::filletChamfer(double r)
{
    namespace detail = line_editing_detail;
    short linkedEnd = 0;
    Line* previous = polyLinePtr != nullptr ? isLinkedTo(0, linkedEnd) : nullptr;
    if (previous == nullptr) {
        error::MessagingSystem::control().notifyAssert(detail::kSource, __LINE__, -1, "cline != NULL");
        return;
    }
    detail::CornerFillet corner;
    if (!detail::findCornerFillet(*previous, *this, r, corner))
        return;
    polyLinePtr->pAddNo(detail::makeCornerEdge(corner, r), getSequence());
    previous->extendToLocC(ENDV, corner.onPrevious, false);
    extendToLocC(STARTV, corner.onThis, false);
}

short Line::makeLinesMeet(Line& other)
{
    short linkedEnd = 0;
    short end = 0;
    if (isLinkedTo(0, linkedEnd) == &other)
        end = STARTV;
    else if (isLinkedTo(1, linkedEnd) == &other)
        end = ENDV;
    else
        return 0;
    std::int16_t parallel = 0;
    const location meeting = pv.cross(other.pv, parallel, line_editing_detail::kParallelSine);
    if (parallel != 0)
        return 0;
    extendToLocC(end, meeting, false);
    other.extendToLocC(end == STARTV ? ENDV : STARTV, meeting, false);
    return 1;
}

void Line::moveSide(short side, double d, bool)
{
    if (side == 0 || side == 1) {
        // The owner moves this edge, whichever side was named.
        if (polyLinePtr != nullptr)
            polyLinePtr->moveSide(getSequence(), d, 0);
        return;
    }
    if (side != 2 && side != 3)
        return;
    const short end = side == 2 ? STARTV : ENDV;
    extendToLocC(end, locAlong(-d, end), false);
}

bool Line::moveSideOK(double d) const
{
    const vector right = pv.vec.unitVectRight();
    for (short end = 0; end < 2; ++end) {
        short linkedEnd = 0;
        const Line* neighbour = isLinkedTo(end, linkedEnd);
        if (neighbour == nullptr)
            continue;
        const location corner = getLoc(end);
        const double c = right.coswith(neighbour->unitVect(linkedEnd, corner));
        if ((c >= 0.0) == (d >= 0.0) && std::fabs(d) >= std::fabs(c) * neighbour->getLineLength())
            return false;
    }
    return true;
}

void Line::scaleLine(double x0, double factor, double x1)
{
    const auto scaleX = [&](const location& p) { return location((p.pGetx() - x0) * factor + x1, p.pGety()); };
    pv = pvector(scaleX(getLoc(STARTV)), scaleX(getLoc(ENDV)));
}
