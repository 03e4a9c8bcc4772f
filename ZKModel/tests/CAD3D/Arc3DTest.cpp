#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD3D/Arc3D.h"
#include "tests/support/ByteBuilder.h"

namespace arc3d_test {

constexpr double kPi = 3.14159265358979323846;
const Vector3 kUp(0, 0, 1);

// The quarter circle of radius 10 about the origin from +x to +y, counter-clockwise seen from above.
Arc3D quarter() { return Arc3D(Location3(10, 0, 0), Location3(0, 10, 0), Location3(0, 0, 0), kUp); }

void expectNear(const Location3& actual, const Location3& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), tolerance);
    EXPECT_NEAR(actual.getY(), expected.getY(), tolerance);
    EXPECT_NEAR(actual.getZ(), expected.getZ(), tolerance);
}

TEST(Arc3DTest, AHorizontalArcMeasuresInTheWorldAxes)
{
    Vector3 u, v;
    double a0 = 0, a1 = 0;
    quarter().getParameters(u, v, a0, a1);
    EXPECT_EQ(u, Vector3(1, 0, 0));
    EXPECT_EQ(v, Vector3(0, 1, 0));
    EXPECT_DOUBLE_EQ(a0, 0.0);
    EXPECT_DOUBLE_EQ(a1, kPi / 2);
    EXPECT_DOUBLE_EQ(quarter().getArcLength(), 5 * kPi);

    const Arc3D half(Location3(10, 0, 2), Location3(-10, 0, 2), Location3(0, 0, 2), kUp);
    BoundingBox box(BoundingBox::modelOnly);
    half.getBoundingBox(nullptr, box);
    EXPECT_EQ(box.getMin(), Location3(-10, 0, 2));
    EXPECT_EQ(box.getMax(), Location3(10, 10, 2));
}

TEST(Arc3DTest, TheReferenceAxisTurnsToZOnlyBelowFortyFiveDegrees)
{
    const double limit = 0.7071067811865476;
    for (const auto& [z, expectedUx] : {std::pair{limit, 1.0}, std::pair{std::nextafter(limit, 0.0), -1.0}}) {
        const Arc3D arc(Location3(1, 0, 0), Location3(0, 1, 0), Location3(0, 0, 0), Vector3(0, limit, z));
        Vector3 u, v;
        double a0 = 0, a1 = 0;
        arc.getParameters(u, v, a0, a1);
        EXPECT_NEAR(u.getDX(), expectedUx, 1e-12) << z;
    }
}

TEST(Arc3DTest, ACollapsedArcHasNoSweep)
{
    const Arc3D point(Location3(10, 0, 0), Location3(10, 0, 0), Location3(0, 0, 0), kUp);
    EXPECT_EQ(point.getArcLength(), 0.0);
    std::vector<Location3> chain;
    point.realizeCurve(chain);
    EXPECT_EQ(chain.size(), 2u);
}

TEST(Arc3DTest, TheChainOfPointsLiesOnWholeFacetAngles)
{
    std::vector<Location3> chain;
    quarter().realizeCurve(chain);
    ASSERT_EQ(chain.size(), 13u);
    EXPECT_EQ(chain.front(), Location3(10, 0, 0));
    EXPECT_EQ(chain.back(), Location3(0, 10, 0));
    expectNear(chain[1], Location3(10 * std::cos(kPi / 24), 10 * std::sin(kPi / 24), 0));
}

TEST(Arc3DTest, TheCentreForARadiusOrAnAngle)
{
    const auto chordArc = [] { return Arc3D(Location3(0, 0, 0), Location3(10, 0, 0), Location3(1, 1, 1), kUp); };
    struct Case
    {
        double radius;
        bool minor;
        Location3 centre;
    };
    const Case cases[] = {
        {5.0, true, {5, 0, 0}},
        {5.0 * (1 - DBL_EPSILON / 2), true, {5, 0, 0}},
        {4.9, true, {1, 1, 1}},
        {std::sqrt(50.0), true, {5, 5, 0}},
        {std::sqrt(50.0), false, {5, -5, 0}},
    };
    for (const Case& c : cases) {
        Arc3D arc = chordArc();
        arc.setArc3DCenter(c.radius, c.minor);
        expectNear(arc.getCentre(), c.centre);
    }

    Arc3D semicircle = chordArc();
    semicircle.setupChord(kPi);
    expectNear(semicircle.getCentre(), Location3(5, 0, 0));
    Arc3D large = chordArc();
    large.setupChord(3 * kPi / 2);
    expectNear(large.getCentre(), Location3(5, -5, 0));
    EXPECT_NEAR(large.getArcLength() / large.getRadius(), 3 * kPi / 2, 1e-9);
    Arc3D unchanged = chordArc();
    unchanged.setupChord(2 * kPi);
    EXPECT_EQ(unchanged.getCentre(), Location3(1, 1, 1));
}

