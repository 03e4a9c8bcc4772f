// Drawing a whole extension circle with ticks at its allowed angles.

#include <cmath>

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapDistance.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnappingExtensionCircle.h"

namespace extension_circle_draw_detail {

// A device segment as long as the snap distance, centred on `at`, along the line from `centre` through it.
void drawRadialTick(drawingContext& dc, location const& centre, location const& at)
{
    const double dx = at.pGetx() - centre.pGetx();
    const double dy = at.pGety() - centre.pGety();
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return;
    const double half = getSnapDistanceInPixels() / 2.0;
    const double ux = dx / length * half, uy = dy / length * half;
    dc.drawLine(dc.toLogical(location(at.pGetx() - ux, at.pGety() - uy)),
                dc.toLogical(location(at.pGetx() + ux, at.pGety() + uy)));
}

} // namespace extension_circle_draw_detail

void SnappingExtensionCircle::drawExtension(drawingContext& dc, genTrans const& view) const
{
    Surface const& surface = getAnchorSurface();
    const location centre = getAnchorParametric();
    const double radius = std::fabs(mRadius);
    const Vector3 u = surface.calcTangent(centre, vector(1.0, 0.0)).unitVector();
    const Vector3 v = surface.calcTangent(centre, vector(0.0, 1.0)).unitVector();
    Draw3D(dc).drawCircle(getAnchorPoint3D(), u, v, radius);
    const location deviceCentre = SnapIndicatorDrawHelper::toDevice(view, getAnchorPoint3D());
    for (double angle : mAngles) {
        const location onCircle(centre.pGetx() + radius * std::cos(angle), centre.pGety() + radius * std::sin(angle));
        extension_circle_draw_detail::drawRadialTick(
            dc, deviceCentre, SnapIndicatorDrawHelper::toDevice(view, surface.fromParametric(onCircle)));
    }
}
