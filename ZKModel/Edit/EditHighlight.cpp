// Filled highlights of outlines while editing.

#include "ZKModel/Edit/EditHighlight.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/CAD/Line.h"

namespace edit_highlight_detail {

// At most this many points stand for one edge.
constexpr int kMostPointsPerEdge = 48;
// Arcs are drawn with one point every 7.5 degrees of sweep.
constexpr double kArcPointAngle = 0.1308996938995747;

// The points of an edge from its start to its end: the two ends of a straight edge, a run along an arc.
std::vector<location> edgePoints(const Line& edge)
{
    if (!edge.isCurved())
        return {edge.getLoc(STARTV), edge.getLoc(ENDV)};
    const double length = edge.getLineLength();
    const double radius = edge.getRadius(STARTV);
    const double sweep = radius > 0.0 ? length / radius : 0.0;
    const int pieces = std::clamp(static_cast<int>(std::ceil(sweep / kArcPointAngle)), 1, kMostPointsPerEdge - 1);
    std::vector<location> points;
    for (int i = 0; i <= pieces; ++i)
        points.push_back(edge.locAlongC(length * i / pieces, STARTV));
    return points;
}

std::vector<location> chainOutline(const std::vector<Line*>& lines)
{
    std::vector<location> outline;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<location> points = edgePoints(*lines[i]);
        if (i > 0)
            points.pop_back();
        outline.insert(outline.end(), points.begin(), points.end());
    }
    return outline;
}

} // namespace edit_highlight_detail

void drawXORHighlightFill(drawingContext& context, const std::vector<location>& outline, const RGBColor& pen,
                          const RGBColor& fill)
{
    const drawingContext::brushSelector brush(context, fill);
    const drawingContext::penSelector outlinePen(context, gdi::PS_SOLID, 0, pen);
    context.drawPolygon(outline);
}

void drawXORHighlightFill(drawingContext& context, const std::vector<Line*>& lines, const RGBColor& pen,
                          const RGBColor& fill)
{
    drawXORHighlightFill(context, edit_highlight_detail::chainOutline(lines), pen, fill);
}

RGBColor selectionHighlightColor()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!prefs.contains(prefSelectionHighlightColor))
        return RGBColor(224, 224, 224);
    return prefs.getValue<RGBColor>(prefSelectionHighlightColor);
}

RGBColor computeTransparentColor()
{
    RGBColor colour =
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefBackgroundColor);
    colour.setRed(colour.Red() == 255 ? 254 : colour.Red() + 1);
    return colour;
}
