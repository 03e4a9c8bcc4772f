// Wall vertices against straight test walls: joining, merging, room release, nearness, the two scans and the
// stream record.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Wall/WallVertex.h"
#include "ZKModel/tests/support/WallTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace wall_vertex_test {
using wall_test_support::FakeWall;

TEST(WallVertexTest, FreeMeansExactlyOneWall)
{
    FakeWall a(location(0.0, 0.0), location(10.0, 0.0));
    FakeWall b(location(0.0, 0.0), location(0.0, 10.0));
    WallVertex vertex;
    EXPECT_FALSE(vertex.isFree());
    vertex.addWall(a, false);
    EXPECT_TRUE(vertex.isFree());
    vertex.addWall(b, false);
    EXPECT_FALSE(vertex.isFree());
    EXPECT_EQ(-1, vertex.getVertexIndex());
    EXPECT_EQ(0, a.invalidated) << "without notify only the list changes";
}

TEST(WallVertexTest, RoomDefiningWallsJoiningReleaseEveryWallsSections)
{
    struct Case
    {
        const char* name;
        bool existingNoRooms;
        bool newFurred;
        bool newNoRooms;
        int expectedReleases;
    } const cases[] = {
        {"two room-defining walls", false, false, false, 1},
        {"existing wall defines no rooms", true, false, false, 0},
        {"furred wall joins", false, true, false, 0},
        {"wall without room definition joins", false, false, true, 0},
    };
    for (Case const& c : cases) {
        FakeWall existing(location(0.0, 0.0), location(10.0, 0.0));
        FakeWall added(location(0.0, 0.0), location(0.0, 10.0));
        existing.noRoomDefinition = c.existingNoRooms;
        added.furred = c.newFurred;
        added.noRoomDefinition = c.newNoRooms;
        WallVertex vertex;
        vertex.addWall(existing, false);
        vertex.addWall(added, true);
        EXPECT_EQ(1, existing.invalidated) << c.name;
        EXPECT_EQ(1, added.invalidated) << c.name;
        EXPECT_EQ(c.expectedReleases, existing.released) << c.name;
        EXPECT_EQ(c.expectedReleases, added.released) << c.name;
    }
}

TEST(WallVertexTest, RemovingAWallReleasesItsRoomsEndingHere)
{
    FakeWall a(location(0.0, 0.0), location(10.0, 0.0));
    FakeWall b(location(0.0, 0.0), location(0.0, 10.0));
    FakeWall stranger(location(5.0, 5.0), location(6.0, 6.0));
    WallVertex vertex;
    vertex.addWall(a, false);
    vertex.addWall(b, false);
    a.roomEnds.insert(&vertex);
    vertex.removeWall(a);
    EXPECT_EQ(1, a.released);
    EXPECT_EQ(1, b.invalidated);
    vertex.removeWall(stranger);
    EXPECT_EQ(1u, vertex.getWalls().size()) << "a wall not at the vertex changes no list";
    EXPECT_EQ(2, b.invalidated);
}

TEST(WallVertexTest, MergingRewritesEveryWallsReferences)
{
    FakeWall a(location(0.0, 0.0), location(10.0, 0.0));
    FakeWall b(location(10.0, 0.0), location(10.0, 10.0));
    a.addEndVertices();
    b.addEndVertices();
    const WallVertex::VertexPtr keep = a.vertices.back();
    std::weak_ptr<WallVertex> dropped = b.vertices.front();

    WallVertex::mergeVertices(keep, keep);
    EXPECT_EQ(1u, keep->getWalls().size()) << "the same vertex twice does nothing";

    WallVertex::mergeVertices(keep, b.vertices.front()); // an entry of the list being rewritten
    EXPECT_EQ(keep, b.vertices.front());
    EXPECT_EQ(2u, keep->getWalls().size());
    EXPECT_TRUE(dropped.expired()) << "the dropped vertex went with its last holder";
    EXPECT_EQ(1, a.released) << "two room-defining vertices merged";
}

struct JoinCase
{
    const char* name;
    location point;
    bool joins;
};

TEST(WallVertexTest, ConnectJoinsWallsThroughThePoint)
{
    const JoinCase cases[] = {
        {"on the line", location(5.0, 0.0), true},
        {"0.0005 off the line", location(5.0, 0.0005), true},
        {"0.002 off the line", location(5.0, 0.002), false},
        {"0.0005 beyond the end", location(10.0005, 0.0), true},
        {"0.002 beyond the end", location(10.002, 0.0), false},
        {"0.002 before the start", location(-0.002, 0.0), false},
    };
    for (JoinCase const& c : cases) {
        FakeWall wall(location(0.0, 0.0), location(10.0, 0.0));
        std::vector<WallDLLInterface*> floor{nullptr, &wall};
        auto vertex = std::make_shared<WallVertex>(c.point);
        WallVertex::connectWallVerts(vertex, &floor);
        EXPECT_EQ(c.joins, vertex->hasWall(wall)) << c.name;
        EXPECT_EQ(c.joins ? 1u : 0u, wall.vertices.size()) << c.name;
    }
}

TEST(WallVertexTest, ConnectMergesWithAVertexAlreadyThere)
{
    FakeWall wall(location(0.0, 0.0), location(10.0, 0.0));
    wall.addEndVertices();
    auto joint = std::make_shared<WallVertex>(location(4.0, 0.0));
    wall.insertVertex(joint);
    std::vector<WallDLLInterface*> floor{&wall};

    auto vertex = std::make_shared<WallVertex>(location(4.0009, 0.0));
    WallVertex::connectWallVerts(vertex, &floor);
    ASSERT_EQ(3u, wall.vertices.size()) << "no second vertex at the same place";
    EXPECT_EQ(vertex, wall.vertices[1]);
    EXPECT_TRUE(joint->getWalls().empty());

    auto alreadyThere = wall.vertices[1];
    WallVertex::connectWallVerts(alreadyThere, &floor);
    EXPECT_EQ(3u, wall.vertices.size()) << "a wall already at the vertex is skipped";
}

