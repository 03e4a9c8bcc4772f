#pragma once
// The objects of a plan as items of a GridArray: a cache record per object (its identifier, the object once
// resolved, its extents once measured), and the policy that resolves and measures it in a view.

#include <optional>

#include "ZKCommon/Geometry/GridArray.h"
#include "ZKCommon/IDManager/TrelmUUID.h"

class TrelmView;
class lobject;
class managedDocument;

// One object in the grid or in a pending set. Caches compare by identifier; the resolved object and the
// measured extents are caches that a const record may fill or forget.
class __attribute__((visibility("default"))) SpacePartitionObjectCache
{
public:
    explicit SpacePartitionObjectCache(const TrelmUUID& id) : mID(id) {}

    const TrelmUUID& getID() const { return mID; }
    bool operator<(const SpacePartitionObjectCache& other) const { return mID < other.mID; }

    // Forgets the measured extents (the object changed).
    void forgetExtents() const { mExtents.reset(); }

    mutable lobject* mObject = nullptr;
    mutable std::optional<grid_array::Extents> mExtents;

private:
    TrelmUUID mID;
};

class __attribute__((visibility("default"))) ObjGridPolicy
{
public:
    ObjGridPolicy(const TrelmView* view, managedDocument& document) : mView(view), mManager(&document) {}

    // The object of the cache, resolved through the document; null (and the cached object forgotten) when
    // the document no longer knows the identifier.
    lobject* resolve(const SpacePartitionObjectCache& cache) const;
    // The object's extents in the view, measured once; false when it cannot be resolved or has no good (or
    // no finite) bounding box.
    bool getExtents(const SpacePartitionObjectCache& cache, grid_array::Extents& extents) const;
    // Whether the object's extents overlap the rectangle (touching counts).
    bool isIn(const SpacePartitionObjectCache& cache, const grid_array::Extents& rectangle) const;

private:
    const TrelmView* mView;
    managedDocument* mManager;
};

using ObjectGrid = GridArray<SpacePartitionObjectCache, ObjGridPolicy>;
