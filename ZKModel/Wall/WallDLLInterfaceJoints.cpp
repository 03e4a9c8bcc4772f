// The joint and position queries of a wall, answered from its vertex list and geometry queries.

#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace wall_joints_detail {

constexpr const char* kSourcePath = "ZKModel/Wall/WallDLLInterfaceJoints";
constexpr long kVertexListedTwice = 314013801;
constexpr double kNearEndExtraInches = 1.01;
constexpr double kSmallestSnapDistance = 0.0001;

// The candidate end is taken unless the other end lies closer than three times its distance and closer than
// the wall's length.
short nearEndOrAlong(short end, double distance, double otherDistance, double length)
{
    const bool otherFarEnough = otherDistance >= 3.0 * distance || otherDistance >= length;
    return otherFarEnough ? end : static_cast<short>(WallDLLInterface::kAlongWall);
}

} // namespace wall_joints_detail

void WallDLLInterface::addVertex(std::shared_ptr<WallVertex> const& vertex, bool)
{
    if (getVertexIndex(vertex.get()) >= 0) {
        error::MessagingSystem::control().internalErrorDisplay(wall_joints_detail::kSourcePath, __LINE__,
                                                               wall_joints_detail::kVertexListedTwice);
        return;
    }
    insertVertex(vertex);
}

short WallDLLInterface::endOfVertex(WallVertex const* vertex) const
{
    return getVertex(0) == nullptr ? 0 : whichEnd(vertex);
}

short WallDLLInterface::classifyPointAlong(location const& p, double snapDistance) const
{
    using namespace wall_joints_detail;
    if (snapDistance < kSmallestSnapDistance)
        snapDistance = ApplicationStates::getSnapDistance();
    const double reach = snapDistance + kNearEndExtraInches * sm_in;
    const double along = distAlong(0, p);
    const double length = getLength();
    const double toStart = std::fabs(along);
    const double toEnd = std::fabs(length - along);
    if (toStart < reach && toEnd > toStart)
        return nearEndOrAlong(kNearStart, toStart, toEnd, length);
    if (toEnd < reach)
        return nearEndOrAlong(kNearEnd, toEnd, toStart, length);
    return reach <= along && along <= length - reach ? kAlongWall : kBeyondWall;
}
