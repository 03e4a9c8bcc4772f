#pragma once
// The relative comparison of doubles that all geometry uses for closeness and tolerant equality.

#include <algorithm>
#include <cmath>
#include <limits>

// True when a and b differ by at most n units of 2^-52 relative to the larger magnitude, or when both
// magnitudes are below n * 2^-52 (so values near zero compare equal absolutely). n = 0 is exact equality.
inline bool isNearlyEqual(double a, double b, double n)
{
    const double magnitude = std::max(std::fabs(a), std::fabs(b));
    const double tolerance = n * std::numeric_limits<double>::epsilon();
    return tolerance > magnitude || std::fabs(a - b) <= magnitude * tolerance;
}
