// Joining the end of a line being drawn or edited with another line's end: collinear lines merge into one,
// other lines meet at their crossing and become edges of one polyline.

#include "ZKCommon/DataTypes/WhichSide.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/LineHolder.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Utility/utility.h"

namespace line_snap_to_line_detail {

// Two lines closer to parallel than this (sine of their angle) are treated as collinear candidates.
constexpr double kCollinearTolerance = 3.449e-05;

bool isPlainLine(const Line* line)
{
    return line != nullptr && line->which() == Line::kLineType;
}

bool parallel(const Line& a, const Line& b)
{
    return a.getPvector().vec.parallelTo(b.getPvector().vec, kCollinearTolerance);
}

bool carriesStairBox(const Line& line)
{
    return line.getUtilityType() == kStairLineBox;
}

// The plain neighbour at the target's end stands in for a target that is no plain line parallel to `self`;
// targetEnd then becomes the neighbour's end at that joint.
Line* collinearTarget(const Line& self, Line* target, short& targetEnd)
{
    if (isPlainLine(target) && parallel(self, *target))
        return target;
    short linkedEnd = 0;
    Line* neighbour = target->isLinkedTo(targetEnd, linkedEnd);
    if (!isPlainLine(neighbour))
        return target;
    targetEnd = linkedEnd;
    return neighbour;
}

// Cuts the line from both neighbours and deletes it; a polyline left holding only this line goes with it,
// noted in `deleted` first.
void deleteLine(Line& line, std::vector<polyLine*>* deleted)
{
    line.disconnect(STARTV, deleted);
    line.disconnect(ENDV, deleted);
    if (polyLine* owner = line.getPolyLinePtr()) {
        if (deleted != nullptr)
            owner->addToDeletedPolylines(*deleted);
        if (picture* drawing = owner->getPicture())
            drawing->removeA(owner, false);
        delete owner;
        return;
    }
    if (picture* drawing = line.getPicture())
        drawing->removeA(&line, false);
    delete &line;
}

// Moves a stair-box line sideways onto the target's line: an owned edge through its outline's side move.
void moveOntoLineOf(Line& self, const Line& target)
{
    const double offset = self.getPvector().distanceToSide(target.getLoc(STARTV));
    if (polyLine* owner = self.getPolyLinePtr())
        owner->moveSide(self.getSequence(), offset, 0);
    else
        self.move2D(self.getPvector().vec.unitVectRight() * offset);
}

} // namespace line_snap_to_line_detail

CADObject* Line::snapCollinear(Line* target, short targetEnd, Line*& line, short& end, short& changed, bool merge,
                               std::vector<polyLine*>* deleted)
{
    namespace detail = line_snap_to_line_detail;
    const bool same = pv.vec.coswith(target->getPvector().vec) > 0.0;
    if (detail::carriesStairBox(*this)) {
        if (end == targetEnd)
            return line_holder::holderOf(line);
        if (same) {
            detail::moveOntoLineOf(*this, *target);
            setLoc(end, target->getLoc(targetEnd));
            short joinedEnd = targetEnd;
            if (connect(target, joinedEnd, deleted) != target)
                changed = kJoinedAtCrossing;
            return line_holder::holderOf(line);
        }
    }
    const bool foldsBack = (end == targetEnd) == same;
    if (foldsBack) {
        if (!merge || target->getLineLength() >= getLineLength() + ApplicationStates::getSnapDistance())
            return line_holder::holderOf(line);
        detail::deleteLine(*target, deleted);
        detail::deleteLine(*this, deleted);
        line = nullptr;
        changed = kMergedAway;
        return nullptr;
    }
    short linkedEnd = 0;
    if (target->isLinkedTo(targetEnd, linkedEnd) != nullptr)
        return line_holder::holderOf(line);
    const short farEnd = otherEnd(end);
    short farNeighbourEnd = 0;
    Line* farNeighbour = isLinkedTo(farEnd, farNeighbourEnd);
    target->extendToLocC(targetEnd, getLoc(farEnd), false);
    changed = kAbsorbed;
    detail::deleteLine(*this, deleted);
    target->disconnect(targetEnd, deleted);
    if (farNeighbour != nullptr) {
        short neighbourEnd = farNeighbourEnd;
        target->connect(farNeighbour, neighbourEnd, deleted);
    }
    line = target;
    end = otherEnd(targetEnd);
    return line_holder::holderOf(line);
}

CADObject* Line::snapLineToLine(Edit* edit, Line* target, short targetEnd, const location& loc, Line*& line,
                                short& end, short& changed, bool merge, std::vector<polyLine*>* deleted)
{
    namespace detail = line_snap_to_line_detail;
    changed = kNotJoined;
    line = this;
    if (target == nullptr || target == this)
        return this;
    CADObject* result = nullptr;
    short collinearEnd = targetEnd;
    Line* collinear = detail::isPlainLine(this) ? detail::collinearTarget(*this, target, collinearEnd) : nullptr;
    if (detail::isPlainLine(collinear) && detail::parallel(*this, *collinear))
        result = snapCollinear(collinear, collinearEnd, line, end, changed, merge, deleted);
    else
        result = snapAtCrossing(target, targetEnd, loc, line, end, changed, deleted);
    if (edit != nullptr && result != nullptr && changed != 0)
        edit->updateAllViews(result);
    return result;
}

CADObject* Line::snapAtCrossing(Line* target, short targetEnd, const location& loc, Line*& line, short& end,
                                short& changed, std::vector<polyLine*>* deleted)
{
    namespace detail = line_snap_to_line_detail;
    changed = kJoinedAtCrossing;
    if (detail::carriesStairBox(*this) && end == targetEnd)
        return line_holder::holderOf(line);
    // Arcs that do not bulge the way they are drawn meet the other line with their chord.
    const bool thisAsChord = which() == kArcType && !isArcDirection();
    const bool targetAsChord = target->which() == kArcType && !target->isArcDirection();
    const Line thisChord(pv);
    const Line targetChord(target->getPvector());
    Line& computing = thisAsChord ? const_cast<Line&>(thisChord) : *this;
    const Line* partner = targetAsChord ? &targetChord : target;
    short none = 0;
    location joint = computing.genCross3(partner, loc, none, false);
    if (none != 0)
        joint = target->getLoc(targetEnd);
    const double distance = joint.DistToLoc(loc);
    if (distance > getMaximumSnapDistance() || distance > 0.5 * getLineLength()) {
        changed = kNotJoined;
        return line_holder::holderOf(line);
    }
    extendToLocC(end, joint, false);
    if (which() != kArcType)
        setLoc(end, joint);
    short joinedEnd = end;
    CADObject* joined = target->connect(this, joinedEnd, deleted);
    if (joined == this) {
        line = nullptr;
        changed = kNotJoined;
        return nullptr;
    }
    if (which() == kLineType && getArrowPresent()) {
        basePlan* plan = target->getBasePlanPtr();
        setArrowType(plan, target->getArrowType(plan));
        setArrowFillColor(plan, target->getArrowFillColor(plan));
        setArrowSize(plan, target->getArrowSize(plan));
    }
    const short nearEnd = target->getPvector().closer(joint);
    target->extendToLocC(nearEnd, joint, false);
    if (target->which() != kArcType)
        target->setLoc(nearEnd, joint);
    return line_holder::holderOf(line);
}
