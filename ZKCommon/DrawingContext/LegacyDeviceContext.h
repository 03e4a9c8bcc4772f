#pragma once
// LegacyDeviceContext: the device context that drawing code selects pens, brushes, fonts and clip regions
// into. It keeps what is selected, the raster operation and a stack of saved states, and hands every change
// of the current objects to the device it stands for through the apply hooks; a concrete device (the
// wxWidgets one, a test double) overrides the hooks. Coordinates passed to it are logical; lpToDp maps them
// to device pixels (the identity unless the device says otherwise).
//
// A drawing context's getLegacyDC answers a pointer to one of these, or null when it draws on no device.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/DrawingContext/DeviceBitmap.h"
#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Geometry/tRect.h"

// The size of a text in device units.
struct tagSIZE
{
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};
using SIZE = tagSIZE;

class LegacyDeviceContext
{
public:
    static constexpr int LOGPIXELSX = 88;
    static constexpr int LOGPIXELSY = 90;
    // getDeviceCaps(SHADEBLENDCAPS) has SB_PIXEL_ALPHA when the device blends pictures pixel by pixel.
    static constexpr int SHADEBLENDCAPS = 120;
    static constexpr int SB_NONE = 0;
    static constexpr int SB_PIXEL_ALPHA = 2;

    // The black stock pen, the white stock brush, the system font, no clip region and R2_COPYPEN.
    LegacyDeviceContext();
    virtual ~LegacyDeviceContext();
    LegacyDeviceContext(const LegacyDeviceContext&) = delete;
    LegacyDeviceContext& operator=(const LegacyDeviceContext&) = delete;

    // Makes a pen, brush or font current and answers the object of the same kind that it replaces; null
    // (and nothing changes) for null and for regions, which are selected with selectClipRgn.
    HGDIOBJ selectObject(HGDIOBJ object);
    // The current object of a kind (null for regions).
    HGDIOBJ getCurrentObject(gdi::ObjectKind kind) const;

    // Pushes the current objects, clip region and raster operation; answers the new depth (1 for the first
    // saved state).
    int saveDC();
    // Goes back to saved state `state` (a depth saveDC answered) or, when negative, to the state that many
    // saves back (-1: the last); that state and the ones saved after it are dropped. False, changing
    // nothing, when there is no such state.
    bool restoreDC(int state);

    // Copies the current clip region into `region`: 1 when there is one, 0 when there is none, -1 for a null
    // region.
    int getClipRgn(HRGN region) const;
    // Makes a copy of the region the clip region; null removes clipping.
    void selectClipRgn(HRGN region);
    bool hasClipRegion() const { return mState.clip.has_value(); }

    // Maps logical points to device points in place; false for a null array.
    bool lpToDp(POINT* points, int count) const;

    // The raster operation (gdi::R2_...). setROP2 answers the previous one, or 0 (and changes nothing) for
    // a number outside R2_BLACK ... R2_WHITE. A device that cannot combine colours itself draws as with
    // R2_COPYPEN and leaves the operation to the drawing context that owns the picture.
    int getROP2() const { return mState.rasterOperation; }
    int setROP2(int rop2);

    // LOGPIXELSX or LOGPIXELSY: the device's pixels per inch; SHADEBLENDCAPS: SB_PIXEL_ALPHA or SB_NONE; 0 for
    // any other index.
    int getDeviceCaps(int index) const;

    // The colour text is drawn in, packed like a pen's colour (black at first); setTextColor answers the
    // previous one.
    std::uint32_t getTextColor() const { return mState.textColor; }
    std::uint32_t setTextColor(std::uint32_t colour);
    // The text alignment flags (gdi::TA_..., gdi::TA_NOUPDATECP at first); setTextAlign answers the previous
    // ones. Saved and restored with the rest of the state.
    unsigned getTextAlign() const { return mState.textAlign; }
    unsigned setTextAlign(unsigned flags);

    // How pictures are resized when they are stretched onto this device (gdi::COLORONCOLOR: nearest pixel,
    // gdi::HALFTONE: averaged; gdi::BLACKONWHITE at first). setStretchBltMode answers the previous mode, or 0
    // (changing nothing) for an unknown one.
    int getStretchBltMode() const { return mState.stretchMode; }
    int setStretchBltMode(int mode);
    // The background colour (white at first), packed like a pen's; setBkColor answers the previous one.
    std::uint32_t getBkColor() const { return mState.backgroundColor; }
    std::uint32_t setBkColor(std::uint32_t colour);

    // Fills the rectangle (logical coordinates, right and bottom edges excluded) with a solid brush's colour;
    // false, drawing nothing, for a null brush or one that is not solid.
    bool fillRect(const RECT& area, HBRUSH brush);
    // Fills the closed polygon (logical points) with the current brush, alternate rule, and outlines it with
    // the current pen. False, drawing nothing, for a null array or fewer than 2 points.
    bool polygon(const POINT* points, int count);
    // The width and height in device units of the first `length` characters of the text in the current font.
    // False (size untouched) for a null text or size, a negative length, or a device that cannot measure.
    bool getTextExtentPoint32(const char* text, int length, SIZE* size) const;
    // Sets one pixel (logical coordinates); answers the colour set.
    std::uint32_t setPixel(std::int32_t x, std::int32_t y, std::uint32_t colour);

