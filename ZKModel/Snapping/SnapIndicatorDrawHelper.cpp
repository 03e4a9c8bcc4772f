#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZKCommon/DrawingContext/PixelLines.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Edit/editingData.h"

namespace snap_indicator_detail {

POINT roundToPixel(location const& point)
{
    return POINT{static_cast<std::int32_t>(std::lround(point.pGetx())),
                 static_cast<std::int32_t>(std::lround(point.pGety()))};
}

POINT offset(POINT const& centre, int dx, int dy)
{
    return POINT{centre.x + dx, centre.y + dy};
}

// A path through the points, each segment from the earlier point to the later.
void path(LegacyDeviceContext& device, std::vector<POINT> const& points)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        pixel_lines::lineOrPixel(device, points[i], points[i + 1]);
}

// The box from (c − half, c − half) to (c + half, c + half) with corner ellipses `corner` wide.
void roundRect(LegacyDeviceContext& device, POINT const& c, int half, int corner)
{
    const int r = std::min(corner / 2, half);
    const int left = c.x - half, top = c.y - half, right = c.x + half, bottom = c.y + half;
    path(device, {POINT{left + r, top}, POINT{right - r, top}});
    path(device, {POINT{right, top + r}, POINT{right, bottom - r}});
    path(device, {POINT{right - r, bottom}, POINT{left + r, bottom}});
    path(device, {POINT{left, bottom - r}, POINT{left, top + r}});
    if (r == 0)
        return;
    const int d = 2 * r;
    device.arc(RECT{left, top, left + d, top + d}, POINT{left + r, top}, POINT{left, top + r});
    device.arc(RECT{left, bottom - d, left + d, bottom}, POINT{left, bottom - r}, POINT{left + r, bottom});
    device.arc(RECT{right - d, bottom - d, right, bottom}, POINT{right - r, bottom}, POINT{right, bottom - r});
    device.arc(RECT{right - d, top, right, top + d}, POINT{right, top + r}, POINT{right - r, top});
}

void square(LegacyDeviceContext& device, POINT const& c, int half)
{
    path(device, {offset(c, -half, -half), offset(c, half, -half), offset(c, half, half), offset(c, -half, half),
                  offset(c, -half, -half)});
}

void cross(LegacyDeviceContext& device, POINT const& c, int k)
{
    path(device, {offset(c, -k, -k), offset(c, k, k)});
    path(device, {offset(c, k, -k), offset(c, -k, k)});
}

void drawOn(LegacyDeviceContext& device, SnapIndicatorDrawHelper::Glyph glyph, POINT const& c, int s)
{
    using Glyph = SnapIndicatorDrawHelper::Glyph;
    const int k = s + 1;
    switch (glyph) {
    case Glyph::kNone:
        return;
    case Glyph::kSquare:
        square(device, c, k);
        return;
    case Glyph::kTriangle:
        path(device, {offset(c, 0, -k), offset(c, k, k), offset(c, -k, k), offset(c, 0, -k)});
        return;
    case Glyph::kCircle:
        roundRect(device, c, k, 2 * s);
        return;
    case Glyph::kDiamond:
        path(device, {offset(c, 0, -k), offset(c, k, 0), offset(c, 0, k), offset(c, -k, 0), offset(c, 0, -k)});
        return;
    case Glyph::kX:
        cross(device, c, k);
        return;
    case Glyph::kCircleWithX:
        roundRect(device, c, k, 2 * s);
        cross(device, c, k);
        return;
    case Glyph::kHourglass:
        path(device, {offset(c, -k, -k), offset(c, k, k), offset(c, -k, k), offset(c, k, -k), offset(c, -k, -k)});
        return;
    case Glyph::kTangent:
        roundRect(device, c, k, 2 * s);
        path(device, {offset(c, -k, -k), offset(c, k, -k)});
        return;
    case Glyph::kPerpendicular:
        path(device, {offset(c, -k, -k), offset(c, -k, k), offset(c, k, k)});
        path(device, {offset(c, -k, 0), offset(c, 0, 0), offset(c, 0, k)});
        return;
    case Glyph::kOrthogonal:
        square(device, c, s / 2 + 1);
        path(device, {offset(c, -k, 0), offset(c, k, 0)});
        path(device, {offset(c, 0, -k), offset(c, 0, k)});
        return;
    case Glyph::kAnchorRing: {
        const int ring = s / 2 + 1;
        roundRect(device, c, ring + 1, 2 * ring);
        return;
    }
    }
}

} // namespace snap_indicator_detail

