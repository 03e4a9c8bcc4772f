#include "ZKModel/Dimension/dimenLineBox2.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Geometry/BoundingBox.h"

void box2::includeInBoundingBox(BoundingBox& target) const
{
    BoundingBox corners(target.getType(), target.getSloppy(), target.getParametric2D());
    const double length = std::max(axis.vec.getVectorLength(), 0.0);
    const vector direction = axis.vec.unitVector();
    const vector left = axis.vec.unitVectLeft();
    const double half = width / 2.0;
    for (double along : {0.0, length})
        for (double side : {-half, half})
            corners.include(location(axis.start.pGetx() + direction.getDX() * along + left.getDX() * side,
                                     axis.start.pGety() + direction.getDY() * along + left.getDY() * side));
    corners.setZmin(BoundingBox::emptyMinimum);
    corners.setZmax(-BoundingBox::emptyMinimum);
    target.include(corners);
}

bool box2::isNear(const location& point, double tolerance, double& distance) const
{
    const double tol = std::max(tolerance, 0.0);
    const double across = std::fabs(axis.distanceToSide(point));
    const double half = width / 2.0;
    if (half + tol <= across)
        return false;
    const double length = axis.vec.getVectorLength();
    const double along = axis.distAlong(0, point);
    if (along <= -tol || along >= length + tol)
        return false;
    const double beyondSide = std::max(across - half, 0.0);
    const double beyondEnd = along < 0.0 ? -along : (along > length ? along - length : 0.0);
    distance = std::max(beyondSide, beyondEnd);
    return true;
}
