#pragma once
// The selectors that clip a context's drawing to a polygon, a rectangle or a circle for one drawing call.
// Each sets the context's device clip rectangle (used for trivial rejection) and, on a context with a
// device, the device's clip region; destruction puts both back.
//
// Selectors are used on the stack only; they cannot be copied, since each owns what it made.

#include <vector>

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/drawingContext.h"

// Clips to a polygon in logical coordinates, within the clip region already in force. The polygon's right
// and bottom edges are drawn too. A polygon of fewer than three points is reported and clips nothing more:
// the device's clip region stays as it is.
class drawingContext::clipRegionSelector
{
public:
    clipRegionSelector(drawingContext& context, const std::vector<location>& polygon);
    virtual ~clipRegionSelector();
    clipRegionSelector(const clipRegionSelector&) = delete;
    clipRegionSelector& operator=(const clipRegionSelector&) = delete;

protected:
    // Keeps the context's device clip rectangle and sets the given one.
    clipRegionSelector(drawingContext& context, const tRect<double>& deviceClipRect);
    // Saves the device's state and makes the region (owned from now on; may be null: nothing is selected)
    // the device's clip region.
    void selectRegion(HRGN region);
    // Rounds a device coordinate to a whole pixel.
    static std::int32_t roundToPixel(double value);

private:
    gdi::OwnedObject<gdi::Region> mRegion;
    int mSavedState = 0;
    drawingContext* mContext;
    tRect<double> mSavedClipRect;
};

// Clips to a rectangle in device coordinates, replacing the clip region in force.
class drawingContext::clipRectSelector : public clipRegionSelector
{
public:
    clipRectSelector(drawingContext& context, const tRect<double>& deviceRect);
};

// Clips to the circle inscribed in the square whose top-left corner (logical coordinates, y up) and side are
// given, replacing the clip region in force.
class drawingContext::clipCircleSelector : public clipRegionSelector
{
public:
    clipCircleSelector(drawingContext& context, const location& corner, double size);
};

// Replaces the device's clip region with a polygon of device points; on destruction the clip region that
// was in force comes back. With no points (or fewer than three) it changes nothing.
class drawingContext::clipExclusivePolygonSelector
{
public:
    clipExclusivePolygonSelector(drawingContext& context, const POINT* points, unsigned count);
    virtual ~clipExclusivePolygonSelector();
    clipExclusivePolygonSelector(const clipExclusivePolygonSelector&) = delete;
    clipExclusivePolygonSelector& operator=(const clipExclusivePolygonSelector&) = delete;

private:
    gdi::OwnedObject<gdi::Region> mSavedClip; // null when there was no clip region
    drawingContext* mContext;
    bool mActive = false;
};
