#pragma once
// References to model objects by document identity. Editing steps that delete, copy or replace objects keep
// these instead of raw pointers: a reference resolves to the live object registered under its identifier, or
// to nothing once that object has gone.

#include "ZKCommon/IDManager/SmartID.h"

class lobject;

// A SmartID made from an object, remembering the object it was made from.
template <class ManagedType>
class SmartIDPtr : public SmartID
{
public:
    // A managed object gives its document and identifier; null or an unmanaged object gives an empty
    // reference.
    explicit SmartIDPtr(const ManagedType* object = nullptr) : mCached(object)
    {
        if (object != nullptr && object->isManaged())
            setID(object->getID(), object->getManager());
        else
            clearID();
    }

    const ManagedType* getCachedPointer() const { return mCached; }

private:
    const ManagedType* mCached;
};

class ProxySmartID : public SmartIDPtr<ManagedObject>
{
public:
    ProxySmartID() = default;
    // Empty when the object is null or has no document identity.
    explicit ProxySmartID(const lobject* object);
    explicit ProxySmartID(const ManagedObject* object);
    ~ProxySmartID() override;

    // The live object registered under the identifier, or null when there is none (or no document). The
    // document keeps the object alive, not the caller: use the address within the current step only and
    // resolve again after anything that may delete objects.
    ManagedObject* resolve() const { return resolve(*this); }
    // The live object registered under any identifier; null without one.
    static ManagedObject* resolve(const SmartID& id);
    // Both references resolve to the same object, or both to nothing.
    bool operator==(const ProxySmartID& other) const;
    bool operator!=(const ProxySmartID& other) const { return !(*this == other); }
};
