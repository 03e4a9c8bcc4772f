#include "ZKCommon/IDManager/RelativeReferenceManager.h"

void RelativeReferenceManager::lookupRefIDs(const TrelmUUID& referenced, std::vector<TrelmUUID>& owners) const
{
    const auto entry = mOwners.find(referenced);
    if (entry == mOwners.end())
        return;
    owners.clear();
    for (const auto& owner : entry->second)
        owners.push_back(owner.first);
}

void RelativeReferenceManager::addReference(const TrelmUUID& referenced, const TrelmUUID& owner)
{
    ++mOwners[referenced][owner];
}

void RelativeReferenceManager::removeReference(const TrelmUUID& referenced, const TrelmUUID& owner)
{
    auto& owners = mOwners[referenced];
    const auto entry = owners.find(owner);
    if (entry != owners.end() && --entry->second == 0)
        owners.erase(entry);
}
