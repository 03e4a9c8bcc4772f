#pragma once
// fontclass: the scoped set-up made on a drawing context before a text is drawn. It turns a font, a text size
// in model units, a direction and the view's vertical scale into a device font and selects it, sets the
// device's text colour and, for text drawn with lines, a pen; the destructor puts back everything it changed.
// Made on the stack, destroyed before its context, and nested set-ups are destroyed in reverse order. While
// it lives it is the context's current text set-up (getCurrentFontClass).
//
// After construction the drawing code reads the size (after the screen minimum), the signed half height
// (negative when the text is mirrored or runs from its end) and whether the text runs from its end.
//
// Flags: fontclass::trueTypeOnly asks for TrueType output precision for the rest of the process and warns
// when a rotated text gets a raster font; fontclass::freeDirection keeps the direction as given (never turned
// to read upright) and uses the absolute size. Raster operations are the gdi::R2_ codes: R2_BLACK draws black
// text, R2_WHITE white, R2_NOTXORPEN the colour not-xor drawing gives over the background; a negative value
// leaves the context's raster operation alone. Line style noPenStyle draws without a pen.
//
// The process-wide state (flags, output precision, live count, the two-entry cache) belongs to the
// user-interface thread.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"

#include <cstdint>
#include <memory>

class fontclass
{
public:
    static constexpr long trueTypeOnly = 1;
    static constexpr long freeDirection = 2;
    static constexpr unsigned short noPenStyle = 222;

    fontclass(drawingContext& dc, const fontObj& font, unsigned short lineStyle, const RGBColor& colour,
              unsigned short lineWeight, int rasterOperation, const vector* direction, double size,
              double verticalScale, long flags, prefs minimumSizePreference);
    // With the context's line style, colour and weight and the "Minimum Display Size for Labels" preference.
    fontclass(drawingContext& dc, const fontObj& font, int rasterOperation, const vector* direction, double size,
              double verticalScale, long flags);
    ~fontclass();
    fontclass(const fontclass&) = delete;
    fontclass& operator=(const fontclass&) = delete;

    double getSize() const { return mSize; }
    // The baseline direction and the vertical scale the set-up was made with.
    const vector& getDirection() const { return mDirection; }
    double getVerticalScale() const { return mVerticalScale; }
    const fontObj& getFont() const { return mFont; }
    double getHalfHeight() const { return mHalfHeight; }
    double getExtent() const { return mExtent; }
    short getFromEnd() const { return mFromEnd; }
    // The device font as computed (positive height) and the one selected (height negated).
    const LOGFONTA& getDeviceFont() const { return mDeviceFont; }
    const LOGFONTA& getSelectedFont() const { return mSelectedFont; }
    // True when the font came from the cache or was stored in it.
    bool isCacheUsed() const { return mCacheUsed; }

    // The width of the text at the set-up's size, in model units.
    double txtWidth(const char* text) const;

    // 1 when text along the direction, under the vertical scale, runs from its end; else 0.
    static short calcFromEnd(const vector& direction, double verticalScale);
    // The fonts of a printed watermark (20 points, 45 degrees, bold) and of default printed text (12 points,
    // bold), in the face of the program's string 8121.
    static void watermarkPrintedFont(const drawingContext& dc, LOGFONTA& font);
    static void defaultPrintedFont(const drawingContext& dc, LOGFONTA& font);
    // Process-wide: a metafile is being recorded (the device state is then saved and restored as a whole,
    // and pens are made whatever the raster operation); printing is in progress.
    static void metaFileActivate(unsigned char recording);
    static void printActivate(short printing);

private:
    // The results of the font computation that the cache keeps.
    struct FontResult
    {
        LOGFONTA deviceFont;
        LOGFONTA selectedFont;
        double size = 0.0;
        double halfHeight = 0.0;
        double extent = 0.0;
    };
    struct CacheKey;
    struct CacheEntry;

    static CacheEntry& cacheEntry(short angleCode);

    // What the destructor puts back: the line weight and colour and the device's text colour.
    void rememberContextState();
    RGBColor outputColour(const RGBColor& colour);
    // The text colour after the raster operation, set on the device; the pen draws in it too.
    RGBColor setTextColour(RGBColor colour);
    void setUpFont(short angleCode, double size, bool free, prefs minimumSizePreference);
    FontResult computeFont(double size, bool free, prefs minimumSizePreference);
    // The font height in device units before the screen minimum.
    double deviceHeightOf(double size);
    void makePen(unsigned short lineStyle, const RGBColor& colour, unsigned short lineWeight);
    void selectFont();
    void warnOfRasterFont(long flags);
    void restorePen();

    LOGFONTA mDeviceFont;
    int mPreviousRasterOperation = 0;
    LOGFONTA mSelectedFont;
    gdi::OwnedObject<gdi::Pen> mPen;
    unsigned short mPreviousLineWeight = 0;
    std::unique_ptr<drawingContext::fontSelector> mFontSelector;
    unsigned mPreviousTextAlign = gdi::TA_NOUPDATECP;
    HGDIOBJ mPreviousPen = nullptr;
    drawingContext* mContext = nullptr;
    bool mPenMade = false;
    int mRasterOperation;
    double mSize;
    double mHalfHeight = 0.0;
    double mExtent = 0.0;
    std::int16_t mFromEnd = 0;
    bool mCacheUsed = false;
    RGBColor mPreviousTextColor;
    RGBColor mPreviousLineColor;
    fontObj mFont;
    fontclass* mPreviousActive = nullptr;
    vector mDirection;
    double mVerticalScale;
};
