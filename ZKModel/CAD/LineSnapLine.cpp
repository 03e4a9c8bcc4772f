// Snapping a line's free ends onto other lines of its picture, and the test whether two lines may be joined.

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/LineHolder.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Containers/ManagedObjectList.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_snap_line_detail {

bool isLineOrArc(const Line* line)
{
    return line != nullptr && (line->which() == Line::kLineType || line->which() == Line::kArcType);
}

// The line a hit offers to join: the object itself when it is a line, else the edge that was hit.
Line* lineOf(const FindInfoResult& hit)
{
    if (auto* line = dynamic_cast<Line*>(hit.mObject))
        return line;
    return hit.mEdge;
}

bool isSplineHit(const FindInfoResult& hit)
{
    const auto* object = dynamic_cast<const CADObject*>(hit.mObject);
    return (object != nullptr && object->isSplineLine()) || (hit.mEdge != nullptr && hit.mEdge->isSplineLine());
}

// A search near the location among the CAD objects of the line's picture, the line left out.
struct EndSearch
{
    EndSearch(const Line& line, Edit* edit, const location& at)
        : params(ApplicationStates::getSnapDistance()), excluded{const_cast<Line*>(&line)}
    {
        const TrelmView* view = edit != nullptr ? edit->getView() : nullptr;
        params.mView = view;
        params.mPlan = view != nullptr && view->getBasePlanPtr() != nullptr ? view->getBasePlanPtr()
                                                                             : line.getBasePlanPtr();
        if (params.mPlan == nullptr)
            NullPointerRaiser::Throw("findInfoParameters.theBasePlan", __FILE__, __LINE__);
        params.mLocation = at;
        params.mExcluded = &excluded;
        params.mExcludedEdge = &line;
    }

    FindInfoParameters params;
    std::vector<lobject*> excluded;
};

// A spline line passes over hits that are no splines; the search ends at a hit that is no CAD object.
void skipToSpline(EndSearch& search, FindInfoResult& hit)
{
    while (hit.mObject != nullptr && dynamic_cast<CADObject*>(hit.mObject) != nullptr && !isSplineHit(hit))
        search.params.nextObject(hit);
    if (dynamic_cast<CADObject*>(hit.mObject) == nullptr)
        hit = FindInfoResult();
}

void addCreated(ManagedObjectList& created, const lobject* object)
{
    const ProxySmartID reference(object);
    for (const ProxySmartID& listed : created)
        if (listed == reference && listed.getCachedPointer() == reference.getCachedPointer())
            return;
    created.push_back(reference);
}

} // namespace line_snap_line_detail

bool Line::canConnect(const Line& other, short& end) const
{
    if (end > 1 || (polyLinePtr != nullptr && !polyLinePtr->canConnect(other, end)))
        return false;
    if (getLayer() != other.getLayer())
        return false;
    if (getArrowPresent() != other.getArrowPresent())
        return false;
    if (isSplineLine() != other.isSplineLine() || getUtilityType() != other.getUtilityType())
        return false;
    return !hasFlagA(kJoistDirectionLine) && !other.hasFlagA(kJoistDirectionLine);
}

CADObject* Line::snapLine(Edit* edit, Line*& line, short& end, short& changed, bool merge,
                          std::vector<polyLine*>* deleted)
{
    namespace detail = line_snap_line_detail;
    const location loc = getLoc(end);
    Line* preferred = line != this && detail::isLineOrArc(line) ? line : nullptr;
    line = this;
    changed = 0;
    short linkedEnd = 0;
    if (getPicture() == nullptr || isLinkedTo(end, linkedEnd) != nullptr)
        return line_holder::holderOf(this);
    if (polyLinePtr != nullptr && edit != nullptr)
        if (Line* answer = polyLinePtr->snapLine(*edit, line, end, changed, deleted))
            return answer;
    detail::EndSearch search(*this, edit, loc);
    FindInfoResult hit;
    getPicture()->findCADObject(search.params, hit);
    if (isSplineLine())
        detail::skipToSpline(search, hit);
    if (preferred != nullptr && hit.mObject != nullptr && detail::lineOf(hit) != preferred) {
        FindInfoResult next;
        search.params.nextObject(next);
        if (detail::lineOf(next) == preferred)
            hit = next;
    }
    for (int attempt = 0; attempt < 2 && hit.mObject != nullptr; ++attempt) {
        Line* target = detail::lineOf(hit);
        short targetEnd = target != nullptr ? target->getPvector().closer(loc) : 0;
        if (target != nullptr && target != this && canConnect(*target, targetEnd))
            return snapLineToLine(edit, target, targetEnd, loc, line, end, changed, merge, deleted);
        search.params.nextObject(hit);
    }
    return line_holder::holderOf(line);
}

bool Line::connectToOthers(Edit& edit, ManagedObjectList& created, std::set<lobject*>& touched)
{
    namespace detail = line_snap_line_detail;
    const vector direction = pv.vec;
    bool joined = false;
    // Snaps one end; false when this line was merged into another and deleted.
    auto snapEnd = [&](short end) {
        std::vector<polyLine*> deleted;
        Line* line = this;
        short changed = 0;
        CADObject* holder = snapLine(&edit, line, end, changed, false, &deleted);
        if (holder != nullptr && holder != this)
            detail::addCreated(created, holder);
        joined = joined || changed != 0;
        touched.insert(deleted.begin(), deleted.end());
        return changed != kMergedAway && changed != kAbsorbed;
    };
    if (!snapEnd(STARTV))
        return joined;
    if (polyLinePtr == nullptr) {
        const bool flipped = pv.vec.coswith(direction) < 0.0;
        if (!snapEnd(flipped ? STARTV : ENDV))
            return joined;
    }
    if (polyLinePtr != nullptr) {
        touched.insert(this);
        detail::addCreated(created, polyLinePtr);
    }
    return joined;
}
