// Joining a wall into its floor (on fake walls), and the joining tests offered on their own: sharing
// geometry and finding a splice partner.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKModel/Wall/ConnectWall.h"
#include "ZKModel/tests/WallTestSupport.h"

namespace connect_wall_test {
using wall_test_support::FakeWall;

TEST(ConnectWallTest, WhichWallsMayShareGeometry)
{
    struct Case
    {
        const char* name;
        void (*setUp)(FakeWall& a, FakeWall& b);
        bool expected;
    } const cases[] = {
        {"two room-defining walls", [](FakeWall&, FakeWall&) {}, false},
        {"railing on a host", [](FakeWall& a, FakeWall& b) { a.railing = true; b.railingHost = true; }, true},
        {"host under a railing that never shares",
         [](FakeWall& a, FakeWall& b) { b.railing = true; a.railingHost = true; b.noSharedGeometry = true; }, true},
        {"room wall and wall without rooms", [](FakeWall& a, FakeWall&) { a.noRoomDefinition = true; }, true},
        {"never shares", [](FakeWall& a, FakeWall& b) { a.noRoomDefinition = true; b.noSharedGeometry = true; }, false},
        {"two furred walls", [](FakeWall& a, FakeWall& b) { a.furred = true; b.furred = true; }, false},
        {"furred and room wall", [](FakeWall& a, FakeWall&) { a.furred = true; }, true},
    };
    for (auto const& c : cases) {
        FakeWall a(location(0.0, 0.0), location(10.0, 0.0));
        FakeWall b(location(0.0, 0.0), location(10.0, 0.0));
        c.setUp(a, b);
        EXPECT_EQ(c.expected, ConnectWall::canBeCogeometric(a, b)) << c.name;
        EXPECT_EQ(c.expected, ConnectWall::canBeCogeometric(b, a)) << c.name;
    }
}

class SpliceTest : public ::testing::Test
{
protected:
    // wall runs (0,0)-(10,0); next continues it to `nextEnd` from the shared vertex at (10, 0).
    void build(location const& nextStart, location const& nextEnd)
    {
        next = std::make_unique<FakeWall>(nextStart, nextEnd);
        wall.addEndVertices();
        next->insertVertex(wall.vertices.back());
        next->insertVertex(std::make_shared<WallVertex>(next->start == wall.end ? nextEnd : nextStart));
    }

