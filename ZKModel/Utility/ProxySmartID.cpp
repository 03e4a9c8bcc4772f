#include "ZKModel/Utility/ProxySmartID.h"

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Defaults/lobject.h"

ProxySmartID::ProxySmartID(const lobject* object)
    : SmartIDPtr<ManagedObject>(dynamic_cast<const ManagedObject*>(object))
{
}

ProxySmartID::ProxySmartID(const ManagedObject* object) : SmartIDPtr<ManagedObject>(object) {}

ProxySmartID::~ProxySmartID() = default;

ManagedObject* ProxySmartID::resolve(const SmartID& id)
{
    if (!id.isManaged())
        return nullptr;
    return id.getManager().getIDManager().lock(id.getID()).get();
}

bool ProxySmartID::operator==(const ProxySmartID& other) const { return resolve() == other.resolve(); }
