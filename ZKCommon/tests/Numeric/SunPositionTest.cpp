#include "ZKCommon/Numeric/SunPosition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sun_position_test {

constexpr double pi = 3.141592653589793;

double toRadians(double degrees)
{
    return degrees * pi / 180.0;
}

double toDegrees(double radians)
{
    return radians * 180.0 / pi;
}

double arcSecondsToRadians(double arcSeconds)
{
    return toRadians(arcSeconds / 3600.0);
}

struct DateCase
{
    int32_t year, month, day;
    double julianDate;
};

TEST(SunPositionTest, JulianDateAtMidnightOfTheDate)
{
    const DateCase cases[] = {
        {2000, 1, 1, 2451544.5},
        {1987, 1, 27, 2446822.5},
        {1900, 2, 28, 2415078.5}, // the sign term stands in for 1900 not being a leap year
        {1900, 3, 1, 2415079.5},
        {2024, 2, 29, 2460369.5},
    };
    for (const DateCase& c : cases)
        EXPECT_DOUBLE_EQ(SolarCalculator::julianDate(c.year, c.month, c.day), c.julianDate)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(SunPositionTest, SiderealTimeAndSolarCoordinatesAtJ2000MatchTheAlmanac)
{
    // 2000-01-01 12 h UT: apparent sidereal time 18 h 41 m 49.70 s; the sun at 18 h 45 m 09 s, -23.03 degrees.
    EXPECT_NEAR(SolarCalculator::apparentSiderealTime(2000, 1, 1, 12.0), 18.0 + 41.0 / 60 + 49.70 / 3600, 2e-5);
    const auto [ascension, declination] = SolarCalculator::sunAscentionDeclination(2000, 1, 1, 12.0);
    EXPECT_NEAR(ascension, 18.0 + 45.0 / 60 + 9.0 / 3600 - 24.0, 0.005);
    EXPECT_NEAR(toDegrees(declination), -23.03, 0.03);
}

TEST(SunPositionTest, SiderealTimeOfADayOrMoreIsBroughtBelowTwentyFourHours)
{
    const double sidereal = SolarCalculator::apparentSiderealTime(2024, 6, 21, 23.5);
    EXPECT_GE(sidereal, 0.0);
    EXPECT_LT(sidereal, 24.0);
}

struct PlaceCase
{
    int32_t year, month, day;
    double hoursUT, latitude, longitude;
    double altitude, azimuth, declination; // radians
};

TEST(SunPositionTest, AltitudeAzimuthAndDeclinationForDatesTimesAndPlaces)
{
    // Worked out independently from the same formulas.
    const PlaceCase cases[] = {
        {2000, 3, 20, 12.0, 0.0, 0.0, 1.538490594916, -1.611213924843, 0.001305137937},
        {2024, 6, 21, 12.0, 51.4779, -0.0015, 1.081301962293, -0.016433946850, 0.409007579829},
        {2024, 6, 21, 8.0, 51.4779, -0.0015, 0.634501878866, -1.438712461331, 0.409018567869},
        {2024, 12, 21, 2.0, -33.8688, 151.2093, 1.386887089643, 2.993478431997, -0.409024112610},
        {2021, 9, 15, 18.5, 40.7128, -74.006, 0.801906301653, 0.644856853829, 0.047574150427},
        {1987, 1, 27, 15.25, -0.1807, -78.4678, 0.922784823237, -1.022610069351, -0.322642944944},
        {2010, 7, 4, 23.0, 64.1466, -21.9426, 0.032493861263, 2.536897529682, 0.398234083922},
    };
    for (const PlaceCase& c : cases) {
        const auto [altitude, azimuth, declination] = SolarCalculator::sunAltitudeAzimuthDeclinationRad(
            c.year, c.month, c.day, c.hoursUT, c.latitude, c.longitude);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hoursUT << " h at "
                                        << c.latitude << ", " << c.longitude);
        EXPECT_NEAR(altitude, c.altitude, 1e-9);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-9);
        EXPECT_NEAR(declination, c.declination, 1e-9);
    }
}

