// Joining lines end to end into polylines, cutting chains, and the line's snap points.

#include <algorithm>
#include <cmath>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_joining_detail {

constexpr short kEndPointsFilter = 0;
constexpr short kMiddlePointFilter = 1;
constexpr short kNearestPointFilter = 17;

void leavePicture(CADObject& object)
{
    if (picture* owner = object.getPicture())
        owner->removeA(&object, false);
}

void enterPicture(picture* owner, CADObject& object)
{
    if (owner != nullptr)
        owner->addA(&object, -1, false);
}

void noteDeleted(polyLine& outline, std::vector<polyLine*>* deleted)
{
    if (deleted != nullptr)
        outline.addToDeletedPolylines(*deleted);
}

void appendEdge(polyLine& outline, Line& edge)
{
    outline.pAddNo(&edge, outline.numEdges());
}

polyLine* joinStandAlone(Line& self, short myEnd, Line& other, short& otherEnd)
{
    auto* outline = new polyLine();
    static_cast<CADObject&>(*outline) = self;
    outline->clearAsArrow();
    if (myEnd == otherEnd) {
        other.reverse();
        otherEnd = otherEnd != 0 ? 0 : 1;
    }
    picture* owner = self.getPicture();
    leavePicture(self);
    leavePicture(other);
    appendEdge(*outline, myEnd == 1 ? self : other);
    appendEdge(*outline, myEnd == 1 ? other : self);
    enterPicture(owner, *outline);
    return outline;
}

// Takes a lone edge out of its polyline and places it in the polyline's picture as a line of its own.
void standAlone(polyLine& outline, Line& edge)
{
    outline.pRemComp(&edge);
    enterPicture(outline.getPicture(), edge);
}

bool isPlainPolyline(const polyLine& outline)
{
    return outline.which() == polyLine::kPolyLineType || outline.which() == polyLine::kSpecialPolyLineType;
}

// Cuts off the lone edge at one end of an open polyline; a two-edge polyline dissolves.
void cutOffLoneEdge(polyLine& outline, Line& lone, std::vector<polyLine*>* deleted)
{
    standAlone(outline, lone);
    if (outline.numEdges() != 1)
        return;
    Line& remaining = *outline.getEdgePtr(0);
    standAlone(outline, remaining);
    noteDeleted(outline, deleted);
    leavePicture(outline);
    delete &outline;
}

// Outlines of roof sections keep their edges in pairs that run the same way side by side.
constexpr short kRoofSectionType = 53;

// The survivor of a combination and its neighbour at the end: both meet at their crossing; a parallel
// neighbour leaves the survivor running from its far end straight to the neighbour's joined end.
void meetNeighbour(Line& survivor, short end)
{
    short joinedEnd = 0;
    Line* neighbour = survivor.isLinkedTo(end, joinedEnd);
    if (neighbour == nullptr)
        return;
    const location neighbourJoint = neighbour->getLoc(joinedEnd);
    short none = 0;
    const location crossing = neighbour->genCross3(&survivor, neighbourJoint, none, false);
    if (none == 0) {
        survivor.extendToLocC(end, crossing, false);
        neighbour->extendToLocC(joinedEnd, crossing, false);
        return;
    }
    const location farEnd = survivor.getLoc(end != 0 ? 0 : 1);
    survivor.setPvector(end != 0 ? pvector(farEnd, neighbourJoint) : pvector(neighbourJoint, farEnd));
    survivor.adjustCenter();
}

} // namespace line_joining_detail

CADObject* Line::connect(Line* other, short& otherEnd, std::vector<polyLine*>* deleted)
{
    namespace detail = line_joining_detail;
    if (other == nullptr || other == this)
        return other;
    const location joint = other->getLoc(otherEnd);
    short myEnd = getLoc(STARTV).RoughDist(joint) < getLoc(ENDV).RoughDist(joint) ? 0 : 1;
    short linkedEnd = 0;
    if (isLinkedTo(myEnd, linkedEnd) != nullptr || other->isLinkedTo(otherEnd, linkedEnd) != nullptr)
        return other;
    polyLine* mine = polyLinePtr;
    polyLine* theirs = other->getPolyLinePtr();
    polyLine* result = nullptr;
    if (mine == nullptr && theirs == nullptr) {
        result = detail::joinStandAlone(*this, myEnd, *other, otherEnd);
    } else if (mine == nullptr) {
        detail::leavePicture(*this);
        theirs->addLine(this, myEnd, otherEnd);
        result = theirs;
    } else if (theirs == nullptr) {
        detail::leavePicture(*other);
        mine->addLine(other, otherEnd, myEnd);
        result = mine;
    } else if (mine == theirs) {
        mine->closePoly(true);
        result = mine;
    } else {
        polyLine* first = mine;
        polyLine* second = theirs;
        if (myEnd == 0 && otherEnd == 1)
            std::swap(first, second);
        detail::noteDeleted(*second, deleted);
        first->connect(second, this, other, myEnd, otherEnd);
        detail::leavePicture(*second);
        delete second;
        if (otherEnd == myEnd)
            otherEnd = otherEnd != 0 ? 0 : 1;
        result = first;
    }
    result->initialize(1);
    return result;
}

