#include "ZKCommon/DrawingContext/WxDeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/region.h>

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

} // namespace wx_device_context_detail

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
    wxFontInfo info = font.lfHeight == 0 ? wxFontInfo() : wxFontInfo(wxSize(0, std::abs(font.lfHeight)));
    info.FaceName(wxString::FromUTF8(font.lfFaceName, strnlen(font.lfFaceName, LOGFONTA::kFaceSize)))
        .Weight(font.lfWeight == 0 ? wxFONTWEIGHT_NORMAL : font.lfWeight)
        .Italic(font.lfItalic != 0)
        .Underlined(font.lfUnderline != 0)
        .Strikethrough(font.lfStrikeOut != 0);
    mDC.SetFont(wxFont(info));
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
