#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/location3f_v11.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/vector3f.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/SpaceTransformTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace vector3f_test {

using geometry_test_support::readFromBytes;
using geometry_test_support::writtenBytes;
using space_transform_test_support::ReportsFrom;
using testsupport::ByteBuilder;

constexpr const char* kPVector3Path = ".\\ZKCommon\\Geometry\\PVector3";

// The four stored numbers and the flag.
void expectStored(vector3f const& v, double dx, double dy, double dz, double length, bool normalized)
{
    EXPECT_NEAR(v.getDX(), dx, 1e-12) << "dx";
    EXPECT_NEAR(v.getDY(), dy, 1e-12) << "dy";
    EXPECT_NEAR(v.getDZ(), dz, 1e-12) << "dz";
    EXPECT_NEAR(v.getStoredLength(), length, 1e-12) << "length";
    EXPECT_EQ(v.getNormalized(), normalized);
}

void expectNear(Location3 const& actual, Location3 const& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-12) << "x";
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-12) << "y";
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-12) << "z";
}

void expectNear(Vector3 const& actual, Vector3 const& expected)
{
    expectNear(actual.toLocation3(), expected.toLocation3());
}

// ---------------------------------------------------------------------------------------------------------
// vector3f

TEST(vector3fTest, TheFirstLengthQueryNormalizesInPlace)
{
    vector3f v(3, 4, 0);
    expectStored(v, 3, 4, 0, 1, false);
    EXPECT_EQ(v.getVectorLength(), 5.0);
    EXPECT_EQ(v.getDX(), 0.6);
    EXPECT_EQ(v.getDY(), 0.8);
    expectStored(v, 0.6, 0.8, 0, 5, true);

    const vector3f untouched(3, 4, 0);
    EXPECT_EQ(untouched.getVectorLength(), 5.0);
    EXPECT_FALSE(untouched.getNormalized()); // the const form works on a copy
}

TEST(vector3fTest, AZeroVectorHasNoDirection)
{
    vector3f zero(0, 0, 0);
    EXPECT_EQ(zero.getVectorLength(), 0.0);
    EXPECT_FALSE(zero.getNormalized());
    expectStored(zero.unitVector(), 0, 0, 0, 1, true);

    vector3f noLength(1, 2, 3, 0.0);
    noLength.normalize(); // a stored length of exactly 0 changes nothing
    expectStored(noLength, 1, 2, 3, 0, true);
}

TEST(vector3fTest, ConstructorsMarkWhatTheyAreGiven)
{
    const double three[3] = {0, 0, 1};
    expectStored(vector3f(three, 7), 0, 0, 1, 7, true);
    expectStored(vector3f(0, 1, 0, 2), 0, 1, 0, 2, true);
    expectStored(vector3f(Location3(1, 1, 1), Location3(2, 3, 4)), 1, 2, 3, 1, false);
    expectStored(vector3f(), 0, 0, 0, 0, false);
}

TEST(vector3fTest, PlanVectorWithAVerticalPart)
{
    const struct
    {
        vector plan;
        double dz;
        double dx, dy, dzStored, length;
        bool normalized;
    } cases[] = {
        {vector(1, 0, 4), 3, 1, 0, 0.75, 4, false},  // a sloping vector: value (4, 0, 3)
        {vector(1, 0, 4), 1e-7, 1, 0, 0, 4, true},   // a negligible vertical part
        {vector(0, 1, 0), -2, 0, 0, -1, 2, true},    // no plan part: straight down
        {vector(0, 1, 1e-6), 2, 0, 0, 1, 2, true},   // a negligible plan part: straight up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dz);
        expectStored(vector3f(c.plan, c.dz), c.dx, c.dy, c.dzStored, c.length, c.normalized);
    }
    expectNear(Vector3(vector3f(vector(1, 0, 4), 3)), Vector3(4, 0, 3));
}

TEST(vector3fTest, ScalingByANonPositiveFactorReversesTheDirection)
{
    vector3f v(0, 1, 0, 3);
    v *= -2;
    expectStored(v, 0, -1, 0, 6, true);
    v *= 0.5;
    expectStored(v, 0, -1, 0, 3, true);

    const vector3f zeroed = vector3f(0, 1, 0, 3) * 0.0;
    expectStored(zeroed, 0, -1, 0, 0, true);
    EXPECT_TRUE(std::signbit(zeroed.getStoredLength()));
    EXPECT_FALSE((vector3f(0, 1, 0) * 2.0).getNormalized()); // the product keeps the operand's flag
}

