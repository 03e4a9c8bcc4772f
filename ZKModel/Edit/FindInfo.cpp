#include "ZKModel/Edit/FindInfo.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Interfaces/FindObjectKind.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Plan/basePlan.h"

namespace find_info_detail {

// Two search distances count as the same within 10000 double epsilons of the larger magnitude.
constexpr double kSameDistanceUnits = 10000.0;

bool isSameDistance(double a, double b)
{
    return isNearlyEqual(std::fabs(a), std::fabs(b), kSameDistanceUnits);
}

const ArrowInterface* presentArrow(const lobject& object)
{
    const auto* arrow = dynamic_cast<const ArrowInterface*>(&object);
    return arrow != nullptr && arrow->getArrowPresent() ? arrow : nullptr;
}

bool hasCadFlag(const lobject& object, std::uint8_t bits)
{
    const auto* cad = dynamic_cast<const CADObject*>(&object);
    return cad != nullptr && cad->hasFlagA(bits);
}

} // namespace find_info_detail

// ---- FindInfoResult

FindInfoResult::FindInfoResult(lobject* object)
    : mObject(object), mDistance(kNotNear), mPart(0), mEdge(nullptr), mItemIndex(kNoItem),
      mEditSurface(EditSurfaceDefault)
{
}

// ---- FindInfoParameters

FindInfoParameters::FindInfoParameters(double closeDistance)
    : mEditSurface(EditSurfaceDefault), mCloseDistance(closeDistance), mResults(std::make_shared<ResultList>())
{
}

FindInfoParameters::FindInfoParameters(const TrelmView& view)
    : FindInfoParameters(editingData::getEditData().snapDistance / view.getView2DConv().devOvrLog())
{
    mView = &view;
    mPlan = view.getBasePlanPtr();
}

basePlan* FindInfoParameters::getBasePlanPtr() const
{
    if (mView != nullptr && mView->getBasePlanPtr() != nullptr)
        return mView->getBasePlanPtr();
    return mPlan;
}

bool FindInfoParameters::accepts(const lobject& object) const
{
    if (mFilter && !mFilter(object))
        return false;
    if (mExcluded != nullptr && std::find(mExcluded->begin(), mExcluded->end(), &object) != mExcluded->end())
        return false;
    const basePlan* plan = getBasePlanPtr();
    return plan == nullptr || plan->acceptsObjectInSearch(object);
}

FindInfoResult FindInfoParameters::probe(lobject& object) const
{
    FindInfoResult result(&object);
    result.mEditSurface = mEditSurface;
    object.findObject(*this, result);
    // An object may report a child in its place; the filter has the last word on it.
    if (result.mObject != nullptr && mFilter && !mFilter(*result.mObject))
        result.mObject = nullptr;
    return result;
}

void FindInfoParameters::operator()(lobject& object)
{
    if (!accepts(object))
        return;
    const FindInfoResult result = probe(object);
    if (result.mObject != nullptr && std::fabs(result.mDistance) <= mCloseDistance)
        keep(result);
}

void FindInfoParameters::find3D(lobject& object, double distance)
{
    if (!accepts(object))
        return;
    FindInfoResult result = probe(object);
    if (result.mObject == nullptr)
        return;
    result.mDistance = distance;
    keep(result);
}

bool FindInfoParameters::isDroppedByPlan(const lobject& object) const
{
    basePlan* plan = getBasePlanPtr();
    if (plan == nullptr)
        return false;
    if (!mFindHidden && !plan->isObjectDisplayed(object))
        return true;
    return !mFindLocked && plan->isObjectLocked(object);
}

void FindInfoParameters::keep(const FindInfoResult& hit)
{
    ResultList& list = *mResults;
    const double distance = std::fabs(hit.mDistance);
    const auto insertAt = std::find_if(list.begin(), list.end(), [distance](const FindInfoResult& entry) {
        return std::fabs(entry.mDistance) >= distance;
    });
    const auto existing = std::find_if(list.begin(), list.end(),
                                       [&hit](const FindInfoResult& entry) { return entry.mObject == hit.mObject; });
    if (existing < insertAt)
        return;
    if (existing == insertAt && existing != list.end() &&
        find_info_detail::isSameDistance(existing->mDistance, hit.mDistance))
        return;
    if (isDroppedByPlan(*hit.mObject))
        return;
    if (existing == list.end()) {
        list.insert(insertAt, hit);
        if (list.size() > mMaxResults)
            list.resize(mMaxResults, FindInfoResult());
        return;
    }
    // The object's entry lies farther: it takes the new hit and moves forward to its sorted place.
    const auto from = existing - list.begin();
    const auto to = insertAt - list.begin();
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, hit);
}

