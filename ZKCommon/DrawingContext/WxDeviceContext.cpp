#include "ZKCommon/DrawingContext/WxDeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/font.h>
#include <wx/region.h>
#include <wx/strconv.h>

namespace wx_device_context_detail {

constexpr double kPi = 3.14159265358979323846;
// Points per quarter of a rounded corner.
constexpr int kCornerSteps = 8;

wxColour colourOf(std::uint32_t packed)
{
    return wxColour(static_cast<unsigned char>(packed & 0xFF), static_cast<unsigned char>((packed >> 8) & 0xFF),
                    static_cast<unsigned char>((packed >> 16) & 0xFF));
}

wxPenStyle penStyleOf(std::uint32_t style)
{
    switch (style) {
    case gdi::PS_DASH: return wxPENSTYLE_LONG_DASH;
    case gdi::PS_DOT: return wxPENSTYLE_DOT;
    case gdi::PS_DASHDOT:
    case gdi::PS_DASHDOTDOT: return wxPENSTYLE_DOT_DASH;
    case gdi::PS_NULL: return wxPENSTYLE_TRANSPARENT;
    default: return wxPENSTYLE_SOLID;
    }
}

wxBrushStyle hatchOf(std::int32_t hatch)
{
    switch (hatch) {
    case gdi::HS_HORIZONTAL: return wxBRUSHSTYLE_HORIZONTAL_HATCH;
    case gdi::HS_VERTICAL: return wxBRUSHSTYLE_VERTICAL_HATCH;
    case gdi::HS_FDIAGONAL: return wxBRUSHSTYLE_FDIAGONAL_HATCH;
    case gdi::HS_BDIAGONAL: return wxBRUSHSTYLE_BDIAGONAL_HATCH;
    case gdi::HS_CROSS: return wxBRUSHSTYLE_CROSS_HATCH;
    default: return wxBRUSHSTYLE_CROSSDIAG_HATCH;
    }
}

std::vector<wxPoint> wxPointsOf(const std::vector<POINT>& points)
{
    std::vector<wxPoint> result;
    result.reserve(points.size());
    for (const POINT& point : points)
        result.emplace_back(point.x, point.y);
    return result;
}

// The outline of a rounded rectangle as a polygon: a quarter ellipse at each corner, clockwise on screen.
std::vector<wxPoint> roundRectangleOutline(const gdi::RegionShape& shape)
{
    const RECT& r = shape.bounds;
    const double rx = std::min(shape.cornerWidth, r.right - r.left) / 2.0;
    const double ry = std::min(shape.cornerHeight, r.bottom - r.top) / 2.0;
    const double centres[4][2] = {
        {r.right - rx, r.top + ry}, {r.right - rx, r.bottom - ry}, {r.left + rx, r.bottom - ry}, {r.left + rx, r.top + ry}};
    std::vector<wxPoint> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const double angle = (corner - 1 + static_cast<double>(step) / kCornerSteps) * kPi / 2.0;
            outline.emplace_back(static_cast<int>(std::lround(centres[corner][0] + rx * std::cos(angle))),
                                 static_cast<int>(std::lround(centres[corner][1] + ry * std::sin(angle))));
        }
    }
    return outline;
}

