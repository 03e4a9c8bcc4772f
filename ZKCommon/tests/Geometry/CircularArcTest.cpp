#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace circular_arc_test {

using geometry_test_support::readFromBytes;
using geometry_test_support::writtenBytes;
using testsupport::ByteBuilder;

constexpr double kPi = std::numbers::pi;

void expectLocation(location const& p, double x, double y)
{
    EXPECT_NEAR(p.pGetx(), x, 1e-12) << ::testing::PrintToString(p);
    EXPECT_NEAR(p.pGety(), y, 1e-12) << ::testing::PrintToString(p);
}

void expectAngles(CircularArc const& arc, double start, double end)
{
    EXPECT_NEAR(arc.angles[STARTV], start, 1e-12);
    EXPECT_NEAR(arc.angles[ENDV], end, 1e-12);
}

// Counterclockwise about (0, 0), radius 2, from 0 to pi/2.
CircularArc quarterArc()
{
    CircularArc arc;
    arc.direction = 1;
    arc.setRadius(2.0);
    arc.setAngles(0.0, kPi / 2.0);
    return arc;
}

TEST(CircularArcTest, DefaultArcIsAClockwiseCircleOfRadiusZero)
{
    const CircularArc arc;
    EXPECT_EQ(arc.center, location(0, 0));
    EXPECT_EQ(arc.radius, 0.0);
    EXPECT_EQ(arc.angles[STARTV], 2.0 * kPi);
    EXPECT_EQ(arc.angles[ENDV], 0.0);
    EXPECT_EQ(arc.direction, 0);
    EXPECT_EQ(arc.marker, 0);
    EXPECT_EQ(CircularArc::DefaultFacetAngle, kPi / 24.0);
}

TEST(CircularArcTest, SetAnglesKeepsTheLeadingAngleOnTop)
{
    CircularArc arc;
    arc.direction = 1;
    arc.setAngles(0.0, -kPi / 2.0);
    expectAngles(arc, 0.0, 3.0 * kPi / 2.0);
    arc.direction = 0;
    arc.setAngles(0.0, -kPi / 2.0);
    expectAngles(arc, 0.0, -kPi / 2.0);
}

TEST(CircularArcTest, MeasuresAlongAndAcrossACounterclockwiseArc)
{
    const CircularArc arc = quarterArc();
    EXPECT_DOUBLE_EQ(arc.calcArcLength(), kPi);
    expectLocation(arc.getArcEndPoint(ENDV), 0.0, 2.0);
    EXPECT_NEAR(arc.distanceAlong(location(0, 5)), kPi, 1e-12);
    EXPECT_NEAR(arc.distanceAlong(location(0, -5)), -kPi, 1e-12); // within half a turn of the middle
    EXPECT_NEAR(arc.distAlongCPositive(ENDV, location(2, 0)), kPi, 1e-12);
    EXPECT_NEAR(arc.distAlongCPositive(STARTV, location(0, 3)), kPi, 1e-12);
    EXPECT_NEAR(arc.distAlongCPositive(STARTV, location(0, -3)), 3.0 * kPi, 1e-12);
    expectLocation(arc.locAlongC(kPi / 2.0, STARTV), std::sqrt(2.0), std::sqrt(2.0));
    expectLocation(arc.locAlongC(kPi / 2.0, ENDV), std::sqrt(2.0), std::sqrt(2.0));
    expectLocation(arc.locAlongC(kPi, ENDV), 2.0, 0.0);
    EXPECT_DOUBLE_EQ(arc.distanceToSide(location(3, 0)), 1.0); // outside: right of travel

    CircularArc reversed = arc;
    reversed.reverse();
    EXPECT_EQ(reversed.direction, 0);
    expectAngles(reversed, kPi / 2.0, 0.0);
    EXPECT_DOUBLE_EQ(reversed.calcArcLength(), kPi);
    EXPECT_DOUBLE_EQ(reversed.distanceToSide(location(3, 0)), -1.0);
    EXPECT_NEAR(reversed.distanceAlong(location(5, 0)), kPi, 1e-12);
}

TEST(CircularArcTest, LocAlongAtRadiusZeroStaysOnTheEnd)
{
    CircularArc point;
    point.center = location(1, 2);
    expectLocation(point.locAlongC(5.0, STARTV), 1.0, 2.0);
}

