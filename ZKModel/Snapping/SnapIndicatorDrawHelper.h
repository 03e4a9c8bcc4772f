#pragma once
// SnapIndicatorDrawHelper: the glyphs that show a kept snap on the view's overlay (a square for an end point,
// a triangle for a mid point, a circle for a centre ...), drawn in whole device pixels around the target on
// the context's own device, and the two pens they are drawn with: the indicator pen (indicator colour of the
// edit data) and the extension pen (extension colour). Both are max(1, "Minimum Display Line Weight") wide.
//
// s, the indicator size, comes from the edit data; most glyphs reach s + 1 pixels from their centre. A
// segment whose ends coincide paints its one pixel. Drawing without a device draws nothing.

#include <memory>

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Snapping/SnapFilter.h"

class Location3;
class genTrans;

class SnapIndicatorDrawHelper
{
public:
    enum class Glyph
    {
        kNone,
        kSquare,
        kTriangle,
        kCircle,
        kDiamond,
        kX,
        kCircleWithX,
        kHourglass,
        kTangent,
        kPerpendicular,
        kOrthogonal,
        kAnchorRing
    };

    // The glyph that shows a snap of the kind (none for the angle, the grid and kinds without one).
    static Glyph glyphOfKind(SnapFilter kind);
    // The indicator size s in pixels.
    static int indicatorSize();
    // The width of both pens: the "Minimum Display Line Weight", at least 1.
    static int penWidth();

    static std::unique_ptr<drawingContext::penSelector> makeSnapIndicatorPen(drawingContext& dc);
    // Solid, or dotted for extension lines drawn one pixel wide.
    static std::unique_ptr<drawingContext::penSelector> makeExtensionPen(drawingContext& dc, bool dotted = false);

    // The glyph at the device point in the pen and brush selected.
    static void drawGlyph(Glyph glyph, location const& devicePoint, drawingContext& dc);
    // The X glyph at the device point in the pen selected.
    static void drawXIndicator(location const& devicePoint, drawingContext& dc);
    // The glyph with the indicator pen and the null brush at the target (a 3-D point of the view).
    static void drawIndicatorGlyph(Glyph glyph, genTrans const& view, Location3 const& target, drawingContext& dc);
    // The device position of a 3-D point of the view.
    static location toDevice(genTrans const& view, Location3 const& point);
};
