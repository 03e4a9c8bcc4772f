// Spatial partitions: objects in grid cells and in the outside list, widening, queued marks with the time
// budget, the searches near a point, and recovery after a failure during processing.

#include "ZKCommon/GeneralUtils/Timers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Edit/SpacePartitionManager.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace space_partition_test {

// A document object with a rectangle as its bounding box (none while `hasBox` is false). A search finds it
// at distance 0 inside the rectangle and far away elsewhere, and it counts how often it was measured for the grid and for a search.
class BoxObject : public ModelObject
{
public:
    BoxObject(managedDocument& document, double x0, double y0, double x1, double y1)
        : ModelObject(document), box{x0, y0, x1, y1}
    {
    }

    lobject* makeCopy() const override { throw std::logic_error("not copied"); }
    std::int16_t which() const override { return 700; }
    void getBoundingBox(const TrelmView*, BoundingBox& out) const override
    {
        if (whenMeasured)
            whenMeasured();
        if (!hasBox)
            return;
        out.include(location(box[0], box[1]));
        out.include(location(box[2], box[3]));
    }
    void findObject(const FindInfoParameters& search, FindInfoResult& result) const override
    {
        ++probes;
        if (whenFound)
            whenFound();
        const location& at = search.mLocation;
        const bool inside = at.pGetx() >= box[0] && at.pGetx() <= box[2] && at.pGety() >= box[1] && at.pGety() <= box[3];
        result.mDistance = inside ? 0.0 : 1000.0;
    }

    double box[4];
    bool hasBox = true;
    std::function<void()> whenMeasured;
    std::function<void()> whenFound;
    mutable int probes = 0;
};

// A clock that only moves when told to.
struct ManualClock
{
    ManualClock() : saved(setTimerClock(&read)) { now() = {}; }
    ~ManualClock() { setTimerClock(saved); }
    static std::chrono::steady_clock::time_point& now()
    {
        static std::chrono::steady_clock::time_point current;
        return current;
    }
    static std::chrono::steady_clock::time_point read() { return now(); }
    static void advance(double seconds)
    {
        now() += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    }
    TimerClock saved;
};

BoundingBox planBox(double x0, double y0, double x1, double y1)
{
    BoundingBox box;
    box.include(location(x0, y0));
    box.include(location(x1, y1));
    return box;
}

class SpacePartitionTest : public ::testing::Test
{
protected:
    SpacePartitionTest() { SpacePartitionManager::RegenerateFunction(planBox(0, 0, 100, 100), partition); }

    BoxObject& object(double x0, double y0, double x1, double y1)
    {
        objects.push_back(std::make_unique<BoxObject>(document, x0, y0, x1, y1));
        return *objects.back();
    }
    // The objects a search near the point is offered, and finds.
    std::vector<const lobject*> foundNear(const location& at, double radius)
    {
        FindInfoParameters search(1.0);
        search.mLocation = at;
        partition.forEachNear(at, radius, search);
        std::vector<const lobject*> found;
        for (const FindInfoResult& hit : *search.mResults)
            found.push_back(hit.mObject);
        return found;
    }
    static bool holds(const ObjectGrid::ItemList& items, const lobject& object)
    {
        const auto& id = dynamic_cast<const ModelObject&>(object).getID();
        return std::any_of(items.begin(), items.end(), [&id](const auto& cache) { return cache.getID() == id; });
    }

    managedDocument document;
    SpacePartitionManager partition{document, nullptr, SpacePartitionManager::kImmediate, 10};
    std::vector<std::unique_ptr<BoxObject>> objects;
};

TEST(SpacePartitionSetup, CellCountsAreKeptBetweenOneAndForty)
{
    managedDocument document;
    for (const auto& [asked, kept] : std::vector<std::pair<unsigned, unsigned>>{{0, 1}, {7, 7}, {40, 40}, {100, 40}}) {
        SpacePartitionManager partition(document, nullptr, SpacePartitionManager::kInteractive, asked);
        EXPECT_EQ(partition.getCellsPerAxis(), kept) << asked;
        EXPECT_TRUE(partition.isManaged());
        EXPECT_EQ(partition.getGrid().getCounts(), (std::pair<std::int32_t, std::int32_t>{20, 20}));
    }
}

TEST_F(SpacePartitionTest, ADegeneratePlanBoxStillGivesCellsOfPositiveSize)
{
    SpacePartitionManager::RegenerateFunction(planBox(5, 0, 5, 100), partition);
    EXPECT_GT(partition.getGrid().getCellSize().first, 0.0);
    EXPECT_GT(partition.getGrid().getExtents().first.second, partition.getGrid().getExtents().first.first);
    EXPECT_EQ(partition.getGrid().getCounts(), (std::pair<std::int32_t, std::int32_t>{10, 10}));
}

