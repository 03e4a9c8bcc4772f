#include "ZKCommon/DrawingContext/GDISelectors.h"

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/fontObj.h"

namespace gdi_selectors_detail {

LOGPEN penDescription(int style, int width, const RGBColor& colour)
{
    LOGPEN pen;
    pen.lopnStyle = static_cast<std::uint32_t>(style);
    pen.lopnWidth.x = width;
    pen.lopnColor = colour.getColorRef();
    return pen;
}

LOGBRUSH brushDescription(std::uint32_t style, const RGBColor& colour)
{
    LOGBRUSH brush;
    brush.lbStyle = style;
    brush.lbColor = colour.getColorRef();
    return brush;
}

// The request with its face name replaced by the face of the "Text Font" preference.
LOGFONTA withTextFontFace(const LOGFONTA& font)
{
    LOGFONTA fallback = font;
    fonts::setFaceName(fallback,
                       PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<fontObj>(prefTextFont).getName());
    return fallback;
}

} // namespace gdi_selectors_detail

// ---- GDISelector

drawingContext::GDISelector::GDISelector(drawingContext& context, HGDIOBJ object) : mContext(&context)
{
    if (HDC dc = context.getLegacyDC())
        mPrevious = dc->selectObject(object);
}

drawingContext::GDISelector::GDISelector(drawingContext& context, int stockObject)
    : GDISelector(context, gdi::getStockObject(stockObject))
{
}

drawingContext::GDISelector::~GDISelector()
{
    HDC dc = mContext->getLegacyDC();
    if (dc != nullptr && mPrevious != nullptr)
        dc->selectObject(mPrevious);
}

// ---- penSelector

drawingContext::penSelector::penSelector(drawingContext& context, const LOGPEN& pen)
    : mPen(gdi::createPenIndirect(pen))
{
    mSelector = std::make_unique<GDISelector>(context, static_cast<HGDIOBJ>(mPen.get()));
}

drawingContext::penSelector::penSelector(drawingContext& context, int style, int width, const RGBColor& colour)
    : penSelector(context, gdi_selectors_detail::penDescription(style, width, colour))
{
}

drawingContext::penSelector::~penSelector()
{
    mSelector.reset(); // the previous pen goes back before the pen is freed
}

drawingContext::nullPenSelector::nullPenSelector(drawingContext& context)
    : penSelector(context, static_cast<int>(gdi::PS_NULL), 0, RGBColor())
{
}

// ---- brushSelector

drawingContext::brushSelector::brushSelector(drawingContext& context, const LOGBRUSH& brush)
    : mBrush(gdi::createBrushIndirect(brush))
{
    mSelector = std::make_unique<GDISelector>(context, static_cast<HGDIOBJ>(mBrush.get()));
}

drawingContext::brushSelector::brushSelector(drawingContext& context, const RGBColor& colour)
    : brushSelector(context, gdi_selectors_detail::brushDescription(gdi::BS_SOLID, colour))
{
}

drawingContext::brushSelector::~brushSelector()
{
    mSelector.reset(); // the previous brush goes back before the brush is freed
}

drawingContext::NullBrushSelector::NullBrushSelector(drawingContext& context)
    : brushSelector(context, gdi_selectors_detail::brushDescription(gdi::BS_NULL, RGBColor()))
{
}

// ---- fontSelector

drawingContext::fontSelector::fontSelector(drawingContext& context, const LOGFONTA& font)
    : mContext(&context), mPreviousFont(context.getCurrentFont())
{
    LOGFONTA request = font;
    mFont.reset(gdi::createFontIndirect(request));
    if (!mFont) {
        request = gdi_selectors_detail::withTextFontFace(font);
        mFont.reset(gdi::createFontIndirect(request));
    }
    context.setCurrentFont(request);
    mSelector = std::make_unique<GDISelector>(context, static_cast<HGDIOBJ>(mFont.get()));
}

drawingContext::fontSelector::~fontSelector()
{
    mSelector.reset(); // the previous font goes back before the font is freed
    mFont.reset();
    mContext->setCurrentFont(mPreviousFont);
}
