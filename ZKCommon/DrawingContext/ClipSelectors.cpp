#include "ZKCommon/DrawingContext/ClipSelectors.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Rounding.h"

namespace clip_selectors_detail {

constexpr const char* kSourcePath = "ZKCommon\\DrawingContext\\drawingContext";

// The device bounding box of the polygon, after reporting a polygon too small to enclose anything.
tRect<double> polygonDeviceBounds(drawingContext& context, const std::vector<location>& polygon)
{
    if (polygon.size() <= 2)
        error::assertionFailed(kSourcePath, __LINE__, "pntsLog.size() > 2");
    const double highest = std::numeric_limits<double>::max();
    tRect<double> bounds{highest, highest, -highest, -highest};
    for (const location& point : polygon) {
        const location device = context.toDevice(point);
        bounds.left = std::min(bounds.left, device.pGetx());
        bounds.top = std::min(bounds.top, device.pGety());
        bounds.right = std::max(bounds.right, device.pGetx());
        bounds.bottom = std::max(bounds.bottom, device.pGety());
    }
    return bounds;
}

// Moves the points on the largest x one pixel right and those on the largest y one pixel down, so that the
// region includes its right and bottom edges.
void includeRightAndBottomEdges(POINT* points, int count)
{
    const auto byX = [](const POINT& a, const POINT& b) { return a.x < b.x; };
    const auto byY = [](const POINT& a, const POINT& b) { return a.y < b.y; };
    const std::int32_t largestX = std::max_element(points, points + count, byX)->x;
    const std::int32_t largestY = std::max_element(points, points + count, byY)->y;
    for (POINT* point = points; point != points + count; ++point) {
        if (point->x == largestX)
            ++point->x;
        if (point->y == largestY)
            ++point->y;
    }
}

// The square from the corner (logical, y up) with the given side, in device coordinates.
tRect<double> squareDeviceRect(drawingContext& context, const location& corner, double size)
{
    const location first = context.toDevice(corner);
    const location second = context.toDevice(location(corner.pGetx() + size, corner.pGety() - size));
    return tRect<double>{first.pGetx(), first.pGety(), second.pGetx(), second.pGety()};
}

// The points of the buffer that persists between calls (it only grows), holding a copy of the given ones.
POINT* copyIntoPointBuffer(const POINT* points, unsigned count)
{
    static std::vector<POINT> buffer;
    if (buffer.size() < count)
        buffer.resize(count);
    std::copy(points, points + count, buffer.begin());
    return buffer.data();
}

} // namespace clip_selectors_detail

// ---- clipRegionSelector

drawingContext::clipRegionSelector::clipRegionSelector(drawingContext& context, const tRect<double>& deviceClipRect)
    : mContext(&context), mSavedClipRect(context.getDeviceClipRect())
{
    context.setDeviceClipRect(deviceClipRect);
}

drawingContext::clipRegionSelector::clipRegionSelector(drawingContext& context, const std::vector<location>& polygon)
    : clipRegionSelector(context, clip_selectors_detail::polygonDeviceBounds(context, polygon))
{
    const std::unique_ptr<POINT[]> points(context.makePoints(polygon));
    if (!points)
        error::assertionFailed(clip_selectors_detail::kSourcePath, __LINE__, "pnts != NULL");
    const int count = static_cast<int>(polygon.size());
    HDC dc = context.getLegacyDC();
    gdi::OwnedObject<gdi::Region> region;
    if (points && count > 2) {
        if (dc != nullptr)
            dc->lpToDp(points.get(), count);
        clip_selectors_detail::includeRightAndBottomEdges(points.get(), count);
        region.reset(gdi::createPolygonRgn(points.get(), count, gdi::ALTERNATE));
    }
    gdi::Region current{gdi::RegionShapes{}};
    if (region && dc != nullptr && dc->getClipRgn(&current) == 1)
        region->intersectWith(current);
    selectRegion(region.release());
}

drawingContext::clipRegionSelector::~clipRegionSelector()
{
    HDC dc = mContext->getLegacyDC();
    if (dc != nullptr && mSavedState > 0)
        dc->restoreDC(mSavedState);
    mRegion.reset();
    mContext->setDeviceClipRect(mSavedClipRect);
}

void drawingContext::clipRegionSelector::selectRegion(HRGN region)
{
    mRegion.reset(region);
    HDC dc = mContext->getLegacyDC();
    if (dc == nullptr)
        return;
    mSavedState = dc->saveDC();
    if (region != nullptr)
        dc->selectClipRgn(region);
}

std::int32_t drawingContext::clipRegionSelector::roundToPixel(double value)
{
    return lRoundoff(value);
}

// ---- clipRectSelector

drawingContext::clipRectSelector::clipRectSelector(drawingContext& context, const tRect<double>& deviceRect)
    : clipRegionSelector(context, deviceRect)
{
    POINT corners[2] = {{roundToPixel(deviceRect.left), roundToPixel(deviceRect.top)},
                        {roundToPixel(deviceRect.right), roundToPixel(deviceRect.bottom)}};
    if (HDC dc = context.getLegacyDC())
        dc->lpToDp(corners, 2);
    selectRegion(gdi::createRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y));
}

// ---- clipCircleSelector

drawingContext::clipCircleSelector::clipCircleSelector(drawingContext& context, const location& corner, double size)
    : clipRegionSelector(context, clip_selectors_detail::squareDeviceRect(context, corner, size))
{
    const location deviceCorner = context.toDevice(corner);
    const double deviceSize = context.toDeviceDist(size);
    POINT corners[2] = {{roundToPixel(deviceCorner.pGetx()), roundToPixel(deviceCorner.pGety())},
                        {roundToPixel(deviceCorner.pGetx() + deviceSize) + 1, roundToPixel(deviceCorner.pGety() + deviceSize) + 1}};
    if (HDC dc = context.getLegacyDC())
        dc->lpToDp(corners, 2);
    const std::int32_t diameter = roundToPixel(deviceSize);
    selectRegion(gdi::createRoundRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y, diameter, diameter));
}

// ---- clipExclusivePolygonSelector

drawingContext::clipExclusivePolygonSelector::clipExclusivePolygonSelector(drawingContext& context,
                                                                           const POINT* points, unsigned count)
    : mContext(&context)
{
    HDC dc = context.getLegacyDC();
    if (count == 0 || points == nullptr || dc == nullptr)
        return;
    gdi::OwnedObject<gdi::Region> inForce(new gdi::Region(gdi::RegionShapes{}));
    if (dc->getClipRgn(inForce.get()) == 1)
        mSavedClip = std::move(inForce);
    POINT* devicePoints = clip_selectors_detail::copyIntoPointBuffer(points, count);
    dc->lpToDp(devicePoints, static_cast<int>(count));
    gdi::OwnedObject<gdi::Region> region;
    {
        const GDISelector nullBrush(context, gdi::NULL_BRUSH);
        const GDISelector nullPen(context, gdi::NULL_PEN);
        region.reset(gdi::createPolygonRgn(devicePoints, static_cast<int>(count), gdi::ALTERNATE));
    }
    if (!region)
        return;
    dc->selectClipRgn(region.get());
    mActive = true;
}

drawingContext::clipExclusivePolygonSelector::~clipExclusivePolygonSelector()
{
    if (!mActive)
        return;
    if (HDC dc = mContext->getLegacyDC())
        dc->selectClipRgn(mSavedClip.get());
}
