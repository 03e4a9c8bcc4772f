// Drawing of snapping extensions: the snap onto an extension (glyph, right-angle mark, XOR line to the
// anchor) and the anchor ring.

#include <cmath>

#include "ZKCommon/DrawingContext/PixelLines.h"
#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnappingExtension.h"

namespace snapping_extension_draw_detail {

// Puts the context's line style and line scale back when the drawing step ends, however it ends.
class LineStyleAndScaleGuard
{
public:
    explicit LineStyleAndScaleGuard(drawingContext& dc)
        : mContext(dc), mStyle(dc.getLineStyle()), mScale(dc.getLineWeightScale())
    {
    }
    ~LineStyleAndScaleGuard()
    {
        mContext.setLineWeightScale(mScale);
        mContext.setLineStyle(mStyle);
    }
    LineStyleAndScaleGuard(LineStyleAndScaleGuard const&) = delete;
    LineStyleAndScaleGuard& operator=(LineStyleAndScaleGuard const&) = delete;

private:
    drawingContext& mContext;
    unsigned short mStyle;
    double mScale;
};

POINT pixelAt(double x, double y)
{
    return POINT{static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
}

// A square corner 2s on a side at the anchor, its sides along the line to the target and a quarter turn
// left of it; nothing when the two lie less than s + 2 pixels (or 1 pixel) apart.
void drawRightAngleMark(drawingContext& dc, location const& anchor, location const& target)
{
    HDC device = dc.getLegacyDC();
    const int s = SnapIndicatorDrawHelper::indicatorSize();
    const double dx = target.pGetx() - anchor.pGetx();
    const double dy = target.pGety() - anchor.pGety();
    const double length = std::hypot(dx, dy);
    if (device == nullptr || length < 1.0 || length < s + 2.0)
        return;
    const double k = 2.0 * s;
    const double ux = dx / length, uy = dy / length;
    const double nx = -uy, ny = ux;
    const double ax = anchor.pGetx(), ay = anchor.pGety();
    const auto pen = SnapIndicatorDrawHelper::makeExtensionPen(dc);
    const POINT first = pixelAt(ax + k * nx, ay + k * ny);
    const POINT corner = pixelAt(ax + k * (ux + nx), ay + k * (uy + ny));
    const POINT last = pixelAt(ax + k * ux, ay + k * uy);
    pixel_lines::lineOrPixel(*device, first, corner);
    pixel_lines::lineOrPixel(*device, corner, last);
}

// The line from the target to the anchor in XOR mode with the extension pen: dotted when one pixel wide;
// wider, in line style 1 with dashes that grow with the pen.
void drawExtensionLineToTarget(drawingContext& dc, location const& anchor, location const& target)
{
    const int width = SnapIndicatorDrawHelper::penWidth();
    const bool dotted = width == 1;
    const unsigned short style = dotted ? 0 : 1;
    const RGBColor colour = editingData::getEditData().extensionColor;
    const LineStyleAndScaleGuard keepStyle(dc);
    const drawingContext::MovingSelectXORDraw xorDraw(dc, style, static_cast<unsigned short>(width), colour);
    dc.setLineStyle(style);
    if (!dotted) {
        const double scale = dc.getUseLineWeights()
                                 ? width / (dc.getLineStyleDPI() * dc.getPatternScale()) * 0.5
                                 : width * 0.25;
        dc.setLineWeightScale(scale);
    }
    const auto pen = SnapIndicatorDrawHelper::makeExtensionPen(dc, dotted);
    dc.drawLine(dc.toLogical(target), dc.toLogical(anchor));
}

} // namespace snapping_extension_draw_detail

void SnappingExtension::drawSnap(drawingContext& dc, genTrans const& view, SnapFilter kind,
                                 location const& deviceTarget) const
{
    namespace detail = snapping_extension_draw_detail;
    const drawingContext::NullBrushSelector brush(dc);
    if (isExtensionSnapFilter(kind)) {
        const auto pen = SnapIndicatorDrawHelper::makeExtensionPen(dc);
        SnapIndicatorDrawHelper::drawGlyph(SnapIndicatorDrawHelper::glyphOfKind(kind), deviceTarget, dc);
    }
    const location anchor = SnapIndicatorDrawHelper::toDevice(view, getAnchorPoint3D());
    if (kind >= kEndPointPerpendicularSnap && kind <= kQuadrantPerpendicularSnap)
        detail::drawRightAngleMark(dc, anchor, deviceTarget);
    detail::drawExtensionLineToTarget(dc, anchor, deviceTarget);
}

void SnappingExtension::drawSnapIndicator(drawingContext& dc, genTrans const& view) const
{
    const auto pen = SnapIndicatorDrawHelper::makeExtensionPen(dc);
    const drawingContext::NullBrushSelector brush(dc);
    SnapIndicatorDrawHelper::drawGlyph(SnapIndicatorDrawHelper::Glyph::kAnchorRing,
                                       SnapIndicatorDrawHelper::toDevice(view, getAnchorPoint3D()), dc);
}

void SnappingExtension::drawExtension(drawingContext&, genTrans const&) const {}
