// Joining a wall into its floor (on fake walls), and the joining tests offered on their own: sharing
// geometry and finding a splice partner.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKModel/Wall/ConnectWall.h"
#include "ZKModel/tests/support/WallTestSupport.h"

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

TEST(ConnectWallJoinTest, EqualScoresAreDecidedByWhereTheEditLinesCross)
{
    // The drawn wall stops 3 short of wall A (x = 0) and runs 3 past wall B (x = -6): both joints are 3 from
    // its end. Without edit lines the joint inside the wall (B) wins; when A's edit line crosses the drawn
    // wall's nearer its end than B's does, A wins.
    struct Case
    {
        bool withEditLines;
        bool joinsA;
    } const cases[] = {{false, false}, {true, true}};
    for (auto const& c : cases) {
        FakeFloor floor;
        FakeWall& a = floor.add(location(0.0, -50.0), location(0.0, 50.0));
        FakeWall& b = floor.add(location(-6.0, -50.0), location(-6.0, 50.0));
        FakeWall& drawn = floor.add(location(-50.0, 0.0), location(-3.0, 0.0));
        if (c.withEditLines) {
            drawn.editLine = pvector(drawn.start, drawn.end);
            a.editLine = pvector(location(-2.0, -50.0), location(-2.0, 50.0));
            b.editLine = pvector(b.start, b.end);
        }
        ConnectWall{drawn};
        EXPECT_EQ(c.joinsA, vertexAt(a, location(0.0, 0.0)) != nullptr) << c.withEditLines;
        EXPECT_NE(nullptr, vertexAt(b, location(-6.0, 0.0))) << c.withEditLines;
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

// A wall curving counter-clockwise about a centre, from a start angle through a sweep (radians).
class FakeArcWall : public FakeWall
{
public:
    FakeArcWall(location const& centreOf, double radiusOf, double startAngle, double sweepOf)
        : FakeWall(pointAt(centreOf, radiusOf, startAngle), pointAt(centreOf, radiusOf, startAngle + sweepOf)),
          centre(centreOf), radius(radiusOf), firstAngle(startAngle), sweep(sweepOf)
    {
    }

    double getLength() const override { return radius * sweep; }
    double distAlong(short fromEnd, location const& p) const override
    {
        const double fromStart = radius * angleFromStart(p);
        return fromEnd == 0 ? fromStart : getLength() - fromStart;
    }
    // Positive towards the centre (the left of a counter-clockwise wall).
    double distanceToSide(location const& p) const override { return radius - centre.DistToLoc(p); }
    location projectOntoPvect(location const& p) const override
    {
        return pointAt(centre, radius, std::atan2(p.pGety() - centre.pGety(), p.pGetx() - centre.pGetx()));
    }
    bool parallelTo(WallDLLInterface const&, double) const override { return false; }
    bool isCollinearWith(WallDLLInterface const&, bool& sameDirection) const override
    {
        sameDirection = false;
        return false;
    }
    location locAlong(double distance) const override { return pointAt(centre, radius, firstAngle + distance / radius); }
    vector getDirectionAt(short, location const& p) const override
    {
        const double angle = std::atan2(p.pGety() - centre.pGety(), p.pGetx() - centre.pGetx());
        return vector(-std::sin(angle), std::cos(angle));
    }
    vector unitVector(short which) const override
    {
        const vector along = getDirectionAt(0, which == 0 ? start : end);
        return which == 0 ? along : vector(-along.vGetx(), -along.vGety());
    }
    // Where the other wall's (straight, unbounded) line meets the circle.
    std::vector<location> intersect(WallDLLInterface const& other) const override
    {
        const location a = other.getLoc(0);
        const location b = other.getLoc(1);
        const double dx = b.pGetx() - a.pGetx(), dy = b.pGety() - a.pGety();
        const double fx = a.pGetx() - centre.pGetx(), fy = a.pGety() - centre.pGety();
        const double qa = dx * dx + dy * dy, qb = 2.0 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - radius * radius;
        const double discriminant = qb * qb - 4.0 * qa * qc;
        if (discriminant < 0.0)
            return {};
        std::vector<location> points;
        for (double sign : {-1.0, 1.0}) {
            const double t = (-qb + sign * std::sqrt(discriminant)) / (2.0 * qa);
            points.emplace_back(a.pGetx() + t * dx, a.pGety() + t * dy);
        }
        return points;
    }
    bool isArc() const override { return true; }
    double getArcRadius() const override { return radius; }
    location getCenter() const override { return centre; }
    // An end moves to the point; the arc follows the point's angle about the centre.
    void moveEnd(short which, location const& to) override
    {
        const double angle = std::atan2(to.pGety() - centre.pGety(), to.pGetx() - centre.pGetx());
        if (which == 0) {
            sweep += firstAngle - angle;
            firstAngle = angle;
        } else {
            sweep = angle - firstAngle;
        }
        FakeWall::moveEnd(which, to);
    }

    location centre;
    double radius;
    double firstAngle;
    double sweep;

private:
    static location pointAt(location const& c, double r, double angle)
    {
        return location(c.pGetx() + r * std::cos(angle), c.pGety() + r * std::sin(angle));
    }
    // The angle of p from the start, counter-clockwise; points just before the start come out negative.
    double angleFromStart(location const& p) const
    {
        const double twoPi = 2.0 * std::numbers::pi;
        double angle = std::fmod(std::atan2(p.pGety() - centre.pGety(), p.pGetx() - centre.pGetx()) - firstAngle, twoPi);
        if (angle < 0.0)
            angle += twoPi;
        return angle > sweep + (twoPi - sweep) / 2.0 ? angle - twoPi : angle;
    }
};

TEST(ConnectWallJoinTest, AStraightWallTouchingACurvedWallsEndTakesItOnItsSide)
{
    // The curved wall runs a quarter circle of radius 50 about the origin and ends at (50, 0); the drawn
    // wall starts 2 outside the circle at (52, 0) and runs away from it. They do not cross, but touch within
    // their half thicknesses: the curved wall's end is carried to the drawn wall's side.
    FakeFloor floor;
    floor.walls.push_back(std::make_unique<FakeArcWall>(location(0.0, 0.0), 50.0, -std::numbers::pi / 2.0,
                                                        std::numbers::pi / 2.0));
    auto& curved = dynamic_cast<FakeArcWall&>(*floor.walls.back());
    curved.floor = &floor;
    curved.addEndVertices();
    FakeWall& drawn = floor.add(location(52.0, 0.0), location(52.0, 80.0));
    ConnectWall{drawn};

    ASSERT_EQ(2u, floor.standing().size());
    EXPECT_TRUE(isAt(curved.end, location(52.0, 0.0)));
    EXPECT_NEAR(-2.0, curved.getEndOffset(1), 1e-9) << "the end lies 2 off the curved wall's own line";
    const auto joint = curved.getVertex(1);
    ASSERT_NE(nullptr, joint);
    EXPECT_TRUE(isAt(joint->getPoint(), location(52.0, 0.0)));
    EXPECT_TRUE(joint->hasWall(drawn));
}

} // namespace connect_wall_test
