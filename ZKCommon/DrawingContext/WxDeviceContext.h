#pragma once
// WxDeviceContext: the device context over a wxWidgets device context (a window, a bitmap, a printer
// page). Selected pens, brushes and fonts become the wxDC's pen, brush and font, the clip region its
// clipping region (in device pixels), lpToDp its logical-to-device mapping and the pixels per inch its PPI.
//
// On GTK the wxDC draws through cairo, which cannot combine colours bitwise: the raster operation is kept
// (getROP2) but the wxDC always draws in copy mode, and the drawing context that owns the picture combines
// feedback drawn with an operation itself (gdi::combineRasterOperation).

#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"

class wxDC;

// The extent in pixels of a text (Windows-1252) in the font, measured on a scratch wxMemoryDC.
std::optional<SIZE> measureTextInFont(const LOGFONTA& font, const std::string& text);

class WxDeviceContext : public LegacyDeviceContext
{
public:
    // The wxDC must outlive this object.
    explicit WxDeviceContext(wxDC& dc);
    ~WxDeviceContext() override;

    wxDC& getWxDC() const { return mDC; }

    // Pixels are read by copying from the wxDC and drawn as bitmaps, blended through the drawing library's
    // alpha (device points are taken as the wxDC's own device coordinates).
    bool readPixels(const RECT& deviceArea, PixelBlock& pixels) const override;
    void drawPixels(const POINT& deviceCorner, const PixelBlock& pixels, bool blend) override;
    bool hasPixelAlpha() const override { return true; }

protected:
    // The polygon with the wxDC's own polygon call (alternate rule), the text measured by the wxDC.
    void drawDevicePolygon(const std::vector<POINT>& devicePoints) override;
    std::optional<SIZE> measureText(const std::string& text) const override;
    // The text with the wxDC's own text call, rotated by the font's escapement; with advances character by
    // character.
    std::optional<std::int32_t> drawDeviceText(const POINT& reference, unsigned alignment, const std::string& text,
                                               const std::vector<std::int32_t>& advances) override;
    void applyPen(const LOGPEN& pen) override;
    void applyBrush(const LOGBRUSH& brush) override;
    void applyFont(const LOGFONTA& font) override;
    void applyClipRegion(const gdi::RegionShapes* clip) override;
    void applyTextColor(std::uint32_t colour) override;
    void applyBackgroundColor(std::uint32_t colour) override;
    void fillDeviceArea(const RECT& deviceArea, std::uint32_t colour) override;
    POINT logicalToDevice(const POINT& point) const override;
    tPoint<int> pixelsPerInch() const override;

private:
    wxDC& mDC;
};
