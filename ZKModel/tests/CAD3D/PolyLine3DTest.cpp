#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD3D/PolyLine3D.h"
#include "ZKModel/Polyline/polyLine.h"
#include "tests/support/ByteBuilder.h"

namespace polyline3d_test {

using testsupport::ByteBuilder;

const Vector3 kUp(0, 0, 1);

// A quarter circle of radius 10 about the origin, from the x axis to the y axis.
Arc3D quarter() { return Arc3D(Location3(10, 0, 0), Location3(0, 10, 0), Location3(0, 0, 0), kUp); }

ByteBuilder& point(ByteBuilder& bytes, const Location3& p) { return bytes.f64(p.getX()).f64(p.getY()).f64(p.getZ()); }

ByteBuilder& arcRecord(ByteBuilder& bytes, const Arc3D& arc)
{
    point(bytes, arc.getStart());
    point(bytes, arc.getEnd());
    point(bytes, arc.getCentre());
    const Vector3& n = arc.getNormal();
    return bytes.f64(n.getDX()).f64(n.getDY()).f64(n.getDZ());
}

std::vector<unsigned char> toStream(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

PolyLine3D readAt(int version, const std::vector<uint8_t>& bytes)
{
    std::vector<unsigned char> data = toStream(bytes);
    Dyn_BuffIOStream in(data, version, baseIOStream::in);
    PolyLine3D polyline;
    polyline.read(in);
    return polyline;
}

// An open chain (0,0,0) -> (10,0,0) -> (10,10,0) -> (0,10,5).
PolyLine3D openChain()
{
    PolyLine3D polyline;
    polyline.createFrom({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 5}});
    return polyline;
}

TEST(PolyLine3DTest, WrittenRecordMatchesTheLayoutAndReadsBack)
{
    PolyLine3D polyline;
    polyline.createFrom({{10, 0, 0}, {0, 10, 0}, {0, 10, 3}});
    polyline.setArc(0, quarter());
    polyline.setEdgeVisible(1, false);
    polyline.setClosed(true);

    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    polyline.write(out);

    ByteBuilder expected;
    expected.i32(2);
    point(point(expected, {10, 0, 0}), {0, 10, 0}).u8(1);
    arcRecord(expected, quarter()).u8(1);
    point(point(expected, {0, 10, 0}), {0, 10, 3}).u8(0).u8(0);
    expected.u8(1);
    EXPECT_EQ(bytes, toStream(expected.bytes()));

    const PolyLine3D back = readAt(currentStreamVersion, expected.bytes());
    EXPECT_TRUE(back.equivalent(polyline));
    EXPECT_TRUE(back.isClosed());
    EXPECT_TRUE(back.isArc(0));
    EXPECT_EQ(back.getArc(0), quarter());
    EXPECT_TRUE(back.getEdgeVisible(0));
    EXPECT_FALSE(back.getEdgeVisible(1));
}

TEST(PolyLine3DTest, PointRecordsOfVersion1040AreJoinedAndClosedByTheirFirstAndLastPoints)
{
    ByteBuilder bytes;
    bytes.i32(4);
    for (const Location3& p : {Location3(0, 0, 0), Location3(5, 0, 1), Location3(5, 5, 2), Location3(0, 0, 0)})
        point(bytes, p);

    const PolyLine3D polyline = readAt(1040, bytes.bytes());
    ASSERT_EQ(polyline.numSegments(), 3u);
    EXPECT_TRUE(polyline.isClosed());
    for (std::size_t i = 0; i + 1 < polyline.numSegments(); ++i)
        EXPECT_EQ(polyline.getSegment(i).getEnd(), polyline.getSegment(i + 1).getStart()) << i;
    EXPECT_EQ(polyline.getPoint(3), Location3(0, 0, 0));
    EXPECT_FALSE(polyline.isArc(0));
}

TEST(PolyLine3DTest, ArcsOfVersion1054GoOnByIndexBeforeTheJoin)
{
    ByteBuilder bytes;
    bytes.i32(3);
    for (const Location3& p : {Location3(10, 0, 0), Location3(0, 10, 0), Location3(0, 20, 0)})
        point(bytes, p);
    bytes.u8(0).i32(2).i32(0);
    arcRecord(bytes, quarter()).i32(7); // an entry for a segment that does not exist is skipped
    arcRecord(bytes, quarter());

    const PolyLine3D polyline = readAt(1054, bytes.bytes());
    ASSERT_EQ(polyline.numSegments(), 2u);
    EXPECT_FALSE(polyline.isClosed());
    ASSERT_TRUE(polyline.isArc(0));
    EXPECT_EQ(polyline.getSegment(0).getEnd(), Location3(0, 10, 0));
    EXPECT_NEAR(polyline.getSegment(0).getLength(), 5 * M_PI, 1e-9);
    EXPECT_FALSE(polyline.isArc(1));
    EXPECT_EQ(polyline.getPoint(2), Location3(0, 20, 0));
}

TEST(PolyLine3DTest, SegmentRecordsWithoutEndPointsAreJoinedAndKeepTheirVisibility)
{
    ByteBuilder bytes;
    bytes.i32(3);
    point(bytes, {0, 0, 0}).u8(0).u8(1);
    point(bytes, {4, 0, 0}).u8(0).u8(0);
    point(bytes, {4, 3, 0}).u8(0).u8(1);
    bytes.u8(0);

    const PolyLine3D polyline = readAt(1100, bytes.bytes());
    ASSERT_EQ(polyline.numSegments(), 2u);
    EXPECT_EQ(polyline.getSegment(0).getEnd(), Location3(4, 0, 0));
    EXPECT_EQ(polyline.getSegment(1).getEnd(), Location3(4, 3, 0));
    EXPECT_TRUE(polyline.getEdgeVisible(0));
    EXPECT_FALSE(polyline.getEdgeVisible(1));
    EXPECT_DOUBLE_EQ(polyline.visibleLength(), 4.0);
}

TEST(PolyLine3DTest, NegativeOrOversizedCountsAreRefusedBeforeAnythingIsReserved)
{
    struct Case
    {
        int version;
        std::int32_t segments;
        std::int32_t arcs;
    };
    const Case cases[] = {
        {currentStreamVersion, -1, 0}, {currentStreamVersion, 0x7fffffff, 0}, {1100, 0x10000000, 0},
        {1040, -5, 0},                 {1040, 0x7fffffff, 0},                 {1054, 0, -1},
        {1054, 0, 0x7fffffff},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = ByteBuilder().i32(c.segments).u8(0).i32(c.arcs).f64(0).bytes();
        try {
            readAt(c.version, bytes);
            ADD_FAILURE() << c.version << " " << c.segments << " " << c.arcs;
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat) << c.version << " " << c.segments << " " << c.arcs;
        }
    }
}

