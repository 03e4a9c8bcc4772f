#include "ZKModel/Edit/ObjGridPolicy.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Defaults/lobject.h"

lobject* ObjGridPolicy::resolve(const SpacePartitionObjectCache& cache) const
{
    if (mManager == nullptr)
        NullPointerRaiser::Throw("mManager", "ZKModel/Edit/ObjGridPolicy", 22);
    const auto registered = mManager->getIDManager().lock(cache.getID());
    if (!registered) {
        cache.mObject = nullptr;
        return nullptr;
    }
    if (cache.mObject == nullptr)
        cache.mObject = dynamic_cast<lobject*>(registered.get());
    return cache.mObject;
}

bool ObjGridPolicy::getExtents(const SpacePartitionObjectCache& cache, grid_array::Extents& extents) const
{
    const lobject* object = resolve(cache);
    if (object == nullptr)
        return false;
    if (!cache.mExtents) {
        BoundingBox box(static_cast<BoundingBox::Type>(0), true, false);
        object->getBoundingBox(mView, box);
        const grid_array::Extents measured{{box.getXmin(), box.getXmax()}, {box.getYmin(), box.getYmax()}};
        if (!box.isGood() || !grid_array::isFinite(measured))
            return false;
        cache.mExtents = measured;
    }
    extents = *cache.mExtents;
    return true;
}

bool ObjGridPolicy::isIn(const SpacePartitionObjectCache& cache, const grid_array::Extents& rectangle) const
{
    if (mManager == nullptr)
        NullPointerRaiser::Throw("mManager", "ZKModel/Edit/ObjGridPolicy", 28);
    grid_array::Extents own;
    if (!getExtents(cache, own))
        return false;
    return !(rectangle.first.second < own.first.first || rectangle.first.first > own.first.second ||
             rectangle.second.second < own.second.first || rectangle.second.first > own.second.second);
}
