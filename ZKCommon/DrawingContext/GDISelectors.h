#pragma once
// The selectors that put a pen, brush or font on a context's device (getLegacyDC) for one drawing call and
// put the previous one back when they go out of scope. On a context without a device nothing is selected
// or restored, but the objects are still made and freed.
//
// Selectors are used on the stack only; they cannot be copied, since each owns what it made.

#include <memory>

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/drawingContext.h"

// Selects one object on the context's device and selects the object it replaced back on destruction.
class drawingContext::GDISelector
{
public:
    GDISelector(drawingContext& context, HGDIOBJ object);
    // The stock object of the index (gdi::NULL_PEN ...).
    GDISelector(drawingContext& context, int stockObject);
    virtual ~GDISelector();
    GDISelector(const GDISelector&) = delete;
    GDISelector& operator=(const GDISelector&) = delete;

private:
    drawingContext* mContext;
    HGDIOBJ mPrevious = nullptr; // null when nothing was selected
};

// Makes a pen and selects it; on destruction the previous pen goes back, then the pen is freed.
class drawingContext::penSelector
{
public:
    penSelector(drawingContext& context, const LOGPEN& pen);
    // A pen of the style (gdi::PS_...), width in device units and colour.
    penSelector(drawingContext& context, int style, int width, const RGBColor& colour);
    virtual ~penSelector();
    penSelector(const penSelector&) = delete;
    penSelector& operator=(const penSelector&) = delete;

private:
    std::unique_ptr<GDISelector> mSelector;
    gdi::OwnedObject<gdi::Pen> mPen;
};

// The pen that draws no outline.
class drawingContext::nullPenSelector : public penSelector
{
public:
    explicit nullPenSelector(drawingContext& context);
};

// Makes a brush and selects it; on destruction the previous brush goes back, then the brush is freed.
class drawingContext::brushSelector
{
public:
    brushSelector(drawingContext& context, const LOGBRUSH& brush);
    // A solid brush of the colour.
    brushSelector(drawingContext& context, const RGBColor& colour);
    virtual ~brushSelector();
    brushSelector(const brushSelector&) = delete;
    brushSelector& operator=(const brushSelector&) = delete;

    // Null when the brush could not be made.
    HBRUSH getBrush() const { return mBrush.get(); }

private:
    std::unique_ptr<GDISelector> mSelector;
    gdi::OwnedObject<gdi::Brush> mBrush;
};

// The brush that fills nothing.
class drawingContext::NullBrushSelector : public brushSelector
{
public:
    explicit NullBrushSelector(drawingContext& context);
};

// Makes a font and selects it, and makes it the context's current font; on destruction the previous font
// goes back on the device and as the context's current font. A font that cannot be made is tried again
// with the face of the "Text Font" preference; the context's current font is the request tried last.
class drawingContext::fontSelector
{
public:
    fontSelector(drawingContext& context, const LOGFONTA& font);
    virtual ~fontSelector();
    fontSelector(const fontSelector&) = delete;
    fontSelector& operator=(const fontSelector&) = delete;

private:
    std::unique_ptr<GDISelector> mSelector;
    drawingContext* mContext;
    gdi::OwnedObject<gdi::Font> mFont;
    LOGFONTA mPreviousFont;
};
