#include "ZKCommon/DrawingContext/layerSelect.h"

#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/DrawingContext/LineProperties.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Layer/LayerObject.h"
#include "ZKCommon/DrawingContext/StateSelectors.h"

namespace layer_select_detail {

// Follows the layer when the selection is plain and the request is by layer or equals the layer's value;
// otherwise sets the requested value, or the layer's when an override replaces a by-layer request.
template <class SetByLayer, class Set>
void applyLineCode(bool plain, bool override, unsigned short requested, unsigned short layerValue,
                   SetByLayer setByLayer, Set set)
{
    const bool byLayer = requested == drawingContext::kByLayer;
    if (plain && (byLayer || requested == layerValue))
        setByLayer();
    else
        set(override && byLayer ? layerValue : requested);
}

} // namespace layer_select_detail

// ---- Request

drawingContext::layerSelect::Request::Request(const LayerID& layerId, unsigned short weightCode,
                                              unsigned short styleCode, const RGBColor& colourArgument,
                                              std::optional<std::string> extension)
    : layer(layerId),
      weight(weightCode),
      style(styleCode),
      plainColour(colourArgument),
      byLayerColour(colourArgument),
      colourIsByLayer(colourArgument.isByLayer()),
      nameExt(std::move(extension))
{
}

const RGBColor& drawingContext::layerSelect::Request::colour() const
{
    return colourIsByLayer ? byLayerColour : plainColour;
}

// ---- layerSelect

drawingContext::layerSelect::layerSelect(drawingContext& context, const LayerID& layer)
    : layerSelect(context, Request(layer, kByLayer, kByLayer, byLayerColor(), std::nullopt))
{
}

drawingContext::layerSelect::layerSelect(drawingContext& context, const LayerID& layer, unsigned short weight,
                                         unsigned short style, const RGBColor& colour)
    : layerSelect(context, Request(layer, weight, style, colour, std::nullopt))
{
}

drawingContext::layerSelect::layerSelect(drawingContext& context, const LayerID& layer, const std::string& nameExt)
    : layerSelect(context, Request(layer, kByLayer, kByLayer, byLayerColor(), nameExt))
{
}

drawingContext::layerSelect::layerSelect(drawingContext& context, const LayerID& layer, unsigned short weight,
                                         unsigned short style, const RGBColor& colour, const std::string& nameExt)
    : layerSelect(context, Request(layer, weight, style, colour, nameExt))
{
}

drawingContext::layerSelect::layerSelect(drawingContext& context, const LayerID& layer, const RGBColor& colour)
    : layerSelect(context, Request(layer, kByLayer, kByLayer, colour, std::nullopt))
{
}

drawingContext::layerSelect::layerSelect(drawingContext& context, LayerObject& object)
    : layerSelect(context, requestFor(context, object))
{
}

drawingContext::layerSelect::layerSelect(drawingContext& context, const Request& request) : mContext(&context)
{
    if (!context.getCacheInScope())
        context.setCachedLayerSelect(nullptr);
    mSavedWeight = context.getLineWeight();
    mSavedStyle = context.getLineStyle();
    mSavedColor = context.getLineColor();
    mSavedLayerNameExt = context.getLayerNameExt();
    if (isAlreadySelected(request)) {
        mUnchanged = true;
        return;
    }
    select(request);
}

drawingContext::layerSelect::~layerSelect()
{
    drawingContext& context = *mContext;
    layerSelect* parked = context.getCachedLayerSelect();
    if (!context.getCacheInScope() && parked != nullptr && parked != this)
        context.setCachedLayerSelect(nullptr);
    if (mUnchanged)
        return;
    context.popLayer();
    if (mPenStacked)
        context.unstackPen();
    context.setLineStyle(mSavedStyle);
    context.setLineColor(mSavedColor);
    context.setLineWeight(mSavedWeight);
    context.setLayerNameExt(mSavedLayerNameExt);
    context.selectLayer(context.getLayer(context.getCurrentLayer()), mSavedLayerNameExt);
}

const RGBColor& drawingContext::layerSelect::getLineColor() const
{
    return mContext->getLineColor();
}

unsigned short drawingContext::layerSelect::getLineWeight() const
{
    return mContext->getLineWeight();
}

unsigned short drawingContext::layerSelect::getLineStyle() const
{
    return mContext->getLineStyle();
}

const RGBDefaultColor& drawingContext::layerSelect::byLayerColor()
{
    static const RGBDefaultColor byLayer;
    return byLayer;
}

drawingContext::layerSelect::Request drawingContext::layerSelect::requestFor(const drawingContext& context,
                                                                             LayerObject& object)
{
    const LayerID layer = object.getLayerIndex();
    auto* own = dynamic_cast<LineProperties*>(&object);
    if (own == nullptr)
        return Request(layer, kByLayer, kByLayer, byLayerColor(), std::nullopt);
    const auto weight = static_cast<unsigned short>(own->getRawLineWeight());
    const auto style = static_cast<unsigned short>(own->getRawLineType());
    if (own->isDefaultColor())
        return Request(layer, weight, style, byLayerColor(), std::nullopt);
    return Request(layer, weight, style, own->getLineColor(context), std::nullopt);
}

bool drawingContext::layerSelect::isAlreadySelected(const Request& request) const
{
    drawingContext& context = *mContext;
    return context.getNumLayerSelects() > 0 && context.getCurrentLayer() == request.layer &&
           request.weight == mSavedWeight && request.style == mSavedStyle && request.colour() == mSavedColor &&
           !request.nameExt;
}

void drawingContext::layerSelect::select(const Request& request)
{
    drawingContext& context = *mContext;
    context.pushLayer(request.layer);
    const LineAttributes layerLook = LayerLookup::get().getLineAttributes(context.getLayer(request.layer));
    const bool override = context.exportLayerOverriden() || context.isRefDisplay();
    const std::string extension = request.nameExt.value_or(std::string());
    context.selectLayer(override ? context.getLayer(context.getCurrentLayer()) : context.getLayer(request.layer),
                        extension);
    context.setLayerNameExt(extension);
    const bool plain = !override && extension.empty();

    if (plain && (request.colourIsByLayer || request.colour() == layerLook.getColor()))
        context.setLineColorIsByLayer(true);
    else
        context.setLineColor(override && request.colourIsByLayer ? layerLook.getColor() : request.colour());
    layer_select_detail::applyLineCode(
        plain, override, request.weight, layerLook.getWeight(), [&] { context.setLineWeightIsByLayer(true); },
        [&](unsigned short weight) { context.setLineWeight(weight); });
    layer_select_detail::applyLineCode(
        plain, override, request.style, layerLook.getStyle(), [&] { context.setLineStyleIsByLayer(true); },
        [&](unsigned short style) { context.setLineStyle(style); });

    context.stackPen(context.getLineStyle(), penColor(), context.getLineWeight(), false);
    mPenStacked = true;
}

RGBColor drawingContext::layerSelect::penColor() const
{
    drawingContext& context = *mContext;
    RGBColor colour = context.isMoving() ? MovingSelect::getMovingColor() : context.getLineColor();
    if (!context.getPrintInColor()) {
        if (context.getGrayScale())
            colour.convertToPerceivedGray();
        else
            colour.convertToBW();
    }
    return colour;
}
