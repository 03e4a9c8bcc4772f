// How a dimension line takes part in the life of plan objects: its plan, placing and pasting, CAD blocks,
// layout pages and edit drawing.

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Shape/Surface.h"

void dimenLine::setBasePlanPtrImpl(basePlan* plan)
{
    if (plan != ownerPlan)
        surface.reset();
    ownerPlan = plan;
}

void dimenLine::removeFromPlanList()
{
    if (ownerPlan != nullptr)
        ownerPlan->remDimList(this);
}

bool dimenLine::isInView(const basePlan* plan, bool) const
{
    const basePlan* own = getBasePlanPtr();
    return own != nullptr && plan != nullptr && own->getPicture() != nullptr &&
           own->getPicture() == plan->getPicture();
}

bool dimenLine::canPlaceInPlan(const basePlan&) const
{
    return true;
}

bool dimenLine::canPlaceInView(const TrelmView&) const
{
    return true;
}

bool dimenLine::canEdit() const
{
    return !ApplicationStates::isViewerMode();
}

void dimenLine::setLayoutPage(short page, bool)
{
    layoutPage = ApplicationStates::checkLayoutPage(page);
}

void dimenLine::editDraw(EditDrawingContext& dc, Edit& edit)
{
    struct Restore
    {
        bool& flag;
        bool saved;
        ~Restore() { flag = saved; }
    } restore{inEditDraw, inEditDraw};
    inEditDraw = true;
    lobject::editDraw(dc, edit);
}

void dimenLine::placeInPlanImpl(basePlan& plan, const AssociatedData&, basePlan*)
{
    if (basePlan* previous = getBasePlanPtr()) {
        flattenFromPlanSurface(*previous);
        previous->remDimList(this);
        liftOntoPlanSurface(plan);
    }
    if (plan.isManaged())
        setManager(plan.getManager());
    plan.addDimList(this, 1);
}

void dimenLine::postPaste(PasteInfo&, LocPair2D3D&, bool, std::vector<lobject*>)
{
    genPlanInfo* info = DimensionDefaultsLookup::planInfoOf(getBasePlanPtr());
    if (info == nullptr) {
        refDefaultsId.reset();
        return;
    }
    if (refDefaultsId && DimensionDefaultsLookup::withId(info, *refDefaultsId) != nullptr)
        return;
    const DimensionDefaultValues* def = DimensionDefaultsLookup::current(info);
    ZK_THROW_IF_NULL(def);
    refDefaultsId = def->id;
}

void dimenLine::prepForBlockingInCadBlock(basePlan& plan)
{
    flattenFromPlanSurface(plan);
    refDefaultsId.reset();
}

void dimenLine::prepForCadBlockExplode(const basePlan& plan)
{
    liftOntoPlanSurface(plan);
}
