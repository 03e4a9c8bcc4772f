#include "ZKCommon/Numeric/SunPosition.h"

#include <cmath>

namespace sun_position_detail {

constexpr double pi = 3.141592653589793;
constexpr double julianDateOfJ2000 = 2451545.0;

double degreesToRadians(double degrees)
{
    return degrees * pi / 180.0;
}

double radiansToDegrees(double radians)
{
    return radians * 180.0 / pi;
}

double sinDeg(double degrees)
{
    return std::sin(degreesToRadians(degrees));
}

double cosDeg(double degrees)
{
    return std::cos(degreesToRadians(degrees));
}

// Brings an angle in degrees into [0, 360).
double reducedDegrees(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

// Days from the J2000.0 epoch (2000-01-01 12 h UT) to the given moment.
double daysSinceJ2000(int32_t year, int32_t month, int32_t day, double hoursUT)
{
    return SolarCalculator::julianDate(year, month, day) + hoursUT / 24.0 - julianDateOfJ2000;
}

// Greenwich mean sidereal time in hours; a positive value of a day or more is brought below 24 hours.
double meanSiderealTime(double daysAtMidnight, double hoursUT, double centuries)
{
    const double gmst = 6.697374558 + 0.06570982441908 * daysAtMidnight + 1.00273790935 * hoursUT
                        + 0.000026 * centuries * centuries;
    const double wholeDays = std::trunc(gmst / 24.0);
    return wholeDays > 0.0 ? gmst - 24.0 * wholeDays : gmst;
}

// The nutation in longitude, in hours, as projected onto the equator.
double equationOfTheEquinoxes(double days)
{
    const double ascendingNode = reducedDegrees(125.04 - 0.052954 * days);
    const double meanLongitude = reducedDegrees(280.47 + 0.98565 * days);
    const double nutation = -0.000319 * sinDeg(ascendingNode) - 0.000024 * sinDeg(2.0 * meanLongitude);
    const double obliquity = reducedDegrees(23.4393 - 0.0000004 * days);
    return nutation * cosDeg(obliquity);
}

// (right ascension in hours, from -12 to 12; declination in radians) of the sun, `days` after J2000.0.
std::tuple<double, double> solarCoordinates(double days)
{
    const double meanAnomaly = reducedDegrees(357.529 + 0.98560028 * days);
    const double meanLongitude = reducedDegrees(280.459 + 0.98564736 * days);
    const double eclipticLongitude = meanLongitude + 1.915 * sinDeg(meanAnomaly) + 0.020 * sinDeg(2.0 * meanAnomaly);
    const double obliquity = reducedDegrees(23.439 - 0.00000036 * days);
    const double ascension = std::atan2(cosDeg(obliquity) * sinDeg(eclipticLongitude), cosDeg(eclipticLongitude));
    const double declination = std::asin(sinDeg(obliquity) * sinDeg(eclipticLongitude));
    return {radiansToDegrees(ascension) / 15.0, declination};
}

// The NOAA refraction in arc seconds for an altitude in degrees (and its tangent).
double refractionArcSeconds(double degrees, double tangent)
{
    if (degrees >= 85.0)
        return 0.0;
    if (degrees >= 5.0)
        return 58.1 / tangent - 0.07 / std::pow(tangent, 3) + 0.000086 / std::pow(tangent, 5);
    if (degrees >= -0.575)
        return 1735.0 + degrees * (-518.2 + degrees * (103.4 + degrees * (-12.79 + degrees * 0.711)));
    return -20.774 / tangent;
}

} // namespace sun_position_detail

namespace SolarCalculator {

double julianDate(int32_t year, int32_t month, int32_t day)
{
    const double Y = year;
    const double M = month;
    const double sign = 100.0 * Y + M - 190002.5 < 0.0 ? -1.0 : 1.0;
    return 367.0 * Y - std::floor(7.0 * (Y + std::floor((M + 9.0) / 12.0)) / 4.0) + std::floor(275.0 * M / 9.0)
           + day + 1721013.5 - 0.5 * sign + 0.5;
}

double apparentSiderealTime(int32_t year, int32_t month, int32_t day, double hoursUT)
{
    const double daysAtMidnight = julianDate(year, month, day) - sun_position_detail::julianDateOfJ2000;
    const double days = sun_position_detail::daysSinceJ2000(year, month, day, hoursUT);
    const double centuries = days / 36525.0;
    return sun_position_detail::meanSiderealTime(daysAtMidnight, hoursUT, centuries)
           + sun_position_detail::equationOfTheEquinoxes(days);
}

std::tuple<double, double> sunAscentionDeclination(int32_t year, int32_t month, int32_t day, double hoursUT)
{
    return sun_position_detail::solarCoordinates(sun_position_detail::daysSinceJ2000(year, month, day, hoursUT));
}

std::tuple<double, double, double> sunAltitudeAzimuthDeclinationRad(int32_t year, int32_t month, int32_t day,
                                                                    double hoursUT, double latitude,
                                                                    double longitude)
{
    const auto [ascension, declination] = sunAscentionDeclination(year, month, day, hoursUT);
    const double sidereal = apparentSiderealTime(year, month, day, hoursUT);
    const double hourAngle = localHourAngleRad(sidereal, ascension, longitude);
    const double phi = sun_position_detail::degreesToRadians(latitude);

    const double altitude = std::asin(std::cos(declination) * std::cos(hourAngle) * std::cos(phi)
                                      + std::sin(declination) * std::sin(phi));
    const double azimuth =
        std::atan2(std::cos(declination) * std::sin(hourAngle),
                   std::cos(declination) * std::cos(hourAngle) * std::sin(phi) - std::cos(phi) * std::sin(declination));
    return {altitude, azimuth, declination};
}

double localHourAngleRad(double siderealHours, double ascensionHours, double longitude)
{
    return sun_position_detail::degreesToRadians((siderealHours - ascensionHours) * 15.0 + longitude);
}

double refractionCorrectionRad(double altitude)
{
    const double degrees = sun_position_detail::radiansToDegrees(altitude);
    const double arcSeconds = sun_position_detail::refractionArcSeconds(degrees, std::tan(altitude));
    return sun_position_detail::degreesToRadians(arcSeconds / 3600.0);
}

} // namespace SolarCalculator