TEST(vector3fTest, NegateKeepsTheValueWhileUnaryMinusReversesIt)
{
    vector3f negated(0, 1, 0, 3);
    negated.negate();
    expectStored(negated, 0, -1, 0, -3, true);
    expectNear(Vector3(negated), Vector3(0, 3, 0));

    expectStored(-vector3f(0, 1, 0, 3), 0, -1, 0, 3, true);
    expectStored(-vector3f(0, 2, 0), 0, -1, 0, 2, true); // ends normalized
}

TEST(vector3fTest, OnAxisTellsTheAxisOfTheDirection)
{
    const struct
    {
        vector3f v;
        short axis;
    } cases[] = {
        {vector3f(0, 0, 5), 2}, {vector3f(1e-6, 1, 0), 1}, {vector3f(1, 1, 0), -1},
        {vector3f(-4, 0, 1e-7), 0}, {vector3f(0, 0, 0), 2},
    };
    for (auto c : cases)
        EXPECT_EQ(c.v.onAxis(), c.axis) << c.v.getDX() << ", " << c.v.getDY() << ", " << c.v.getDZ();
}

TEST(vector3fTest, PlanVectorOfTheValue)
{
    EXPECT_EQ(vector3f(0, 0, 1, 2).makePlanVect(), vector(0, 1, 0));
    EXPECT_EQ(vector3f(3, 4, 12).makePlanVect(), vector(0.6, 0.8, 5));
    EXPECT_EQ(vector3f(-1, 0, 0, -2).makePlanVect(), vector(1, 0, 2)); // a negative length turns around
    EXPECT_EQ(vector3f(0.6, 0.8, 0, 5).makePlanVect(), vector(0.6, 0.8, 5));
}

TEST(vector3fTest, ComponentsAndComparisons)
{
    vector3f v(0, 3, 4);
    EXPECT_EQ(v.getVComponent(7), 4.0); // stored, not normalized
    EXPECT_DOUBLE_EQ(v.getComp(2), 0.8);
    EXPECT_TRUE(v.getNormalized());

    EXPECT_EQ(vector3f(1, 0, 0), vector3f(1, 0, 0, 1)); // the flag is not compared
    EXPECT_NE(vector3f(1, 0, 0), vector3f(1, 0, 0, 2));
    EXPECT_EQ(vector3f(1, 2, 3).roughDiff(vector3f(0, 0, 0)), 6.0);

    expectStored(vector3f(0, 0, 2).unitVector(short(1)), 0, 0, -1, 1, true);
    vector3f shortened(3, 4, 0);
    shortened.setLength(-2);
    expectStored(shortened, 0.6, 0.8, 0, -2, true);
}

TEST(vector3fTest, DotProductsAndCosines)
{
    EXPECT_DOUBLE_EQ(vector3f(1, 0, 0, 2).dot(vector3f(0.6, 0.8, 0, 5)), 6.0);

    vector3f a(3, 4, 0);
    vector3f b(0, 0, 2);
    EXPECT_EQ(a.dotCos(b), 0.0);
    EXPECT_TRUE(a.getNormalized()); // both normalized in place
    EXPECT_TRUE(b.getNormalized());

    const vector3f c(3, 4, 0);
    const vector3f d(3, 4, 0);
    EXPECT_EQ(c.dotCos(d), 25.0); // the stored components as they are
    EXPECT_DOUBLE_EQ(c.dotCosConst(d), 1.0);

    vector3f along(0, 0, 2);
    EXPECT_EQ(along.diffAlong(Location3(0, 0, 1), Location3(5, 5, 4)), 3.0);
    EXPECT_EQ(vector3f(0, 0, 2).diffAlongConst(Location3(0, 0, 1), Location3(5, 5, 4)), 3.0);
    expectStored(along.lineToLoc(Location3(1, 2, 5), Location3(0, 0, 0)), 1, 2, 0, 1, false);
}

TEST(vector3fTest, CrossProductsSumsAndRotations)
{
    expectStored(vector3f(1, 0, 0, 2).crossProd(vector3f(0, 1, 0, 3)), 0, 0, 1, 6, true);
    expectStored(vector3f(1, 0, 0, 2).crossProd(vector3f(2, 0, 0)), 0, 0, 0, 0, true);

    expectStored(vector3f(1, 0, 0, 2) + vector3f(0, 3, 0), 2, 3, 0, 1, false);
    expectStored(vector3f(1, 0, 0, 2) - vector3f(0, 3, 0), 2, -3, 0, 1, false);

    const vector3f across = vector3f(0.6, 0.8, 0, 5).perpTo(vector3f(7, 0, 0));
    expectNear(Vector3(across), Vector3(0, 4, 0));
    EXPECT_FALSE(across.getNormalized());

    const vector3f turned = vector3f(1, 0, 0, 2).rotVect(vector3f(0, 0, 1), std::numbers::pi / 2);
    expectStored(turned, 0, 2, 0, 1, false);
}