polyLine* Line::disconnect(short end, std::vector<polyLine*>* deleted)
{
    namespace detail = line_joining_detail;
    short linkedEnd = 0;
    Line* neighbour = isLinkedTo(end, linkedEnd);
    polyLine* owner = polyLinePtr;
    if (neighbour == nullptr || owner == nullptr)
        return nullptr;
    const long count = owner->numEdges();
    const long index = getSequence();
    if ((index == 0 && end == 0) || (index == count - 1 && end == 1)) {
        owner->closePoly(false);
        return nullptr;
    }
    Line* first = end == 0 ? this : neighbour;
    const long firstIndex = first->getSequence();
    if (owner->isClosed()) {
        owner->closePoly(false);
        owner->reorder(firstIndex);
        return nullptr;
    }
    if (detail::isPlainPolyline(*owner) && (firstIndex == 1 || firstIndex == count - 1)) {
        Line* lone = firstIndex == 1 ? owner->getEdgePtr(0) : owner->getEdgePtr(count - 1);
        detail::cutOffLoneEdge(*owner, *lone, deleted);
        return nullptr;
    }
    polyLine* rest = owner->makeCopyNoLines();
    std::vector<Line*> moving;
    for (long slot = firstIndex; slot < count; ++slot)
        moving.push_back(owner->getEdgePtr(slot));
    for (Line* edge : moving) {
        owner->pRemComp(edge);
        detail::appendEdge(*rest, *edge);
    }
    owner->invalidatePolylineCache();
    rest->initialize(1);
    detail::enterPicture(getPicture() != nullptr ? getPicture() : owner->getPicture(), *rest);
    return rest;
}

std::optional<location> Line::getSnapToPoint2D(int filter, const location& point, double tolerance) const
{
    namespace detail = line_joining_detail;
    const double limit = tolerance * tolerance;
    auto within = [&](const location& candidate) {
        const double dx = candidate.pGetx() - point.pGetx();
        const double dy = candidate.pGety() - point.pGety();
        return dx * dx + dy * dy <= limit;
    };
    if (filter == detail::kEndPointsFilter) {
        for (short end = 0; end < 2; ++end)
            if (within(getLoc(end)))
                return getLoc(end);
        return std::nullopt;
    }
    if (filter == detail::kMiddlePointFilter) {
        const location middle = pv.getMidPt();
        return within(middle) ? std::optional<location>(middle) : std::nullopt;
    }
    if (filter == detail::kNearestPointFilter) {
        const double along = pv.distanceAlong(point);
        const double length = pv.vec.getVectorLength();
        if (along < -tolerance || along > length + tolerance)
            return std::nullopt;
        const location nearest = pv.locAlong(std::clamp(along, 0.0, length), STARTV);
        return within(nearest) ? std::optional<location>(nearest) : std::nullopt;
    }
    return std::nullopt;
}

double Line::getMaximumSnapDistance() const
{
    return getNormalMaximumSnapDistance();
}

double Line::getNormalMaximumSnapDistance()
{
    return 2.0 * ApplicationStates::getSnapDistance();
}

Line* Line::combineLines(Line* a, Line* b)
{
    namespace detail = line_joining_detail;
    if (a == nullptr || b == nullptr)
        return nullptr;
    if (a == b)
        return a;
    polyLine* owner = a->getPolyLinePtr();
    if (owner == nullptr || owner != b->getPolyLinePtr())
        return nullptr;
    const bool adjacent = a->next(1) == b;
    bool bSurvives = b->getLineLength() > a->getLineLength();
    if (!adjacent && owner->which() == detail::kRoofSectionType && a->pv.vec.dot(b->pv.vec) > 0.0)
        bSurvives = a->pv.distanceToSide(b->getLoc(STARTV)) < 0.0;
    Line* survivor = bSurvives ? b : a;
    Line* removed = bSurvives ? a : b;
    const short end = bSurvives ? STARTV : ENDV;
    survivor->extendToLocC(end, removed->getLoc(end), false);
    owner->pRemComp(removed);
    delete removed;
    detail::meetNeighbour(*survivor, adjacent ? end : ENDV);
    owner->invalidatePolylineCache();
    return survivor;
}
