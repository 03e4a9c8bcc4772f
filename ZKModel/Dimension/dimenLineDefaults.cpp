#include "ZKModel/Dimension/dimenLineDefaults.h"

#include <utility>

#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimen_line_defaults_detail {

DimensionDefaultsLookup::Lookup& installedLookup()
{
    static DimensionDefaultsLookup::Lookup lookup;
    return lookup;
}

} // namespace dimen_line_defaults_detail

const DimensionDefaultValues* DimensionDefaultsLookup::current(genPlanInfo* info)
{
    const Lookup& lookup = dimen_line_defaults_detail::installedLookup();
    return info != nullptr && lookup ? lookup(*info, nullptr) : nullptr;
}

const DimensionDefaultValues* DimensionDefaultsLookup::withId(genPlanInfo* info, const boost::uuids::uuid& id)
{
    const Lookup& lookup = dimen_line_defaults_detail::installedLookup();
    return info != nullptr && lookup ? lookup(*info, &id) : nullptr;
}

genPlanInfo* DimensionDefaultsLookup::planInfoOf(const basePlan* plan)
{
    return plan != nullptr && plan->isManaged() ? planInfoOf(&plan->getManager()) : nullptr;
}

genPlanInfo* DimensionDefaultsLookup::planInfoOf(managedDocument* document)
{
    DocumentInterface* documentInterface = document != nullptr ? getDocumentInterface(*document) : nullptr;
    return documentInterface != nullptr ? documentInterface->getGenPlanInfo() : nullptr;
}

void DimensionDefaultsLookup::installLookup(Lookup lookup)
{
    dimen_line_defaults_detail::installedLookup() = std::move(lookup);
}