TEST(WallVertexTest, NearnessIsStrict)
{
    FakeWall wall(location(0.0, 0.0), location(100.0, 0.0), 10.0);
    FakeWall other(location(0.0, 0.0), location(0.0, 100.0), 10.0);
    WallVertex vertex(location(0.0, 0.0));
    vertex.addWall(wall, false);
    vertex.addWall(other, false);
    const double limit = 1.1 * 10.0;
    EXPECT_FALSE(vertex.isPointNear(location(0.0, limit), other));
    EXPECT_TRUE(vertex.isPointNear(location(0.0, 10.9), other));
    EXPECT_FALSE(vertex.isPointNear(location(30.0, 0.0), other)) << "on the line but too far from the vertex";
    EXPECT_TRUE(vertex.isPointNear(location(0.0, 10.9), wall)) << "the other wall answers";
}

TEST(WallVertexTest, TwoClosestWallsSkipParallelOnes)
{
    FakeWall along(location(0.0, 0.0), location(10.0, 0.0));
    FakeWall straightOn(location(0.0, 0.0), location(-10.0, 0.0));
    FakeWall up(location(0.0, 0.0), location(0.0, 10.0));
    WallVertex vertex(location(0.0, 0.0));
    vertex.addWall(straightOn, false);
    vertex.addWall(along, false);

    std::array<WallDLLInterface*, 2> out{nullptr, nullptr};
    WallVertex::getTwoClosestWalls(location(5.0, 1.0), vertex, out);
    EXPECT_EQ(&along, out[0]);
    EXPECT_EQ(nullptr, out[1]) << "every other wall is parallel";

    vertex.addWall(up, false);
    out = {nullptr, nullptr};
    WallVertex::getTwoClosestWalls(location(5.0, -1.0), vertex, out);
    EXPECT_EQ(&along, out[0]);
    EXPECT_EQ(&up, out[1]);
}

TEST(WallVertexTest, ScansOverVerticesAndWalls)
{
    FakeWall wall(location(0.0, 0.0), location(10.0, 0.0));
    wall.addEndVertices();
    wall.insertVertex(std::make_shared<WallVertex>(location(5.0, 0.0)));
    auto const& list = wall.vertices;

    vlistScan backwards(&wall, 1, -1);
    EXPECT_EQ(list[2], backwards.next());
    EXPECT_EQ(list[1], backwards.next());
    EXPECT_EQ(list[0], backwards.next());
    EXPECT_EQ(nullptr, backwards.next());
    EXPECT_EQ(nullptr, backwards.next());

    vlistScan fromOne(&wall, 0, 1);
    EXPECT_EQ(list[1], fromOne.next());
    EXPECT_EQ(list[2], fromOne.next());
    EXPECT_EQ(nullptr, fromOne.next());

    EXPECT_EQ(nullptr, vlistScan(&wall, 0, 3).next()) << "a start outside the list leaves the scan exhausted";
    EXPECT_EQ(nullptr, vlistScan(&wall, 1, 7).next());

    long index = 99;
    XwallScan onlySkipped(*list[2], &wall);
    EXPECT_EQ(nullptr, onlySkipped.next(index));
    EXPECT_EQ(99, index);

    FakeWall branch(location(10.0, 0.0), location(10.0, 10.0));
    branch.insertVertex(list[2]);
    XwallScan others(*list[2], &branch);
    EXPECT_EQ(&wall, others.next(index));
    EXPECT_EQ(2, index) << "the wall's end";
    EXPECT_EQ(nullptr, others.next(index));
}

TEST(WallVertexTest, StreamRecordAndOlderForms)
{
    WallVertex vertex(location(1.5, -2.25));
    vertex.setVertexIndex(7);
    std::vector<unsigned char> bytes;
    {
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        vertex.write(out);
    }
    EXPECT_EQ(testsupport::ByteBuilder().f64(1.5).f64(-2.25).i32(7).bytes(),
              std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(WallVertex::kWallVertexType, vertex.which());

    struct Case
    {
        const char* name;
        int version;
        std::vector<std::uint8_t> record;
        std::int32_t expectedIndex;
    } const cases[] = {
        {"current", currentStreamVersion, testsupport::ByteBuilder().f64(3.0).f64(4.0).i32(70000).i16(0x55).bytes(),
         70000},
        {"int16 index", 899, testsupport::ByteBuilder().f64(3.0).f64(4.0).i16(-2).i16(0x55).bytes(), -2},
        {"padded", 299, testsupport::ByteBuilder().f64(3.0).f64(4.0).i16(12).i32(-1).i16(0x55).bytes(), 12},
    };
    for (Case const& c : cases) {
        std::vector<unsigned char> input(c.record.begin(), c.record.end());
        Dyn_BuffIOStream in(input, c.version, baseIOStream::in);
        WallVertex read;
        read.read(in);
        std::int16_t marker = 0;
        in >> marker;
        EXPECT_EQ(location(3.0, 4.0), read.getPoint()) << c.name;
        EXPECT_EQ(c.expectedIndex, read.getVertexIndex()) << c.name;
        EXPECT_EQ(0x55, marker) << c.name << ": the record ends where it should";
    }
}

} // namespace wall_vertex_test
