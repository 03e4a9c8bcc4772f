#include "ZKModel/Material/MaterialLayerDiagram.h"

#include <algorithm>

#include "ZKCommon/DrawingContext/ClipSelectors.h"
#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKModel/DrawingContext/RestoreOnExit.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Printing/sheetSetup.h"

namespace material_layer_diagram_detail {

constexpr double kLeastDisplayWidth = 6.0;
// Marker shape: the stem stops 12 pixels short of the inset, the head's tip one pixel further, its barbs
// reach 7 pixels back and 5 pixels to either side.
constexpr int kStemGap = 12;
constexpr int kTipGap = 13;
constexpr int kBarbGap = 20;
constexpr double kBarbSpread = 5.0;

double displayWidth(const MaterialLayers& layers)
{
    const double width = layers.getDialogDisplayWidth();
    return width > 0.0 ? width : sm_in;
}

location logical(double x, double y)
{
    return location(x, -y);
}

double planScaleOf(const TrelmView* view)
{
    const basePlan* plan = view != nullptr ? view->getBasePlanPtr() : nullptr;
    return plan != nullptr ? plan->getSheetSetupInfo().getDrawingScale().getScale() : 1.0;
}

using Segment = MaterialLayerDiagramGeometry::Segment;

// A stem from the window's edge at x = edge, then across to the head, whose tip points inwards.
void addMarker(std::vector<Segment>& out, double edge, double y, int direction, int inset)
{
    const double stemEnd = edge + direction * (inset - 1 - kStemGap);
    const double tip = edge + direction * (inset - 1 - kTipGap);
    const double barb = edge + direction * (inset - 1 - kBarbGap);
    out.push_back({location(edge, y), location(stemEnd, y)});
    out.push_back({location(tip, y), location(barb, y - kBarbSpread)});
    out.push_back({location(tip, y), location(barb, y + kBarbSpread)});
}

} // namespace material_layer_diagram_detail

// ---- Geometry

MaterialLayerDiagramGeometry::MaterialLayerDiagramGeometry(const MaterialLayers& layers,
                                                           const tRect<std::int32_t>& clientRect)
    : mLayers(layers), mClient(clientRect),
      mScale((clientRect.bottom - kBottomMargin) / material_layer_diagram_detail::displayWidth(layers)),
      mInset(clientRect.right / 10)
{
}

double MaterialLayerDiagramGeometry::lineY(unsigned line) const
{
    return mLayers.getLineOffset(line) * mScale + kTopMargin;
}

bool MaterialLayerDiagramGeometry::isWide(unsigned line) const
{
    const unsigned main = mLayers.getMainLayer();
    return line == main || line == main + 1 || mLayers.getMaterialLayer(line).highlighted ||
           (line > 0 && mLayers.getMaterialLayer(line - 1).highlighted);
}

std::optional<tRect<double>> MaterialLayerDiagramGeometry::band(unsigned line) const
{
    if (line + 1 >= mLayers.getLineCount())
        return std::nullopt;
    const MaterialLayer& entry = mLayers.getMaterialLayer(line);
    if (entry.getFillObject().getStyle() == kNoBandStyle)
        return std::nullopt;
    const int inset = line == mLayers.getMainLayer() || entry.highlighted ? mInset - kWiderBy : mInset;
    return tRect<double>{static_cast<double>(inset), lineY(line), static_cast<double>(mClient.right - inset),
                         lineY(line + 1)};
}

MaterialLayerDiagramGeometry::Segment MaterialLayerDiagramGeometry::line(unsigned line) const
{
    const int inset = isWide(line) ? mInset - kWiderBy : mInset;
    const double y = lineY(line);
    return {location(inset, y), location(mClient.right - inset, y)};
}

unsigned MaterialLayerDiagramGeometry::markerLine(unsigned sharedIndex) const
{
    const unsigned count = mLayers.getLineCount();
    return count == 0 ? 0 : std::min(sharedIndex, count - 1);
}

std::vector<MaterialLayerDiagramGeometry::Segment> MaterialLayerDiagramGeometry::markers(unsigned sharedIndex,
                                                                                         bool borderLine) const
{
    using material_layer_diagram_detail::addMarker;
    const unsigned n = markerLine(sharedIndex);
    const bool isLast = n + 1 >= mLayers.getLineCount();
    const double y = lineY(n);
    const double neighbourY = isLast && n == 0 ? y : lineY(isLast ? n - 1 : n + 1);
    const double middle = (y + neighbourY) / 2.0;
    const double top = mClient.top;
    std::vector<Segment> segments;
    if (borderLine)
        segments.push_back({location(1, top), location(1, y)});
    addMarker(segments, 1, y, 1, mInset);
    const double right = mClient.right - 1;
    segments.push_back({location(right, top), location(right, middle)});
    addMarker(segments, right, middle, -1, mInset);
    return segments;
}

