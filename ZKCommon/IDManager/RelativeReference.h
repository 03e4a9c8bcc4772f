#pragma once
// RelativeReference: ties a position held by one object (the owner: an end of a line, the head of an
// arrow) to another object (the referenced object), so that the position follows the referenced object when
// it moves or turns. It keeps both identifiers, the attach point of the referenced object that the position
// hangs on, the offset from that point and the referenced object's direction at the time, and computes the
// current position from them.
//
// While auto-positioning is on, the position sits on an attach point (zero offset). The pairs (referenced,
// owner) are recorded in the document's RelativeReferenceManager when the document offers one.
//
// Stored as 105 bytes: owner identifier (16), referenced identifier (16), attach index (int32), attach count
// (int32), location (2 x float64), offset (3 x float64), direction (3 x float64), auto-position flag (1 byte).

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IDManager/IDRemapable.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/TrelmUUID.h"

#include <cstdint>
#include <memory>
#include <vector>

class baseIOStream;
class managedDocument;
class PVectorInterface;
class RelativeReferenceable;
class RelativeReferenceManager;
class RelativeReferenceOwner;

class RelativeReference : public IDRemapable
{
public:
    // Unmanaged and empty, auto-positioning on.
    RelativeReference();
    // Takes the source's manager, then assign(source, copyOwner).
    RelativeReference(const RelativeReference& source, bool copyOwner = true);
    // Takes the source's manager, then assign(source, true).
    RelativeReference& operator=(const RelativeReference& source);
    ~RelativeReference() override;

    void setManager(managedDocument& manager);
    // The document the reference is registered in; null when unmanaged.
    managedDocument* getManager() const { return mManager; }
    // Lets go of the referenced object and of the manager; the owner identifier stays.
    virtual void unManage();

    bool isAttached() const;
    bool isAttachedTo(const ManagedObject& object) const;
    bool isAttachedTo(const RelativeReferenceable& object) const;
    bool getAutoPosition() const { return mAutoPosition; }
    const TrelmUUID& getReferencedID() const { return mReferencedID; }
    const TrelmUUID& getOwnerID() const { return mOwnerID; }

    // Exchanges everything but the managers; the document's index is not told.
    void swap(RelativeReference& other);
    // The position of the source (and, with copyOwner, its owner); the manager stays.
    void assign(const RelativeReference& source, bool copyOwner);
    void assignAndUpdate(const RelativeReference& source);
    // Lets go of the referenced object and forgets the position; owner, flag and manager stay.
    void clearReference();

    // The referenced object, empty when it does not resolve to a RelativeReferenceable.
    std::shared_ptr<RelativeReferenceable> getReferencedObject() const;
    // Makes the object the owner (when it is managed and can own references), else forgets the owner.
    void setOwningObject(const RelativeReferenceOwner& owner);
    // Ties the position at `point` to the nearest attach point of `referenced`.
    void setReference(const ManagedObject& referenced, const RelativeReferenceOwner& owner, const location& point,
                      bool keepAutoPosition);
    // Re-anchors at the attach point nearest to `point`, keeping the offset to it.
    void setPosition(const location& point);
    // With auto-positioning on: snaps to the attach point nearest to `point`.
    void autoPosition(const location& point);
    // The current position: the attach point plus the offset turned with the referenced object; the stored
    // location when the object's number of attach points changed; (0, 0) when nothing resolves.
    location getLocation() const;
    // Switching on snaps to the nearest attach point; switching off keeps the position with its offset.
    void setAutoPosition(bool on);
    // Moves the segment's `end` to the current position; true when it moved or re-anchored anything.
    bool updateMovedObject(PVectorInterface& segment, short end);
    // With auto-positioning on, tells the owner that the referenced object moved.
    void update();

    void remapIDs() override;
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream) const;

private:
    struct AttachPoint
    {
        vector offset;
        std::int32_t index = 0;
        std::int32_t count = 0;
    };

    void changeManager(managedDocument* manager);
    // Throws ArtException 272000002 when there is no manager.
    void requireManager() const;
    // The index of the manager's document; null when there is no manager or the document offers none.
    RelativeReferenceManager* relativeReferenceManager() const;
    // Makes `id` the referenced identifier, moving the owner's pair in the document's index.
    void setReferencedID(const TrelmUUID& id);
    std::shared_ptr<ManagedObject> resolve(const TrelmUUID& id) const;
    AttachPoint nearestAttachPoint(const RelativeReferenceable& referenced, const location& point) const;
    void storePosition(const RelativeReferenceable& referenced, const AttachPoint& nearest, const location& point);
    location locationOn(const RelativeReferenceable& referenced) const;
    void reanchorOwnerToPosition(const location& point);
    void takeOwner(const ManagedObject& ownerObject);
    void dropOwnerThatNoLongerResolves();
    void readIdentifiers(baseIOStream& stream);
    void readPosition(baseIOStream& stream);

    managedDocument* mManager;
    TrelmUUID mReferencedID;
    TrelmUUID mOwnerID;
    std::int32_t mAttachIndex;
    std::int32_t mAttachCount;
    location mLocation;
    vector mOffset;
    vector mDirection;
    bool mAutoPosition;
};
