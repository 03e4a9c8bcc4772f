// The wall queries that mark outline edges running along wall faces, answered for a straight wall centred on
// its line from the wall's own geometry queries.

#include <algorithm>
#include <cmath>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Wall/WallDLLInterface.h"

namespace wall_outline_edges_detail {

location middleOf(Line const& line)
{
    return line.locAlongC(line.getLineLength() / 2.0, 0);
}

} // namespace wall_outline_edges_detail

bool WallDLLInterface::isParallelTo(Line const& line, double tolerance) const
{
    if (isArc() || line.isCurved() || line.chordLength() <= 0.0)
        return false;
    return runsParallelTo(line.getPvector().vec.unitVector(), tolerance);
}

double WallDLLInterface::getSideOffset(short side, short) const
{
    const double half = getThickness() / 2.0;
    return side == 0 ? -half : half;
}

short WallDLLInterface::getLineSide(Line const& line, double tolerance) const
{
    const double distance = distanceToSide(wall_outline_edges_detail::middleOf(line));
    if (distance > tolerance)
        return 1;
    if (distance < -tolerance)
        return 0;
    return -1;
}

double WallDLLInterface::overlapLength(Line const& line) const
{
    const double a = distAlong(0, line.getLoc(0));
    const double b = distAlong(0, line.getLoc(1));
    const double from = std::max(std::min(a, b), 0.0);
    const double to = std::min(std::max(a, b), getLength());
    return std::max(to - from, 0.0);
}