TEST(PolyLine3DTest, IndicesPastTheEndAnswerDefaultsAndChangeNothing)
{
    PolyLine3D polyline = openChain();
    polyline.setArc(3, quarter());
    polyline.setEdgeVisible(3, false);
    polyline.clearArc(3);
    EXPECT_TRUE(polyline.equivalent(openChain()));
    for (std::size_t index : {std::size_t(0), std::size_t(3), std::size_t(100)}) {
        EXPECT_FALSE(polyline.isArc(index)) << index;
        EXPECT_EQ(polyline.getArc(index), Arc3D()) << index;
        EXPECT_TRUE(polyline.getEdgeVisible(index)) << index;
    }
    EXPECT_EQ(polyline.getPoint(3), Location3(0, 10, 5));
    EXPECT_EQ(polyline.getPoint(50), Location3(0, 10, 5));
}

TEST(PolyLine3DTest, SettingAnArcMovesTheNeighbouringPoints)
{
    PolyLine3D polyline;
    polyline.createFrom({{0, -5, 0}, {9, 0, 0}, {1, 9, 0}, {0, 20, 0}});
    polyline.setArc(1, quarter());
    EXPECT_EQ(polyline.getSegment(0).getEnd(), Location3(10, 0, 0));
    EXPECT_EQ(polyline.getSegment(1).getStart(), Location3(10, 0, 0));
    EXPECT_EQ(polyline.getSegment(1).getEnd(), Location3(0, 10, 0));
    EXPECT_EQ(polyline.getSegment(2).getStart(), Location3(0, 10, 0));
    EXPECT_EQ(polyline.getArc(1), quarter());
}