TEST_F(SpacePartitionTest, AnObjectOnACellBoundaryIsInBothCells)
{
    const ObjectGrid& grid = partition.getGrid();
    const double boundary = grid.getCell(1, 0).bounds.first.first;
    ASSERT_EQ(grid.getCell(0, 0).bounds.first.second, boundary);
    BoxObject& edge = object(5, 5, boundary, 8);
    partition.markForAdd(edge);
    partition.processPending();
    EXPECT_TRUE(holds(grid.getCell(0, 0).items, edge));
    EXPECT_TRUE(holds(grid.getCell(1, 0).items, edge));
    EXPECT_FALSE(holds(grid.getCell(2, 0).items, edge));
    EXPECT_FALSE(holds(grid.getCell(0, 1).items, edge));
    EXPECT_EQ(grid.getEntryCount(), 2);
    EXPECT_TRUE(partition.getPendingAdds().empty());
}

TEST_F(SpacePartitionTest, SearchesMeasureOnlyTheObjectsOfTouchedCells)
{
    BoxObject& nearby = object(12, 12, 14, 14);
    BoxObject& far = object(85, 85, 90, 90);
    partition.markForAdd(nearby);
    partition.markForAdd(far);
    partition.processPending();
    EXPECT_EQ(foundNear(location(13, 13), 1.0), (std::vector<const lobject*>{&nearby}));
    EXPECT_EQ(far.probes, 0);
}

TEST_F(SpacePartitionTest, ObjectsBeyondTheGridAreFoundOutsideUntilTheGridWidens)
{
    for (int i = 0; i < 20; ++i) {
        BoxObject& inside = object(i * 4.0 + 1.0, 1, i * 4.0 + 2.0, 2);
        partition.markForAdd(inside);
    }
    BoxObject& beyond = object(150, 5, 160, 6);
    partition.markForAdd(beyond);
    partition.processPending();
    ASSERT_EQ(partition.getGrid().getOutside().size(), 1u);
    EXPECT_EQ(foundNear(location(155, 5.5), 1.0), (std::vector<const lobject*>{&beyond}));

    for (double x : {200.0, 300.0}) {
        BoxObject& more = object(x, 5, x + 1, 6);
        partition.markForAdd(more);
    }
    partition.processPending();
    EXPECT_TRUE(partition.getGrid().getOutside().empty());
    EXPECT_EQ(partition.getGrid().getExtents().first.second, 301.0);
    EXPECT_EQ(foundNear(location(155, 5.5), 1.0), (std::vector<const lobject*>{&beyond}));
}

TEST_F(SpacePartitionTest, AnObjectWithoutAGoodBoxIsNeitherInACellNorOutside)
{
    BoxObject& boxless = object(10, 10, 20, 20);
    boxless.hasBox = false;
    partition.markForAdd(boxless);
    partition.processPending();
    EXPECT_EQ(partition.getGrid().getEntryCount(), 0);
    EXPECT_TRUE(foundNear(location(15, 15), 5.0).empty());
}

TEST_F(SpacePartitionTest, UnboundedExtentsAreRefusedAndHugeOnesAreClampedToTheGrid)
{
    BoxObject& unbounded = object(10, 10, std::numeric_limits<double>::infinity(), 20);
    BoxObject& huge = object(12, 32, 1.0e300, 33);
    partition.markForAdd(unbounded);
    partition.markForAdd(huge);
    partition.processPending();
    EXPECT_FALSE(partition.getGrid().isPlaced(unbounded.getID()));
    ASSERT_TRUE(partition.getGrid().isPlaced(huge.getID()));
    // Nine cells and the outside list: a tenth of the copies outside, so the grid widens to hold it.
    EXPECT_TRUE(partition.getGrid().getOutside().empty());
    EXPECT_EQ(partition.getGrid().getExtents().first.second, 1.0e300);
    EXPECT_EQ(partition.getGrid().getEntryCount(), 10);
    EXPECT_EQ(foundNear(location(5.0e299, 32.5), 1.0), (std::vector<const lobject*>{&huge}));
}

TEST_F(SpacePartitionTest, RemovingThenAddingMovesTheObjectWithFreshExtents)
{
    BoxObject& moving = object(12, 12, 14, 14);
    partition.markForAdd(moving);
    partition.processPending();
    moving.box[0] = 72;
    moving.box[2] = 74;
    partition.markForRemove(moving);
    partition.markForAdd(moving);
    partition.processPending();
    EXPECT_FALSE(holds(partition.getGrid().getCell(1, 1).items, moving));
    EXPECT_TRUE(holds(partition.getGrid().getCell(7, 1).items, moving));
    EXPECT_EQ(partition.getGrid().getEntryCount(), 1);
}

