#include "ZKCommon/IDManager/UUIDManager.h"

#include "ZKCommon/Error/DebugBreak.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/IDManager/IDRemapable.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/managedDocument.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace uuid_manager_detail {

template <class Map, class Key>
Key mappedOrSelf(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? key : found->second;
}

void debugLine(const std::string& text)
{
    debugstream() << text << std::endl;
}

} // namespace uuid_manager_detail

template <class DocType, class IDType, class MapType>
UUIDManager<DocType, IDType, MapType>::UUIDManager(DocType& owner) : mOwner(owner), mBreakAtID(IDType::getNoID())
{
}

template <class DocType, class IDType, class MapType>
UUIDManager<DocType, IDType, MapType>::~UUIDManager()
{
    purge();
}

template <class DocType, class IDType, class MapType>
IDType UUIDManager<DocType, IDType, MapType>::add(ObjectPtr object)
{
    if (!object)
        error::assertionFailed(__FILE__, __LINE__, "ptr != NULL");
    const IDType id;
    addAs(std::move(object), id);
    return id;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::addAs(ObjectPtr object, const IDType& id)
{
    ObjectPtr replaced; // released after the lock is given up
    {
        std::unique_lock guard(mMutex);
        replaced = std::exchange(mEntries[id], std::move(object));
    }
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::addIfFree(const IDType& id, const std::function<ObjectPtr()>& makePointer)
{
    std::unique_lock guard(mMutex);
    auto [entry, inserted] = mEntries.try_emplace(id);
    if (!inserted && entry->second != nullptr)
        return false;
    entry->second = makePointer();
    return true;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::reserveMore(std::size_t count)
{
    std::unique_lock guard(mMutex);
    mEntries.reserve(mEntries.size() + count);
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::remove(const IDType& id)
{
    removeEntry(id, nullptr);
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::removeIfRegisteredAs(const IDType& id, const ObjectType& object)
{
    return removeEntry(id, &object);
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::removeEntry(const IDType& id, const ObjectType* holder)
{
    ObjectPtr removed; // released after the lock is given up
    bool found = false;
    bool breakHere = false;
    {
        std::unique_lock guard(mMutex);
        const auto entry = mEntries.find(id);
        found = entry != mEntries.end() && (holder == nullptr || entry->second.get() == holder);
        if (holder != nullptr && !found)
            return false;
        breakHere = !mBreakAtID.isNoID() && id == mBreakAtID;
        if (found) {
            removed = std::move(entry->second);
            mEntries.erase(entry);
        }
    }
    if (breakHere)
        error::debugBreak();
    return found;
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::isIDGood(const IDType& id) const
{
    std::shared_lock guard(mMutex);
    const auto entry = mEntries.find(id);
    return entry != mEntries.end() && entry->second != nullptr;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::purge()
{
    std::vector<ObjectPtr> released;
    {
        std::unique_lock guard(mMutex);
        released.reserve(mEntries.size());
        for (auto& entry : mEntries)
            released.push_back(std::move(entry.second));
        MapType().swap(mEntries);
    }
    for (ObjectPtr& object : released)
        object.reset();
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::getIDs(std::vector<IDType>& ids) const
{
    std::shared_lock guard(mMutex);
    const std::vector<IDType> registered = idsWithoutLocking();
    ids.insert(ids.end(), registered.begin(), registered.end());
}

template <class DocType, class IDType, class MapType>
std::vector<IDType> UUIDManager<DocType, IDType, MapType>::idsWithoutLocking() const
{
    std::vector<IDType> ids;
    ids.reserve(mEntries.size());
    for (const auto& entry : mEntries)
        ids.push_back(entry.first);
    return ids;
}

template <class DocType, class IDType, class MapType>
auto UUIDManager<DocType, IDType, MapType>::findEntry(const IDType& id) const -> ObjectPtr
{
    const auto entry = mEntries.find(id);
    return entry == mEntries.end() ? ObjectPtr() : entry->second;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::reportForeignObject(const ObjectPtr& object) const
{
    if (object && &object->getManager() != &getManager())
        error::assertionFailed(__FILE__, __LINE__, "&obj->getManager() == &getManager()");
}

template <class DocType, class IDType, class MapType>
auto UUIDManager<DocType, IDType, MapType>::lockWithoutLocking(const IDType& id) const -> ObjectPtr
{
    ObjectPtr object = findEntry(id);
    reportForeignObject(object);
    return object;
}

template <class DocType, class IDType, class MapType>
auto UUIDManager<DocType, IDType, MapType>::lock(const IDType& id) const -> ObjectPtr
{
    ObjectPtr object;
    {
        std::shared_lock guard(mMutex);
        object = findEntry(id);
    }
    reportForeignObject(object);
    return object;
}

template <class DocType, class IDType, class MapType>
auto UUIDManager<DocType, IDType, MapType>::reference(const IDType& id) const -> WeakObjectPtr
{
    return lock(id);
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::setBreakAtID(const IDType& id)
{
    std::unique_lock guard(mMutex);
    mBreakAtID = id;
}

template <class DocType, class IDType, class MapType>
IDType UUIDManager<DocType, IDType, MapType>::lookupSimpleID(simpleID legacyID)
{
    std::unique_lock guard(mMutex);
    return mLegacyIDs.try_emplace(legacyID).first->second;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::recycleIDs()
{
    std::unique_lock guard(mMutex);
    mLegacyIDs.clear();
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::beginWrite()
{
    mWritten.clear();
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::endWrite()
{
    beginWrite();
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::setWritten(const IDType& id)
{
    mWritten[id] = true;
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::wasWritten(const IDType& id)
{
    return mWritten[id];
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::setDoCopyRemap(bool doCopyRemap)
{
    std::unique_lock guard(mMutex);
    mDoCopyRemap = doCopyRemap;
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::getDoCopyRemap() const
{
    std::shared_lock guard(mMutex);
    return mDoCopyRemap;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::addRemap(const IDType& oldID, const IDType& newID)
{
    std::unique_lock guard(mMutex);
    mForwardRemap[oldID] = newID;
    mReverseRemap[newID] = oldID;
}

template <class DocType, class IDType, class MapType>
IDType UUIDManager<DocType, IDType, MapType>::remapID(const IDType& id) const
{
    std::shared_lock guard(mMutex);
    return uuid_manager_detail::mappedOrSelf(mForwardRemap, id);
}

template <class DocType, class IDType, class MapType>
IDType UUIDManager<DocType, IDType, MapType>::reverseMapID(const IDType& id) const
{
    std::shared_lock guard(mMutex);
    return uuid_manager_detail::mappedOrSelf(mReverseRemap, id);
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::registerForCopyRemap(IDRemapable& remapable)
{
    std::unique_lock guard(mMutex);
    mRemapables.insert(&remapable);
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::unregisterForCopyRemap(IDRemapable& remapable)
{
    std::unique_lock guard(mMutex);
    mRemapables.erase(&remapable);
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::remapIDsForCopy()
{
    std::set<IDRemapable*> remapables;
    {
        std::shared_lock guard(mMutex);
        remapables = mRemapables;
    }
    // Remapping calls back into the registry: no lock is held here.
    for (IDRemapable* remapable : remapables)
        remapable->remapIDs();

    std::unique_lock guard(mMutex);
    mRemapables.clear();
    mForwardRemap.clear();
    mReverseRemap.clear();
    mDoCopyRemap = false;
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::setInUnmanagedCopyScope(bool inScope)
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock guard(mMutex);
    if (inScope)
        mUnmanagedCopyThreads.push_back(self);
    else
        std::erase(mUnmanagedCopyThreads, self);
}

template <class DocType, class IDType, class MapType>
bool UUIDManager<DocType, IDType, MapType>::getInUnmanagedCopyScope() const
{
    const std::thread::id self = std::this_thread::get_id();
    std::shared_lock guard(mMutex);
    return std::find(mUnmanagedCopyThreads.begin(), mUnmanagedCopyThreads.end(), self) !=
           mUnmanagedCopyThreads.end();
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::sanityCheck() const
{
    std::shared_lock guard(mMutex);
    const std::vector<IDType> ids = idsWithoutLocking();
    reportUnresolvedOrForeign(ids);
    reportDuplicateAddresses(ids);
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::reportUnresolvedOrForeign(const std::vector<IDType>& ids) const
{
    using uuid_manager_detail::debugLine;
    for (const IDType& id : ids) {
        const ObjectPtr object = lockWithoutLocking(id);
        if (!object)
            debugLine("NULL pointer result from lock of id " + id.toString() + ".");
        else if (&object->getManager() != &getManager())
            debugLine("Manager of object id " + id.toString() + " is not us.");
    }
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::reportDuplicateAddresses(const std::vector<IDType>& ids) const
{
    std::set<const void*> addresses;
    for (const IDType& id : ids) {
        const ObjectPtr object = lockWithoutLocking(id);
        if (!addresses.insert(object.get()).second)
            uuid_manager_detail::debugLine("An object with the same address as id " + id.toString() +
                                           " is also in the list.");
    }
}

template <class DocType, class IDType, class MapType>
void UUIDManager<DocType, IDType, MapType>::checkRefCountIsOne() const
{
    std::shared_lock guard(mMutex);
    for (const IDType& id : idsWithoutLocking()) {
        const WeakObjectPtr object = lockWithoutLocking(id);
        if (object.use_count() != 1)
            uuid_manager_detail::debugLine("Object id " + id.toString() + " is in use by someone else.");
    }
}

template class UUIDManager<managedDocument, TrelmUUID>;
