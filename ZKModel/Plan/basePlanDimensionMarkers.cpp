// basePlan: the markers that dimension lines anchor their orphaned marks on.

#include <memory>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Text/MarkerDefaults.h"

namespace base_plan_markers_detail {

// The current marker set of the plan information's defaults; null when it keeps no defaults or no set.
const MarkerDefaults* currentMarkerDefault(genPlanInfo& info)
{
    GenPlanInfoDLLInterface* const planInfo = GenPlanInfoDLLInterface::of(&info);
    DefaultsOwner* const owner = planInfo != nullptr ? planInfo->getDefaultsOwner() : nullptr;
    if (owner == nullptr || owner->getSaveableDefaultObjects(SaveableDefaultObjectType::Marker).empty())
        return nullptr;
    return owner->getCurrentSaveableMarkerDefault();
}

Document* programDocumentOf(const basePlan& plan)
{
    DocumentInterface* const program = plan.isManaged() ? getDocumentInterface(plan.getManager()) : nullptr;
    return program != nullptr ? &program->getDocument() : nullptr;
}

} // namespace base_plan_markers_detail

Marker* basePlan::createDimensionMarker(const location& at, LayerID layer)
{
    namespace detail = base_plan_markers_detail;
    genPlanInfo* const info = DimensionDefaultsLookup::planInfoOf(this);
    if (info == nullptr)
        NullPointerRaiser::Throw("getDoc().getGenInfo()", __FILE__, __LINE__);
    const DimensionDefaultValues* const dimensionDefault = DimensionDefaultsLookup::current(info);
    if (dimensionDefault == nullptr)
        NullPointerRaiser::Throw("getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()", __FILE__, __LINE__);
    const MarkerDefaults* const markerDefault = detail::currentMarkerDefault(*info);
    if (markerDefault == nullptr)
        NullPointerRaiser::Throw("getDoc().getGenInfo()->getCurrentSaveableMarkerDefault()", __FILE__, __LINE__);

    auto marker = std::make_unique<Marker>(at, dimensionDefault->numberHeight, detail::programDocumentOf(*this),
                                           markerDefault->getMarkerSize());
    marker->setRadius(markerDefault->getOvalLength());
    marker->setStyle(CrossMarker);
    marker->setLayerIndex(layer);
    marker->setMarkerOption(true);
    if (picture* const drawing = getPicture())
        drawing->addA(marker.get(), -1, false);
    return marker.release();
}
