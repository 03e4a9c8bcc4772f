#pragma once
// SpacePartitionManager: the objects of one plan (or one CAD block) in a uniform grid of cells, so that a
// search near a point measures only the objects of the cells its square touches.
//
// Changes are queued: the program marks objects for addition or removal while it edits, and processPending
// applies the marks later (on idle, or before a search), within 0.1 s a call under the interactive policy.
// Objects that stick out of the grid are also kept in its outside list; once that list holds a tenth of all
// copies the grid is widened and refilled. Objects of the classes left out of the grid (print and layout
// frames, and rooms of type 0) are never stored in cells: every search tests them directly.
//
// All calls come from the user-interface thread. One process-wide flag keeps processPending of one manager
// from running inside that of another; the searching flag keeps it from changing the grid while a search
// walks it. Both are restored on every way out, exceptions included.

#include <cstdint>
#include <set>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKModel/Edit/ObjGridPolicy.h"

class BoundingBox;
class FindInfoParameters;
class HighResolutionTimer;
class TrelmView;
class lobject;
class managedDocument;

class __attribute__((visibility("default"))) SpacePartitionManager : public Manageable<managedDocument, TrelmUUID>
{
public:
    enum UpdatePolicy : std::int32_t
    {
        // processPending applies everything in one call.
        kImmediate = 0,
        // processPending stops after 0.1 s and resumes on the next call.
        kInteractive = 1
    };

    // The largest cell count per axis, and the objects per cell that callers aim at when they choose it.
    static constexpr unsigned SqrtMaxCells = 40;
    static constexpr double TargetObjPerCell = 10.0;
    // The time one call of processPending may spend under the interactive policy, in seconds.
    static constexpr double kPendingBudget = 0.1;

    using CacheSet = std::set<SpacePartitionObjectCache>;

    // Registers the manager in the document; the grid covers +-100000000 on both axes with 20 x 20 cells.
    // A cell count of 0 is taken as 1, one above SqrtMaxCells as SqrtMaxCells.
    SpacePartitionManager(managedDocument& document, const TrelmView* view, UpdatePolicy policy,
                          unsigned cellsPerAxis);
    ~SpacePartitionManager() override;

    // Queues the object's top-level edit object for adding (objects left out of the grid go to the set that
    // every search tests directly).
    void markForAdd(lobject& object);
    // Queues the object and its top-level edit object for removal, and takes them out of the queued adds
    // and of the directly tested set.
    void markForRemove(lobject& object);
    // Applies the queued removals, then the queued adds, then widens the grid when a tenth of the copies lie
    // outside it.
    void processPending();
    // A fresh default grid; the queued marks are dropped, the directly tested set stays.
    void clear();
    // Applies the search to every object that may lie within `radius` of `at`: the queued adds, the objects
    // of the cells the search square touches and of the outside list, and the directly tested set; objects
    // queued for removal are skipped. An object may be offered more than once.
    void forEachNear(const location& at, double radius, FindInfoParameters& search);

    unsigned getCellsPerAxis() const { return mCellsPerAxis; }
    UpdatePolicy getUpdatePolicy() const { return mPolicy; }
    const ObjectGrid& getGrid() const { return mGrid; }
    const CacheSet& getPendingAdds() const { return mPendingAdds; }
    const CacheSet& getPendingRemovals() const { return mPendingRemovals; }
    const CacheSet& getUnpartitioned() const { return mUnpartitioned; }

    // Resets the manager's grid to the box's x and y ranges with cells-per-axis squared cells; applied to
    // every object of the plan, it queues each for adding.
    class __attribute__((visibility("default"))) RegenerateFunction
    {
    public:
        RegenerateFunction(const BoundingBox& box, SpacePartitionManager& partition);
        void operator()(lobject& object) { mPartition.markForAdd(object); }

    private:
        SpacePartitionManager& mPartition;
    };

private:
    void resetGrid(const grid_array::Extents& extents, unsigned cellsPerAxis);
    bool removeQueuedWithinBudget(const HighResolutionTimer& timer);
    bool addQueuedWithinBudget(const HighResolutionTimer& timer);
    bool isOverBudget(const HighResolutionTimer& timer) const;
    void applyToKnown(const SpacePartitionObjectCache& cache, FindInfoParameters& search) const;
    bool isPendingRemoval(const SpacePartitionObjectCache& cache) const;

    ObjectGrid mGrid;
    CacheSet mPendingAdds;
    CacheSet mPendingRemovals;
    CacheSet mUnpartitioned;
    unsigned mCellsPerAxis;
    UpdatePolicy mPolicy;
    bool mSearching = false;
    const TrelmView* mView;
};
