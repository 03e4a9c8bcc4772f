#include "ZKModel/Containers/SparsePtrArray.h"

#include "ZKCommon/Error/MessagingSystem.h"

namespace sparse_array_detail {

constexpr const char* kSourcePath = "ZKModel/Containers/SparsePtrArray";
constexpr long kIndexAboveBoundError = 314009902;

void reportIndexAboveBound(long index)
{
    (void)index;
    error::MessagingSystem::control().internalErrorDisplay(kSourcePath, __LINE__, kIndexAboveBoundError);
}

} // namespace sparse_array_detail
