// Marker: drawing the texts, the symbol and the leader line.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/TextAlignment.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKModel/Text/Marker.h"

namespace marker_draw_detail {

constexpr short kCircleSpacing = 40;
constexpr double kFillSpacingSixteenths = 20.0;
constexpr double kPi = 3.14159265358979323846;

// The centre, then `count` points on the symbol's edge `step` radians apart, starting at `start`.
std::vector<location> quarterPolygon(const location& centre, vector start, int count, double step)
{
    std::vector<location> polygon{centre};
    for (int i = 0; i < count; ++i) {
        polygon.push_back(location(centre.pGetx() + start.getDX(), centre.pGety() + start.getDY()));
        start.rotate(step);
    }
    return polygon;
}

} // namespace marker_draw_detail

void Marker::draw(drawingContext& dc)
{
    drawTexts(dc);
    drawingContext::layerSelect symbolPen(dc, *this);
    const RGBColor colour = symbolPen.getLineColor();
    const double radius = trueRadius();
    switch (getStyle()) {
    case QuadrantMarker:
    case DiamondMarker:
        drawQuarteredSymbol(dc, colour);
        drawCross(dc, 2.0 * radius);
        break;
    case DotMarker:
        dc.drawCircle(getCenter(), radius, 1, colour, marker_draw_detail::kCircleSpacing, 0, 0, 1);
        drawCross(dc, 2.0 * radius);
        break;
    default:
        drawCross(dc, radius);
        break;
    }
}

// The texts run along the leader line as it reads; unless they stay level in the view they turn with it.
void Marker::drawTexts(drawingContext& dc)
{
    RGBColor colour;
    unsigned short weight = 1;
    unsigned short lineStyle = 0;
    getTextColorWeightAndStyle(dc, getColorInfo(), getLayerIndex(), colour, weight, lineStyle, getBasePlanPtr());
    drawingContext::layerSelect textPen(dc, getLayerIndex(), weight, lineStyle, colour);

    bool reversed = false;
    vector direction = getOrientedLeaderLine(reversed).unitVector();
    if (!getLevelInView())
        direction.rotateDeg(dc.getDevTrans().getToDevice().getRotDegrees());
    const double charSize = getCharSize();
    const fontclass font(dc, getFontObj(), lineStyle, colour, weight, dc.getROP2C(), &direction, -charSize,
                         dc.getDevTrans().getScaleX(), 0, prefMinimumDisplaySizeForLabels);
    dc.setTransparency(isTransparent());

    std::vector<std::pair<TextWidthType, std::string>> texts{{AboveLineWidth, getTextAboveLine()}};
    if (getStyle() == QuadrantMarker)
        texts.emplace_back(BelowLineWidth, getTextBelowLine());
    for (auto& [which, text] : texts) {
        substitueHeight(text);
        dc.drawText(getTextLocation(which), text, std::fabs(charSize), 0.0, false, text::HorizontalAlignment::left,
                    boost::none);
    }
}

void Marker::drawCross(drawingContext& dc, double halfLength) const
{
    const location centre = getCenter();
    dc.drawLine(location(centre.pGetx() - halfLength, centre.pGety()),
                location(centre.pGetx() + halfLength, centre.pGety()));
    dc.drawLine(location(centre.pGetx(), centre.pGety() - halfLength),
                location(centre.pGetx(), centre.pGety() + halfLength));
}

// Two opposite quadrants filled from the start direction and from its negation; the pass (0 or 1) is handed
// to the fill.
void Marker::fillQuadrants(drawingContext& dc, const RGBColor& colour, const vector& start, short pass) const
{
    namespace detail = marker_draw_detail;
    const bool circle = getStyle() == QuadrantMarker;
    const int count = circle ? 7 : 2;
    const double step = (circle ? 15.0 : 90.0) * detail::kPi / 180.0;
    for (const vector& from : {start, -start}) {
        const std::vector<location> polygon = detail::quarterPolygon(getCenter(), from, count, step);
        cadFillPoly(dc, polygon.data(), count + 1, 1, colour, detail::kFillSpacingSixteenths * sm_frac, 0.0, pass, 1);
    }
}

void Marker::drawQuarteredSymbol(drawingContext& dc, const RGBColor& colour) const
{
    const double radius = std::fabs(trueRadius());
    const location centre = getCenter();
    if (!dc.isMoving()) {
        fillQuadrants(dc, colour, vector(1.0, 0.0, radius), 0);
        if (!isTransparent())
            fillQuadrants(dc, colour, vector(0.0, 1.0, radius), 1);
    }
    if (getStyle() == QuadrantMarker) {
        dc.drawCircle(centre, radius, 0, RGBColor(0, 0, 0), marker_draw_detail::kCircleSpacing, 0, 0, 1);
    } else {
        const std::vector<location> corners{
            location(centre.pGetx() + radius, centre.pGety()), location(centre.pGetx(), centre.pGety() + radius),
            location(centre.pGetx() - radius, centre.pGety()), location(centre.pGetx(), centre.pGety() - radius)};
        for (std::size_t i = 0; i < corners.size(); ++i)
            dc.drawLine(corners[i], corners[(i + 1) % corners.size()]);
    }
    bool reversed = false;
    const pvector leader = getOrientedLeaderLine(reversed);
    dc.drawLine(leader.getLoc(0), leader.getLoc(1));
}