SnapIndicatorDrawHelper::Glyph SnapIndicatorDrawHelper::glyphOfKind(SnapFilter kind)
{
    switch (kind) {
    case kEndPointSnap:
        return Glyph::kSquare;
    case kMidPointSnap:
        return Glyph::kTriangle;
    case kCenterSnap:
        return Glyph::kCircle;
    case kQuadrantSnap:
        return Glyph::kDiamond;
    case kPointSnap:
        return Glyph::kCircleWithX;
    case kOnAngleIntersectionSnap:
    case kIntersectionSnap:
        return Glyph::kX;
    case kEndPointTangentSnap:
    case kMidPointTangentSnap:
    case kQuadrantTangentSnap:
        return Glyph::kTangent;
    case kEndPointPerpendicularSnap:
    case kMidPointPerpendicularSnap:
    case kQuadrantPerpendicularSnap:
        return Glyph::kPerpendicular;
    case kEndPointOrthogonalSnap:
    case kMidPointOrthogonalSnap:
        return Glyph::kOrthogonal;
    case kClosestPointSnap:
    case kObjectSnap:
        return Glyph::kHourglass;
    default:
        return Glyph::kNone;
    }
}

int SnapIndicatorDrawHelper::indicatorSize()
{
    return editingData::getEditData().indicatorSize;
}

int SnapIndicatorDrawHelper::penWidth()
{
    PrefSet& settings = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    const int minimum = settings.contains(prefMinimumDisplayLineWeight)
                            ? settings.getValue<unsigned short>(prefMinimumDisplayLineWeight)
                            : 0;
    return std::max(1, minimum);
}

std::unique_ptr<drawingContext::penSelector> SnapIndicatorDrawHelper::makeSnapIndicatorPen(drawingContext& dc)
{
    return std::make_unique<drawingContext::penSelector>(dc, static_cast<int>(gdi::PS_SOLID), penWidth(),
                                                         editingData::getEditData().indicatorColor);
}

std::unique_ptr<drawingContext::penSelector> SnapIndicatorDrawHelper::makeExtensionPen(drawingContext& dc,
                                                                                       bool dotted)
{
    const int style = static_cast<int>(dotted ? gdi::PS_DOT : gdi::PS_SOLID);
    return std::make_unique<drawingContext::penSelector>(dc, style, penWidth(),
                                                         editingData::getEditData().extensionColor);
}

void SnapIndicatorDrawHelper::drawGlyph(Glyph glyph, location const& devicePoint, drawingContext& dc)
{
    HDC device = dc.getLegacyDC();
    if (device == nullptr)
        return;
    snap_indicator_detail::drawOn(*device, glyph, snap_indicator_detail::roundToPixel(devicePoint),
                                  indicatorSize());
}

void SnapIndicatorDrawHelper::drawXIndicator(location const& devicePoint, drawingContext& dc)
{
    drawGlyph(Glyph::kX, devicePoint, dc);
}

void SnapIndicatorDrawHelper::drawIndicatorGlyph(Glyph glyph, genTrans const& view, Location3 const& target,
                                                 drawingContext& dc)
{
    if (glyph == Glyph::kNone)
        return;
    const auto pen = makeSnapIndicatorPen(dc);
    const drawingContext::NullBrushSelector brush(dc);
    drawGlyph(glyph, toDevice(view, target), dc);
}

location SnapIndicatorDrawHelper::toDevice(genTrans const& view, Location3 const& point)
{
    const Location3 device = view.toDev(point);
    return location(device.getX(), device.getY());
}
