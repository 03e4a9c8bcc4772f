#include "ZKCommon/Containers/ListScans.h"

#include "ZKCommon/Error/MessagingSystem.h"

namespace list_scans {
void reportMissingList(int line)
{
    error::MessagingSystem::control().internalErrorDisplay("zkcommon/containers/ListScans", line, kMissingListId);
}
} // namespace list_scans
