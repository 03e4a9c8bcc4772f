#include "ZKCommon/Geometry/transform.h"

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace plane_transform_test {

using testsupport::ByteBuilder;

constexpr double kPi = std::numbers::pi;

void expectPoint(location const& actual, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.pGetx(), x, tolerance);
    EXPECT_NEAR(actual.pGety(), y, tolerance);
}

transform rotation(double angle)
{
    return transform(transform::Rotation, std::cos(angle), std::sin(angle));
}

// Rotation, scale and translation together, so that every matrix element matters.
transform mixedTransform()
{
    transform t(transform::Scale, 2.0, -3.0);
    t.settrans(transform::Rotation, std::cos(0.3), std::sin(0.3));
    t.settrans(transform::Translation, 7.0, -4.0);
    return t;
}

TEST(PlaneTransform, QuarterTurnMapsXAxisOntoYAxis)
{
    const transform quarter(transform::Rotation, 0.0, 1.0);
    EXPECT_EQ(quarter * location(1.0, 0.0), location(0.0, 1.0));
    EXPECT_DOUBLE_EQ(quarter.getRotDegrees(), 90.0);
}

TEST(PlaneTransform, ScaleKindScalesMatrixAndScales)
{
    const transform doubled(transform::Scale, 2.0, 0.0);
    EXPECT_EQ(doubled * location(3.0, -4.0), location(6.0, -8.0));
    EXPECT_EQ(doubled.getXScale(), 2.0);
    EXPECT_EQ(doubled.getYScale(), 2.0);
}

TEST(PlaneTransform, UnknownKindsAndKindZeroLeaveTheIdentity)
{
    EXPECT_EQ(transform(1, 5.0, 5.0), transform::Identity);
    EXPECT_EQ(transform(0, 5.0, 5.0), transform::Identity);
    transform t = mixedTransform();
    t.settrans(7, 1.0, 1.0);
    EXPECT_EQ(t, mixedTransform());
}

TEST(PlaneTransform, TranslationAndRotationLeaveTheScales)
{
    transform t(transform::Scale, 2.0, 5.0);
    t.settrans(transform::Translation, 1.0, 1.0);
    t.settrans(transform::Rotation, 0.0, 1.0);
    EXPECT_EQ(t.getXScale(), 2.0);
    EXPECT_EQ(t.getYScale(), 5.0);
}

TEST(PlaneTransform, RotationAngleFollowsTheVerticalScale)
{
    const double theta = 0.7;
    transform upright(transform::Scale, 3.0, 3.0);
    upright.settrans(transform::Rotation, std::cos(theta), std::sin(theta));
    EXPECT_NEAR(upright.getRotRadians(), theta, 1e-15);

    transform flipped(transform::Scale, 1.0, -1.0);
    flipped.settrans(transform::Rotation, std::cos(theta), std::sin(theta));
    EXPECT_NEAR(flipped.getRotRadians(), -theta, 1e-15);

    EXPECT_EQ(transform::Identity.getRotRadians(), 0.0);
    EXPECT_NEAR(rotation(kPi).getRotDegrees(), 180.0, 1e-12);
}

TEST(PlaneTransform, ZeroHorizontalScaleThrowsFromGetRotRadians)
{
    transform t;
    t.setXScale(0.0);
    try {
        t.getRotRadians();
        FAIL() << "no exception";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ(e.what(), "Expression xscale != 0 failed in ZKCommon\\Geometry\\transform, line: 179");
    }
    EXPECT_THROW(t.getRotDegrees(), std::runtime_error);
}

TEST(PlaneTransform, ProductAppliesTheRightFactorFirst)
{
    const transform a = mixedTransform();
    const transform b = makeRotationTransform(location(1.0, 2.0), std::cos(1.1), std::sin(1.1)) *
                        transform(transform::Scale, 0.5, 4.0);
    const location p(3.0, -5.0);
    const location viaProduct = (a * b) * p;
    const location stepwise = a * (b * p);
    expectPoint(viaProduct, stepwise.pGetx(), stepwise.pGety(), 1e-12);
    EXPECT_EQ((a * b).getXScale(), a.getXScale() * b.getXScale());
    EXPECT_EQ((a * b).getYScale(), a.getYScale() * b.getYScale());

    transform inPlace = a;
    inPlace *= b;
    EXPECT_EQ(inPlace, a * b);
}

TEST(PlaneTransform, ProductWithANumberScalesTranslationToo)
{
    const transform t = transform(transform::Translation, 1.0, 2.0) * 3.0;
    EXPECT_EQ(t * location(1.0, 1.0), location(6.0, 9.0));
    EXPECT_EQ(t.getXScale(), 3.0);
    EXPECT_EQ(t.getYScale(), 3.0);
    EXPECT_EQ(t[2][2], 1.0);
}

