// RichTextRenderer: the drawing of laid-out rich text runs on a toolkit device.

#include "ZKCommon/Text/RichTextRenderer.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/font.h>

#include "ZKCommon/Geometry/devTrans.h"

namespace rich_text_renderer_detail {

// The font of a run at its height in device pixels.
wxFont deviceFontOf(const TextRunInfo& format, int pixelHeight)
{
    wxFontInfo info(wxSize(0, pixelHeight));
    info.Bold(format.getBold().value_or(false))
        .Italic(format.getItalic().value_or(false))
        .Underlined(format.getUnderline().value_or(false))
        .Strikethrough(format.getStrikethrough().value_or(false));
    const std::string face = format.getFontFace().value_or(std::string());
    if (!face.empty())
        info.FaceName(wxString::FromUTF8(face));
    return wxFont(info);
}

} // namespace rich_text_renderer_detail

RichTextRenderer::~RichTextRenderer() = default;

void RichTextRenderer::drawRuns(wxDC& dc, const devTrans& transform, const std::vector<RichTextRun>& runs)
{
    namespace detail = rich_text_renderer_detail;
    const wxFont previousFont = dc.GetFont();
    const wxColour previousColour = dc.GetTextForeground();
    const int previousMode = dc.GetBackgroundMode();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const RichTextRun& run : runs) {
        const double height = run.format.getTextHeight().value_or(0.0) * std::fabs(transform.devOvrLog());
        const int pixels = static_cast<int>(std::lround(height));
        if (run.text.empty() || pixels <= 0)
            continue;
        dc.SetFont(detail::deviceFontOf(run.format, pixels));
        dc.SetTextForeground(run.format.getTextColor().value_or(*wxBLACK));
        const location corner = transform.toDev(run.at);
        dc.DrawText(wxString::FromUTF8(run.text), corner.pGetxRound(), corner.pGetyRound());
    }
    dc.SetBackgroundMode(previousMode);
    dc.SetTextForeground(previousColour);
    dc.SetFont(previousFont);
}
