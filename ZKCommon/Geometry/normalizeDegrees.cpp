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
