#pragma once
// SmartID: the plain reference by identifier, an identifier and the document whose registry resolves it.
//
// Stored as the identifier alone (16 bytes; files before version 1634 hold 4 skipped bytes and a 4-byte
// legacy identifier); a reader takes the stream's document as manager. While its manager copies with
// remapping the reference stands in that registry's remappables and follows the copy.

#include "ZKCommon/IDManager/IDRemapable.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/TrelmUUID.h"

class baseIOStream;
class managedDocument;

class SmartID : public IDRemapable
{
public:
    // Empty and unmanaged.
    SmartID();
    SmartID(const SmartID& other);
    // Refers to the object (see setID).
    explicit SmartID(const ManagedObject& object);
    ~SmartID() override;
    // From a managed source: its manager and identifier. From an unmanaged one: empty and unmanaged (the
    // source's identifier is not copied).
    SmartID& operator=(const SmartID& other);

    // Same identifier and same manager.
    bool operator==(const SmartID& other) const;
    bool operator!=(const SmartID& other) const { return !(*this == other); }
    // The order of the identifiers alone.
    bool operator<(const SmartID& other) const { return mID < other.mID; }

    bool isManaged() const { return mManager != nullptr; }
    // Throws ArtException 272000002 when unmanaged.
    managedDocument& getManager() const;
    // The identifier stays.
    void setManager(managedDocument& manager);
    void unManage();

    void setID(const TrelmUUID& id, managedDocument& manager);
    // A managed object: its manager and identifier, which the registry must resolve (else ArtException
    // 272000004). An unmanaged object: the reference becomes empty.
    void setID(const ManagedObject& object);
    const TrelmUUID& getID() const { return mID; }
    // Empty and unmanaged.
    void clearID();
    // Removes the referenced object from the registry (deleting it when nobody else holds it); the
    // reference becomes empty and keeps its manager.
    void remove();

    // The identifier of the copy when the referenced object was copied; unmanaged: empty.
    void remapIDs() override;
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream) const;

private:
    void changeManager(managedDocument* manager);

    TrelmUUID mID;
    managedDocument* mManager;
};
