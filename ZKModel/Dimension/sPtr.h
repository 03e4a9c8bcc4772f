#pragma once
// sPtr: the reference that an angular dimension keeps to the object at one of its ends: an identifier path to
// the object, the point picked on it and, when the object is an owner of edges (a polyline), the index of the
// marked edge.
//
// The path holds the object's identifier alone when the object lies in the plan. When it lies inside placed
// CAD blocks, element 0 is the outermost block instance and the following elements lead into the block's own
// document; only element 0 is resolved here. References read from files older than version 1640 carry an
// object number and kind instead, from which hookUpMarkedObject finds the object once the plan is read.
//
// Stream form (current): int32 edge index, int32 identifier count n, n SmartID records, the location record.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IDManager/SmartID.h"

class baseIOStream;
class basePlan;
class cadBlockInst;
class lobject;
class managedDocument;

class sPtr
{
public:
    static constexpr std::int32_t kNoEdge = -1;
    // The first version that stores identifiers (one of them); the first that stores a counted path.
    static constexpr int kFirstVersionWithIdentifier = 1640;
    static constexpr int kFirstVersionWithPath = 1656;
    // Old object kinds: a wall, a cabinet; any other names a CAD block of the plan's symbol data.
    static constexpr std::int16_t kLegacyWallKind = 6;
    static constexpr std::int16_t kLegacyCabinetKind = 15;

    // Finds the object an old reference names in the plan (walls and cabinets of the floor plan by number, CAD
    // blocks of the plan's symbol data by number); null when there is none. The program installs it: the
    // model library does not know the floor plan's tables.
    using LegacyObjectLookup = std::function<lobject*(basePlan& plan, std::int16_t kind, std::int32_t number)>;

    sPtr() = default;
    // Marks the object at the point in the plan.
    sPtr(lobject* object, const location& at, basePlan* plan);
    sPtr(const sPtr&) = default;
    sPtr& operator=(const sPtr&) = default;
    virtual ~sPtr() = default;

    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);

    // ---- The marked object
    // The path becomes the object's identifier alone; an object that is not managed leaves the path empty.
    void setMarkedObject(lobject* object);
    // Appends the identifier of a managed object to the path.
    void addMarkedObject(lobject* object);
    // Replaces the innermost identifier of a non-empty path; otherwise setMarkedObject.
    void resetMarkedObject(lobject* object);
    // What element 0 resolves to; empty when the path is empty or the object is gone.
    std::shared_ptr<lobject> getMarkedObject() const;
    // The segment the marked object offers the dimension; ok = 0 when the object says it is not valid. When
    // nothing resolves: the zero segment at (0, 0) pointing along +y, ok = 1.
    pvector getPV(basePlan* plan, short& ok);

    // Marks the object at the point with no edge, then lets the object adjust the reference
    // (its dimensionArcConnect2).
    void setInfo(lobject* object, const location& at);
    // The same with the index of the marked edge.
    void setInfo(lobject* object, const location& at, std::int32_t edgeIndex);

    const location& getLocation() const { return mLocation; }
    void setLocation(const location& at) { mLocation = at; }
    std::int32_t getEdgeIndex() const { return mEdgeIndex; }
    void setEdgeIndex(std::int32_t index) { mEdgeIndex = index; }
    basePlan* getPlan() const { return mPln; }
    void setPlan(basePlan* plan) { mPln = plan; }
    const std::vector<SmartID>& getIDs() const { return mIDs; }

    // ---- Blocks
    // When element 0 resolves to obj, the (managed) instance goes in front of the path.
    void block(const cadBlockInst& instance, const lobject& obj);
    // When element 0 resolves to the instance it is removed; the new element 0 then follows the block's
    // contents when they are copied into the plan.
    void unblock(const cadBlockInst& instance);
    // When element 0 resolves to obj, element 0 moves to the document's registry.
    void blockPrepare(managedDocument& document, const ManagedObject& obj);
    // Element 0 only; nothing for an empty path.
    void setManager(managedDocument& document);
    void unManage();

    // ---- Old files
    // Finds the object of a reference read from a file older than 1640 (nothing for later versions).
    void hookUpMarkedObject(int version);
    std::int32_t getLegacyIndex() const { return mLegacyIndex; }
    std::int16_t getLegacyKind() const { return mLegacyKind; }
    const std::array<std::int32_t, 4>& getLegacyBlockInfo() const { return mLegacyBlockInfo; }
    // An empty lookup uninstalls.
    static void installLegacyObjectLookup(LegacyObjectLookup lookup);

private:
    bool frontResolvesTo(const void* object) const;
    void readLegacyReference(baseIOStream& stream);
    void readPath(baseIOStream& stream);

    std::int32_t mLegacyIndex = -1;
    std::int16_t mLegacyKind = -1;
    std::array<std::int32_t, 4> mLegacyBlockInfo{};
    std::int32_t mEdgeIndex = kNoEdge;
    basePlan* mPln = nullptr;
    std::vector<SmartID> mIDs;
    location mLocation{0.0, 0.0};
};
