#pragma once
// fillSetup2: prepares a drawing context for a fill while it lives: a solid brush for solid fills, a pen of
// the fill's weight for pattern fills, in the fill colour adjusted for grey or black-and-white output. It
// puts the context back (the fill line weight, and the previous pen and brush or the whole saved device
// state) when it goes.
//
// cadFillPoly: fills a polygon through the context's paintPattern inside such a set-up; a style of 0 draws
// nothing.

#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Geometry/location.h"

class drawingContext;
class FillObject;

class fillSetup2
{
public:
    // The colour is the fill's colour; on print output a background fill is white, and a by-layer colour is
    // the line colour of the context's current layer.
    fillSetup2(drawingContext& context, const FillObject& fill);
    fillSetup2(drawingContext& context, const RGBColor& colour, unsigned short style, unsigned short weight);
    ~fillSetup2();
    fillSetup2(const fillSetup2&) = delete;
    fillSetup2& operator=(const fillSetup2&) = delete;

    // The colour the pen or brush was made in.
    const RGBColor& getColor() const { return mColor; }

    static RGBColor fillColorFor(drawingContext& context, const FillObject& fill);

private:
    void setUp(unsigned short style, unsigned short weight);
    void adjustColorForOutput(unsigned short style);
    void selectSolidBrush();
    void selectPatternPen(unsigned short weight);

    drawingContext* mContext = nullptr;
    gdi::OwnedObject<gdi::Pen> mPen;
    HGDIOBJ mPreviousPen = nullptr;
    gdi::OwnedObject<gdi::Brush> mBrush;
    HGDIOBJ mPreviousBrush = nullptr;
    short mSavedFillLineWeight = 0;
    bool mSavedDeviceState = false;
    RGBColor mColor;
};

void cadFillPoly(drawingContext& context, const std::vector<location>& polygon, const FillObject& fill);
void cadFillPoly(drawingContext& context, const location* points, int count, const FillObject& fill);
// Spacing is in model units here. The pen or brush is black when bit 2 (value 4) of options is set, while
// paintPattern still receives the colour.
void cadFillPoly(drawingContext& context, const location* points, int count, unsigned short style, RGBColor colour,
                 double spacing, double angle, short options, unsigned short weight);