TEST_F(SpacePartitionTest, QueuedObjectsAreOfferedAndQueuedRemovalsAreNot)
{
    SpacePartitionManager interactive(document, nullptr, SpacePartitionManager::kInteractive, 10);
    BoxObject& placed = object(12, 12, 14, 14);
    interactive.markForAdd(placed);
    interactive.processPending();
    BoxObject& queued = object(80, 80, 81, 81);
    interactive.markForAdd(queued);
    interactive.markForRemove(placed);

    FindInfoParameters search(1.0);
    interactive.forEachNear(location(13, 13), 1.0, search);
    EXPECT_EQ(queued.probes, 1);
    EXPECT_EQ(placed.probes, 0);
}

TEST_F(SpacePartitionTest, TheInteractivePolicyStopsAfterItsBudgetAndResumes)
{
    ManualClock clock;
    SpacePartitionManager interactive(document, nullptr, SpacePartitionManager::kInteractive, 10);
    for (int i = 0; i < 5; ++i) {
        BoxObject& slow = object(i * 10.0 + 1.0, 1, i * 10.0 + 2.0, 2);
        slow.whenMeasured = [] { ManualClock::advance(0.06); };
        interactive.markForAdd(slow);
    }
    interactive.processPending();
    EXPECT_EQ(interactive.getPendingAdds().size(), 3u);
    interactive.processPending();
    EXPECT_EQ(interactive.getPendingAdds().size(), 1u);
    interactive.processPending();
    EXPECT_TRUE(interactive.getPendingAdds().empty());
    EXPECT_EQ(interactive.getGrid().getEntryCount(), 5);
}

TEST_F(SpacePartitionTest, AFailureDuringProcessingDoesNotStopLaterProcessing)
{
    BoxObject& failing = object(12, 12, 14, 14);
    bool fail = true;
    failing.whenMeasured = [&fail] {
        if (fail)
            throw std::runtime_error("no box");
    };
    partition.markForAdd(failing);
    EXPECT_THROW(partition.processPending(), std::runtime_error);

    fail = false;
    BoxObject& later = object(52, 52, 53, 53);
    partition.markForAdd(later);
    partition.processPending();
    EXPECT_TRUE(partition.getPendingAdds().empty());
    EXPECT_EQ(partition.getGrid().getEntryCount(), 2) << "the failed object is added on the next call";

}

TEST_F(SpacePartitionTest, ProcessingWaitsWhileASearchRuns)
{
    BoxObject& placed = object(12, 12, 14, 14);
    partition.markForAdd(placed);
    partition.processPending();
    BoxObject& queued = object(50, 50, 51, 51);
    placed.whenFound = [this, &queued] {
        partition.markForAdd(queued);
        partition.processPending();
    };
    foundNear(location(13, 13), 1.0);
    EXPECT_EQ(partition.getPendingAdds().size(), 1u);
    placed.whenFound = nullptr;
    partition.processPending();
    EXPECT_TRUE(partition.getPendingAdds().empty());
}

// A room over the square (12, 12) to (18, 18), inside one cell.
class RoomObject : public BoxObject, public room_test_support::FakeRoom
{
public:
    RoomObject(managedDocument& document, int type) : BoxObject(document, 12, 12, 18, 18), FakeRoom(type) {}
};

bool isUnpartitioned(const SpacePartitionManager& partition, const lobject& object)
{
    const auto& id = dynamic_cast<const ModelObject&>(object).getID();
    const auto& left = partition.getUnpartitioned();
    return std::any_of(left.begin(), left.end(), [&id](const auto& cache) { return cache.getID() == id; });
}

TEST_F(SpacePartitionTest, RoomsOfTypeZeroStayOutOfTheCellsAndEverySearchIsOfferedThem)
{
    RoomObject typeZero(document, 0);
    RoomObject bedroom(document, 3);
    partition.markForAdd(typeZero);
    partition.markForAdd(bedroom);
    partition.processPending();
    EXPECT_TRUE(isUnpartitioned(partition, typeZero));
    EXPECT_FALSE(isUnpartitioned(partition, bedroom));
    EXPECT_EQ(partition.getGrid().getEntryCount(), 1);

    foundNear(location(90, 90), 1.0);
    EXPECT_EQ(typeZero.probes, 1);
    EXPECT_EQ(bedroom.probes, 0);
}

TEST(SpacePartitionFrames, APrintFrameIsNeverPutInACell)
{
    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan{document};
    auto* frame = new pictframe(pvector(location(10, 10), vector(1.0, 0.0, 50.0)), 30.0, plan.drawing);
    SpacePartitionManager partition{document, nullptr, SpacePartitionManager::kImmediate, 10};
    SpacePartitionManager::RegenerateFunction(planBox(0, 0, 100, 100), partition);
    partition.markForAdd(*frame);
    partition.processPending();
    EXPECT_EQ(partition.getGrid().getEntryCount(), 0);
    EXPECT_TRUE(partition.getGrid().getOutside().empty());
    EXPECT_TRUE(isUnpartitioned(partition, *frame));
}

} // namespace space_partition_test
