// polyLineS2: holes that find their container in the picture, placement in a plan and preparation for a
// library.

#include "ZKModel/Polyline/polyLineS2.h"

#include <cmath>

#include "ZKModel/CAD/picture.h"
#include "ZKModel/Plan/basePlan.h"

bool polyLineS2::isContainerCandidate(const polyLineS2& candidate, double area) const
{
    if (&candidate == this || candidate.which() != which() || candidate.isHole() || candidate.isContained())
        return false;
    const bool kindFits = candidate.mPolyType == mPolyType ||
                          (candidate.mPolyType == kSlabWithFootingPolyline && mPolyType == kSlabPolyline);
    if (!kindFits || std::fabs(candidate.getArea()) < area)
        return false;
    auto& container = const_cast<polyLineS2&>(candidate);
    return container.canContain(const_cast<polyLineS2*>(this)) && candidate.isInPolyP(this) > 0.0;
}

bool polyLineS2::placePolyHole()
{
    picture* owner = getPicture();
    if (owner == nullptr)
        return false;
    const double area = std::fabs(getArea());
    polyLineS2* best = nullptr;
    for (CADObject* object : owner->getCADList()) {
        auto* candidate = dynamic_cast<polyLineS2*>(object);
        if (candidate == nullptr || !isContainerCandidate(*candidate, area))
            continue;
        if (!checkBestContainer()) {
            best = candidate;
            break;
        }
        findBestContainer(best, candidate);
    }
    if (best == nullptr)
        return false;
    attachToContainer(*best);
    return true;
}

// The hole runs counter-clockwise inside its container, at the container's height; a container listed after
// the hole takes the hole's place in the list, so that it is read before its hole.
void polyLineS2::attachToContainer(polyLineS2& container)
{
    makeCounterClockWise();
    container.connectPoly(this, 0);
    copyHeightAndThicknessFrom(container);
    const long mine = getSequence();
    if (mine >= 0 && mine < container.getSequence()) {
        picture* owner = getPicture();
        owner->removeA(&container, false);
        owner->addA(&container, mine, false);
    }
}

bool polyLineS2::convertToHole()
{
    if (isHole() && isContained())
        return true;
    setIsHole(true);
    return placePolyHole();
}

bool polyLineS2::convertFromHole()
{
    polyLine* const container = getContainer();
    setIsHole(false);
    disconnectPoly();
    makeClockWise();
    basePlan* const plan = getBasePlanPtr();
    if (container != this && plan != nullptr && getProgramPlan() != nullptr)
        plan->updateAllViews(container, kUpdateFull, true);
    return true;
}

void polyLineS2::placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    if (isInArchitecturalBlock())
        setPicture(plan.getPicture(), true);
    else
        polyLine::placeInPlanImpl(plan, data, from);
    MaterialObject::placeInPlanImpl(plan, data, from);
}

void polyLineS2::prepForLibrary()
{
    moveMaterialsBetweenPlans(getGenPlanInfo(), nullptr);
    setPicture(nullptr, true);
    unManage();
}
