#pragma once
// UUIDManager: a document's identifier registry. It maps each identifier to the object registered under it
// and is the lasting strong holder of that object: the entries are shared pointers whose deleter
// (ManagedDeleter) deletes the object when the registry drops the last strong reference, unless the object
// is removing itself. It also converts legacy identifiers while a file is read, keeps the marks of a document
// write, and drives the remapping of references when objects are copied into the document.
//
// Locking: one reader-writer lock guards everything but the written marks. The lock is not re-entrant, so no
// operation calls another locked one while it holds it, and pointers are released (objects deleted) only
// after the lock is given up: destructors call back into the registry.

#include "ZKCommon/IDManager/TrelmUUID.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class IDRemapable;
template <class DocType, class IDType>
class Manageable;

template <class DocType, class IDType,
          class MapType = std::unordered_map<IDType, std::shared_ptr<Manageable<DocType, IDType>>, TrelmUUIDHash>>
class UUIDManager
{
public:
    using ObjectType = Manageable<DocType, IDType>;
    using ObjectPtr = std::shared_ptr<ObjectType>;
    using WeakObjectPtr = std::weak_ptr<ObjectType>;

    explicit UUIDManager(DocType& owner);
    // Purges: every object that only the registry held is deleted.
    ~UUIDManager();
    UUIDManager(const UUIDManager&) = delete;
    UUIDManager& operator=(const UUIDManager&) = delete;

    DocType& getManager() const { return mOwner; }

    // Registers the pointer under a new identifier and returns it.
    IDType add(ObjectPtr object);
    // Registers the pointer under `id`, silently replacing what was registered there.
    void addAs(ObjectPtr object, const IDType& id);
    // Registers the pointer makePointer gives under `id` when nothing is registered there, in one look-up;
    // false, without calling makePointer, when `id` is taken.
    bool addIfFree(const IDType& id, const std::function<ObjectPtr()>& makePointer);
    // Makes room for `count` entries more, so that as many objects join without the table growing.
    void reserveMore(std::size_t count);
    // Drops the entry of `id` (nothing when there is none); the object is deleted when nobody else holds it
    // and it is not removing itself.
    void remove(const IDType& id);
    // Drops the entry of `id` when `object` itself is registered there, in one look-up; false otherwise.
    bool removeIfRegisteredAs(const IDType& id, const ObjectType& object);
    bool isIDGood(const IDType& id) const;
    // Drops every entry, in the table's order.
    void purge();
    // Appends the registered identifiers in the table's order.
    void getIDs(std::vector<IDType>& ids) const;
    // The object registered under `id`, empty when none. An object of another document is reported.
    ObjectPtr lock(const IDType& id) const;
    WeakObjectPtr reference(const IDType& id) const;

    // remove() of this identifier stops in an attached debugger.
    void setBreakAtID(const IDType& id);

    // The identifier a legacy number stands for while one file is read; a new one the first time.
    IDType lookupSimpleID(simpleID legacyID);
    // Forgets the legacy numbers (after a file was read).
    void recycleIDs();

    // Marks of the identifiers already written during one document write (not locked: the writer's thread).
    void beginWrite();
    void endWrite();
    void setWritten(const IDType& id);
    bool wasWritten(const IDType& id);

    // Copy remapping: while the flag is set, copies record (original, copy) pairs and references register
    // for remapping; remapIDsForCopy then points the references among copied objects at the copies.
    void setDoCopyRemap(bool doCopyRemap);
    bool getDoCopyRemap() const;
    void addRemap(const IDType& oldID, const IDType& newID);
    // The copy of `id`, or `id` when it was not copied.
    IDType remapID(const IDType& id) const;
    // The original of the copy `id`, or `id` when it is no copy.
    IDType reverseMapID(const IDType& id) const;
    void registerForCopyRemap(IDRemapable& remapable);
    void unregisterForCopyRemap(IDRemapable& remapable);
    // Asks every registered reference to remap, then clears the remap state and the flag.
    void remapIDsForCopy();

    // Per thread: copies made by a thread inside the scope come out unmanaged. Setting false ends every
    // scope the calling thread entered.
    void setInUnmanagedCopyScope(bool inScope);
    bool getInUnmanagedCopyScope() const;

    // Diagnostics written to the debug output: entries that do not resolve, objects of other documents,
    // objects registered twice; objects that someone besides the registry holds.
    void sanityCheck() const;
    void checkRefCountIsOne() const;

private:
    ObjectPtr findEntry(const IDType& id) const;
    // Drops the entry of `id` when it holds `holder` (any object when null); whether one was dropped.
    bool removeEntry(const IDType& id, const ObjectType* holder);
    void reportForeignObject(const ObjectPtr& object) const;
    ObjectPtr lockWithoutLocking(const IDType& id) const;
    std::vector<IDType> idsWithoutLocking() const;
    void reportUnresolvedOrForeign(const std::vector<IDType>& ids) const;
    void reportDuplicateAddresses(const std::vector<IDType>& ids) const;

    DocType& mOwner;
    mutable std::shared_mutex mMutex;
    MapType mEntries;
    IDType mBreakAtID;
    std::map<IDType, bool> mWritten;
    std::map<simpleID, IDType> mLegacyIDs;
    std::map<IDType, IDType> mForwardRemap;
    std::map<IDType, IDType> mReverseRemap;
    std::set<IDRemapable*> mRemapables;
    bool mDoCopyRemap = false;
    std::vector<std::thread::id> mUnmanagedCopyThreads;
};
