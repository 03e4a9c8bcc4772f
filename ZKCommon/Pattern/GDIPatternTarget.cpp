#include "ZKCommon/Pattern/GDIPatternTarget.h"

#include "ZKCommon/DrawingContext/Draw3DContext.h"
#include "ZKCommon/DrawingContext/drawingContext.h"

unsigned short GDIPatternTarget::getPatternLineWeight() const
{
    return mContext.getLineWeight();
}

RGBColor GDIPatternTarget::getCurrentColor() const
{
    if (!mContext.hasDrawingContext())
        return mContext.getLineColor();
    HDC device = mContext.getDrawingContext().getLegacyDC();
    const auto* pen = device != nullptr ? static_cast<const gdi::Pen*>(device->getCurrentObject(gdi::ObjectKind::pen))
                                        : nullptr;
    if (pen != nullptr && pen->description().lopnStyle != gdi::PS_NULL)
        return RGBColor(pen->description().lopnColor);
    return mContext.getLineColor();
}

drawingContext& GDIPatternTarget::getDrawingContext()
{
    return mContext.getDrawingContext();
}

bool GDIPatternTarget::drawsPointsIn3D() const
{
    return mContext.drawsPointsIn3D();
}

void GDIPatternTarget::drawLine3D(const Location3& from, const Location3& to)
{
    mContext.drawLine3D(from, to);
}

void GDIPatternTarget::drawPoints3D(const std::vector<Location3>& points)
{
    mContext.drawPoints3D(points);
}