TEST(PlaneTransform, InverseOfAQuarterTurnIsExact)
{
    const transform quarter(transform::Rotation, 0.0, 1.0);
    const transform back = quarter.inverse();
    EXPECT_EQ(back, transform(transform::Rotation, 0.0, -1.0));
    EXPECT_EQ(back * location(0.0, 1.0), location(1.0, 0.0));
}

TEST(PlaneTransform, InverseUndoesAMixedTransform)
{
    const transform t = mixedTransform();
    transform inverse;
    inverse.setinverse(t);
    const location p(-2.5, 9.0);
    const location back = inverse * (t * p);
    expectPoint(back, p.pGetx(), p.pGety(), 1e-12);
    EXPECT_EQ(inverse.getXScale(), 0.5);
    EXPECT_EQ(inverse.getYScale(), -1.0 / 3.0);

    // A transform may become its own inverse.
    transform self = t;
    self.setinverse(self);
    EXPECT_EQ(self, inverse);
}

TEST(PlaneTransform, InverseOfAFlippedScaleIsExact)
{
    transform view(transform::Scale, 4.0, -4.0);
    view.settrans(transform::Translation, 100.0, 50.0);
    const transform back = view.inverse();
    EXPECT_EQ(back * location(100.0, 50.0), location(0.0, 0.0));
    EXPECT_EQ(back * location(104.0, 46.0), location(1.0, 1.0));
}

TEST(PlaneTransform, VectorsKeepOrGainLengthByTheirSize)
{
    const transform doubled(transform::Scale, 2.0, 0.0);
    const vector tiny = doubled * vector(1.0, 0.0, 5e-8);
    EXPECT_EQ(tiny.vectorGetLength(), 5e-8);
    EXPECT_EQ(tiny.vGetx(), 1.0);
    EXPECT_EQ(tiny.vGety(), 0.0);

    const vector unit = doubled * vector(1.0, 0.0, 1.0);
    EXPECT_EQ(unit.vectorGetLength(), 2.0);
    EXPECT_EQ(unit.vGetx(), 1.0);
}

TEST(PlaneTransform, VectorsIgnoreTheTranslation)
{
    transform t = rotation(kPi / 2.0);
    t.settrans(transform::Translation, 10.0, 10.0);
    const vector mapped = t * vector(3.0, 0.0);
    EXPECT_NEAR(mapped.vGetx(), 0.0, 1e-15);
    EXPECT_NEAR(mapped.vGety(), 1.0, 1e-15);
    EXPECT_NEAR(mapped.vectorGetLength(), 3.0, 1e-15);
}

TEST(PlaneTransform, VectorSqueezedToNothingIsTheZeroVector)
{
    const vector squeezed = transform(transform::Scale, 0.0, 0.0) * vector(1.0, 0.0, 2.0);
    EXPECT_EQ(squeezed, vector(0.0, 1.0, 0.0));
}

TEST(PlaneTransform, PointsSegmentsAndSpacePoints)
{
    const transform t = mixedTransform();
    const location start(1.0, 2.0);
    const location end(4.0, -2.0);
    const pvector mapped = t * pvector(start, end);
    expectPoint(mapped.start, (t * start).pGetx(), (t * start).pGety());
    expectPoint(mapped.getLoc(ENDV), (t * end).pGetx(), (t * end).pGety(), 1e-12);

    const Location3 raised = t * Location3(1.0, 2.0, 7.5);
    EXPECT_EQ(raised.tolocation(), t * start);
    EXPECT_EQ(raised.getZ(), 7.5);
}

TEST(PlaneTransform, ValuesRotateInPlace)
{
    transform t = mixedTransform();
    location point(1.0, 2.0);
    point.rotate(t);
    EXPECT_EQ(point, t * location(1.0, 2.0));

    pvector segment(location(1.0, 2.0), location(4.0, -2.0));
    segment.rotate(t);
    expectPoint(segment.start, point.pGetx(), point.pGety());

    Location3 raised(1.0, 2.0, 7.5);
    raised.rotate(t);
    EXPECT_EQ(raised.tolocation(), point);
    EXPECT_EQ(raised.getZ(), 7.5);
}

TEST(PlaneTransform, RotationAboutACentre)
{
    const transform t = makeRotationTransform(location(1.0, 1.0), 0.0, 1.0);
    EXPECT_EQ(t * location(2.0, 1.0), location(1.0, 2.0));
    EXPECT_EQ(t * location(1.0, 1.0), location(1.0, 1.0));
    EXPECT_EQ(t.getXScale(), 1.0);
    EXPECT_EQ(t.getYScale(), 1.0);
}

