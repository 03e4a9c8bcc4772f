#include "ZKCommon/Geometry/Box2D.h"

#include <cmath>
#include <limits>

#include "ZKCommon/IO/baseIOStream.h"

Box2D::~Box2D() = default;

location Box2D::getCenter() const { return origin + (xDelta + yDelta) / 2.0; }

bool Box2D::isEmpty() const
{
    constexpr double kNegligible = std::numeric_limits<double>::epsilon();
    return std::fabs(xDelta.getVectorLength()) < kNegligible && std::fabs(yDelta.getVectorLength()) < kNegligible;
}

void Box2D::getCornerLocs(std::vector<location>& out) const
{
    const location farCorner = origin + xDelta + yDelta;
    out = {origin + xDelta, farCorner, origin + yDelta, origin};
}

baseIOStream& Box2D::read(baseIOStream& stream)
{
    origin.read(stream);
    xDelta.read(stream);
    return yDelta.read(stream);
}

baseIOStream& Box2D::write(baseIOStream& stream) const
{
    origin.write(stream);
    xDelta.write(stream);
    return yDelta.write(stream);
}
