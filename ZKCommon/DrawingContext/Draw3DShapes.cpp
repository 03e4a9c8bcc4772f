// The geometry values that draw themselves in 3-D, drawn through a Draw3D on the context.
#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box3D.h"

void BoundingBox::debugDraw(drawingContext& context) const
{
    Draw3D drawer(context);
    for (const auto& [from, to] : getDebugEdges())
        drawer.drawLine3D(from, to);
}

void Box3D::draw(drawingContext& context) const
{
    Draw3D drawer(context);
    draw(drawer);
}

void Box3D::editDraw(drawingContext& context, const EditSurfacePtr& surface, Edit& edit) const
{
    Draw3D drawer(context);
    editDraw(context, drawer, surface, edit);
}
