#include "ZKModel/Distributed/DistributedObjectChild.h"

#include "ZKModel/Distributed/DistributedObjectOwner.h"

DistributedObjectChild::~DistributedObjectChild() = default;

lobject* DistributedObjectChild::getDistributedObjectOwner() const
{
    return mOwner == nullptr ? nullptr : mOwner->getOwnerLObject();
}
