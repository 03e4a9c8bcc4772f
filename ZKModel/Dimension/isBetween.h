#pragma once
// The range test of dimension marks, CAD object marks and snapping: the value lies between a and b in either
// order, each bound widened by t = min(|a - b| / 2, tolerance).

#include <algorithm>
#include <cmath>

inline bool isBetween(double value, double a, double b, double tolerance)
{
    const double widen = std::min(std::fabs(a - b) / 2.0, tolerance);
    return value >= std::min(a, b) - widen && value <= std::max(a, b) + widen;
}