    FakeWall wall{location(0.0, 0.0), location(10.0, 0.0)};
    std::unique_ptr<FakeWall> next;
};

TEST_F(SpliceTest, ExactContinuationWithEqualPropertiesIsThePartner)
{
    build(location(10.0, 0.0), location(20.0, 0.0));
    EXPECT_EQ(next.get(), ConnectWall::getSpliceWall(wall, 1));
    EXPECT_EQ(nullptr, ConnectWall::getSpliceWall(wall, 0)) << "a free start has no partner";
}

TEST_F(SpliceTest, RefusedPartners)
{
    struct Case
    {
        const char* name;
        location nextStart;
        location nextEnd;
        void (*change)(FakeWall& wall, FakeWall& next);
    } const cases[] = {
        {"runs the other way", location(20.0, 0.0), location(10.0, 0.0), [](FakeWall&, FakeWall&) {}},
        {"turns a corner", location(10.0, 0.0), location(10.0, 10.0), [](FakeWall&, FakeWall&) {}},
        {"different properties", location(10.0, 0.0), location(20.0, 0.0), [](FakeWall&, FakeWall& n) { n.kind = 1; }},
        {"own end offset", location(10.0, 0.0), location(20.0, 0.0), [](FakeWall& w, FakeWall&) { w.endOffset[1] = 0.5; }},
        {"partner's end offset", location(10.0, 0.0), location(20.0, 0.0),
         [](FakeWall&, FakeWall& n) { n.endOffset[0] = -0.5; }},
    };
    for (auto const& c : cases) {
        wall.vertices.clear();
        build(c.nextStart, c.nextEnd);
        c.change(wall, *next);
        EXPECT_EQ(nullptr, ConnectWall::getSpliceWall(wall, 1)) << c.name;
    }
}

TEST_F(SpliceTest, TJointAtTheVertexRefusesEverything)
{
    build(location(10.0, 0.0), location(20.0, 0.0));
    FakeWall crossing(location(10.0, -5.0), location(10.0, 5.0));
    crossing.addEndVertices();
    crossing.insertVertex(wall.vertices.back());
    ASSERT_FALSE(crossing.isEndVertex(wall.vertices.back().get()));
    EXPECT_EQ(nullptr, ConnectWall::getSpliceWall(wall, 1));
}

// ---------------------------------------------------------------------------------------------------------
// Joining a wall into its floor

using wall_test_support::FakeFloor;

bool isAt(location const& a, location const& b)
{
    return a.DistToLoc(b) < 1e-9;
}

// The vertex of the wall at p, or null.
std::shared_ptr<WallVertex> vertexAt(FakeWall& wall, location const& p)
{
    for (auto const& vertex : wall.vertices)
        if (vertex && isAt(vertex->getPoint(), p))
            return vertex;
    return nullptr;
}

TEST(ConnectWallJoinTest, WallDrawnAcrossAnotherIsSplitAndTheCrossedWallGainsAJoint)
{
    FakeFloor floor;
    FakeWall& crossed = floor.add(location(0.0, -50.0), location(0.0, 50.0));
    FakeWall& drawn = floor.add(location(-50.0, 0.0), location(50.0, 0.0));
    const ConnectWall joined(drawn);

    ASSERT_EQ(3u, floor.standing().size());
    FakeWall& piece = *floor.standing()[2];
    EXPECT_TRUE(isAt(drawn.start, location(-50.0, 0.0)) && isAt(drawn.end, location(0.0, 0.0)));
    EXPECT_TRUE(isAt(piece.start, location(0.0, 0.0)) && isAt(piece.end, location(50.0, 0.0)));
    EXPECT_DOUBLE_EQ(100.0, crossed.getLength()) << "the crossed wall keeps its length";
    ASSERT_EQ(3u, crossed.vertices.size()) << "ends and the joint";
    const auto joint = crossed.vertices[1];
    EXPECT_TRUE(isAt(joint->getPoint(), location(0.0, 0.0)));
    EXPECT_EQ(joint, drawn.getVertex(1));
    EXPECT_EQ(joint, piece.getVertex(0));
    EXPECT_EQ(3u, joint->getWalls().size());
    EXPECT_EQ((std::vector<TrelmUUID>{drawn.id, piece.id}), joined.getPieces());
    EXPECT_EQ(1, floor.viewUpdates);
}

TEST(ConnectWallJoinTest, AnEndWithinReachOfAWallIsCarriedToIt)
{
    struct Case
    {
        const char* name;
        double endX; // the drawn wall runs from (-50, 0) to (endX, 0); the other wall stands at x = 0
        bool joins;
    } const cases[] = {
        {"stops short within the thickness", -4.0, true},
        {"overshoots within the thickness", 4.0, true},
        {"stops short beyond the thickness", -10.0, false},
    };
    for (auto const& c : cases) {
        FakeFloor floor;
        FakeWall& other = floor.add(location(0.0, -50.0), location(0.0, 50.0));
        FakeWall& drawn = floor.add(location(-50.0, 0.0), location(c.endX, 0.0));
        ConnectWall{drawn};
        EXPECT_EQ(2u, floor.standing().size()) << c.name << ": never split";
        EXPECT_EQ(c.joins, isAt(drawn.end, location(0.0, 0.0))) << c.name;
        EXPECT_EQ(c.joins ? 3u : 2u, other.vertices.size()) << c.name;
        if (c.joins) {
            EXPECT_EQ(drawn.getVertex(1), vertexAt(other, location(0.0, 0.0))) << c.name;
        }
    }
}

TEST(ConnectWallJoinTest, ReachUsesTheLargerThicknessOverTheSineExceptAtShallowAngles)
{
    struct Case
    {
        const char* name;
        double degrees;
        double expected;
    } const cases[] = {
        {"square", 90.0, 8.0},
        {"thirty degrees", 30.0, 16.0},
        {"three degrees: the sine counts as 1", 3.0, 8.0},
        {"parallel", 0.0, 8.0},
    };
    for (auto const& c : cases) {
        const double angle = c.degrees * std::numbers::pi / 180.0;
        FakeWall a(location(0.0, 0.0), location(100.0, 0.0), 6.0);
        FakeWall b(location(0.0, 0.0), location(100.0 * std::cos(angle), 100.0 * std::sin(angle)), 8.0);
        EXPECT_NEAR(c.expected, ConnectWall::reach(a, b, location(0.0, 0.0)), 1e-9) << c.name;
        EXPECT_NEAR(c.expected, ConnectWall::reach(b, a, location(0.0, 0.0)), 1e-9) << c.name;
    }
    FakeWall thin(location(0.0, 0.0), location(100.0, 0.0), 4.0);
    FakeWall pony(location(0.0, 0.0), location(0.0, 100.0), 4.0);
    pony.ponyLowerThickness = 10.0;
    EXPECT_DOUBLE_EQ(10.0, ConnectWall::reach(thin, pony, location(0.0, 0.0))) << "the pony lower thickness counts";
}

TEST(ConnectWallJoinTest, ShallowCrossingJoinsOnlyWithinTheThickness)
{
    // A wall crossing another at 3 degrees, ending 7 or 9 units past the crossing, thicknesses 6 and 8:
    // a reach of 8 carries the first end back to the crossing, the second crosses and splits.
    const double angle = 3.0 * std::numbers::pi / 180.0;
    struct Case
    {
        double past;
        std::size_t walls;
    } const cases[] = {{7.0, 2u}, {9.0, 3u}};
    for (auto const& c : cases) {
        FakeFloor floor;
        floor.add(location(-100.0, 0.0), location(100.0, 0.0), 8.0);
        FakeWall& drawn = floor.add(location(-60.0 * std::cos(angle), -60.0 * std::sin(angle)),
                                    location(c.past * std::cos(angle), c.past * std::sin(angle)), 6.0);
        ConnectWall{drawn};
        EXPECT_EQ(c.walls, floor.standing().size()) << c.past;
        if (c.walls == 2u) {
            EXPECT_TRUE(isAt(drawn.end, location(0.0, 0.0))) << c.past;
        }
    }
}

TEST(ConnectWallJoinTest, CollinearWallOverTheMiddleSplitsTheLongerOne)
{
    FakeFloor floor;
    FakeWall& longer = floor.add(location(0.0, 0.0), location(100.0, 0.0));
    FakeWall& drawn = floor.add(location(40.0, 0.0), location(60.0, 0.0));
    drawn.kind = 1; // different properties: no splice afterwards
    ConnectWall{drawn};

    ASSERT_EQ(3u, floor.standing().size());
    FakeWall& rest = *floor.standing()[2];
    EXPECT_TRUE(isAt(longer.start, location(0.0, 0.0)) && isAt(longer.end, location(40.0, 0.0)));
    EXPECT_TRUE(isAt(rest.start, location(60.0, 0.0)) && isAt(rest.end, location(100.0, 0.0)));
    EXPECT_EQ(longer.getVertex(1), drawn.getVertex(0));
    EXPECT_EQ(rest.getVertex(0), drawn.getVertex(1));
}

TEST(ConnectWallJoinTest, CollinearOverlapsOfOtherKinds)
{
    struct Case
    {
        const char* name;
        location drawnStart;
        location drawnEnd;
        void (*setUp)(FakeWall& existing, FakeWall& drawn);
        std::size_t walls;
    } const cases[] = {
        {"covering the whole of a shorter wall deletes it", location(-10.0, 0.0), location(110.0, 0.0),
         [](FakeWall&, FakeWall&) {}, 1u},
        {"a room wall over a wall without rooms is left untouched", location(40.0, 0.0), location(60.0, 0.0),
         [](FakeWall& existing, FakeWall&) { existing.noRoomDefinition = true; }, 2u},
        {"equal properties split and splice back into one wall", location(40.0, 0.0), location(60.0, 0.0),
         [](FakeWall&, FakeWall&) {}, 1u},
    };
    for (auto const& c : cases) {
        FakeFloor floor;
        FakeWall& existing = floor.add(location(0.0, 0.0), location(100.0, 0.0));
        FakeWall& drawn = floor.add(c.drawnStart, c.drawnEnd);
        c.setUp(existing, drawn);
        ConnectWall{drawn};
        EXPECT_EQ(c.walls, floor.standing().size()) << c.name;
        EXPECT_NE(nullptr, floor.findWall(drawn.id)) << c.name << ": the drawn wall stays";
    }
}

TEST(ConnectWallJoinTest, ExactContinuationWithEqualPropertiesSplicesIntoOneWall)
{
    FakeFloor floor;
    FakeWall& existing = floor.add(location(0.0, 0.0), location(100.0, 0.0));
    FakeWall& drawn = floor.add(location(100.0, 0.0), location(150.0, 0.0));
    ConnectWall{drawn};

    ASSERT_EQ(1u, floor.standing().size());
    EXPECT_EQ(&drawn, floor.standing()[0]) << "the existing wall was joined into the drawn one";
    EXPECT_TRUE(isAt(drawn.start, location(0.0, 0.0)) && isAt(drawn.end, location(150.0, 0.0)));
    ASSERT_EQ(2u, drawn.vertices.size());
    for (auto const& vertex : drawn.vertices)
        EXPECT_EQ(WallVertex::WallList{&drawn}, vertex->getWalls());
    (void)existing;
}

TEST(ConnectWallJoinTest, ContinuationsThatStayTwoWallsShareTheirVertex)
{
    struct Case
    {
        const char* name;
        location drawnStart;
        location drawnEnd;
        int kind;
    } const cases[] = {
        {"runs the other way", location(150.0, 0.0), location(100.0, 0.0), 0},
        {"other properties", location(100.0, 0.0), location(150.0, 0.0), 1},
    };
    for (auto const& c : cases) {
        FakeFloor floor;
        FakeWall& existing = floor.add(location(0.0, 0.0), location(100.0, 0.0));
        FakeWall& drawn = floor.add(c.drawnStart, c.drawnEnd);
        drawn.kind = c.kind;
        ConnectWall{drawn};
        ASSERT_EQ(2u, floor.standing().size()) << c.name;
        const auto shared = vertexAt(drawn, location(100.0, 0.0));
        ASSERT_NE(nullptr, shared) << c.name;
        EXPECT_EQ(shared, existing.getVertex(1)) << c.name;
        EXPECT_EQ(2u, shared->getWalls().size()) << c.name;
    }
}

TEST(ConnectWallJoinTest, WallsOutsideAFloorOrOfNoLengthAreLeftAlone)
{
    FakeWall loose(location(0.0, 0.0), location(10.0, 0.0));
    loose.addEndVertices();
    const auto start = loose.getVertex(0);
    ConnectWall{loose};
    EXPECT_EQ(start, loose.getVertex(0));

    FakeFloor floor;
    floor.add(location(-5.0, 0.0), location(5.0, 0.0));
    FakeWall& point = floor.add(location(0.0, 0.0), location(0.0, 0.0));
    const auto pointStart = point.getVertex(0);
    ConnectWall{point};
    EXPECT_EQ(pointStart, point.getVertex(0));
    EXPECT_EQ(2u, floor.standing().size());
}

} // namespace connect_wall_test