// ---- Drawing

unsigned MaterialLayers::sIndicatorIndex = 0;

double MaterialLayers::getDialogDisplayWidth() const
{
    return std::max(getTotalWidth(), material_layer_diagram_detail::kLeastDisplayWidth);
}

double MaterialLayers::getPatternSpacing(const MaterialLayer& layer, const coreWindow& window) const
{
    const tRect<std::int32_t> client = window.getClientRect();
    const double height = client.bottom - client.top - MaterialLayerDiagramGeometry::kBottomMargin;
    return layer.getFillObject().getSpacing() * sm_frac * height / material_layer_diagram_detail::displayWidth(*this);
}

void MaterialLayers::drawLayers(DrawLayersParameters& parameters) const
{
    if (parameters.view == nullptr || parameters.window == nullptr)
        return;
    windContext context(*parameters.view, *parameters.window);
    drawLayersOn(context, parameters);
}

void MaterialLayers::drawLayersOn(drawingContext& context, DrawLayersParameters& parameters) const
{
    if (parameters.window == nullptr)
        return;
    devTrans flipped;
    flipped.setScale(1.0, -1.0);
    const drawingContext::transformSelect transform(context, flipped);
    const tRect<std::int32_t> client = parameters.window->getClientRect();
    const drawingContext::clipRectSelector clip(
        context, tRect<double>{static_cast<double>(client.left), static_cast<double>(client.top),
                               static_cast<double>(client.right), static_cast<double>(client.bottom)});
    if (!(parameters.drawIndicators && parameters.moveIndicator)) {
        parameters.window->invalidate();
        parameters.window->updateWindow();
        drawDiagram(context, parameters);
    }
    if (parameters.drawIndicators)
        drawLayerIndicators(context, parameters);
}

void MaterialLayers::drawDiagram(drawingContext& context, const DrawLayersParameters& parameters) const
{
    using material_layer_diagram_detail::logical;
    const MaterialLayerDiagramGeometry geometry(*this, parameters.window->getClientRect());
    const RestoreOnExit thickLines([&context] { return context.getUseLineWeights(); },
                                   [&context](bool on) { context.setThickLines(on); });
    context.setThickLines(parameters.thickLines,
                          material_layer_diagram_detail::planScaleOf(parameters.view) / geometry.scale());
    const layerSpec& drawingLayer = context.getLayer(parameters.layer);
    for (unsigned i = 0; i < getLineCount(); ++i) {
        const MaterialLayer& entry = getMaterialLayer(i);
        if (const std::optional<tRect<double>> band = geometry.band(i)) {
            const FillObject& fill = entry.getFillObject();
            const ColorInfo& colour = fill.getStoredColor();
            const location corners[] = {logical(band->left, band->top), logical(band->right, band->top),
                                        logical(band->right, band->bottom), logical(band->left, band->bottom)};
            cadFillPoly(context, corners, 4, fill.getStyle(),
                        colour.isDefaultColor() ? drawingLayer.getColor() : colour.getColorRGB(),
                        getPatternSpacing(entry, *parameters.window), 0.0, 0, fill.getWeight());
        }
        const MaterialLayerDiagramGeometry::Segment line = geometry.line(i);
        const drawingContext::layerSelect pen(context, parameters.layer, entry.getLineWeight(drawingLayer),
                                              entry.getLineStyleNumber(drawingLayer),
                                              entry.getLineColor(drawingLayer));
        context.drawLine(logical(line.from.pGetx(), line.from.pGety()), logical(line.to.pGetx(), line.to.pGety()));
    }
}

void MaterialLayers::drawIndicatorsOnce(drawingContext& context, const DrawLayersParameters& parameters) const
{
    using material_layer_diagram_detail::logical;
    const MaterialLayerDiagramGeometry geometry(*this, parameters.window->getClientRect());
    for (const MaterialLayerDiagramGeometry::Segment& segment :
         geometry.markers(sIndicatorIndex, parameters.borderLine))
        context.drawLine(logical(segment.from.pGetx(), segment.from.pGety()),
                         logical(segment.to.pGetx(), segment.to.pGety()));
}

void MaterialLayers::drawLayerIndicators(drawingContext& context, DrawLayersParameters& parameters) const
{
    if (parameters.window == nullptr)
        return;
    const int previous = context.setROP2C(gdi::R2_NOTXORPEN);
    drawIndicatorsOnce(context, parameters);
    if (parameters.moveIndicator) {
        sIndicatorIndex = parameters.index;
        parameters.moveIndicator = false;
        drawIndicatorsOnce(context, parameters);
    }
    context.setROP2C(previous);
}
