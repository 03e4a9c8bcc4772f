#include "ZKModel/Interfaces/LogicalAxis.h"

LogicalAxis::~LogicalAxis() = default;

std::optional<pvector> LogicalAxis::getLogicalAxisNearLoc(const location&, const TrelmView&, bool) const
{
    return std::nullopt;
}