TEST(vector3fTest, ReflectionKeepsTheVerticalPart)
{
    vector3f v(0, 3, 4);
    v.reflect(pvector(location(0, 0), location(1, 0)));
    expectNear(Vector3(v), Vector3(0, -3, 4));
    EXPECT_TRUE(v.getNormalized());
    EXPECT_DOUBLE_EQ(v.getStoredLength(), 5.0);
}

TEST(vector3fTest, ConversionsToAndFromTheSpaceValues)
{
    EXPECT_EQ(Vector3(vector3f(0.6, 0.8, 0, 5)), Vector3(3, 4, 0));
    expectStored(Vector3(3, 4, 0).tovector3f(), 0.6, 0.8, 0, 5, true);

    Location3 p(1, 1, 1);
    p += vector3f(0, 0, 1, 2);
    EXPECT_EQ(p, Location3(1, 1, 3));
    p -= vector3f(1, 0, 0);
    EXPECT_EQ(p, Location3(0, 1, 3));
    EXPECT_EQ(Location3(1, 1, 1) + vector3f(0, 1, 0, 2), Location3(1, 3, 1));
    EXPECT_EQ(Location3(1, 1, 1) - vector3f(0, 1, 0, 2), Location3(1, -1, 1));

    const PVector3 segment(pvector3f(Location3(1, 2, 3), vector3f(0, 0, 1, 4)));
    EXPECT_EQ(segment, PVector3(Location3(1, 2, 3), Vector3(0, 0, 4)));
    const pvector3f back = segment.topvector3f();
    expectStored(back.getvector(), 0, 0, 1, 4, true);
    EXPECT_EQ(back.getlocation(), Location3(1, 2, 3));
}

TEST(vector3fTest, PlaneTransformTurnsTheUnitDirectionOnly)
{
    transform quarterTurn(transform::Rotation, 0, 1);
    vector3f v(2, 0, 1);
    v.rotate(quarterTurn); // the normalized direction turns; its z is kept
    expectStored(v, 0, 2 / std::sqrt(5.0), 1 / std::sqrt(5.0), std::sqrt(5.0), true);
    expectStored(quarterTurn * vector3f(2, 0, 0), 0, 1, 0, 2, true);
    // Under a scale the direction is not normalized again.
    expectStored(transform(transform::Scale, 2, 2) * vector3f(1, 0, 0, 3), 2, 0, 0, 3, true);

    pvector3f segment(Location3(1, 0, 5), vector3f(1, 0, 0, 2));
    segment.rotate(quarterTurn);
    expectNear(segment.getlocation(), Location3(0, 1, 5));
    expectStored(segment.getvector(), 0, 1, 0, 2, true);
}

// ---------------------------------------------------------------------------------------------------------
// Stream layouts

TEST(vector3fTest, WritesDoublesAndAFlag)
{
    const std::vector<uint8_t> expected = ByteBuilder().f64(0.6).f64(0.8).f64(0).f64(5).u8(1).bytes();
    EXPECT_EQ(expected.size(), 33u);
    EXPECT_EQ(writtenBytes(vector3f(0.6, 0.8, 0, 5)), expected);
    EXPECT_EQ(writtenBytes(vector3f(1, 2, 3)), ByteBuilder().f64(1).f64(2).f64(3).f64(1).u8(0).bytes());
}

