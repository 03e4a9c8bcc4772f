// The fixed operations of lobject that every kind inherits unchanged: placing objects and their copies in
// plans, making sure their layers exist there, grouping and equivalence tests, the fixed-array list,
// rotation about the centre and the line-weight margin of a rectangle.

#include "ZKModel/Defaults/lobject.h"

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKModel/Plan/basePlan.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace lobject_placement_detail {

// Angles closer to zero than this many machine epsilons count as no rotation.
constexpr double kNoRotationTolerance = 10000.0;

// Adds the layer to the plan's layer group, with the look of layer 0 of the default set, when the plan's
// layer set does not know it. The default-layer marker is never added.
void ensurePlanLayer(basePlan& plan, LayerID layer)
{
    if (layer == kDefaultLayer || plan.getLayerSet().isValidLayerID(layer))
        return;
    plan.getLayerGroup().addLayer(layer, layerSet::getDefaultLayerSet().getLayer(LayerID(0)));
}

// Moves the two edges apart by the margin each, whichever of them is the smaller (plan rectangles keep top
// above bottom, device rectangles below).
void growApart(double& first, double& second, double margin)
{
    const double direction = first <= second ? 1.0 : -1.0;
    first -= direction * margin;
    second += direction * margin;
}

} // namespace lobject_placement_detail

bool lobject::canEditInView(TrelmView& view) const
{
    return canEdit() && canEditInViewImpl(view) && !isInCADBlock();
}

bool lobject::canGroupSelectWith(const lobject& other) const
{
    if (hasBasePlanPtr() && other.hasBasePlanPtr() && getBasePlanPtr() != other.getBasePlanPtr())
        return false;
    return doCanGroupSelectWith(other) && other.doCanGroupSelectWith(*this);
}

bool lobject::equivalent(const lobject& other) const
{
    if (which() != other.which() || typeid(*this) != typeid(other))
        return false;
    return equivalentImpl(other);
}

void lobject::associateWithDocument(Document& document, Document* previous)
{
    associateWithDocumentImpl(document, previous);
}

void lobject::placeInPlan(basePlan& plan, const AssociatedData& data, basePlan* from)
{
    placeInPlanCustom(plan, data, from, true);
}

void lobject::placeInPlanCustom(basePlan& plan, const AssociatedData& data, basePlan* from, bool copyAssociated)
{
    if (copyAssociated)
        if (AssociatedData* target = plan.getAssociatedData())
            copyAssociatedData(data, *target);
    legacyCopyLayer(plan);
    placeInPlanImpl(plan, data, from);
    if (hasBasePlanPtr())
        setBasePlanPtr(&plan);
    if (plan.getCommonDocumentInterface().isLayout())
        setLayoutPage(ApplicationStates::getCurrentLayoutPage(), false);
}

lobject* lobject::placeCopyInPlan(const AssociatedData& data, basePlan& plan, const location& at, bool moveTo,
                                  bool noPlace) const
{
    std::unique_ptr<lobject> copy(makeCopyForPlan(&plan));
    if (!copy)
        return nullptr;
    copy->postProcessCopyObject();
    if (moveTo) {
        // Component-wise, so that the reference location lands on `at` exactly.
        const location from = copy->getReferenceLocation();
        copy->move3(Vector3(at.pGetx() - from.pGetx(), at.pGety() - from.pGety(), 0.0));
    }
    if (!noPlace)
        copy->placeInPlanCustom(plan, data, getBasePlanPtr(), true);
    return copy.release();
}

lobject* lobject::placeCopyInPlan(const AssociatedData& data, basePlan& plan, bool noPlace) const
{
    return placeCopyInPlan(data, plan, location(), false, noPlace);
}

void lobject::legacyCopyLayer(basePlan& plan)
{
    lobject_placement_detail::ensurePlanLayer(plan, getLayerIndex());
    lobject_placement_detail::ensurePlanLayer(plan, getRawLayerIndex());
    legacyCopyLayerImpl(plan);
}

std::int16_t lobject::loadList(lobject** list, std::int16_t& count, std::int16_t capacity)
{
    if (count >= capacity || std::find(list, list + count, this) != list + count)
        return 0;
    list[count++] = this;
    return 1;
}

void lobject::rotateAboutCenter(double radians)
{
    if (isNearlyEqual(radians, 0.0, lobject_placement_detail::kNoRotationTolerance))
        return;
    transform rotation = makeRotationTransform(getCenter(), std::cos(radians), std::sin(radians));
    rotate(rotation);
}

void lobject::adjustRect(const layerSet& layers, const lineStyle& style, const sheetSetup& sheet,
                         tRect<double>& rect, const twoThreeTrans& trans) const
{
    if (trans.getSupressAdjustRect())
        return;
    const double margin = getAdjustRectThickness(layers, style, sheet, trans, getLayerIndex());
    lobject_placement_detail::growApart(rect.left, rect.right, margin);
    lobject_placement_detail::growApart(rect.top, rect.bottom, margin);
}

bool lobject::connectToNearestParent(basePlan& plan, const location& at)
{
    return canHaveParent() && connectToNearestParentImpl(plan, at);
}

bool lobject::passPostEditToParent() const
{
    return isChildObject();
}
