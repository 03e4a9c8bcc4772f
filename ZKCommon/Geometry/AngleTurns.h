#pragma once
// Whole turns (2 pi) added to or taken off an angle in radians to bring it into a range.
//
// The usual case, an angle a turn or two away, is stepped exactly as repeated addition or subtraction of
// 2 pi would; angles many turns away jump most of the way first. The steps are bounded, so angles that are
// not finite, or so large that a turn no longer changes them, never hang the caller: an infinite angle or
// bound gives NaN when turns would be needed, and an angle beyond the precision of turns is left only
// roughly reduced.

#include <cmath>
#include <limits>
#include <numbers>

namespace angle_turns {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

namespace detail {

// Single steps left for the end of a jump (rounding of a long jump may leave one turn more or less).
inline constexpr int kFinalSteps = 4;

// How many whole turns lie between the angle and the limit, less the final steps; 0 when few.
inline double turnsToJump(double distance)
{
    const double turns = std::floor(distance / kTwoPi);
    return turns > kFinalSteps ? turns - kFinalSteps : 0.0;
}

} // namespace detail

// The angle less whole turns while it lies above `high` (at or above it when `orEqual` is true).
inline double turnsOffWhileAbove(double angle, double high, bool orEqual = false)
{
    const auto above = [high, orEqual](double a) { return orEqual ? a >= high : a > high; };
    if (!above(angle))
        return angle;
    if (!std::isfinite(angle) || !std::isfinite(high))
        return std::numeric_limits<double>::quiet_NaN();
    angle -= detail::turnsToJump(angle - high) * kTwoPi;
    for (int step = 0; step < 2 * detail::kFinalSteps && above(angle); ++step)
        angle -= kTwoPi;
    return angle;
}

// The angle plus whole turns while it lies below `low`.
inline double turnsOnWhileBelow(double angle, double low)
{
    if (!(angle < low))
        return angle;
    if (!std::isfinite(angle) || !std::isfinite(low))
        return std::numeric_limits<double>::quiet_NaN();
    angle += detail::turnsToJump(low - angle) * kTwoPi;
    for (int step = 0; step < 2 * detail::kFinalSteps && angle < low; ++step)
        angle += kTwoPi;
    return angle;
}

// The angle brought into [low, low + 2 pi] (both ends kept as they come).
inline double intoClosedTurn(double angle, double low)
{
    return turnsOnWhileBelow(turnsOffWhileAbove(angle, low + kTwoPi), low);
}

// The angle brought into [0, 2 pi).
inline double intoHalfOpenTurn(double angle)
{
    return turnsOnWhileBelow(turnsOffWhileAbove(angle, kTwoPi, true), 0.0);
}

} // namespace angle_turns
