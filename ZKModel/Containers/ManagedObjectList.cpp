#include "ZKModel/Containers/ManagedObjectList.h"

#include <stdexcept>

namespace managed_object_list_detail {

void checkIndex(unsigned index, unsigned size)
{
    if (index >= size)
        throw std::out_of_range("Reading beyond end of list.");
}

} // namespace managed_object_list_detail

ProxySmartID& ManagedObjectList::at(unsigned index)
{
    managed_object_list_detail::checkIndex(index, size());
    return mItems[index];
}

const ProxySmartID& ManagedObjectList::at(unsigned index) const
{
    managed_object_list_detail::checkIndex(index, size());
    return mItems[index];
}
