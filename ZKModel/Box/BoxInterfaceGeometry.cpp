// The outline of a box and its conversions into polylines, rectangles and segments.

#include <algorithm>

#include "ZKCommon/DrawingContext/BoxDrawing.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box2D.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLineS2.h"

void BoxInterface::calcOutline(std::vector<location>& outline) const
{
    outline.clear();
    if (hasBoxFlag(slantedBox) || cornerRadius <= 0.0) {
        const std::array<location, 4> corners = getCornerLocs();
        outline.assign(corners.begin(), corners.end());
        return;
    }
    RoundRectOutline rounded;
    const short count = roundRectLocs(rounded, mAxis.start, mAxis.getLoc(ENDV), mWidth, cornerRadius);
    outline.assign(rounded.begin(), rounded.begin() + std::clamp<short>(count, 0, roundRectPointCount));
}

std::unique_ptr<polyLineS2> BoxInterface::toPolyLineS2(basePlan*) const
{
    auto outline = std::make_unique<polyLineS2>();
    for (long edge = 0; edge < numEdges(); ++edge)
        outline->pAdd(new Line(getEdge(edge)));
    outline->closePoly(true);
    outline->setupRect();
    if (cornerRadius == 0.0)
        return outline;
    // Each rounding inserts its arc before the line it is asked of, so every second item is an edge.
    for (long item = 0; item < outline->numEdges(); item += 2)
        outline->getEdgePtr(item)->filletChamfer(cornerRadius);
    outline->setupRect();
    return outline;
}

const polyLineS2* BoxInterface::getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long edge) const
{
    holder = std::make_unique<polyLineS2>();
    if (edge != -1) {
        holder->pAdd(new Line(getEdge(edge)));
        holder->closePoly(false);
    } else {
        for (long index = 0; index < numEdges(); ++index)
            holder->pAdd(new Line(getEdge(index)));
        holder->closePoly(true);
    }
    holder->setupRect();
    return holder.get();
}

Box2D BoxInterface::toBox2D() const
{
    Box2D box;
    box.setOrigin(squareCorners()[3]);
    box.setXDelta(mAxis.vec.unitVectLeft() * mWidth);
    box.setYDelta(mAxis.vec);
    return box;
}

tRect<double> BoxInterface::getRect2DNoRotate() const
{
    const location centre = getCenter();
    const double halfWidth = mWidth / 2.0;
    const double halfLength = getLength() / 2.0;
    return {centre.pGetx() - halfWidth, centre.pGety() + halfLength, centre.pGetx() + halfWidth,
            centre.pGety() - halfLength};
}

tRect<double> BoxInterface::getDeviceRect2D(const devTrans& view) const
{
    return view.toDev(getCachedBounds().get2DRect());
}

pvector BoxInterface::overlap(const pvector& other) const
{
    return Line(mAxis).overlap(other);
}

pvector BoxInterface::overlap(const CADObject& other) const
{
    return Line(mAxis).overlap(other);
}

double BoxInterface::overlapLength(const pvector& other) const
{
    return Line(mAxis).overlapLength(other);
}

double BoxInterface::overlapLength(const CADObject& other) const
{
    return Line(mAxis).overlapLength(other);
}

void BoxInterface::genCrossSupport(const CADObject& other, std::vector<location>& out) const
{
    for (long side = 0; side < 4; ++side)
        Line(getSide(side)).genCross(&other, out);
}