TEST(PolyLine3DTest, MovingTheFirstPointMovesTheLastSegmentOnlyWhenClosed)
{
    for (bool closed : {false, true}) {
        PolyLine3D polyline = openChain();
        if (closed)
            polyline.closePolyLine();
        polyline.setPoint(0, Location3(1, 1, 1));
        EXPECT_EQ(polyline.getPoint(0), Location3(1, 1, 1)) << closed;
        EXPECT_EQ(polyline.getSegment(2).getEnd(), closed ? Location3(1, 1, 1) : Location3(0, 10, 5)) << closed;
    }
    PolyLine3D polyline = openChain();
    polyline.closePolyLine();
    polyline.setPoint(3, Location3(2, 2, 2));
    EXPECT_EQ(polyline.getSegment(2).getEnd(), Location3(2, 2, 2));
    EXPECT_EQ(polyline.getPoint(0), Location3(0, 0, 0));
}

TEST(PolyLine3DTest, BreakingAClosedPolylineAtAVertexRotatesAndOpensIt)
{
    struct Case
    {
        std::size_t vertex;
        Location3 firstPoint;
    };
    const Case cases[] = {{0, {0, 0, 0}}, {2, {10, 10, 0}}, {3, {0, 0, 0}}, {9, {0, 0, 0}}};
    for (const Case& c : cases) {
        PolyLine3D polyline = openChain();
        polyline.closePolyLine();
        polyline.breakClosedPolyLineAtVertex(c.vertex);
        EXPECT_FALSE(polyline.isClosed()) << c.vertex;
        EXPECT_EQ(polyline.getPoint(0), c.firstPoint) << c.vertex;
        EXPECT_EQ(polyline.numSegments(), 3u) << c.vertex;
    }
}

TEST(PolyLine3DTest, DistanceReportsTheFirstNearestSegment)
{
    const PolyLine3D polyline = openChain();
    unsigned index = 99;
    // (10, 0, 0) is the end of segment 0 and the start of segment 1.
    EXPECT_DOUBLE_EQ(polyline.distanceTo(Location3(13, -4, 0), index), 5.0);
    EXPECT_EQ(index, 0u);
    EXPECT_DOUBLE_EQ(polyline.distanceTo(Location3(12, 5, 0), index), 2.0);
    EXPECT_EQ(index, 1u);

    index = 99;
    EXPECT_EQ(PolyLine3D().distanceTo(Location3(), index), std::numeric_limits<double>::max());
    EXPECT_EQ(index, 0u);
}