wxRegion regionOf(const gdi::RegionShape& shape)
{
    switch (shape.kind) {
    case gdi::RegionShape::Kind::polygon: {
        const std::vector<wxPoint> points = wxPointsOf(shape.points);
        return wxRegion(points.size(), points.data(),
                        shape.fillMode == gdi::WINDING ? wxWINDING_RULE : wxODDEVEN_RULE);
    }
    case gdi::RegionShape::Kind::roundRectangle: {
        const std::vector<wxPoint> outline = roundRectangleOutline(shape);
        return wxRegion(outline.size(), outline.data(), wxWINDING_RULE);
    }
    case gdi::RegionShape::Kind::rectangle: break;
    }
    const RECT& r = shape.bounds;
    return wxRegion(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The block as a picture: straight colours, with its alpha when `withAlpha`.
wxImage imageOf(const PixelBlock& pixels, bool withAlpha)
{
    const std::vector<std::uint8_t> rgba = pixel_blocks::toStraightRGBA(pixels);
    wxImage image(pixels.width, pixels.height, false);
    if (withAlpha)
        image.InitAlpha();
    unsigned char* rgb = image.GetData();
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel) {
        std::copy_n(&rgba[pixel * 4], 3, rgb + pixel * 3);
        if (withAlpha)
            image.GetAlpha()[pixel] = rgba[pixel * 4 + 3];
    }
    return image;
}

PixelBlock blockOf(const wxImage& image)
{
    PixelBlock pixels(image.GetWidth(), image.GetHeight());
    const unsigned char* rgb = image.GetData();
    for (std::size_t pixel = 0; pixel < pixels.bytes.size() / 4; ++pixel) {
        for (int channel = 0; channel < 3; ++channel)
            pixels.bytes[pixel * 4 + channel] = rgb[pixel * 3 + 2 - channel];
        pixels.bytes[pixel * 4 + 3] = 255;
    }
    return pixels;
}

wxFont fontOf(const LOGFONTA& font)
{
    wxFontInfo info = font.lfHeight == 0 ? wxFontInfo() : wxFontInfo(wxSize(0, std::abs(font.lfHeight)));
    info.FaceName(wxString::FromUTF8(font.lfFaceName, strnlen(font.lfFaceName, LOGFONTA::kFaceSize)))
        .Weight(font.lfWeight == 0 ? wxFONTWEIGHT_NORMAL : font.lfWeight)
        .Italic(font.lfItalic != 0)
        .Underlined(font.lfUnderline != 0)
        .Strikethrough(font.lfStrikeOut != 0);
    return wxFont(info);
}

wxString textOf(const std::string& text)
{
    return wxString(text.c_str(), wxCSConv(wxFONTENCODING_CP1252), text.size());
}

// From the reference point to the start of the text, along it.
double alongOffset(unsigned alignment, std::int32_t reach)
{
    switch (alignment & gdi::TA_HORIZONTAL_MASK) {
    case gdi::TA_CENTER: return -reach / 2.0;
    case gdi::TA_RIGHT: return -static_cast<double>(reach);
    default: return 0.0;
    }
}

// From the reference point to the top of the text, across it (downward).
double acrossOffset(unsigned alignment, std::int32_t height, std::int32_t descent)
{
    switch (alignment & gdi::TA_VERTICAL_MASK) {
    case gdi::TA_BASELINE: return -static_cast<double>(height - descent);
    case gdi::TA_BOTTOM: return -static_cast<double>(height);
    default: return 0.0;
    }
}

// Draws the text with its top-left corner `along` the text and `across` it (downward) from the device point.
void drawTextAt(wxDC& dc, const std::string& text, const POINT& reference, double along, double across, double degrees)
{
    const double radians = degrees * kPi / 180.0;
    const double x = reference.x + along * std::cos(radians) + across * std::sin(radians);
    const double y = reference.y - along * std::sin(radians) + across * std::cos(radians);
    const wxCoord logicalX = dc.DeviceToLogicalX(static_cast<wxCoord>(std::lround(x)));
    const wxCoord logicalY = dc.DeviceToLogicalY(static_cast<wxCoord>(std::lround(y)));
    if (degrees == 0.0)
        dc.DrawText(textOf(text), logicalX, logicalY);
    else
        dc.DrawRotatedText(textOf(text), logicalX, logicalY, degrees);
}

} // namespace wx_device_context_detail

std::optional<SIZE> measureTextInFont(const LOGFONTA& font, const std::string& text)
{
    wxBitmap scratch(1, 1, 24);
    wxMemoryDC dc(scratch);
    if (!dc.IsOk())
        return std::nullopt;
    dc.SetFont(wx_device_context_detail::fontOf(font));
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(wx_device_context_detail::textOf(text), &width, &height);
    return SIZE{width, height};
}

WxDeviceContext::WxDeviceContext(wxDC& dc) : mDC(dc)
{
    applyCurrentState();
}

WxDeviceContext::~WxDeviceContext()
{
    mDC.DestroyClippingRegion();
}

void WxDeviceContext::applyPen(const LOGPEN& pen)
{
    if (pen.lopnStyle == gdi::PS_NULL) {
        mDC.SetPen(*wxTRANSPARENT_PEN);
        return;
    }
    mDC.SetPen(wxPen(wx_device_context_detail::colourOf(pen.lopnColor), std::max(1, pen.lopnWidth.x),
                     wx_device_context_detail::penStyleOf(pen.lopnStyle)));
}

void WxDeviceContext::applyBrush(const LOGBRUSH& brush)
{
    const wxColour colour = wx_device_context_detail::colourOf(brush.lbColor);
    if (brush.lbStyle == gdi::BS_NULL)
        mDC.SetBrush(*wxTRANSPARENT_BRUSH);
    else if (brush.lbStyle == gdi::BS_HATCHED)
        mDC.SetBrush(wxBrush(colour, wx_device_context_detail::hatchOf(brush.lbHatch)));
    else
        mDC.SetBrush(wxBrush(colour));
}

void WxDeviceContext::applyFont(const LOGFONTA& font)
{
    mDC.SetFont(wx_device_context_detail::fontOf(font));
}

void WxDeviceContext::drawDevicePolygon(const std::vector<POINT>& devicePoints)
{
    std::vector<wxPoint> logical;
    logical.reserve(devicePoints.size());
    for (const POINT& point : devicePoints)
        logical.emplace_back(mDC.DeviceToLogicalX(point.x), mDC.DeviceToLogicalY(point.y));
    mDC.DrawPolygon(static_cast<int>(logical.size()), logical.data(), 0, 0, wxODDEVEN_RULE);
}

