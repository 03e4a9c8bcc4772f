#include "ZKModel/CAD/PointAdjacentEngine.h"

#include "ZKCommon/Face/Face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace point_adjacency_test {

// Records every pair handed to it, the window size of each call, and can ask for a restart once.
class RecordingEngine : public PointAdjacentEngine
{
public:
    using PointAdjacentEngine::PointAdjacentEngine;

    void adjacentAv(long a, long b, const long* window) override
    {
        pairs.emplace_back(std::min(a, b), std::max(a, b));
        long size = 0;
        while (window[size] != kWindowEnd)
            ++size;
        windowSizes.push_back(size);
        if (restartAt >= 0) {
            setStartScanAt(restartAt);
            restartAt = -1;
        }
    }

    void addPoint(double x, double y = 0.0)
    {
        mList.emplace_back(Location3(x, y, 0.0), 0, 0, nullptr, 0);
    }

    std::vector<std::pair<long, long>> pairs;
    std::vector<long> windowSizes;
    int restartAt = -1;
};

TEST(PointAdjacentEngineTest, EmptyListFindsNothing)
{
    RecordingEngine engine;
    EXPECT_FALSE(engine.doAllAdjacencyEngine());
    EXPECT_TRUE(engine.pairs.empty());
}

TEST(PointAdjacentEngineTest, OnlyNeighboursWithinToleranceOfTheFirstKeyAreExamined)
{
    // On one line the first keys are 0, 0.9 and 1.8 from the max corner.
    RecordingEngine engine;
    engine.addPoint(1.8);
    engine.addPoint(0.9);
    engine.addPoint(0.0);
    engine.setTolerance(1.0);
    EXPECT_TRUE(engine.doAllAdjacencyEngine());
    ASSERT_EQ(engine.pairs.size(), 1u);
    const auto& list = engine.getList();
    EXPECT_DOUBLE_EQ(list[0].firstKey, 0.0);
    EXPECT_DOUBLE_EQ(list[1].firstKey, 0.9);
    EXPECT_EQ(engine.pairs[0], std::make_pair(0L, 1L));
}

TEST(PointAdjacentEngineTest, RejectNeedsDistanceStrictlyBelowTolerance)
{
    RecordingEngine engine;
    engine.addPoint(2.0);
    engine.addPoint(2.0);
    engine.addPoint(5.0);
    engine.setTolerance(0.0);
    EXPECT_TRUE(engine.reject(0, 1));
    engine.setTolerance(3.0);
    EXPECT_FALSE(engine.reject(0, 1));
    EXPECT_TRUE(engine.reject(0, 2));
}

TEST(PointAdjacentEngineTest, LineModeMeasuresDistanceFromTheLine)
{
    RecordingEngine engine(true);
    Vector3 along(4.0, 0.0, 0.0);
    engine.getList().emplace_back(Location3(0, 0, 0), 0, 0, &along, 0);
    engine.addPoint(100.0, 0.5);
    engine.setTolerance(1.0);
    EXPECT_FALSE(engine.reject(0, 1));
    EXPECT_DOUBLE_EQ(engine.getList()[0].length, 4.0);
    engine.setTolerance(0.5);
    EXPECT_TRUE(engine.reject(0, 1));
}

TEST(PointAdjacentEngineTest, WindowHoldsAtMost64Points)
{
    RecordingEngine engine;
    for (int i = 0; i < 70; ++i)
        engine.addPoint(i * 0.001);
    engine.setTolerance(1.0);
    engine.doAllAdjacencyEngine();
    ASSERT_FALSE(engine.windowSizes.empty());
    EXPECT_EQ(engine.windowSizes.front(), 64);
    // The window of 64 gives every pair among them; the six left over form a window of their own.
    EXPECT_EQ(engine.pairs.size(), 64u * 63u / 2u + 6u * 5u / 2u);
    EXPECT_EQ(engine.windowSizes.back(), 6);
}

TEST(PointAdjacentEngineTest, RestartStopsTheLoopAndResumesAtTheIndex)
{
    RecordingEngine engine;
    engine.addPoint(0.0);
    engine.addPoint(0.1);
    engine.addPoint(0.2);
    engine.setTolerance(1.0);
    engine.restartAt = 1;
    EXPECT_TRUE(engine.doAllAdjacencyEngine());
    // First pass: (0,1) then stop; second pass from 1: (1,2).
    const std::vector<std::pair<long, long>> expected{{0, 1}, {1, 2}};
    EXPECT_EQ(engine.pairs, expected);
}

TEST(PointAdjacentEngineTest, CleanupKeepsMarkedEntriesAndFourInFront)
{
    RecordingEngine unmarked;
    unmarked.addPoint(1.0);
    unmarked.addPoint(2.0);
    EXPECT_FALSE(unmarked.doAllCleanup());
    EXPECT_TRUE(unmarked.getList().empty());

    RecordingEngine engine;
    for (int i = 0; i < 9; ++i)
        engine.addPoint(i);
    for (int i : {6, 8})
        engine.getList()[static_cast<std::size_t>(i)].setMarked(true);
    EXPECT_TRUE(engine.doAllCleanup());
    std::vector<double> kept;
    for (const PointInfo& point : engine.getList())
        kept.push_back(point.location.getX());
    EXPECT_EQ(kept, (std::vector<double>{0, 1, 2, 3, 6, 8}));
}

TEST(PointAdjacentEngineTest, FixPointInfoTakesVertexAndEdgeToTheNextVertexWrappingAround)
{
    Face face(0);
    face.addVert(Location3(0, 0, 0));
    face.addVert(Location3(3, 0, 0));
    face.addVert(Location3(3, -4, 0));
    PointInfo point;
    point.vertex = 2;
    point.fixPointInfo(&face);
    EXPECT_EQ(point.location.getY(), -4.0);
    EXPECT_EQ(point.magnitude, 4.0);
    EXPECT_DOUBLE_EQ(point.length, 5.0);
    EXPECT_DOUBLE_EQ(point.direction.getDX(), -0.6);
    EXPECT_DOUBLE_EQ(point.direction.getDY(), 0.8);
}

TEST(PointInfoTest, UpdatingDescribesTheGivenVertexOfTheFace)
{
    Face face(0);
    face.addVert(Location3(0, 0, 0));
    face.addVert(Location3(0, 2, 0));
    face.addVert(Location3(5, 2, 1));
    face.setSurfaceId(41);
    face.setOwnerNumber(7);
    PointInfo point(Location3(9, 9, 9), 3, 0, nullptr, 2);
    point.updatePointInfo(&face, 1);
    EXPECT_EQ(point.number, 41);
    EXPECT_EQ(point.vertex, 1);
    EXPECT_EQ(point.owner, 7);
    EXPECT_EQ(point.location.getY(), 2.0);
    EXPECT_EQ(point.magnitude, 2.0);
    EXPECT_DOUBLE_EQ(point.length, std::sqrt(26.0));
    EXPECT_THROW(point.updatePointInfo(nullptr, 0), std::exception);
}

} // namespace point_adjacency_test
