#include "ZKModel/Shape/Cylinder.h"

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/Geometry/BoundingBox.h"

void Cylinder::getBoundingBox(BoundingBox& box) const
{
    const Vector3 rise = getHeight() * getAxis();
    for (Location3 const& corner : getBaseCorners())
    {
        box.include(corner);
        box.include(corner + rise);
    }
}

void Cylinder::draw(drawingContext& dc) const
{
    if (getRadius() == 0.0)
        return;
    drawBaseCircle(dc);
    Draw3D drawer(dc);
    if (drawer.isViewAlongVector(getAxis()) || getHeight() == 0.0)
        return;
    drawer.drawCircle(getAxisEnd(), getXDirection(), getYDirection(), getRadius());
    std::array<Location3, 2> outline;
    if (!findSilhouettePoints(dc, outline))
        return;
    const Vector3 rise = getHeight() * getAxis();
    for (Location3 const& point : outline)
        drawer.drawLine3D(point, point + rise);
}
