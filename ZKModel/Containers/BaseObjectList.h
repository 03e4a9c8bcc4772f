#pragma once
// BaseObjectList: an owner of loose objects in numbered slots. The slot array is made on first use; add
// puts an object at the array's first free slot. The list owns its objects: clear() and the destructor
// delete them.

#include "ZKCommon/Interfaces/BaseObject.h"
#include "ZKModel/Containers/SparsePtrArray.h"

#include <memory>

class BaseObjectList
{
public:
    BaseObjectList() = default;
    BaseObjectList(const BaseObjectList&) = delete;
    BaseObjectList& operator=(const BaseObjectList&) = delete;
    // The objects belong to the list: destroying it deletes them.
    virtual ~BaseObjectList() { clear(); }

    // Stores the object at the first free slot and returns that slot.
    long add(BaseObject* object)
    {
        if (!mObjects)
            mObjects = std::make_unique<SparsePtrArray<BaseObject*>>();
        return mObjects->add(object);
    }
    // Deletes every object and forgets the array.
    void clear()
    {
        if (mObjects)
            mObjects->deleteAll();
        mObjects.reset();
    }
    // Null before the first add.
    const SparsePtrArray<BaseObject*>* getObjects() const { return mObjects.get(); }

private:
    std::unique_ptr<SparsePtrArray<BaseObject*>> mObjects;
};