TEST(CircularArcTest, ExtendToLocMovesOneEndAndKeepsTheSweepBelowATurn)
{
    CircularArc arc = quarterArc();
    arc.extendToLocCPositive(ENDV, location(-1, 0));
    expectAngles(arc, 0.0, kPi);
    arc.extendToLocCPositive(ENDV, location(0, -1));
    expectAngles(arc, 0.0, 3.0 * kPi / 2.0);
    arc.extendToLocCPositive(STARTV, location(1, 1));
    expectAngles(arc, kPi / 4.0, 3.0 * kPi / 2.0);
    EXPECT_EQ(arc.radius, 2.0);

    arc.setAngles(0.0, 5.0 * kPi); // a sweep beyond a turn is brought back
    arc.extendToLocCPositive(STARTV, location(1, 0));
    expectAngles(arc, 0.0, kPi);
}

TEST(CircularArcTest, ConcentricOffsetsToTheLeftOfTravel)
{
    CircularArc arc = quarterArc();
    arc.concentric(0.0);
    EXPECT_EQ(arc, quarterArc());
    arc.concentric(1.0);
    EXPECT_EQ(arc.radius, 1.0);
    expectAngles(arc, 0.0, kPi / 2.0);

    arc = quarterArc();
    arc.concentric(3.0); // past the centre
    EXPECT_EQ(arc.radius, 1.0);
    expectAngles(arc, kPi / 2.0, 2.0 * kPi);

    arc = quarterArc();
    arc.reverse();
    arc.concentric(1.0);
    EXPECT_EQ(arc.radius, 3.0);
}

TEST(CircularArcTest, ArcSetupThroughAThirdPoint)
{
    const pvector chord(location(-1, 0), location(1, 0));
    CircularArc arc;
    ASSERT_EQ(arc.arcSetup(chord, location(0, -1)), 1);
    expectLocation(arc.center, 0.0, 0.0);
    EXPECT_NEAR(arc.radius, 1.0, 1e-12);
    EXPECT_EQ(arc.direction, 1);
    expectAngles(arc, kPi, 2.0 * kPi);

    ASSERT_EQ(arc.arcSetup(chord, location(0, 1)), 1);
    EXPECT_EQ(arc.direction, 0);
    expectAngles(arc, kPi, 0.0);

    // Through a new point between its own ends: a larger circle.
    ASSERT_TRUE(arc.arcSetup(location(0, 0.5)));
    EXPECT_NEAR(arc.radius, 1.25, 1e-12);
    expectLocation(arc.center, 0.0, -0.75);
}

TEST(CircularArcTest, ArcSetupRefusesDegenerateConstructions)
{
    const CircularArc before = quarterArc();
    const struct
    {
        pvector chord;
        location through;
    } cases[] = {
        {pvector(location(-1, 0), location(1, 0)), location(0.5, 0.0001)}, // nearly collinear
        {pvector(location(0, 0), location(0.0005, 0)), location(0, 1)},     // chord too short
        {pvector(location(-1, 0), location(1, 0)), location(-1, 0.0005)},   // through at the start
    };
    for (auto const& c : cases) {
        CircularArc arc = before;
        EXPECT_EQ(arc.arcSetup(c.chord, c.through), 0) << ::testing::PrintToString(c.through);
        EXPECT_EQ(arc, before);
    }
}

TEST(CircularArcTest, CirExtendToLocLeavesTheTangentSmoothly)
{
    const pvector tangent(location(0, 0), vector(1.0, 0.0, 3.0));
    CircularArc arc;
    ASSERT_EQ(arc.cirExtendToLoc(1, tangent, location(1, 1)), 1);
    expectLocation(arc.center, 0.0, 1.0);
    EXPECT_NEAR(arc.radius, 1.0, 1e-12);
    EXPECT_EQ(arc.direction, 1);
    expectAngles(arc, -kPi / 2.0, 0.0);

    ASSERT_EQ(arc.cirExtendToLoc(0, tangent, location(1, 1)), 1); // arriving at the tangent point
    EXPECT_EQ(arc.direction, 0);
    expectAngles(arc, 0.0, -kPi / 2.0);

    const CircularArc before = arc;
    EXPECT_EQ(arc.cirExtendToLoc(1, tangent, location(2, 0)), 0); // p on the tangent line
    EXPECT_EQ(arc, before);
}

