#include "ZKCommon/Geometry/normalizeDegrees.h"

#include <cmath>

double normalizeDegrees(double degrees)
{
    // The remainder is exact, so it gives what repeated steps of 360 give, without stepping for ever on
    // huge angles (where a step of 360 no longer changes the value).
    degrees = std::fmod(degrees, 360.0);
    while (degrees < 0.0)
        degrees += 360.0;
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

double normalizeRadians(double radians)
{
    constexpr double fullTurn = 6.283185307179586;
    if (!std::isfinite(radians))
        return std::nan("");
    // Angles far outside the range are first reduced in one exact step, so the loops stay short.
    if (std::fabs(radians) > 64.0 * fullTurn)
        radians = std::fmod(radians, fullTurn);
    while (radians < 0.0)
        radians += fullTurn;
    while (radians >= fullTurn)
        radians -= fullTurn;
    return radians;
}