std::optional<SIZE> WxDeviceContext::measureText(const std::string& text) const
{
    if (!mDC.IsOk())
        return std::nullopt;
    wxCoord width = 0;
    wxCoord height = 0;
    mDC.GetTextExtent(wx_device_context_detail::textOf(text), &width, &height);
    return SIZE{mDC.LogicalToDeviceXRel(width), mDC.LogicalToDeviceYRel(height)};
}

std::optional<std::int32_t> WxDeviceContext::drawDeviceText(const POINT& reference, unsigned alignment,
                                                             const std::string& text,
                                                             const std::vector<std::int32_t>& advances)
{
    namespace detail = wx_device_context_detail;
    if (!mDC.IsOk())
        return std::nullopt;
    const bool spaced = advances.size() == text.size();
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    mDC.GetTextExtent(detail::textOf(text), &width, &height, &descent);
    const std::int32_t reach = spaced ? std::accumulate(advances.begin(), advances.end(), std::int32_t{0})
                                      : mDC.LogicalToDeviceXRel(width);
    const double along = detail::alongOffset(alignment, reach);
    const double across = detail::acrossOffset(alignment, mDC.LogicalToDeviceYRel(height),
                                                mDC.LogicalToDeviceYRel(descent));
    const double degrees = currentFont().lfEscapement / 10.0;
    if (!spaced) {
        detail::drawTextAt(mDC, text, reference, along, across, degrees);
        return reach;
    }
    double offset = along;
    for (std::size_t index = 0; index < text.size(); ++index) {
        detail::drawTextAt(mDC, text.substr(index, 1), reference, offset, across, degrees);
        offset += advances[index];
    }
    return reach;
}

void WxDeviceContext::applyClipRegion(const gdi::RegionShapes* clip)
{
    mDC.DestroyClippingRegion();
    if (clip == nullptr || clip->empty())
        return;
    wxRegion region = wx_device_context_detail::regionOf(clip->front());
    for (auto shape = clip->begin() + 1; shape != clip->end(); ++shape)
        region.Intersect(wx_device_context_detail::regionOf(*shape));
    mDC.SetDeviceClippingRegion(region);
}

void WxDeviceContext::applyTextColor(std::uint32_t colour)
{
    mDC.SetTextForeground(wx_device_context_detail::colourOf(colour));
}

POINT WxDeviceContext::logicalToDevice(const POINT& point) const
{
    return POINT{mDC.LogicalToDeviceX(point.x), mDC.LogicalToDeviceY(point.y)};
}

tPoint<int> WxDeviceContext::pixelsPerInch() const
{
    const wxSize ppi = mDC.GetPPI();
    return tPoint<int>{ppi.x, ppi.y};
}

void WxDeviceContext::applyBackgroundColor(std::uint32_t colour)
{
    mDC.SetTextBackground(wx_device_context_detail::colourOf(colour));
}

void WxDeviceContext::fillDeviceArea(const RECT& deviceArea, std::uint32_t colour)
{
    wxDCPenChanger noOutline(mDC, *wxTRANSPARENT_PEN);
    wxDCBrushChanger fill(mDC, wxBrush(wx_device_context_detail::colourOf(colour)));
    mDC.DrawRectangle(mDC.DeviceToLogicalX(deviceArea.left), mDC.DeviceToLogicalY(deviceArea.top),
                      mDC.DeviceToLogicalXRel(deviceArea.right - deviceArea.left),
                      mDC.DeviceToLogicalYRel(deviceArea.bottom - deviceArea.top));
}

bool WxDeviceContext::readPixels(const RECT& deviceArea, PixelBlock& pixels) const
{
    const int width = deviceArea.right - deviceArea.left;
    const int height = deviceArea.bottom - deviceArea.top;
    if (width <= 0 || height <= 0 || !mDC.IsOk())
        return false;
    wxBitmap copy(width, height, 24);
    {
        wxMemoryDC target(copy);
        if (!target.Blit(0, 0, width, height, &mDC, mDC.DeviceToLogicalX(deviceArea.left),
                         mDC.DeviceToLogicalY(deviceArea.top)))
            return false;
    }
    pixels = wx_device_context_detail::blockOf(copy.ConvertToImage());
    return true;
}

void WxDeviceContext::drawPixels(const POINT& deviceCorner, const PixelBlock& pixels, bool blend)
{
    if (pixels.empty())
        return;
    const wxBitmap bitmap(wx_device_context_detail::imageOf(pixels, blend));
    mDC.DrawBitmap(bitmap, mDC.DeviceToLogicalX(deviceCorner.x), mDC.DeviceToLogicalY(deviceCorner.y), false);
}