TEST(PlaneTransform, PvToPvTurnsAndMovesOneSegmentOntoAnother)
{
    transform t(transform::Scale, 9.0, 9.0); // replaced entirely
    pvToPv(t, pvector(location(0.0, 0.0), location(1.0, 0.0)), pvector(location(5.0, 5.0), location(5.0, 6.0)));
    EXPECT_EQ(t * location(1.0, 0.0), location(5.0, 6.0));
    EXPECT_EQ(t * location(0.0, 0.0), location(5.0, 5.0));
    EXPECT_EQ(t.getXScale(), 1.0);
}

struct AngleCase
{
    double lo, hi, a;
    bool expected;
};

TEST(PlaneTransform, IsAngleInRangeLooksForSomeTurnOfTheAngle)
{
    const double inf = INFINITY;
    const AngleCase cases[] = {
        {0.0, kPi / 2.0, -3.0 * kPi / 2.0, true},
        {0.0, kPi / 2.0, kPi, false},
        {0.0, kPi / 2.0, 0.0, true},
        {0.0, kPi / 2.0, 2.0 * kPi + 0.1, true},
        {0.0, kPi / 2.0, 1000.0 * 2.0 * kPi + 0.5, true},
        {0.0, kPi / 2.0, -1e7 * 2.0 * kPi - 1.0, false},
        {0.0, kPi / 2.0, 1e300, std::fmod(1e300, 2.0 * kPi) <= kPi / 2.0}, // answers rather than loops
        {1.0, 0.5, 0.75, false},
        {0.0, kPi / 2.0, inf, false},
        {0.0, kPi / 2.0, std::nan(""), false},
    };
    for (AngleCase const& c : cases)
        EXPECT_EQ(isAngleInRange(c.lo, c.hi, c.a), c.expected) << c.lo << " " << c.hi << " " << c.a;
}

TEST(PlaneTransform, IsFiniteNumber)
{
    EXPECT_TRUE(isFiniteNumber(1e308));
    EXPECT_TRUE(isFiniteNumber(-0.0));
    EXPECT_FALSE(isFiniteNumber(INFINITY));
    EXPECT_FALSE(isFiniteNumber(-INFINITY));
    EXPECT_FALSE(isFiniteNumber(std::nan("")));
}

// ---------------------------------------------------------------------------------------------------------
// Stream layout

ByteBuilder matrixBytes(transform const& t)
{
    ByteBuilder bytes;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            bytes.f64(t[row][column]);
    return bytes;
}

transform readTransform(std::vector<uint8_t> bytes, int version, unsigned& position)
{
    transform t;
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    t.read(stream);
    position = stream.getPosition();
    return t;
}

TEST(PlaneTransformStream, WritesNineValuesThenTheTwoScales)
{
    const transform t = mixedTransform();
    std::vector<unsigned char> written;
    Dyn_BuffIOStream stream(written, currentStreamVersion, baseIOStream::out);
    t.write(stream);

    ByteBuilder expected = matrixBytes(t);
    expected.f64(2.0).f64(-3.0);
    EXPECT_EQ(written.size(), 88u);
    EXPECT_EQ(written, expected.bytes());

    unsigned position = 0;
    EXPECT_EQ(readTransform(written, currentStreamVersion, position), t);
    EXPECT_EQ(position, 88u);
}

TEST(PlaneTransformStream, VersionsBefore300HoldTwelveBytesBeforeTheScales)
{
    const transform t = mixedTransform();
    ByteBuilder old = matrixBytes(t);
    old.raw(std::vector<uint8_t>(12, 0xEE)).f64(2.0).f64(-3.0);

    unsigned position = 0;
    EXPECT_EQ(readTransform(old.bytes(), 299, position), t);
    EXPECT_EQ(position, 100u);
}

TEST(PlaneTransformStream, AScaleThatIsNotANumberIsMalformedData)
{
    ByteBuilder bytes = matrixBytes(mixedTransform());
    bytes.f64(2.0).f64(std::nan(""));
    std::vector<unsigned char> data = bytes.bytes();
    Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::in);
    transform t;
    try {
        t.read(stream);
        FAIL() << "no exception";
    } catch (baseIOStream::exception e) {
        EXPECT_EQ(e, 1);
    }
    // What was read before the bad scale is kept.
    EXPECT_EQ(t[0][2], mixedTransform()[0][2]);
    EXPECT_EQ(t.getXScale(), 2.0);
}

} // namespace plane_transform_test
