// The wall queries that dimension lines ask, answered for a straight wall from its own geometry queries.

#include <cmath>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace wall_dimensioning_detail {

constexpr double kNearEndExtraInches = 1.01;

} // namespace wall_dimensioning_detail

WallDLLInterface::LocationAlongWall WallDLLInterface::classifyLocation(location const& p, double tolerance) const
{
    const double reach = tolerance + wall_dimensioning_detail::kNearEndExtraInches * sm_in;
    const double along = distAlong(0, p);
    const double length = getLength();
    if (std::fabs(along) <= reach)
        return kNearStart;
    if (std::fabs(along - length) <= reach)
        return kNearEnd;
    return along > 0.0 && along < length ? kAlongWall : kBeyondWall;
}

std::optional<location> WallDLLInterface::crossingWith(pvector const& line, double tolerance, bool) const
{
    const pvector own(getLoc(0), getLoc(1));
    std::int16_t parallel = 0;
    const location at = own.cross(line, parallel, tolerance);
    if (parallel != 0)
        return std::nullopt;
    return at;
}

bool WallDLLInterface::acceptsCrossing(location const& p) const
{
    return classifyLocation(p, 0.0) != kBeyondWall;
}
