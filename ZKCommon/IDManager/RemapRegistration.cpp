#include "ZKCommon/IDManager/RemapRegistration.h"

#include "ZKCommon/IDManager/managedDocument.h"

namespace remap_registration {

void changeManager(IDRemapable& reference, managedDocument*& manager, managedDocument* newManager)
{
    if (manager)
        manager->getIDManager().unregisterForCopyRemap(reference);
    manager = newManager;
    if (manager && manager->getIDManager().getDoCopyRemap())
        manager->getIDManager().registerForCopyRemap(reference);
}

} // namespace remap_registration
