#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/PreferencesTestSupport.h"

namespace angle_x_test {

constexpr double kPi = std::numbers::pi;

// The standard table with the count of codes the test asks for; the count the process had comes back after.
class AngleXTest : public ::testing::Test
{
protected:
    AngleXTest() : mSavedCount(angleX::getNumAngles()) { angleX::setupAngleX(); }
    ~AngleXTest() override { angleX::setNumAngles(mSavedCount); }

    const int16_t mSavedCount;
};

vector direction(double degrees) { return vector(degrees * kPi / 180.0); }

TEST_F(AngleXTest, SetupAllowsTwentySixCodesAndFillsTheStandardDirections)
{
    EXPECT_EQ(angleX::getNumAngles(), 26);
    struct Case
    {
        int16_t code;
        double degrees;
    };
    const Case cases[] = {{1, 0},    {2, 90},   {-1, 180}, {-2, 270}, {3, 315},  {4, 45},
                          {11, 15},  {12, 105}, {-11, 195}, {13, 30}, {21, 7.5}, {-26, 307.5}};
    for (Case const& c : cases) {
        EXPECT_DOUBLE_EQ(angleX::getAngleDeg(c.code), c.degrees) << "code " << c.code;
        EXPECT_NEAR(angleX::unitX(c.code), std::cos(c.degrees * kPi / 180.0), 1e-15) << "code " << c.code;
        EXPECT_NEAR(angleX::unitY(c.code), std::sin(c.degrees * kPi / 180.0), 1e-15) << "code " << c.code;
    }
    EXPECT_DOUBLE_EQ(angleX::getAngleDeg(0), 90.0);
    EXPECT_DOUBLE_EQ(angleX::getAngleRad(2), kPi / 2.0);
    EXPECT_EQ(angleX::unitX(0), 0.0);
    EXPECT_EQ(angleX::unitY(0), -1.0);
}

TEST_F(AngleXTest, CloseAngleAnswersTheFortyFiveDegreeDirectionsThroughEntryOne)
{
    struct Case
    {
        vector v;
        double tol;
        int16_t code;
    };
    const Case cases[] = {
        {vector(0.7071068, 0.7071068), 0.0001, 4}, // 315 + 90, never entry 2's code 5
        {vector(-1.0, 0.0), 0.0001, -1},
        {vector(0.0, -1.0), 0.0001, -2},           // nearly vertical: the sense decided by y alone
        {vector(0.9, 0.1), 0.0001, 0},
        {vector(-0.7071068, 0.7071068), 0.0001, -3},
        {direction(10), 0.1, 11},                  // a fine tolerance answers the first candidate in reach
        {direction(10), 0.2, 21},                  // a coarse one keeps looking for the closest
    };
    for (Case const& c : cases)
        EXPECT_EQ(angleX::closeAngle(c.v, c.tol), c.code) << ::testing::PrintToString(c.v) << " tol " << c.tol;
    EXPECT_DOUBLE_EQ(angleX::closeAngleDeg(vector(0.0, -1.0), 0.0001), 270.0);
    EXPECT_NEAR(angleX::closeAngleDeg(direction(10), 0.0001), 10.0, 1e-12);
}

TEST_F(AngleXTest, StdAngleSnapsTheEndOntoTheNearestAllowedDirection)
{
    angleX::setNumAngles(14);
    struct Case
    {
        location to;
        int16_t code;
        location snapped;
    };
    const double tan15 = std::tan(kPi / 12.0);
    const Case cases[] = {
        {location(10, 2.5), 11, location(10, 10 * tan15)},
        {location(-10, -2.5), -11, location(-10, -10 * tan15)},
        {location(10, 10), 4, location(10, 10)},       // 45 degrees through entry 1
        {location(-10, 10), -3, location(-10, 10)},    // 135 degrees through entry 1
        {location(-0.5, -10), -2, location(0, -10)},   // steep: snapped in x
        {location(0, 0), 0, location(0, 0)},
    };
    for (Case const& c : cases) {
        location to = c.to;
        EXPECT_EQ(angleX::stdAngle(location(0, 0), to), c.code) << ::testing::PrintToString(c.to);
        EXPECT_NEAR(to.pGetx(), c.snapped.pGetx(), 1e-12);
        EXPECT_NEAR(to.pGety(), c.snapped.pGety(), 1e-12);
    }
    location to(10, 2.5);
    angleX::stdAngle(location(0, 0), to);
    EXPECT_NEAR(to.pGety(), 2.6795, 0.00005);
}

TEST_F(AngleXTest, StdAngleWithoutAllowedCodesMovesOntoTheAxis)
{
    angleX::setNumAngles(0);
    location flat(10, 2.5);
    EXPECT_EQ(angleX::stdAngle(location(1, 1), flat), 0);
    EXPECT_EQ(flat, location(10, 1));
    location steep(2.5, 10);
    EXPECT_EQ(angleX::stdAngle(location(1, 1), steep), 0);
    EXPECT_EQ(steep, location(1, 10));
}

TEST_F(AngleXTest, FontAngleKeepsTextReadable)
{
    struct Case
    {
        int16_t code, asIs, tenths;
    };
    const Case cases[] = {{2, 0, 900},   {-2, 0, 900},   {-2, 1, 2700}, {14, 0, 3000},
                          {14, 1, 1200}, {-1, 0, 0},     {-1, 1, 1800}, {3, 0, 3150},
                          {-3, 1, 1350}, {4, 0, 450},    {-4, 1, 2250}};
    for (Case const& c : cases)
        EXPECT_EQ(angleX::fontAngle(c.code, c.asIs), c.tenths) << "code " << c.code << " asIs " << c.asIs;

    EXPECT_EQ(angleX::fontAngle(vector(0.0, -1.0), 0), 900); // through code -2
    EXPECT_EQ(angleX::fontAngle(direction(100), 0), 2800);   // no code: turned upright
    EXPECT_EQ(angleX::fontAngle(direction(100), 1), 1000);
    EXPECT_EQ(angleX::fontAngle(direction(-50), 0), -500);
    EXPECT_EQ(angleX::fontAngle(direction(-50), 1), 3100);
    EXPECT_EQ(angleX::fontAngle(vector(0.0, 0.0, 0.0), 0), 0);
}

TEST(AngleXArithmeticTest, ReflectAxisMirrorsAfterBringingTheAngleIntoOneTurn)
{
    struct Case
    {
        double angle;
        int16_t axis;
        double expected;
    };
    const Case cases[] = {{0.5, 0, 2 * kPi - 0.5}, {0.5, 1, kPi - 0.5},     {4.0, 1, 3 * kPi - 4.0},
                          {-0.5, 2, 2 * kPi - 0.5}, {2 * kPi, 2, 2 * kPi}, {0.5 + 6 * kPi, 2, 0.5}};
    for (Case const& c : cases)
        EXPECT_NEAR(angleX::reflectAxis(c.angle, c.axis), c.expected, 1e-12) << c.angle << " axis " << c.axis;
    // Angles that no number of turns can reduce neither hang nor pass as numbers.
    EXPECT_TRUE(std::isnan(angleX::reflectAxis(std::numeric_limits<double>::infinity(), 0)));
}

TEST(AngleXArithmeticTest, DirectionDifferencesIgnoreLengthsAndZeroDirections)
{
    EXPECT_NEAR(angleX::diffAngleDeg(vector(1.0, 0.0), vector(-1.0, -0.0000001)), -180.0, 1e-4);
    EXPECT_LT(angleX::diffAngleDeg(vector(1.0, 0.0), vector(-1.0, -0.0000001)), 0.0);
    EXPECT_DOUBLE_EQ(angleX::diffAngleDeg(vector(1.0, 0.0), vector(-1.0, 0.0)), 180.0);
    EXPECT_NEAR(angleX::diffAngleDeg(vector(5.0, 5.0), vector(0.0, -2.0)), -135.0, 1e-12);
    EXPECT_NEAR(angleX::diffAngle360(vector(5.0, 5.0), vector(0.0, -2.0)), 225.0, 1e-12);
    EXPECT_EQ(angleX::diffAngleDeg(vector(), vector(0.0, 1.0)), 0.0);
    EXPECT_EQ(angleX::diffAngle360(vector(0.0, 1.0), vector()), 0.0);
}

TEST(AngleXArithmeticTest, ArcAnglesFromChordAndArcLengths)
{
    EXPECT_NEAR(angleX::angleRadFromChordLenArcLen(kPi, 2.0), kPi, 0.00001); // half circle of radius 1
    EXPECT_NEAR(angleX::angleRadFromChordLenArcLen(kPi / 2.0, std::sqrt(2.0)), kPi / 2.0, 0.00001);
    EXPECT_EQ(angleX::angleRadFromChordLenArcLen(0.00005, 0.00005), 0.0);
    EXPECT_DOUBLE_EQ(angleX::angleRadFromRadiusChordLen(1.0, 3.0), kPi); // limited to the diameter
    EXPECT_NEAR(angleX::angleRadFromRadiusChordLen(1.0, 1.0), kPi / 3.0, 1e-15);
}

TEST(AngleXArithmeticTest, CachedSineAndCosineMatchTheLibraryOnEveryThread)
{
    const double angles[] = {0.5, 0.5, 0.0, 2 * kPi, 7.0, -0.3, 3.14159, 0.504};
    const auto check = [&angles] {
        for (double a : angles) {
            EXPECT_EQ(angleX::Sin(a), std::sin(a)) << a;
            EXPECT_EQ(angleX::Cos(a), std::cos(a)) << a;
        }
    };
    check();
    std::thread other(check);
    other.join();
    EXPECT_TRUE(std::isnan(angleX::Sin(std::numeric_limits<double>::quiet_NaN())));
}

TEST_F(AngleXTest, AllowedRadiansAppendFourDirectionsPerEntry)
{
    angleX::setNumAngles(14);
    std::vector<double> radians{-1.0};
    angleX::getAllowedRadians(radians);
    ASSERT_EQ(radians.size(), 25u); // the list is not cleared: six entries times four
    const double expectedStart[] = {-1.0, 0, kPi / 2, kPi, 3 * kPi / 2, kPi / 4, 3 * kPi / 4};
    for (std::size_t i = 0; i < std::size(expectedStart); ++i)
        EXPECT_NEAR(radians[i], expectedStart[i], 1e-12) << i;
}

TEST_F(AngleXTest, PlanAnglesExtendTheTable)
{
    angleX::addInAngle(0, 0.5);
    EXPECT_EQ(angleX::getNumAngles(), 28);
    EXPECT_DOUBLE_EQ(angleX::getAngleDeg(27), 28.6); // tenths rounded from 28.648 degrees
    EXPECT_DOUBLE_EQ(angleX::unitX(27), std::cos(0.5));
    EXPECT_DOUBLE_EQ(angleX::unitX(-28), std::sin(0.5)); // 270 degrees on
    EXPECT_DOUBLE_EQ(angleX::unitY(-28), -std::cos(0.5));
    location to(10, 5.5);
    EXPECT_EQ(angleX::stdAngle(location(0, 0), to), 27);
    EXPECT_NEAR(to.pGety(), 10 * std::tan(0.5), 1e-12);

    messaging_test_support::RecordingScene scene;
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    angleX::addInAngle(9, 1.0); // beyond the table: refused
    EXPECT_EQ(angleX::getNumAngles(), 28);
    EXPECT_NE(scene.debugOutput().find("index >= 0 && index < maxPlanAngles"), std::string::npos);
}

TEST_F(AngleXTest, CodesBeyondTheTableAreReportedAndUseEntryZero)
{
    EXPECT_TRUE(angleX::validAngle(0));
    EXPECT_TRUE(angleX::validAngle(-44));
    EXPECT_FALSE(angleX::validAngle(45));
    preferences_test_support::ReportScene reports;
    EXPECT_EQ(angleX::unitX(45), 1.0);
    EXPECT_EQ(angleX::unitY(-46), -1.0);
    EXPECT_EQ(angleX::fontAngle(47, 1), 0);
    EXPECT_EQ(reports.internalErrors(314003228), 3);
}

} // namespace angle_x_test