TEST(PolyLine3DTest, ZeroLengthSegmentsGoButNeverTheLastOne)
{
    PolyLine3D polyline;
    polyline.createFrom({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 1e-13}});
    polyline.removeDuplicatePoints();
    ASSERT_EQ(polyline.numSegments(), 1u);
    EXPECT_EQ(polyline.getSegment(0).getEnd(), Location3(3, 0, 0));

    PolyLine3D collapsed;
    collapsed.createFrom({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    collapsed.removeDuplicatePoints();
    EXPECT_EQ(collapsed.numSegments(), 1u);
}

TEST(PolyLine3DTest, EquivalenceIgnoresVisibilityClosureAndAOneSidedArc)
{
    PolyLine3D straight;
    straight.createFrom({{10, 0, 0}, {0, 10, 0}});
    PolyLine3D curved = straight;
    curved.setArc(0, quarter());
    curved.setEdgeVisible(0, false);
    curved.setClosed(true);
    EXPECT_TRUE(straight.equivalent(curved));
    EXPECT_TRUE(curved.equivalent(straight));

    PolyLine3D otherArc = straight;
    otherArc.setArc(0, Arc3D(Location3(10, 0, 0), Location3(0, 10, 0), Location3(10, 10, 0), -kUp));
    EXPECT_FALSE(otherArc.equivalent(curved));

    PolyLine3D longer = straight;
    longer.insertEndPoint(Location3(0, 20, 0));
    EXPECT_FALSE(longer.equivalent(straight));
}

TEST(PolyLine3DTest, CopiesOwnTheirArcs)
{
    PolyLine3DSegment segment(Location3(10, 0, 0), Location3(0, 10, 0));
    segment.setArc(quarter());
    PolyLine3DSegment copy = segment;
    segment.clearArc();
    ASSERT_TRUE(copy.hasArc());
    EXPECT_EQ(copy.getArc(), quarter());
    copy.reverse();
    EXPECT_EQ(copy.getStart(), Location3(0, 10, 0));
    EXPECT_EQ(copy.getArc().getStart(), Location3(0, 10, 0));
    segment = copy;
    EXPECT_TRUE(segment.hasArc());
}

TEST(PolyLine3DTest, CurvesBecomeStraightPiecesThatKeepTheVisibility)
{
    PolyLine3D polyline;
    polyline.createFrom({{10, 0, 0}, {0, 10, 0}, {0, 20, 0}});
    polyline.setArc(0, quarter());
    polyline.setEdgeVisible(0, false);
    polyline.realizeCurves();
    // A quarter circle in 7.5-degree facets.
    ASSERT_EQ(polyline.numSegments(), 13u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_FALSE(polyline.isArc(i)) << i;
        EXPECT_FALSE(polyline.getEdgeVisible(i)) << i;
        EXPECT_NEAR(polyline.getPoint(i).distanceTo(Location3(0, 0, 0)), 10.0, 1e-9) << i;
    }
    EXPECT_EQ(polyline.getPoint(12), Location3(0, 10, 0));
    EXPECT_TRUE(polyline.getEdgeVisible(12));
}

TEST(PolyLine3DTest, EndDirectionsPointIntoThePolyline)
{
    PolyLine3D polyline;
    polyline.createFrom({{10, 0, 0}, {0, 10, 0}, {0, 10, 4}});
    polyline.setArc(0, quarter());
    const Vector3 atStart = polyline.calcUnitVector(0);
    const Vector3 atEnd = polyline.calcUnitVector(1);
    EXPECT_NEAR(atStart.getDY(), 1.0, 1e-12);
    EXPECT_NEAR(atEnd.getDZ(), -1.0, 1e-12);
    polyline.reversePolyLine3D();
    // The reversed arc arrives at (10, 0, 0) travelling along -y.
    EXPECT_NEAR(polyline.calcUnitVector(1).getDY(), 1.0, 1e-12);
    EXPECT_EQ(polyline.getPoint(0), Location3(0, 10, 4));
}

TEST(PolyLine3DTest, EditingAtTheEnds)
{
    PolyLine3D polyline = openChain();
    polyline.insertStartPoint(Location3(-5, 0, 0));
    polyline.insertEndPoint(Location3(0, 20, 5));
    ASSERT_EQ(polyline.numSegments(), 5u);
    EXPECT_EQ(polyline.getPoint(1), Location3(0, 0, 0));
    EXPECT_EQ(polyline.getPoint(5), Location3(0, 20, 5));

    PolyLine3D tail;
    tail.createFrom({{1, 1, 1}, {2, 2, 2}});
    polyline.connect(tail);
    EXPECT_EQ(tail.getPoint(0), Location3(0, 20, 5));
    ASSERT_EQ(polyline.numSegments(), 6u);
    EXPECT_EQ(polyline.getSegment(5).getStart(), Location3(0, 20, 5));

    polyline.eraseSegments(1, 4);
    EXPECT_EQ(polyline.numSegments(), 2u);
    polyline.eraseSegments(1, 7); // past the end: nothing
    EXPECT_EQ(polyline.numSegments(), 2u);
}

TEST(PolyLine3DTest, OperationsOnAnEmptyPolylineDoNothing)
{
    PolyLine3D empty;
    empty.closePolyLine();
    empty.insertStartPoint(Location3(1, 2, 3));
    empty.insertEndPoint(Location3(1, 2, 3));
    empty.setPoint(0, Location3(1, 2, 3));
    PolyLine3D other;
    empty.connect(other);
    empty.removeDuplicatePoints();
    EXPECT_EQ(empty.numSegments(), 0u);
    EXPECT_FALSE(empty.isClosed());
    EXPECT_EQ(empty.getPoint(0), Location3());
    EXPECT_EQ(empty.calcUnitVector(1), Vector3());
}

TEST(PolyLine3DTest, BreakingAStraightSegmentSplitsAtThePick)
{
    PolyLine3D polyline = openChain();
    polyline.setEdgeVisible(1, false);
    polyline.breakSegment(1, transform3(), location(10, 4));
    ASSERT_EQ(polyline.numSegments(), 4u);
    EXPECT_EQ(polyline.getSegment(1).getEnd(), Location3(10, 4, 0));
    EXPECT_EQ(polyline.getSegment(2).getStart(), Location3(10, 4, 0));
    EXPECT_EQ(polyline.getSegment(2).getEnd(), Location3(10, 10, 0));
    EXPECT_FALSE(polyline.getEdgeVisible(1));
    EXPECT_TRUE(polyline.getEdgeVisible(2));
}

TEST(PolyLine3DTest, ThePlanImageRoundTripsPointsArcsAndVisibility)
{
    for (bool closed : {false, true}) {
        PolyLine3D original;
        original.createFrom({{10, 0, 2}, {0, 10, 2}, {0, 20, 7}, {15, 20, 0}});
        original.setArc(0, Arc3D(Location3(10, 0, 2), Location3(0, 10, 2), Location3(0, 0, 2), kUp));
        original.setEdgeVisible(1, false);
        if (closed)
            original.closePolyLine();

        polyLine image;
        std::vector<double> heights;
        original.make2DPolyLine(image, heights, transform3());
        ASSERT_EQ(image.numEdges(), 3) << closed;
        EXPECT_EQ(image.isClosed(), closed);
        EXPECT_NE(dynamic_cast<const cirArc*>(image.getEdgePtr(0)), nullptr);
        EXPECT_NE(image.getEdgePtr(1)->getLineMarks() & Line::kInvisible, 0);
        EXPECT_EQ(heights, (std::vector<double>{2, 2, 2, 7, 7, closed ? 2.0 : 0.0})) << closed;

        PolyLine3D rebuilt = original;
        rebuilt.makeFrom2DPolyLine(image, heights, transform3());
        ASSERT_EQ(rebuilt.numSegments(), 3u) << closed;
        for (std::size_t i = 0; i <= 3; ++i)
            EXPECT_NEAR(rebuilt.getPoint(i).distanceTo(original.getPoint(i)), 0.0, 1e-9) << closed << " " << i;
        EXPECT_TRUE(rebuilt.isArc(0));
        EXPECT_NEAR(rebuilt.getSegment(0).getLength(), 5 * M_PI, 1e-9);
        EXPECT_FALSE(rebuilt.getEdgeVisible(1));
        EXPECT_EQ(rebuilt.isClosed(), closed);
    }
}

TEST(PolyLine3DTest, MissingHeightsRepeatTheFirstOne)
{
    PolyLine3D original;
    original.createFrom({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    polyLine image;
    std::vector<double> heights;
    original.make2DPolyLine(image, heights, transform3());

    PolyLine3D rebuilt;
    rebuilt.makeFrom2DPolyLine(image, {3.0}, transform3());
    ASSERT_EQ(rebuilt.numSegments(), 2u);
    for (std::size_t i = 0; i <= 2; ++i)
        EXPECT_DOUBLE_EQ(rebuilt.getPoint(i).getZ(), 3.0) << i;
    EXPECT_TRUE(rebuilt.getEdgeVisible(1));
}

} // namespace polyline3d_test
