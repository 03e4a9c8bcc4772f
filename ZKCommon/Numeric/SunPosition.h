#pragma once
// The position of the sun in the sky for a date, a time of day in universal time and a place on the earth,
// from the low-precision formulas of the U.S. Naval Observatory (Julian date, approximate solar coordinates,
// Greenwich apparent sidereal time), with the NOAA solar calculator's atmospheric refraction.
//
// Dates are year (four digits), month (1 to 12) and day of month; the Julian-date formula holds for the years
// 1801 to 2099 and is not checked. Times are hours of universal time (14.5 is 14:30 UT). Latitude and
// longitude are degrees, north and east positive. Results are radians, except right ascension and sidereal
// time, which are hours. No state: callable from any thread.

#include <cstdint>
#include <tuple>

namespace SolarCalculator {

// The Julian date at 0 h UT of the date.
double julianDate(int32_t year, int32_t month, int32_t day);

// Greenwich apparent sidereal time in hours.
double apparentSiderealTime(int32_t year, int32_t month, int32_t day, double hoursUT);

// (right ascension of the sun in hours, from -12 to 12; declination in radians).
std::tuple<double, double> sunAscentionDeclination(int32_t year, int32_t month, int32_t day, double hoursUT);

// (altitude, azimuth, declination) in radians. The azimuth is measured from the south, positive toward the
// west, in (-pi, pi].
std::tuple<double, double, double> sunAltitudeAzimuthDeclinationRad(int32_t year, int32_t month, int32_t day,
                                                                    double hoursUT, double latitude,
                                                                    double longitude);

// The local hour angle in radians: ((siderealHours - ascensionHours) x 15 + longitude) in degrees, as radians.
double localHourAngleRad(double siderealHours, double ascensionHours, double longitude);

// The atmospheric refraction, in radians, to add to a geometric altitude given in radians.
double refractionCorrectionRad(double altitude);

} // namespace SolarCalculator
