#include "ZKCommon/Text/fontObjHelper.h"

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/FontMeasurement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace font_helper_detail {

// The character height of the font that gives the scale factor, and the size whose measurements the tables
// hold after dividing by it.
constexpr std::int32_t referenceHeight = 1000;
constexpr double tableUnit = 100.0;
constexpr unsigned char capitalA = 65;
constexpr int codeCount = 256;

double mean(const std::vector<double>& table)
{
    return std::accumulate(table.begin(), table.end(), 0.0) / codeCount;
}

unsigned codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace font_helper_detail

fontObjHelper::fontObjHelper() = default;

fontObjHelper::fontObjHelper(const fontObj& font) : fontObjHelper(font, getScreenFontMeasurer()) {}

fontObjHelper::fontObjHelper(const fontObj& font, const FontMeasurer& measurer)
{
    measure(font, measurer);
}

const fontObjHelper& fontObjHelper::getFontHelper(const fontObj& font)
{
    static std::map<fontObj, fontObjHelper> helpers;
    auto found = helpers.find(font);
    if (found == helpers.end())
        found = helpers.emplace(font, fontObjHelper(font)).first;
    return found->second;
}

std::vector<LOGFONTA> fontObjHelper::getFontDataForFacename(const std::string& face)
{
    return listInstalledFaceStyles(face);
}

double fontObjHelper::getAdjustedScreenFontSize(const devTrans& view, double size, prefs preference)
{
    const int minimum = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<int>(preference);
    const double devicePerUnit = view.devOvrLog();
    if (!(devicePerUnit > 0.0))
        return size; // a degenerate view has no meaningful minimum
    const double minimumSize = minimum / devicePerUnit;
    return minimumSize > size ? minimumSize : size;
}

// ---------------------------------------------------------------------------------------------------------
// Measuring

void fontObjHelper::measure(const fontObj& font, const FontMeasurer& measurer)
{
    using namespace font_helper_detail;
    LOGFONTA request = fonts::makeLogFont(font.getName(), -referenceHeight);
    request.lfWeight = font.getBold() ? fonts::FW_BOLD : fonts::FW_NORMAL;
    request.lfItalic = font.getItalic() ? 1 : 0;
    request.lfStrikeOut = font.getStrikeout() ? 1 : 0;
    request.lfCharSet = static_cast<std::uint8_t>(font.getCharset());
    request.lfOutPrecision = fonts::OUT_TT_PRECIS;
    const std::unique_ptr<MeasuredFont> reference = measurer.createFont(request);
    if (!reference)
        return;
    const FontTextMetrics metrics = reference->textMetrics();
    mScaleFactor = scaleFactorOf(font, *reference);
    mTopToBaseline = static_cast<double>(metrics.tmHeight - metrics.tmDescent) / referenceHeight;
    mTopToBottom = static_cast<double>(metrics.tmHeight) / referenceHeight;

    request.lfHeight = -static_cast<std::int32_t>(std::lround(tableUnit * mScaleFactor));
    const std::unique_ptr<MeasuredFont> unitFont = measurer.createFont(request);
    if (!unitFont)
        return;
    mAverageWidth = unitFont->textMetrics().tmAveCharWidth / tableUnit;
    for (int code = 0; code < codeCount; ++code)
        appendCharacter(*unitFont, static_cast<unsigned char>(code));
    mDefaultAscent = mean(mAscent);
    mDefaultDescent = mean(mDescent);
}

// A V9-compatible font is sized by its cell; any other by the height of its capital A. A measurement that
// would divide by zero or by a negative height leaves the factor at 1.
double fontObjHelper::scaleFactorOf(const fontObj& font, const MeasuredFont& measured) const
{
    using namespace font_helper_detail;
    const FontTextMetrics metrics = measured.textMetrics();
    if (font.getV9Compatible())
        return metrics.tmAscent > 0 ? static_cast<double>(metrics.tmHeight) / metrics.tmAscent : 1.0;
    const std::optional<GlyphBox> glyph = measured.glyphBox(capitalA);
    if (glyph && glyph->gmptGlyphOrigin.y > 0)
        return static_cast<double>(referenceHeight) / glyph->gmptGlyphOrigin.y;
    const std::int32_t characterHeight = metrics.tmAscent - metrics.tmInternalLeading;
    return characterHeight > 0 ? static_cast<double>(referenceHeight) / characterHeight : 1.0;
}

// Every code gets an entry in every table, so that the tables stay indexed by code: a code whose widths
// cannot be had is taken as the average width.
void fontObjHelper::appendCharacter(const MeasuredFont& measured, unsigned char code)
{
    using font_helper_detail::tableUnit;
    if (const std::optional<CharABCWidths> widths = measured.abcWidths(code)) {
        mWidthA.push_back(widths->abcA / tableUnit);
        mWidthB.push_back(widths->abcB / tableUnit);
        mWidthC.push_back(widths->abcC / tableUnit);
    } else if (const std::optional<std::int32_t> width = measured.charWidth(code)) {
        mWidthA.push_back(0.0);
        mWidthB.push_back(*width / tableUnit);
        mWidthC.push_back(0.0);
    } else {
        mWidthA.push_back(0.0);
        mWidthB.push_back(mAverageWidth);
        mWidthC.push_back(0.0);
    }
    if (const std::optional<GlyphBox> glyph = measured.glyphBox(code)) {
        const double ascent = glyph->gmptGlyphOrigin.y / tableUnit;
        mAscent.push_back(ascent);
        mDescent.push_back(ascent - glyph->gmBlackBoxY / tableUnit);
    } else {
        const FontTextMetrics metrics = measured.textMetrics();
        mAscent.push_back(metrics.tmAscent / tableUnit);
        mDescent.push_back(-metrics.tmDescent / tableUnit); // below the baseline, as the glyph-based values
    }
}

// ---------------------------------------------------------------------------------------------------------
// Look-ups

double fontObjHelper::entry(const std::vector<double>& table, unsigned index, double beyond)
{
    return index < table.size() ? table[index] : beyond;
}

double fontObjHelper::getTopToBaseline(double size) const
{
    return mTopToBaseline * size * mScaleFactor;
}

double fontObjHelper::getTopToBottom(double size) const
{
    return mTopToBottom * size * mScaleFactor;
}

double fontObjHelper::getAscent(unsigned index, double size) const
{
    return size * entry(mAscent, index, mDefaultAscent);
}

double fontObjHelper::getAscent(char c, double size) const
{
    return getAscent(font_helper_detail::codeOf(c), size);
}

double fontObjHelper::getDescent(unsigned index, double size) const
{
    return size * entry(mDescent, index, mDefaultDescent);
}

double fontObjHelper::getDescent(char c, double size) const
{
    return getDescent(font_helper_detail::codeOf(c), size);
}

double fontObjHelper::getAscent(const std::string& text, double size) const
{
    double highest = 0.0;
    for (const char c : text)
        highest = std::max(highest, getAscent(c, size));
    return highest;
}

double fontObjHelper::getDescent(const std::string& text, double size) const
{
    double lowest = 0.0;
    for (const char c : text)
        lowest = std::min(lowest, getDescent(c, size));
    return lowest;
}

double fontObjHelper::getWidthA(unsigned index) const
{
    return entry(mWidthA, index, 0.0);
}

double fontObjHelper::getWidthA(char c) const
{
    return getWidthA(font_helper_detail::codeOf(c));
}

double fontObjHelper::getWidthB(unsigned index) const
{
    return entry(mWidthB, index, mAverageWidth);
}

double fontObjHelper::getWidthB(char c) const
{
    return getWidthB(font_helper_detail::codeOf(c));
}

double fontObjHelper::getWidthC(unsigned index) const
{
    return entry(mWidthC, index, 0.0);
}

double fontObjHelper::getWidthC(char c) const
{
    return getWidthC(font_helper_detail::codeOf(c));
}

double fontObjHelper::getCharWid(unsigned index) const
{
    if (index < mWidthA.size() && index < mWidthB.size() && index < mWidthC.size())
        return mWidthA[index] + mWidthB[index] + mWidthC[index];
    return mAverageWidth;
}

double fontObjHelper::getCharWid(char c) const
{
    return getCharWid(font_helper_detail::codeOf(c));
}

double fontObjHelper::getStringWidth(const std::string& text, double size) const
{
    if (text.empty())
        return 0.0;
    double width = getWidthB(text.front()) + getWidthC(text.front());
    if (text.size() > 1) {
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            width += getCharWid(text[i]);
        width += getWidthA(text.back()) + getWidthB(text.back());
    }
    return width * std::fabs(size);
}

// ---------------------------------------------------------------------------------------------------------
// The box of a text

void fontObjHelper::getBoundingBoxForString(const std::string& text, const pvector& base, double size,
                                            text::HorizontalAlignment horizontal,
                                            text::VerticalAlignment vertical, BoundingBox& box) const
{
    for (const pvector& edge : getStringEdges(text, base, size, horizontal, vertical))
        box.include(edge);
}

std::array<pvector, 2> fontObjHelper::getStringEdges(const std::string& text, const pvector& base, double size,
                                                     text::HorizontalAlignment horizontal,
                                                     text::VerticalAlignment vertical) const
{
    double width = getStringWidth(text, size);
    const double above = getTopToBaseline(size);
    const double below = getTopToBottom(size) - above;
    double dx = base.vec.vGetx();
    double dy = base.vec.vGety();
    double x = base.start.pGetx();
    double y = base.start.pGety();
    // Right of the baseline's direction: down the text.
    const double shift = vertical == text::VerticalAlignment::top      ? size
                         : vertical == text::VerticalAlignment::center ? size / 2.0
                                                                       : 0.0;
    x += dy * shift;
    y -= dx * shift;
    if (width < 0.0) {
        width = -width;
        dx = -dx;
        dy = -dy;
    }
    const double back = horizontal == text::HorizontalAlignment::center ? width / 2.0
                        : horizontal == text::HorizontalAlignment::right ? width
                                                                         : 0.0;
    x -= dx * back;
    y -= dy * back;
    const vector along(dx, dy, width);
    return {pvector(location(x - dy * above, y + dx * above), along),
            pvector(location(x + dy * below, y - dx * below), along)};
}