TEST(Arc3DTest, TheCentreForALeavingDirection)
{
    // The radius is the distance from the start along the direction to the chord's perpendicular bisector.
    struct Case
    {
        short mode;
        double alpha;
        Location3 centre;
    };
    const Case cases[] = {
        {2, 0.0, {5, 0, 0}},                 // along the chord: a semicircle
        {1, kPi / 4, {5, -5, 0}},            // radius 10 / (2 cos 45 degrees), the major side
        {1, -kPi / 4, {5, 5, 0}},            // the minor side
        {0, kPi / 4, {1, 1, 1}},             // mode 0 refuses directions within a right angle of the chord
        {1, 3 * kPi / 4, {1, 1, 1}},         // mode 1 refuses those beyond it
        {2, kPi / 2, {1, 1, 1}},             // across the chord: no finite radius
    };
    for (const Case& c : cases) {
        Arc3D arc(Location3(0, 0, 0), Location3(10, 0, 0), Location3(1, 1, 1), kUp);
        arc.setupChord(c.mode, c.alpha, Vector3(1, 0, 0), Vector3(0, 1, 0));
        expectNear(arc.getCentre(), c.centre);
    }
}

TEST(Arc3DTest, MovingAnEndRefitsTheArcAboutTheOtherEnd)
{
    const Arc3D original(Location3(0, 0, 0), Location3(10, 0, 0), Location3(5, 5, 0), kUp);
    Arc3D same = original;
    same.adjustToEndPoint(Location3(10, 0, 0));
    EXPECT_EQ(same, original);

    Arc3D scaled = original;
    scaled.adjustToEndPoint(Location3(20, 0, 0));
    expectNear(scaled.getCentre(), Location3(10, 10, 0));
    EXPECT_EQ(scaled.getNormal(), kUp);

    // Exactly opposite: no rotation axis, so no rotation, but the end is still set.
    Arc3D opposite = original;
    opposite.adjustToEndPoint(Location3(-10, 0, 0));
    EXPECT_EQ(opposite.getEnd(), Location3(-10, 0, 0));
    expectNear(opposite.getCentre(), Location3(5, 5, 0));

    Arc3D turned = original;
    turned.adjustToStartPoint(Location3(10, 10, 0));
    expectNear(turned.getCentre(), Location3(15, 5, 0));
    EXPECT_EQ(turned.getStart(), Location3(10, 10, 0));
}

TEST(Arc3DTest, DistancesAndPicks)
{
    const Arc3D arc = quarter();
    EXPECT_NEAR(arc.distanceTo(Location3(20, 20, 0)), 20 * std::sqrt(2.0) - 10, 1e-9);
    EXPECT_NEAR(arc.distanceTo(Location3(0, -20, 0)), std::hypot(10.0, 20.0), 1e-9);
    EXPECT_NEAR(arc.distanceTo(Location3(0, 0, 5)), std::hypot(10.0, 5.0), 1e-9);

    const transform3 plan;
    expectNear(arc.getClosestLocation(plan, location(20, 20)), Location3(10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0));
    // Outside the sweep: the half-turn from the middle of the arc picks the end.
    EXPECT_EQ(arc.getClosestLocation(plan, location(-5, -5)), arc.getEnd());
    EXPECT_EQ(arc.getClosestLocation(plan, location(5, -20)), arc.getStart());

    // Seen edge-on, the pick's fraction along the chord's image.
    const Arc3D upright(Location3(0, 0, 0), Location3(10, 0, 10), Location3(5, 0, 5), Vector3(0, 1, 0));
    expectNear(upright.getClosestLocation(plan, location(5, 3)), Location3(5, 0, 5));

    Arc3D broken = arc;
    const Arc3D after = broken.breakObject(plan, location(20, 20));
    EXPECT_EQ(broken.getEnd(), after.getStart());
    EXPECT_EQ(after.getEnd(), arc.getEnd());
    EXPECT_EQ(after.getCentre(), arc.getCentre());
}

