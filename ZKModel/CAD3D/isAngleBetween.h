#pragma once
// isAngleBetween: whether angle c (radians), shifted by whole turns, lies in the range [a, b].

#include <cmath>

inline bool isAngleBetween(double a, double b, double c)
{
    constexpr double turn = 2.0 * 3.14159265358979323846;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return false;
    double d = c;
    while (d > b)
        d -= turn;
    while (d < a)
        d += turn;
    return d <= b;
}