TEST(CircularArcTest, ArcFacetsFallOnTheAngularGrid)
{
    const double step = CircularArc::DefaultFacetAngle;
    struct Case
    {
        double a0, a1;
        int16_t ccw;
        int16_t count;
        double first;
    };
    const Case cases[] = {
        {0.1, 1.0, 1, 8, step - 0.1},         // vertices on 7.5, 15, ... 52.5 degrees
        {1.0, 0.1, 0, 8, -(1.0 - 7 * step)},  // the same grid clockwise
        {0.5, 0.5, 0, 0, 0.0},
        {0.5, 0.5, 1, 0, 0.0},
        {0.2, 0.15, 0, 1, -0.05},             // what would remain after the grid is negligible
        {0.15, 0.2, 1, 1, 0.05},
        {step + 0.001, 0.0, 0, 1, -(step + 0.001)}, // grid angle too close to the start
    };
    for (Case const& c : cases) {
        double first = 99.0;
        EXPECT_EQ(getArcLoc(c.a0, c.a1, step, c.ccw, first), c.count) << c.a0 << " to " << c.a1 << " ccw " << c.ccw;
        EXPECT_NEAR(first, c.first, 1e-12) << c.a0 << " to " << c.a1 << " ccw " << c.ccw;
    }
    double first = 0.0;
    getArcLoc(0.1, 1.0, step, 1, first);
    EXPECT_NEAR(first, 0.0309, 0.0001);
}

TEST(CircularArcTest, ArcFacetCountsStayWithinTheirType)
{
    double first = 0.0;
    EXPECT_EQ(getArcLoc(1.0, 0.0, 1e-9, 0, first), 32767);
    messaging_test_support::RecordingScene scene;
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    EXPECT_EQ(getArcLoc(1.0, 0.0, 0.0, 0, first), 1); // no grid: one facet, reported
    EXPECT_EQ(first, -1.0);
    EXPECT_NE(scene.debugOutput().find("step > 0.0"), std::string::npos);
}

TEST(CircularArcTest, CirclesIntersectInAChord)
{
    int16_t flag = -1;
    const pvector chord = arcIntersect(location(0, 0), 2.0, location(3, 0), 2.0, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(chord.vec.getVectorLength(), 2.0 * std::sqrt(1.75), 1e-12);
    EXPECT_NEAR(chord.start.pGetx(), 1.5, 1e-12);
    EXPECT_NEAR(chord.eGetx(), 1.5, 1e-12);

    const pvector apart = arcIntersect(location(0, 0), 1.0, location(3, 0), 1.0, flag);
    EXPECT_EQ(flag, 1);
    expectLocation(apart.start, 1.75, 0.0);
    EXPECT_EQ(apart.vec.getVectorLength(), 0.0);
    EXPECT_DOUBLE_EQ(apart.vec.vGety(), 1.0); // right of the direction from (3, 0) towards (0, 0)

    const pvector same = arcIntersect(location(1, 1), 1.0, location(1, 1.0005), 2.0, flag);
    EXPECT_EQ(flag, 2);
    expectLocation(same.start, 1.0, 1.0005);
}

TEST(CircularArcTest, StreamHoldsTheMarkerFromVersion1326)
{
    CircularArc arc = quarterArc();
    arc.center = location(1.5, -2.0);
    arc.marker = 7;
    const auto expected = ByteBuilder()
                              .f64(1.5)
                              .f64(-2.0)
                              .f64(2.0)
                              .f64(0.0)
                              .f64(kPi / 2.0)
                              .i16(1)
                              .u8(7)
                              .bytes();
    EXPECT_EQ(writtenBytes(arc), expected);

    CircularArc read;
    EXPECT_EQ(readFromBytes(expected, 1326, read), 43u);
    EXPECT_EQ(read, arc);

    CircularArc older;
    older.marker = 3;
    EXPECT_EQ(readFromBytes(expected, 1325, older), 42u);
    EXPECT_EQ(older.marker, 3); // left as it was
    EXPECT_EQ(older.angles, arc.angles);

    CircularArc oldest;
    const auto pre300 = ByteBuilder().u32(0xDEADBEEF).raw(expected).bytes();
    EXPECT_EQ(readFromBytes(pre300, 299, oldest), 46u);
    EXPECT_EQ(oldest.center, arc.center);

    CircularArc marked = arc;
    marked.marker = 0;
    EXPECT_NE(marked, arc);
}

} // namespace circular_arc_test