TEST(Arc3DTest, TransformsKeepAUnitNormalAndTheSweep)
{
    Arc3D mirrored = quarter();
    mirrored.reflect3(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)));
    EXPECT_NEAR(mirrored.getArcLength(), quarter().getArcLength(), 1e-9);
    EXPECT_EQ(mirrored.getStart(), Location3(-10, 0, 0));

    Arc3D reversed = quarter();
    reversed.reverse();
    EXPECT_NEAR(reversed.getArcLength(), quarter().getArcLength(), 1e-9);
    EXPECT_EQ(reversed.getNormal(), Vector3(0, 0, -1));

    Arc3D stretched(Location3(10, 0, 0), Location3(0, 10, 0), Location3(0, 0, 0), Vector3(0, 0, 3));
    stretched.move3(Vector3(1, 2, 3));
    EXPECT_EQ(stretched.getNormal(), kUp);
    EXPECT_EQ(stretched.getCentre(), Location3(1, 2, 3));
    stretched.resize3(Location3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_NEAR(stretched.getRadius(), 20.0, 1e-12);
    EXPECT_DOUBLE_EQ(stretched.getNormal().getLength(), 1.0);

    EXPECT_EQ(quarter().tangentAt(Location3(10, 0, 0)), Vector3(0, 1, 0));
}

TEST(Arc3DTest, DegenerateArcsAreLeftAsTheyAre)
{
    const Arc3D flat(Location3(10, 0, 0), Location3(0, 10, 0), Location3(0, 0, 0), Vector3());
    const Arc3D centred(Location3(0, 0, 0), Location3(0, 10, 0), Location3(0, 0, 0), kUp);
    Arc3D withoutNormal = flat;
    withoutNormal.setArc3DCenter(50.0, true);
    withoutNormal.setupChord(kPi / 3);
    withoutNormal.setupChord(2, 0.0, Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(withoutNormal, flat);
    for (const Arc3D& shape : {flat, centred}) {
        Arc3D arc = shape;
        arc.adjustToEndPoint(Location3(5, 5, 5));
        arc.adjustToStartPoint(Location3(1, 2, 3));
        EXPECT_EQ(arc, shape);
        EXPECT_FALSE(std::isnan(arc.getArcLength()));
        EXPECT_FALSE(std::isnan(arc.distanceTo(Location3(3, 3, 3))));
        std::vector<Location3> chain;
        arc.realizeCurve(chain);
        for (const Location3& p : chain)
            EXPECT_TRUE(p.isFinite());
    }
}

TEST(Arc3DTest, ImagesInTwoDimensions)
{
    cirArc flat;
    quarter().make2DArc(flat, transform3());
    EXPECT_FALSE(flat.hasFlagA(0x20));
    EXPECT_EQ(flat.getSide(), 1);
    EXPECT_EQ(flat.getLoc(1), location(0, 10));

    Arc3D lifted;
    lifted.makeFrom2DArc(flat, 4.0, 4.0, transform3());
    expectNear(lifted.getStart(), Location3(10, 0, 4));
    expectNear(lifted.getCentre(), Location3(0, 0, 4));
    expectNear(lifted.getEnd(), Location3(0, 10, 4));

    Arc3D tilted;
    tilted.makeFrom2DArc(flat, 0.0, 10.0, transform3());
    expectNear(tilted.getStart(), Location3(10, 0, 0));
    expectNear(tilted.getEnd(), Location3(0, 10, 10));
    EXPECT_NEAR(tilted.getRadius(), 10.0 * std::sqrt(3.0 / 2.0), 1e-9);

    cirArc image;
    tilted.make2DArc(image, transform3());
    EXPECT_TRUE(image.hasFlagA(0x20));
    Arc3D untouched = quarter();
    untouched.makeFrom2DArc(image, 0.0, 0.0, transform3());
    EXPECT_EQ(untouched, quarter());
}

TEST(Arc3DTest, StoredAsTwelveDoubles)
{
    const Arc3D arc(Location3(1, 2, 3), Location3(4, 5, 6), Location3(7, 8, 9), Vector3(0, 0, 1));
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    arc.write(out);
    testsupport::ByteBuilder expected;
    for (double value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 1})
        expected.f64(value);
    const std::vector<uint8_t> raw = expected.bytes();
    EXPECT_EQ(bytes, std::vector<unsigned char>(raw.begin(), raw.end()));
    ASSERT_EQ(bytes.size(), Arc3D::storedSize);
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Arc3D back;
    back.read(in);
    EXPECT_EQ(back, arc);
}

} // namespace arc3d_test
