// Scaling and turning the families of a pattern before drawing.
#include "ZKCommon/Pattern/pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pattern_factor_detail {

constexpr double epsilon = 10000.0 * std::numeric_limits<double>::epsilon();
constexpr double pi = std::numbers::pi;

double largestSpacing(const patternData& data)
{
    double largest = epsilon;
    for (double spacing : data.spacings)
        largest = std::max(largest, spacing);
    return largest;
}

void scaleFamilies(patternData& data, double factor)
{
    for (std::vector<double>* values : {&data.periods, &data.dashes, &data.gaps, &data.spacings, &data.originsX,
                                        &data.originsY, &data.shifts})
        for (double& value : *values)
            value *= factor;
}

void turnFamilies(patternData& data, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (std::size_t i = 0; i < data.angles.size(); ++i) {
        const double x = data.originsX[i];
        const double y = data.originsY[i];
        data.originsX[i] = x * c - y * s;
        data.originsY[i] = x * s + y * c;
        data.angles[i] += radians;
    }
}

// Angle in [0, pi) (the dashes kept in place), positive spacing, shift in [0, period).
void normaliseFamily(patternData& data, std::size_t i)
{
    double& angle = data.angles[i];
    if (angle > 2 * pi - epsilon)
        angle -= 2 * pi;
    if (angle >= pi - epsilon && angle < 2 * pi) {
        angle -= pi;
        data.originsX[i] += data.gaps[i] * std::cos(angle);
        data.originsY[i] += data.gaps[i] * std::sin(angle);
    }
    if (angle > pi / 2 - epsilon && angle < pi + epsilon)
        data.spacings[i] = -data.spacings[i];
    if (data.spacings[i] < 0) {
        data.spacings[i] = -data.spacings[i];
        data.shifts[i] = -data.shifts[i];
    }
    const double period = std::fabs(data.dashes[i]) + std::fabs(data.gaps[i]);
    if (data.shifts[i] < 0 && period > 0)
        data.shifts[i] += std::ceil(-data.shifts[i] / period) * period;
    if (data.shifts[i] < 0 && period > 0) // rounding left it just below zero
        data.shifts[i] += period;
}

} // namespace pattern_factor_detail

void pattern::setFactor(double scale, double angleDegrees)
{
    namespace detail = pattern_factor_detail;
    const double factor = mSurface != nullptr ? scale : std::max(scale, 2.0 / detail::largestSpacing(mData));
    detail::scaleFamilies(mData, factor);
    if (std::fabs(angleDegrees) > detail::epsilon)
        detail::turnFamilies(mData, angleDegrees * detail::pi / 180.0);
    for (std::size_t i = 0; i < mData.angles.size(); ++i)
        detail::normaliseFamily(mData, i);
}
