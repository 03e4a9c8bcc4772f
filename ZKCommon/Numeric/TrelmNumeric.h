#pragma once
// TrelmNumeric: comparisons of doubles relative to their size.

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace TrelmNumeric {

// Equal within factor machine epsilons of the larger magnitude; two values whose larger magnitude is itself
// below that tolerance count as equal.
inline bool isRelativelyEqual(double a, double b, double factor)
{
    const double tolerance = factor * DBL_EPSILON;
    const double larger = std::max(std::fabs(a), std::fabs(b));
    return larger < tolerance || std::fabs(a - b) <= tolerance * larger;
}

} // namespace TrelmNumeric
