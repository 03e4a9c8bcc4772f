#include "ZKModel/Dimension/dimenLineDefaults.h"

#include <map>
#include <utility>

#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimen_line_defaults_detail {

DimensionDefaultsLookup::Lookup& installedLookup()
{
    static DimensionDefaultsLookup::Lookup lookup;
    return lookup;
}

// The locate bits that sets answer while a line locates with bits of its own.
std::map<const DimensionDefaultValues*, std::uint32_t>& locateOverrides()
{
    static std::map<const DimensionDefaultValues*, std::uint32_t> overrides;
    return overrides;
}

const DimensionDefaultValues* withOverride(const DimensionDefaultValues* set)
{
    const auto found = set != nullptr ? locateOverrides().find(set) : locateOverrides().end();
    if (found != locateOverrides().end())
        const_cast<DimensionDefaultValues*>(set)->locateSettings = found->second;
    return set;
}

} // namespace dimen_line_defaults_detail

const DimensionDefaultValues* DimensionDefaultsLookup::current(genPlanInfo* info)
{
    const Lookup& lookup = dimen_line_defaults_detail::installedLookup();
    return dimen_line_defaults_detail::withOverride(info != nullptr && lookup ? lookup(*info, nullptr) : nullptr);
}

const DimensionDefaultValues* DimensionDefaultsLookup::withId(genPlanInfo* info, const boost::uuids::uuid& id)
{
    const Lookup& lookup = dimen_line_defaults_detail::installedLookup();
    return dimen_line_defaults_detail::withOverride(info != nullptr && lookup ? lookup(*info, &id) : nullptr);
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

DimensionDefaultsLookup::LocateOverride::LocateOverride(const DimensionDefaultValues* set, std::uint32_t locate)
    // The values a lookup answers are the set's cache of them, refreshed on each lookup: the override is
    // written into it after each refresh.
    : mSet(const_cast<DimensionDefaultValues*>(set))
{
    if (mSet == nullptr)
        return;
    mSaved = mSet->locateSettings;
    dimen_line_defaults_detail::locateOverrides()[mSet] = locate;
    mSet->locateSettings = locate;
}

DimensionDefaultsLookup::LocateOverride::~LocateOverride()
{
    if (mSet == nullptr)
        return;
    dimen_line_defaults_detail::locateOverrides().erase(mSet);
    mSet->locateSettings = mSaved;
}
