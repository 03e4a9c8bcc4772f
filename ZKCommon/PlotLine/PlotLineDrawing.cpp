// Drawing a plot-line array: pattern lines first, normal lines over them, switching the pen only when the
// weight (with thick lines) or the colour changes.
#include "ZKCommon/PlotLine/PlotLineArray.h"

#include <algorithm>
#include <memory>

#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/transform.h"

namespace plot_line_drawing_detail {

constexpr unsigned passNameTextId = 6660;
constexpr int openingIndicatorLayer = -56;

enum class ColourMode { colour, grey, blackAndWhite };

const RGBColor& highlightWhite()
{
    static const RGBColor colour(255, 255, 255);
    return colour;
}

const RGBColor& highlightLightGrey()
{
    static const RGBColor colour(192, 192, 192);
    return colour;
}

tPoint<double> mapped(const transform& xform, double x, double y)
{
    const location point = xform * location(x, y);
    return tPoint<double>{point.pGetx(), point.pGety()};
}

tRect<double> mappedBounds(const transform& xform, const tRect<double>& rect)
{
    const tPoint<double> corners[] = {mapped(xform, rect.left, rect.top), mapped(xform, rect.right, rect.top),
                                      mapped(xform, rect.left, rect.bottom), mapped(xform, rect.right, rect.bottom)};
    tRect<double> bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const tPoint<double>& corner : corners) {
        bounds.left = std::min(bounds.left, corner.x);
        bounds.top = std::min(bounds.top, corner.y);
        bounds.right = std::max(bounds.right, corner.x);
        bounds.bottom = std::max(bounds.bottom, corner.y);
    }
    return bounds;
}

location pointAlong(const tPoint<double>& a, const tPoint<double>& b, double fraction)
{
    return location(a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction);
}

// The pen of one drawAt call: the selection in force with the weight and colour it was made with.
class PenState
{
public:
    PenState(drawingContext& context, const std::string& passName) : mContext(context), mPassName(passName) {}

    void select(unsigned short weight, const RGBColor& colour)
    {
        mPen.reset();
        mPen = std::make_unique<drawingContext::layerSelect>(mContext, LayerID(0), weight, 0, colour, mPassName);
        mWeight = weight;
        mColour = colour;
    }
    void setPassName(const std::string& passName) { mPassName = passName; }
    unsigned short weight() const { return mWeight; }
    const RGBColor& colour() const { return mColour; }

private:
    drawingContext& mContext;
    std::string mPassName;
    std::unique_ptr<drawingContext::layerSelect> mPen;
    unsigned short mWeight = 0;
    RGBColor mColour;
};

void drawSegment(drawingContext& context, const tPoint<double>& a, const tPoint<double>& b, bool openingIndicator)
{
    if (!openingIndicator) {
        context.drawLine(location(a.x, a.y), location(b.x, b.y));
        return;
    }
    if (!context.isLayerDisplayed(LayerID(openingIndicatorLayer)))
        return;
    context.drawLine(pointAlong(a, b, 0.0), pointAlong(a, b, 0.4));
    context.drawLine(pointAlong(a, b, 0.6), pointAlong(a, b, 1.0));
    context.drawLine(pointAlong(a, b, 0.48), pointAlong(a, b, 0.52));
}

} // namespace plot_line_drawing_detail

void PlotLineArray::drawAt(drawingContext& context, long index, double scaleX, double scaleY, double offsetX,
                           double offsetY)
{
    transform xform;
    xform[0][0] = scaleX;
    xform[1][1] = scaleY;
    xform[0][2] = offsetX;
    xform[1][2] = offsetY;
    drawAt(context, index, xform);
}

void PlotLineArray::drawAt(drawingContext& context, long index, const transform& xform)
{
    namespace detail = plot_line_drawing_detail;
    if (mLines.empty() || index >= static_cast<long>(mLines.size()))
        return;
    tRect<double> extents;
    getExtents(extents);
    const tRect<double> visible = context.getDeviceClipRect();
    if (mLines.empty() || trivialReject(detail::mappedBounds(xform, extents), visible))
        return;
    const std::size_t first = index < 0 ? 0 : static_cast<std::size_t>(index);
    const std::size_t last = index < 0 ? mLines.size() : first + 1;

    const bool printing = context.isPrintOutput();
    const bool thick = context.getUseLineWeights();
    RGBColor lineColour;
    detail::ColourMode mode = detail::ColourMode::colour;
    if (!context.getPrintInColor()) {
        mode = context.getGrayScale() ? detail::ColourMode::grey : detail::ColourMode::blackAndWhite;
        if (mode == detail::ColourMode::grey)
            lineColour.convertToPerceivedGray();
        else
            lineColour.convertToBW();
    }
    const bool highlighting = mNormalLineHighlightWeight != 0 || mPatternLineHighlightWeight != 0;
    const bool greyBackground = context.getBackgroundColor() == RGBColor(192, 192, 192);
    const RGBColor& highlightColour = greyBackground ? detail::highlightWhite() : detail::highlightLightGrey();

    drawingContext::transformSelect identity(context, devTrans());
    detail::PenState pen(context, "");
    for (int pass = 0; pass < 2; ++pass) {
        const bool patternPass = pass == 0;
        pen.setPassName(StringUtils::loadString(detail::passNameTextId + pass));
        const ColorInfo& passColour = patternPass ? mDefaultPatternColor : mDefaultLineColor;
        const unsigned short passWeight = patternPass ? mDefaultPatternLineWeight : mDefaultLineWeight;
        const std::int16_t highlightWeight = patternPass ? mPatternLineHighlightWeight : mNormalLineHighlightWeight;
        pen.select(passWeight, passColour.getColorRGB());
        for (std::size_t at = first; at < last; ++at) {
            const PlotLine& line = mLines[at];
            if (line.test(PL_PATTERN) != patternPass)
                continue;
            const tPoint<double> a = detail::mapped(xform, line.getStart().x, line.getStart().y);
            const tPoint<double> b = detail::mapped(xform, line.getEnd().x, line.getEnd().y);
            if (trivialReject(a, b, visible))
                continue;
            const int weight = line.getWeight() == -1 ? passWeight : line.getWeight();
            const auto penWeight = static_cast<unsigned short>(thick ? weight : 1);
            if (mode != detail::ColourMode::blackAndWhite) {
                const ColorInfo& own = line.getColorInfo();
                lineColour = own.isDefaultColor() ? passColour.getColorRGB() : own.getColorRGB();
                if (mode == detail::ColourMode::grey)
                    lineColour.convertToPerceivedGray();
            }
            if (!highlighting || printing || weight != highlightWeight) {
                if ((thick && penWeight != pen.weight()) || lineColour != pen.colour())
                    pen.select(penWeight, lineColour);
            } else if (penWeight != pen.weight() && highlightColour != pen.colour()) {
                pen.select(penWeight, highlightColour);
            }
            detail::drawSegment(context, a, b, line.test(PL_OPENINGINDICATOR));
        }
    }
}
