#pragma once
// EditDrawingContext: the window context that an edit in progress draws its feedback through. When the edit
// works on a surface in space (an elevation, a wall face, a roof plane), every plan primitive is bent onto
// that surface — its points on the surface found within one device pixel — and projected into the view, so
// that the feedback lies on the surface being edited. On a flat surface it draws like a window context, and
// with the 2-D-only flag (getDraw2DOnly) it always does. Fills and fill patterns are not drawn on a surface:
// circles and patterns show their outline only.
//
// The context keeps its own copy of the edit's surface (the edit's getEditSurface); DrawingSurfaceSelector
// sets another for a scope.

#include <memory>
#include <vector>

#include "ZKModel/DrawingContext/WindContext.h"

class Edit;
class Line;
class Location3;
class Surface;

class EditDrawingContext : public windContext
{
public:
    class DrawingSurfaceSelector;

    // A copy of the source window context drawing on a copy of the edit's surface.
    EditDrawingContext(const windContext& source, const Surface& editSurface);
    // A copy of the source window context drawing on a copy of the edit's surface in space; an edit in the
    // plan itself draws on the flat plan.
    EditDrawingContext(const windContext& source, const Edit& edit);
    ~EditDrawingContext() override;
    EditDrawingContext(const EditDrawingContext&) = delete;
    EditDrawingContext& operator=(const EditDrawingContext&) = delete;

    void drawLine(const location& from, const location& to) override;
    // Never bent.
    void drawLine2D(const location& from, const location& to) override;
    void drawArc(const location& centre, double radius, const location& start, const location& end,
                 bool clockwise) override;
    // On a surface: two half circles, no fill.
    void drawCircle(const location& centre, double radius, short fillType, RGBColor fillColour, short spacing,
                    short angle, short fillStyle, unsigned short fillWeight) override;
    // On a surface: the closed outline as one polygon in space; two points draw a line, one point a
    // zero-length line.
    void drawPolygon(const std::vector<location>& points) override;
    // On a surface the outline polygon only: fill patterns are not drawn there while editing.
    void paintPattern(const std::vector<location>& points, short patternType, double scale, double angle,
                      const RGBColor& colour, double lineSpacing, double lineOffset, short flags) override;
    // Nothing while the view's conversion is in use.
    void insertBlock(cadBlockInst& block) override;
    // On a surface, for a view only: the text runs along the surface from its anchor, in the direction the
    // current fontclass's baseline takes there. Nothing without a current fontclass or when the view cannot
    // show the anchor.
    void drawText(const location& at, const std::string& text, double size, double width, bool continuation,
                  text::HorizontalAlignment alignment, boost::optional<const textObj&> textObject) override;
    // The window context's text, never bent.
    void drawText2D(const location& at, const std::string& text, double size, double width,
                    text::HorizontalAlignment alignment) override;

    virtual const Surface& getSurface() const;
    virtual void setSurface(const Surface& surface);

private:
    // One device pixel in plan units.
    double facetTolerance();
    // Appends the points in space of the plan line or arc bent onto the surface.
    void appendBentPoints(const Line& line, std::vector<Location3>& points);
    void drawBent(const Line& line);
    void drawBentText(const location& at, const std::string& text, double size, double width,
                      text::HorizontalAlignment alignment);

    std::unique_ptr<Surface> mSurface;
};

// Draws on another surface for the scope, then puts the previous one back.
class EditDrawingContext::DrawingSurfaceSelector
{
public:
    DrawingSurfaceSelector(EditDrawingContext& context, const Surface& surface);
    ~DrawingSurfaceSelector();
    DrawingSurfaceSelector(const DrawingSurfaceSelector&) = delete;
    DrawingSurfaceSelector& operator=(const DrawingSurfaceSelector&) = delete;

private:
    EditDrawingContext& mContext;
    std::unique_ptr<Surface> mPrevious;
};