    // Lines from the current position (logical coordinates; (0, 0) at first, saved and restored with the
    // rest of the state). moveToEx makes the point current and hands the previous one out through `previous`
    // when it is not null. lineTo draws from the current position to the point with the current pen, the
    // point itself excluded, and makes it current. Lines combine with the device's pixels through the
    // raster operation (on devices that can read their pixels; others draw the pen as it is).
    bool moveToEx(std::int32_t x, std::int32_t y, POINT* previous);
    bool lineTo(std::int32_t x, std::int32_t y);
    POINT getCurrentPosition() const { return mState.currentPosition; }
    // Writes the text (Windows-1252) in the current font and text colour, its reference point at (x, y) or,
    // with TA_UPDATECP, at the current position, which then moves past the text. The text alignment places
    // the reference point: at the left end, the middle or the right end along the text and at its top,
    // baseline or bottom across it; the text runs along the font's escapement. `advances` (device units, one
    // per character) space the characters; without them the font's own widths do. False for a device that
    // cannot draw text.
    bool extTextOut(std::int32_t x, std::int32_t y, const std::string& text, const std::vector<std::int32_t>* advances);
    bool textOut(std::int32_t x, std::int32_t y, const std::string& text) { return extTextOut(x, y, text, nullptr); }

    // The outline of the ellipse inscribed in the box (logical coordinates), from the ray through `start`
    // counter-clockwise (as seen on the device) to the ray through `end`; the whole ellipse when both rays
    // have the same direction. False, drawing nothing, for a box without area.
    bool arc(const RECT& box, const POINT& start, const POINT& end);

    // The pixels of a device rectangle (device pixels); false when the device cannot be read.
    virtual bool readPixels(const RECT& deviceArea, PixelBlock& pixels) const;
    // Puts a block of pixels with its top left corner at the device point: copied, or with `blend` laid over
    // what is there (premultiplied source over). Devices that show no pixels draw nothing.
    virtual void drawPixels(const POINT& deviceCorner, const PixelBlock& pixels, bool blend);
    // Whether the device blends pictures pixel by pixel.
    virtual bool hasPixelAlpha() const;

protected:
    // Hands the whole current state to the device again (a device calls it once it is ready to draw).
    void applyCurrentState();

    virtual void applyPen(const LOGPEN& pen);
    virtual void applyBrush(const LOGBRUSH& brush);
    virtual void applyFont(const LOGFONTA& font);
    // Null: no clipping.
    virtual void applyClipRegion(const gdi::RegionShapes* clip);
    virtual void applyRasterOperation(int rop2);
    virtual void applyTextColor(std::uint32_t colour);
    virtual void applyBackgroundColor(std::uint32_t colour);
    // Fills a device rectangle (right and bottom edges excluded) with a colour.
    virtual void fillDeviceArea(const RECT& deviceArea, std::uint32_t colour);
    // Draws a polygon given in device points (at least 2) with the current pen and brush. By default the
    // inside is filled span by span and the outline pixel by pixel through fillDeviceArea.
    virtual void drawDevicePolygon(const std::vector<POINT>& devicePoints);
    // Draws the device segment from `from` to `to`, `to` excluded (nothing when they are equal), with the
    // current pen: square dots of the pen's width along the line, run by run through fillDeviceArea, or
    // pixel by pixel through the raster operation when it is not R2_COPYPEN and the device reads its pixels.
    virtual void drawDeviceLine(const POINT& from, const POINT& to);
    // Draws the text with its reference point (device coordinates) placed by the alignment flags and answers
    // how far the text reaches along its direction (device units); nothing when the device cannot draw text
    // (the default).
    virtual std::optional<std::int32_t> drawDeviceText(const POINT& reference, unsigned alignment,
                                                       const std::string& text,
                                                       const std::vector<std::int32_t>& advances);
    // The extent of a text in the current font; none when the device cannot measure text (the default).
    virtual std::optional<SIZE> measureText(const std::string& text) const;
    const LOGPEN& currentPen() const { return mState.penDescription; }
    const LOGBRUSH& currentBrush() const { return mState.brushDescription; }
    const LOGFONTA& currentFont() const { return mState.fontDescription; }

    virtual POINT logicalToDevice(const POINT& point) const;
    virtual tPoint<int> pixelsPerInch() const;

private:
    // The current objects are kept by handle (what selectObject answers) and by description (what the
    // device draws with), so that restoring a state never looks at an object that was deleted since.
    struct State
    {
        HGDIOBJ pen = nullptr;
        HGDIOBJ brush = nullptr;
        HGDIOBJ font = nullptr;
        LOGPEN penDescription;
        LOGBRUSH brushDescription;
        LOGFONTA fontDescription;
        std::optional<gdi::RegionShapes> clip;
        int rasterOperation = gdi::R2_COPYPEN;
        std::uint32_t textColor = 0;
        unsigned textAlign = gdi::TA_NOUPDATECP;
        int stretchMode = gdi::BLACKONWHITE;
        std::uint32_t backgroundColor = 0xFFFFFF;
        POINT currentPosition;
    };

    void paintPenDots(const std::vector<POINT>& pixels);
    // False when the device cannot read its pixels.
    bool combinePenDots(const std::vector<POINT>& pixels);

    State mState;
    std::vector<State> mSavedStates;
};

using HDC = LegacyDeviceContext*;