TEST(SunPositionTest, SunIsOverheadAtTheEquatorAtTheEquinox)
{
    const auto [altitude, azimuth, declination] =
        SolarCalculator::sunAltitudeAzimuthDeclinationRad(2000, 3, 20, 12.0, 0.0, 0.0);
    EXPECT_NEAR(altitude, pi / 2, toRadians(2.0));
    EXPECT_NEAR(declination, 0.0, toRadians(0.1));
}

TEST(SunPositionTest, SolsticeNoonInGreenwichIsDueSouthAtTheKnownHeight)
{
    const double latitude = 51.4779;
    const auto [altitude, azimuth, declination] =
        SolarCalculator::sunAltitudeAzimuthDeclinationRad(2024, 6, 21, 12.0, latitude, -0.0015);
    EXPECT_NEAR(toDegrees(declination), 23.44, 0.02);
    EXPECT_NEAR(toDegrees(altitude), 90.0 - latitude + 23.44, 0.1);
    EXPECT_NEAR(toDegrees(azimuth), 0.0, 1.5); // apparent noon falls about two minutes later
}

TEST(SunPositionTest, AzimuthIsEastOfSouthInTheMorningAndWestInTheAfternoon)
{
    const auto morning = SolarCalculator::sunAltitudeAzimuthDeclinationRad(2024, 6, 21, 8.0, 51.4779, 0.0);
    const auto afternoon = SolarCalculator::sunAltitudeAzimuthDeclinationRad(2024, 6, 21, 16.0, 51.4779, 0.0);
    EXPECT_LT(std::get<1>(morning), 0.0);
    EXPECT_GT(std::get<1>(afternoon), 0.0);
}

TEST(SunPositionTest, LocalHourAngleAddsTheLongitude)
{
    EXPECT_DOUBLE_EQ(SolarCalculator::localHourAngleRad(14.0, 12.0, 15.0), toRadians(45.0));
    EXPECT_DOUBLE_EQ(SolarCalculator::localHourAngleRad(12.0, 12.0, -30.0), toRadians(-30.0));
}

TEST(SunPositionTest, RefractionVanishesFromEightyFiveDegrees)
{
    for (double degrees : {85.0, 89.9, 90.0})
        EXPECT_EQ(SolarCalculator::refractionCorrectionRad(toRadians(degrees)), 0.0) << degrees;
    EXPECT_GT(SolarCalculator::refractionCorrectionRad(toRadians(84.9)), 0.0);
}

TEST(SunPositionTest, RefractionAtTheHorizonAndAtTenDegrees)
{
    EXPECT_NEAR(SolarCalculator::refractionCorrectionRad(0.0), arcSecondsToRadians(1735.0), 1e-15);
    EXPECT_NEAR(toDegrees(SolarCalculator::refractionCorrectionRad(0.0)), 0.48, 0.005);
    // The standard refraction at 10 degrees is about 5 minutes 16 seconds of arc.
    EXPECT_NEAR(SolarCalculator::refractionCorrectionRad(toRadians(10.0)), arcSecondsToRadians(316.0),
                arcSecondsToRadians(3.0));
}

TEST(SunPositionTest, RefractionFormulasMeetAtTheirBorders)
{
    const double justBelow = 1e-9;
    for (double border : {5.0, -0.575}) {
        const double above = SolarCalculator::refractionCorrectionRad(toRadians(border));
        const double below = SolarCalculator::refractionCorrectionRad(toRadians(border - justBelow));
        EXPECT_NEAR(above, below, arcSecondsToRadians(3.0)) << border;
    }
    EXPECT_NEAR(SolarCalculator::refractionCorrectionRad(toRadians(-1.0)), arcSecondsToRadians(20.774 / std::tan(toRadians(1.0))),
                1e-12);
}

} // namespace sun_position_test