TEST(vector3fTest, ReadsFloatsBeforeVersion1414)
{
    const struct
    {
        int version;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {1414, ByteBuilder().f64(0.5).f64(0.25).f64(-2).f64(8).u8(1).bytes()},
        {1413, ByteBuilder().f32(0.5f).f32(0.25f).f32(-2).f32(8).u8(1).bytes()},
        {299, ByteBuilder().u32(0xDEADBEEF).f32(0.5f).f32(0.25f).f32(-2).f32(8).u8(1).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        vector3f v;
        EXPECT_EQ(readFromBytes(c.bytes, c.version, v), c.bytes.size());
        expectStored(v, 0.5, 0.25, -2, 8, true);
    }
}

TEST(pvector3fTest, StreamLayouts)
{
    const pvector3f segment(Location3(1, 2, 3), vector3f(0, 0, 1, 4));
    const std::vector<uint8_t> expected =
        ByteBuilder().f64(0).f64(0).f64(1).f64(4).u8(1).f64(1).f64(2).f64(3).bytes();
    EXPECT_EQ(expected.size(), 57u);
    EXPECT_EQ(writtenBytes(segment), expected);

    pvector3f read;
    EXPECT_EQ(readFromBytes(expected, 1414, read), 57u);
    EXPECT_EQ(Vector3(read.getvector()), Vector3(0, 0, 4));
    EXPECT_EQ(read.getlocation(), Location3(1, 2, 3));

    const std::vector<uint8_t> old =
        ByteBuilder().f32(0).f32(0).f32(1).f32(4).u8(1).f32(1.5f).f32(2).f32(-3).bytes();
    EXPECT_EQ(readFromBytes(old, 1413, read), old.size());
    EXPECT_EQ(Vector3(read.getvector()), Vector3(0, 0, 4));
    EXPECT_EQ(read.getlocation(), Location3(1.5, 2, -3));
}

TEST(pvector3fTest, OldPointsAreThreeFloats)
{
    location3f_v11 point;
    EXPECT_EQ(point, Location3(0, 0, 0));
    const std::vector<uint8_t> bytes = ByteBuilder().f32(0.5f).f32(-2).f32(4).bytes();
    EXPECT_EQ(readFromBytes(bytes, currentStreamVersion, point), 12u);
    EXPECT_EQ(point, Location3(0.5, -2, 4));
    const location3f_v11 copy = point;
    EXPECT_EQ(copy, Location3(0.5, -2, 4));
}

// ---------------------------------------------------------------------------------------------------------
// pvector3f

TEST(pvector3fTest, ConstructionAndPoints)
{
    const pvector3f fromTo(Location3(0, 0, 0), Location3(3, 4, 0));
    expectStored(fromTo.getvector(), 0.6, 0.8, 0, 5, true);
    EXPECT_EQ(fromTo.getLoc(1), Location3(3, 4, 0));
    EXPECT_EQ(fromTo.getLoc(0), Location3(0, 0, 0));
    EXPECT_EQ(fromTo.getCenter(), Location3(1.5, 2, 0));

    const pvector3f raised(pvector(location(1, 1), location(1, 4)), 2);
    expectStored(raised.getvector(), 0, 1, 0, 3, true);
    EXPECT_EQ(raised.getlocation(), Location3(1, 1, 2));
    EXPECT_EQ(raised.getPlanPv(), pvector(location(1, 1), location(1, 4)));

    pvector3f moved = raised;
    moved.move3(Vector3(1, 0, 0));
    EXPECT_EQ(moved.getlocation(), Location3(2, 1, 2));

    const pvector3f reversed = -fromTo;
    EXPECT_EQ(reversed.getlocation(), Location3(3, 4, 0));
    expectStored(reversed.getvector(), -0.6, -0.8, 0, 5, true);
}

TEST(pvector3fTest, MeasuresAlongAndAcross)
{
    pvector3f segment(Location3(0, 0, 0), vector3f(10, 0, 0));
    EXPECT_EQ(segment.locAlongConst(1, 2), Location3(1, 0, 0));
    EXPECT_EQ(segment.locAlongConst(1, 1), Location3(9, 0, 0));
    EXPECT_FALSE(segment.getvector().getNormalized());
    EXPECT_EQ(segment.locAlong(1, 1), Location3(9, 0, 0));
    EXPECT_TRUE(segment.getvector().getNormalized());

    EXPECT_DOUBLE_EQ(segment.distanceToSide(Location3(2, 3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(segment.DistToLocConst(Location3(2, 3, 4)), 5.0);
    EXPECT_EQ(segment.distAlong3(Location3(2, 3, 4), 0), 2.0);
    EXPECT_EQ(segment.distAlong3Const(Location3(2, 3, 4), 1), 8.0);
}

TEST(pvector3fTest, ExtendingSegments)
{
    pvector3f segment(Location3(0, 0, 0), vector3f(5, 0, 0));
    segment.extendEnd(0, 2);
    EXPECT_EQ(segment.getlocation(), Location3(-2, 0, 0));
    EXPECT_EQ(segment.getvector().getVectorLength(), 7.0);
    segment.extendEnd(1, -3);
    EXPECT_EQ(segment.getLoc(1), Location3(2, 0, 0));

    pvector3f toPoint(Location3(0, 0, 0), vector3f(5, 0, 0));
    toPoint.extendToLoc(0, Location3(1, 5, 0));
    EXPECT_EQ(toPoint.getlocation(), Location3(1, 0, 0));
    EXPECT_EQ(toPoint.getvector().getVectorLength(), 4.0);
    toPoint.extendToLoc(1, Location3(-1, 0, 0));
    expectStored(toPoint.getvector(), 1, 0, 0, -2, true); // a negative length is stored as such
}

TEST(pvector3fTest, OverlapsAlongTheSegment)
{
    const pvector3f segment(Location3(0, 0, 0), vector3f(10, 0, 0));
    const pvector3f beyond(Location3(12, 0, 0), Location3(15, 0, 0));
    const pvector3f none = segment.overlap(beyond);
    EXPECT_EQ(none.getlocation(), Location3(12, 0, 0));
    EXPECT_EQ(segment.overlapLength(beyond), 0.0);

    const pvector3f partly = segment.overlap(pvector3f(Location3(20, 1, 0), Location3(5, 1, 0)));
    EXPECT_EQ(partly.getlocation(), Location3(5, 0, 0));
    expectStored(partly.getvector(), 1, 0, 0, 5, true);
    EXPECT_FALSE(segment.getvector().getNormalized()); // worked out on a copy
}

TEST(pvector3fTest, LinesThroughPlanes)
{
    ReportsFrom reports(kPVector3Path);
    const pvector3f down(Location3(0, 0, 5), vector3f(0, 0, -1, 1));
    short parallel = -1;
    EXPECT_EQ(down.piercePlane(vector3f(0, 0, 1, 1), 2, parallel), Location3(0, 0, 2));
    EXPECT_EQ(parallel, 0);

    // A cosine of 0.00005 with the normal counts as running along the plane.
    const pvector3f along(Location3(1, 2, 3), vector3f(1, 0, 0.00005));
    EXPECT_EQ(along.piercePlane(vector3f(0, 0, 1, 1), 2, parallel), Location3(1, 2, 3));
    EXPECT_EQ(parallel, 1);
    EXPECT_TRUE(reports.all().empty());

    // A vector that is not normalized is reported, and the point worked out all the same.
    const pvector3f notNormalized(Location3(0, 0, 5), vector3f(0, 0, -2));
    EXPECT_EQ(notNormalized.piercePlane(vector3f(0, 0, 1, 1), 2, parallel), Location3(0, 0, 2));
    ASSERT_EQ(reports.lines(), std::vector<int>{602});
    EXPECT_TRUE(reports.says(0, "getNormalized()"));
}

TEST(pvector3fTest, PlaneGivenAsASegment)
{
    ReportsFrom reports(kPVector3Path);
    const pvector3f plane(Location3(7, 7, 2), vector3f(0, 0, 1, 1));
    const pvector3f line(Location3(1, 1, 5), Location3(1, 1, 0));
    EXPECT_EQ(plane.piercePlane2(line), Location3(1, 1, 2));
    // A line running along the plane yields its own start.
    EXPECT_EQ(plane.piercePlane2(pvector3f(Location3(1, 1, 5), vector3f(1, 0, 0, 1))), Location3(1, 1, 5));
    expectNear(plane.projectOntoPlane(Location3(3, 4, 7)), Location3(3, 4, 2));
    EXPECT_TRUE(reports.all().empty());

    pvector3f(Location3(0, 0, 2), vector3f(0, 0, 1e-8)).piercePlane2(line); // negligible: not reported
    EXPECT_TRUE(reports.all().empty());
    pvector3f(Location3(0, 0, 2), vector3f(0, 0, 3)).piercePlane2(line);
    ASSERT_EQ(reports.lines(), std::vector<int>{611});
    EXPECT_TRUE(reports.says(0, "getNormalized() || pv3.getVectorLength() < .0000001"));
}

TEST(pvector3fTest, CrossingOfTwoLines)
{
    const pvector3f a(Location3(0, 0, 0), vector3f(1, 0, 0, 3));
    short fail = -1;
    EXPECT_EQ(a.cross3D(pvector3f(Location3(2, -1, 7), vector3f(0, 1, 0, 1)), fail), Location3(2, 0, 0));
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(a.cross3D(pvector3f(Location3(0, 5, 0), vector3f(-1, 0, 0, 1)), fail), Location3(0, 0, 0));
    EXPECT_EQ(fail, 1);
}

TEST(pvector3fTest, ReflectionInAPlanLine)
{
    pvector3f segment(Location3(1, 2, 3), vector3f(0, 1, 0, 2));
    segment.reflect(pvector(location(0, 0), location(1, 0)));
    EXPECT_EQ(segment.getlocation(), Location3(1, -2, 3));
    expectNear(Vector3(segment.getvector()), Vector3(0, -2, 0));
    segment.vreflect(pvector(location(0, 0), location(1, 0)));
    EXPECT_EQ(segment.getlocation(), Location3(1, 2, 3));
}

} // namespace vector3f_test
