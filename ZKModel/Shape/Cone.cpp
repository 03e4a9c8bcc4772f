#include "ZKModel/Shape/Cone.h"

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/Geometry/BoundingBox.h"

void Cone::getBoundingBox(BoundingBox& box) const
{
    for (Location3 const& corner : getBaseCorners())
        box.include(corner);
    box.include(getAxisEnd());
}

void Cone::draw(drawingContext& dc) const
{
    if (getRadius() == 0.0)
        return;
    drawBaseCircle(dc);
    Draw3D drawer(dc);
    if (drawer.isViewAlongVector(getAxis()) || getHeight() == 0.0)
        return;
    std::array<Location3, 2> outline;
    if (!findSilhouettePoints(dc, outline))
        return;
    for (Location3 const& point : outline)
        drawer.drawLine3D(point, getAxisEnd());
}
