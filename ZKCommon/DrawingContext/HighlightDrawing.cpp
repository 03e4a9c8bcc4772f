#include "ZKCommon/DrawingContext/HighlightDrawing.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Numeric/Units.h"

namespace highlight {

RGBColor computeHighlightColor(const RGBColor& colour)
{
    return RGBColor(255 - colour.Red(), 255 - colour.Green(), 255 - colour.Blue());
}

void genShowCircle(drawingContext& context, const location& centre, double radius)
{
    constexpr short kOutlineOnly = 40;
    drawingContext::MovingSelectXORDraw xorPen(context);
    context.drawCircle(centre, radius, 0, RGBColor(0, 0, 0), kOutlineOnly, 0, 0, 1);
}

void pvShowCircle(drawingContext& context, const pvector& line)
{
    constexpr double kLargeRadiusInches = 72.0;
    constexpr double kLargeRadiusFactor = 0.75;
    const double length = line.vec.getVectorLength();
    double radius = 0.6 * length;
    if (radius > kLargeRadiusInches * sm_in)
        radius *= kLargeRadiusFactor;
    if (radius < sm_foot)
        radius = sm_foot;
    genShowCircle(context, line.getMidPt(), radius);
}

} // namespace highlight
