#include "ZKCommon/Numeric/LumberSizes.h"

#include <cmath>
#include <map>

namespace lumber_sizes_detail {

constexpr double matchTolerance = 1.0 / 32.0;

// Sizes closer than 1/32 inch are the same size.
struct LessBeyondTolerance
{
    bool operator()(double a, double b) const { return a <= b - matchTolerance; }
};

using NominalSizes = std::map<double, double, LessBeyondTolerance>;

NominalSizes makeNominalSizes()
{
    // Actual size -> nominal size, in inches.
    return NominalSizes{
        {0.75, 1},    {1, 1.25},     {1.25, 1.5},   {1.5, 2},      {2.5, 3},     {3.5, 4},    {5.5, 6},
        {7.25, 8},    {7.5, 8},      {9.25, 10},    {9.5, 10},     {11.25, 12},  {11.5, 12},  {13.25, 14},
        {13.5, 14},   {15.25, 16},   {15.5, 16},    {0.8125, 1},   {1.0625, 1.25}, {1.3125, 1.5}, {1.75, 2},
        {2.25, 2.5},  {2.75, 3},     {3.25, 3.5},   {3.75, 4},
    };
}

} // namespace lumber_sizes_detail

double convertImperialLumberActualToNominal(double actualInches)
{
    // A size that is not a number would match every key.
    if (std::isnan(actualInches))
        return actualInches;
    static const lumber_sizes_detail::NominalSizes nominalSizes = lumber_sizes_detail::makeNominalSizes();
    const auto found = nominalSizes.find(actualInches);
    return found == nominalSizes.end() ? actualInches : found->second;
}
