#include "ZKModel/Edit/SpacePartitionManager.h"

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Room/RoomDLLInterface.h"

class pictframe;

namespace space_partition_detail {

const grid_array::Extents kDefaultExtents{{-100000000.0, 100000000.0}, {-100000000.0, 100000000.0}};
constexpr std::int32_t kDefaultCells = 20;

// One processPending at a time in the whole process.
bool& processingPending()
{
    static bool running = false;
    return running;
}

// Sets a flag for the lifetime of the guard and restores its old value however the scope ends.
class FlagGuard
{
public:
    explicit FlagGuard(bool& flag) : mFlag(flag), mSaved(flag) { mFlag = true; }
    ~FlagGuard() { mFlag = mSaved; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& mFlag;
    bool mSaved;
};

// The classes kept out of the grid: print and layout frames, and rooms of type 0. Any other object is
// partitioned.
class DontPartition : public BaseVisitor, public Visitor<lobject>, public Visitor<pictframe>
{
public:
    void visit(lobject&) override { leftOut = false; }
    void visit(pictframe&) override { leftOut = true; }
    bool leftOut = false;
};

bool isLeftOutOfGrid(lobject& object)
{
    if (const auto* room = dynamic_cast<const RoomDLLInterface*>(&object); room != nullptr && room->getRoomType() == 0)
        return true;
    DontPartition test;
    object.accept(test);
    return test.leftOut;
}

using ManagedObject = Manageable<managedDocument, TrelmUUID>;

const ManagedObject* asManaged(const lobject* object)
{
    const auto* managed = dynamic_cast<const ManagedObject*>(object);
    return managed != nullptr && managed->isManaged() ? managed : nullptr;
}

lobject& topLevelEditObject(lobject& object, int line)
{
    auto* top = dynamic_cast<lobject*>(object.getTopLevelEditObject());
    if (top == nullptr)
        NullPointerRaiser::Throw("parent", "ZKModel/Edit/SpacePartitionManager", static_cast<unsigned>(line));
    return *top;
}

// Puts the identifier into the set; an entry that was there forgets its extents.
void insertFresh(SpacePartitionManager::CacheSet& set, const TrelmUUID& id)
{
    const auto [entry, inserted] = set.emplace(id);
    if (!inserted)
        entry->forgetExtents();
}

void queueRemoval(SpacePartitionManager::CacheSet& removals, SpacePartitionManager::CacheSet& adds,
                  SpacePartitionManager::CacheSet& unpartitioned, const lobject* object)
{
    const ManagedObject* managed = asManaged(object);
    if (managed == nullptr)
        return;
    const SpacePartitionObjectCache key(managed->getID());
    insertFresh(removals, key.getID());
    adds.erase(key);
    unpartitioned.erase(key);
}

unsigned clampedCellCount(unsigned cellsPerAxis)
{
    return std::clamp(cellsPerAxis, 1u, SpacePartitionManager::SqrtMaxCells);
}

} // namespace space_partition_detail

SpacePartitionManager::SpacePartitionManager(managedDocument& document, const TrelmView* view, UpdatePolicy policy,
                                             unsigned cellsPerAxis)
    : Manageable(document),
      mGrid(space_partition_detail::kDefaultExtents, space_partition_detail::kDefaultCells,
            space_partition_detail::kDefaultCells, std::make_unique<ObjGridPolicy>(view, document)),
      mCellsPerAxis(space_partition_detail::clampedCellCount(cellsPerAxis)), mPolicy(policy), mView(view)
{
}

SpacePartitionManager::~SpacePartitionManager() = default;

void SpacePartitionManager::resetGrid(const grid_array::Extents& extents, unsigned cellsPerAxis)
{
    mGrid.setPolicy(std::make_unique<ObjGridPolicy>(mView, getManager()));
    mGrid.reset(extents, static_cast<std::int32_t>(cellsPerAxis), static_cast<std::int32_t>(cellsPerAxis));
}

void SpacePartitionManager::clear()
{
    mGrid.reset(space_partition_detail::kDefaultExtents, space_partition_detail::kDefaultCells,
                space_partition_detail::kDefaultCells);
    mPendingAdds.clear();
    mPendingRemovals.clear();
}

void SpacePartitionManager::markForAdd(lobject& object)
{
    namespace detail = space_partition_detail;
    lobject& top = detail::topLevelEditObject(object, 131);
    const detail::ManagedObject* managed = detail::asManaged(&top);
    if (managed == nullptr)
        return;
    detail::insertFresh(detail::isLeftOutOfGrid(object) ? mUnpartitioned : mPendingAdds, managed->getID());
}

void SpacePartitionManager::markForRemove(lobject& object)
{
    namespace detail = space_partition_detail;
    detail::queueRemoval(mPendingRemovals, mPendingAdds, mUnpartitioned, &object);
    detail::queueRemoval(mPendingRemovals, mPendingAdds, mUnpartitioned, &detail::topLevelEditObject(object, 153));
}

bool SpacePartitionManager::isOverBudget(const HighResolutionTimer& timer) const
{
    return mPolicy == kInteractive && timer.getElapsedTime() > kPendingBudget;
}

// Removes the queued ids in order; false when the budget ran out (the ids done so far leave the queue).
bool SpacePartitionManager::removeQueuedWithinBudget(const HighResolutionTimer& timer)
{
    for (auto entry = mPendingRemovals.begin(); entry != mPendingRemovals.end();) {
        mGrid.remove(entry->getID());
        entry = mPendingRemovals.erase(entry);
        if (isOverBudget(timer))
            return false;
    }
    return true;
}

bool SpacePartitionManager::addQueuedWithinBudget(const HighResolutionTimer& timer)
{
    for (auto entry = mPendingAdds.begin(); entry != mPendingAdds.end();) {
        mGrid.add(*entry);
        entry = mPendingAdds.erase(entry);
        if (isOverBudget(timer))
            return false;
    }
    return true;
}

void SpacePartitionManager::processPending()
{
    namespace detail = space_partition_detail;
    if (mSearching || detail::processingPending())
        return;
    detail::FlagGuard running(detail::processingPending());
    const HighResolutionTimer timer;
    if (!removeQueuedWithinBudget(timer) || !addQueuedWithinBudget(timer))
        return;
    const auto outside = static_cast<std::int64_t>(mGrid.getOutside().size());
    if (outside > 0 && outside * 10 >= mGrid.getEntryCount())
        mGrid.widen();
}

bool SpacePartitionManager::isPendingRemoval(const SpacePartitionObjectCache& cache) const
{
    return mPendingRemovals.count(cache) != 0;
}

void SpacePartitionManager::applyToKnown(const SpacePartitionObjectCache& cache, FindInfoParameters& search) const
{
    if (lobject* object = mGrid.getPolicy().resolve(cache))
        search(*object);
}

void SpacePartitionManager::forEachNear(const location& at, double radius, FindInfoParameters& search)
{
    if (mPolicy == kImmediate)
        processPending();
    if (!isManaged())
        error::assertionFailed("ZKModel/Edit/SpacePartitionManager", 60, "isManaged()");
    space_partition_detail::FlagGuard searching(mSearching);
    for (const SpacePartitionObjectCache& cache : mPendingAdds)
        applyToKnown(cache, search);
    const grid_array::Extents square{{at.pGetx() - radius, at.pGetx() + radius},
                                     {at.pGety() - radius, at.pGety() + radius}};
    mGrid.forEachNear(square, [this, &search](const SpacePartitionObjectCache& cache) {
        if (!isPendingRemoval(cache))
            applyToKnown(cache, search);
    });
    for (const SpacePartitionObjectCache& cache : mUnpartitioned)
        if (!isPendingRemoval(cache))
            applyToKnown(cache, search);
}

SpacePartitionManager::RegenerateFunction::RegenerateFunction(const BoundingBox& box,
                                                              SpacePartitionManager& partition)
    : mPartition(partition)
{
    if (!partition.isManaged()) {
        error::assertionFailed("ZKModel/Edit/SpacePartitionManager", 80, "mPartition.isManaged()");
        return;
    }
    const grid_array::Extents extents{{box.getXmin(), box.getXmax()}, {box.getYmin(), box.getYmax()}};
    // An empty or unbounded plan box keeps the default area: the grid then widens to what it is given.
    const bool usable = box.isGood() && grid_array::isFinite(extents);
    partition.resetGrid(usable ? extents : space_partition_detail::kDefaultExtents, partition.mCellsPerAxis);
}
