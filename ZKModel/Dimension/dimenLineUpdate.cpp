// Keeping a dimension line up to date with the objects it marks: re-measuring, re-anchoring, ordering and
// merging its marks, keeping its fixed distance from its proximity-fixed mark, and removing dead lines.

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace dimen_line_update_detail {

constexpr double kAxisCosine = 0.999;
constexpr double kSameDistanceFactor = 10000.0;
// Marks closer than this are folded into one by checkDimen.
constexpr double kFoldDistanceInches = 0.02;
constexpr double kOriginNearInches = 1.0;
// In CAD plans, marks on objects of this layer are anchored on markers of their own.
constexpr int kReanchoredLayer = 9;
constexpr long kReanchoredMessage = 272010057;
constexpr const char* kSource = "ZKModel/Dimension/dimenLineUpdate.cpp";

bool keepsKindInCadPlan(std::int16_t kind)
{
    switch (kind) {
    case dimenLine::kElevationHorizontal:
    case dimenLine::kElevationVertical:
    case dimenLine::kTemporary:
    case dimenLine::kTemporaryAlt:
    case dimenLine::kCenterlineHorizontal:
    case dimenLine::kCenterlineVertical:
    case dimenLine::kTemporaryHorizontal:
    case dimenLine::kTemporaryVertical:
        return true;
    default:
        return false;
    }
}

bool isWall(const lobject* object)
{
    return dynamic_cast<const WallDLLInterface*>(object) != nullptr;
}

// One pass of checkDimen over the sorted marks: folds marks within the fold distance, swaps neighbours out of
// order and closes the gaps. Counts the swaps; `moved` is set when a swap or a copy to an earlier place
// happened.
void foldAndOrder(dimenLine::MarkList& marks, int& swaps, bool& moved)
{
    const double fold = kFoldDistanceInches * sm_in;
    std::size_t w = 1;
    for (std::size_t r = 1; r < marks.size(); ++r) {
        dimenMark& previous = marks[w - 1];
        if (std::fabs(marks[r].getDistance() - previous.getDistance()) <= fold) {
            const lobject* kept = previous.getMarkedObject();
            if (kept == nullptr || !isWall(kept))
                previous = marks[r];
            continue;
        }
        if (previous.getDistance() > marks[r].getDistance()) {
            std::swap(previous, marks[r]);
            ++swaps;
            moved = true;
        }
        if (w != r) {
            marks[w] = marks[r];
            moved = true;
        }
        ++w;
    }
    marks.resize(std::min(w, marks.size()));
}

} // namespace dimen_line_update_detail

void dimenLine::sortMarks()
{
    std::stable_sort(dMark.begin(), dMark.end(), dimenMark::markRefCompare);
}

short dimenLine::updateDimenLine(bool anchor, bool whenRejected)
{
    namespace detail = dimen_line_update_detail;
    sortMarks();
    if (getCadPlanPtr() != nullptr && !detail::keepsKindInCadPlan(mType)) {
        const vector direction = unitVector();
        if (std::fabs(direction.vGetx()) > detail::kAxisCosine)
            mType = kElevationHorizontal;
        else if (std::fabs(direction.vGety()) > detail::kAxisCosine)
            mType = kElevationVertical;
    }
    if (anchor)
        anchorOrphanedMarks();
    else
        removeOrphanedMarks();
    for (std::size_t i = 0; i < dMark.size() && dMark.size() >= 2;) {
        if (resetDimenMark(&dMark[i], whenRejected))
            delMark(static_cast<long>(i));
        else
            ++i;
    }
    sortMarks();
    for (std::size_t i = 1; i < dMark.size() && dMark.size() > 1;) {
        if (isNearlyEqual(dMark[i].getDistance(), dMark[i - 1].getDistance(), detail::kSameDistanceFactor))
            delMark(static_cast<long>(i));
        else
            ++i;
    }
    if (dMark.size() < 2)
        return 1;
    fixLength();
    checkForFixedProximity();
    return 0;
}