void FindInfoParameters::nextObject(FindInfoResult& result)
{
    if (mResults->empty()) {
        result = FindInfoResult();
        result.mPart = 3;
        return;
    }
    result = mResults->front();
    mResults->pop_front();
}

double FindInfoParameters::getPriorityCloseDistance(unsigned priority) const
{
    double distance = mCloseDistance;
    for (unsigned step = 0; step < priority; ++step)
        distance = std::nextafter(distance, 0.0);
    return distance;
}

double FindInfoParameters::computeCloserInsideDistance(double distance)
{
    return distance - 100000.0 * std::numeric_limits<double>::epsilon();
}

// ---- FindInfoRect

FindInfoRect::FindInfoRect(const tRect<double>& rect, const TrelmView& view) : mRect(rect), mView(view)
{
}

// ---- Predicates

bool IsTextObject::operator()(const lobject& object) const
{
    const auto* kind = dynamic_cast<const FindObjectKind*>(&object);
    return (kind != nullptr && kind->isTextBox()) || object.which() == kTextObjectType;
}

bool IsArrowObject::operator()(const lobject& object) const
{
    return find_info_detail::presentArrow(object) != nullptr;
}

bool IsAttached::operator()(const lobject& object) const
{
    const ArrowInterface* arrow = find_info_detail::presentArrow(object);
    return arrow != nullptr && (arrow->getTailReference().isAttached() || arrow->getHeadReference().isAttached());
}

bool IsArrowObjectAttachedToText::operator()(const lobject& object) const
{
    const ArrowInterface* arrow = find_info_detail::presentArrow(object);
    if (arrow == nullptr)
        return false;
    const auto tail = arrow->getTailReference().getReferencedObject();
    const auto* text = dynamic_cast<const lobject*>(tail.get());
    return text != nullptr && IsTextObject()(*text);
}

bool IsGenericCad::operator()(const lobject& object) const
{
    if (dynamic_cast<const CADObject*>(&object) == nullptr || object.has3D())
        return false;
    const auto* kind = dynamic_cast<const FindObjectKind*>(&object);
    return kind == nullptr || (!kind->isRoof() && !kind->isRootTextObject());
}

bool IsSkyLight::operator()(const lobject& object) const
{
    const auto* kind = dynamic_cast<const FindObjectKind*>(&object);
    return kind != nullptr && kind->isRoof() && kind->isSkyLight();
}

bool IsPureOpening::operator()(const lobject& object) const
{
    const auto* kind = dynamic_cast<const FindObjectKind*>(&object);
    return kind != nullptr && kind->isOpening() && !kind->isFirePlace() && !kind->isHatch();
}

bool IsSelectableWindowObject::operator()(const lobject& object) const
{
    const auto* kind = dynamic_cast<const FindObjectKind*>(&object);
    if (kind == nullptr)
        return false;
    return kind->isBumpOutWindow() || (kind->isWindow() && kind->getPlanSetting() == mPlanSetting);
}

bool IsTerrainHole::operator()(const lobject& object) const
{
    const auto* kind = dynamic_cast<const FindObjectKind*>(&object);
    return kind != nullptr && kind->isTerrainFeature() && (kind->getFeatureFlags() & kHoleFeature) != 0;
}

bool IsBearingLine::operator()(const lobject& object) const
{
    return find_info_detail::hasCadFlag(object, CADObject::kBearingLine);
}

bool IsJoistDirectionLine::operator()(const lobject& object) const
{
    return find_info_detail::hasCadFlag(object, CADObject::kJoistDirectionLine);
}

bool IsGableLine::operator()(const lobject& object) const
{
    return find_info_detail::hasCadFlag(object, CADObject::kGableRoofLine);
}

bool CanSelectLoadSame::operator()(const lobject& object) const
{
    return object.canSelectLoadSame();
}