void dimenLine::checkForFixedProximity()
{
    const auto isFixed = [](const dimenMark& mark) {
        return mark.getProximityFixed() &&
               !isNearlyEqual(mark.getDistToMark(), 0.0, dimen_line_update_detail::kSameDistanceFactor);
    };
    const auto first = std::find_if(dMark.begin(), dMark.end(), isFixed);
    if (first == dMark.end())
        return;
    const double m = first->getDistToMark();
    const double shift = m - std::copysign(distToFixedMark, m);
    setlocation(getlocation() + unitVectRight() * shift);
    for (dimenMark& mark : dMark)
        mark.setDistToMark(mark.getDistToMark() - shift);
    // Only one mark keeps the line at its distance: with more, the first one's shift stands and the
    // proximity is fixed on the nearest mark instead.
    if (std::find_if(first + 1, dMark.end(), isFixed) != dMark.end())
        lockProximityToNearest();
}

short dimenLine::updateObject(short how)
{
    ModelObject::updateObject(how);
    reanchorMarksInCadPlan();
    if ((how & 2) != 0)
        makeAutoDimenManual();
    updateDimenLine(false, false);
    updateMarkDinfo();
    return 0;
}

void dimenLine::reanchorMarksInCadPlan()
{
    namespace detail = dimen_line_update_detail;
    if (getCadPlanPtr() == nullptr || isTemporary())
        return;
    for (dimenMark& mark : dMark) {
        const lobject* const object = mark.getMarkedObject();
        if (object == nullptr || object->getLayerIndex() != LayerID(detail::kReanchoredLayer))
            continue;
        anchorMarkOnMarker(mark);
        error::MessagingSystem::control().notifySafely(detail::kSource, __LINE__, error::warningTrait,
                                                       detail::kReanchoredMessage, "");
    }
}

void dimenLine::updateMarkDinfo()
{
    if (isElevationDimension())
        return;
    bool changed = false;
    for (std::size_t i = 0; i < dMark.size(); ++i) {
        auto* const wall = dynamic_cast<WallDLLInterface*>(dMark[i].getMarkedObject());
        if (wall != nullptr && dMark[i].getMarkType())
            changed = wall->updateDimenMark(*dMark[i].getMarkType(), getRefLocation(static_cast<int>(i))) || changed;
    }
    if (changed && ownerPlan != nullptr)
        ownerPlan->updateAllViews(this, kUpdateObjectArea, true);
}

short dimenLine::updateDimenDrv()
{
    if (updateDimenLine(false, false) == 1) {
        mType = kDead;
        return 1;
    }
    if (mType != kUnlisted && !isTemporary() && ownerPlan != nullptr)
        ownerPlan->updateAllViews(this, kUpdateObjectArea, true);
    return 0;
}

void dimenLine::updateDimenList(std::list<dimenLine*>& lines)
{
    for (auto it = lines.begin(); it != lines.end();) {
        dimenLine* const line = *it;
        if (line == nullptr) {
            ++it;
            continue;
        }
        line->clearMoving();
        if (line->updateDimenLine(false, false) == 1) {
            line->mType = kDead;
            it = lines.erase(it);
            delete line;
            continue;
        }
        if (line->mType != kUnlisted && !line->isTemporary() && line->ownerPlan != nullptr)
            line->ownerPlan->updateAllViews(line, kUpdateObjectArea, true);
        ++it;
    }
}

short dimenLine::checkDimen()
{
    namespace detail = dimen_line_update_detail;
    sortMarks();
    if (dMark.size() < 2)
        return 1;
    const double fold = detail::kFoldDistanceInches * sm_in;
    const location start = getlocation();
    if (std::fabs(dMark.back().getDistance() - dMark.front().getDistance()) <= fold ||
        std::fabs(start.pGetx()) + std::fabs(start.pGety()) < detail::kOriginNearInches * sm_in)
        return 1;
    int swaps = 0;
    bool moved = false;
    detail::foldAndOrder(dMark, swaps, moved);
    if (dMark.size() < 2)
        return 1;
    if (swaps == 1) {
        detail::foldAndOrder(dMark, swaps, moved);
        if (dMark.size() < 2)
            return 1;
    }
    return moved ? 2 : 0;
}
