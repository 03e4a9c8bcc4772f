#include "ZKCommon/DrawingContext/StateSelectors.h"

#include <optional>

#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace state_selectors_detail {

constexpr unsigned short kMovingStyle = 0;

// Drops the parked layer selection unless a cache scope is open, so that its restore runs first.
void dropCachedLayerSelectOutsideScope(drawingContext& context)
{
    if (!context.getCacheInScope())
        context.setCachedLayerSelect(nullptr);
}

// Marks the context as moving and stacks the feedback pen (without a weight, the context's line weight once
// the parked layer selection is gone); answers the moving flag it replaced.
bool beginMoving(drawingContext& context, unsigned short style, std::optional<unsigned short> weight,
                 const RGBColor& colour, bool xorPen)
{
    const bool wasMoving = context.isMoving();
    context.setMoving(true);
    dropCachedLayerSelectOutsideScope(context);
    context.stackPen(style, colour, weight.value_or(context.getLineWeight()), xorPen);
    return wasMoving;
}

void endMoving(drawingContext& context, bool wasMoving)
{
    context.unstackPen();
    context.setMoving(wasMoving);
}

} // namespace state_selectors_detail

// ---- lockSelect

drawingContext::lockSelect::lockSelect(drawingContext& context) : mWasLocked(false), mContext(&context)
{
    state_selectors_detail::dropCachedLayerSelectOutsideScope(context);
    mWasLocked = context.isLocked();
    context.setLocked(true);
}

drawingContext::lockSelect::~lockSelect()
{
    state_selectors_detail::dropCachedLayerSelectOutsideScope(*mContext);
    mContext->setLocked(mWasLocked);
}

// ---- layerSelectCacheScope

drawingContext::layerSelectCacheScope::layerSelectCacheScope(drawingContext& context)
    : mContext(&context), mWasInScope(context.getCacheInScope())
{
    context.setCacheInScope(true);
}

drawingContext::layerSelectCacheScope::~layerSelectCacheScope()
{
    mContext->setCacheInScope(mWasInScope);
}

// ---- Draw2DOnlySelector

drawingContext::Draw2DOnlySelector::Draw2DOnlySelector(drawingContext& context, bool only2D)
    : mContext(&context), mWasOnly2D(context.getDraw2DOnly())
{
    context.setDraw2DOnly(only2D);
}

drawingContext::Draw2DOnlySelector::~Draw2DOnlySelector()
{
    mContext->setDraw2DOnly(mWasOnly2D);
}

// ---- transformSelect

drawingContext::transformSelect::transformSelect(drawingContext& context)
    : mContext(&context), mSavedTransform(context.getDevTrans())
{
}

drawingContext::transformSelect::transformSelect(drawingContext& context, const devTrans& transform)
    : transformSelect(context)
{
    context.setDevTrans(transform);
}

drawingContext::transformSelect::~transformSelect()
{
    mContext->setDevTrans(mSavedTransform);
}

// ---- MovingSelect

drawingContext::MovingSelect::MovingSelect(drawingContext& context, bool xorPen)
    : MovingSelect(context, state_selectors_detail::kMovingStyle, xorPen)
{
}

drawingContext::MovingSelect::MovingSelect(drawingContext& context, unsigned short style, bool xorPen)
    : MovingSelect(context, style, getMovingColor(), xorPen)
{
}

drawingContext::MovingSelect::MovingSelect(drawingContext& context, unsigned short style, const RGBColor& colour,
                                           bool xorPen)
    : mContext(&context),
      mWasMoving(state_selectors_detail::beginMoving(context, style, std::nullopt, colour, xorPen))
{
}

drawingContext::MovingSelect::MovingSelect(drawingContext& context, unsigned short style, unsigned short weight,
                                           const RGBColor& colour, bool xorPen)
    : mContext(&context), mWasMoving(state_selectors_detail::beginMoving(context, style, weight, colour, xorPen))
{
}

const RGBColor& drawingContext::MovingSelect::getMovingColor()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefMovingColor);
}

drawingContext::MovingSelect::~MovingSelect()
{
    state_selectors_detail::endMoving(*mContext, mWasMoving);
}

// ---- MovingSelectXORDraw

drawingContext::MovingSelectXORDraw::MovingSelectXORDraw(drawingContext& context)
    : MovingSelectXORDraw(context, state_selectors_detail::kMovingStyle)
{
}

drawingContext::MovingSelectXORDraw::MovingSelectXORDraw(drawingContext& context, unsigned short style)
    : MovingSelectXORDraw(context, style, MovingSelect::getMovingColor())
{
}

drawingContext::MovingSelectXORDraw::MovingSelectXORDraw(drawingContext& context, unsigned short style,
                                                         const RGBColor& colour)
    : mContext(&context), mWasMoving(state_selectors_detail::beginMoving(context, style, std::nullopt, colour, true))
{
}

drawingContext::MovingSelectXORDraw::MovingSelectXORDraw(drawingContext& context, unsigned short style,
                                                         unsigned short weight, const RGBColor& colour)
    : mContext(&context), mWasMoving(state_selectors_detail::beginMoving(context, style, weight, colour, true))
{
}

drawingContext::MovingSelectXORDraw::~MovingSelectXORDraw()
{
    state_selectors_detail::endMoving(*mContext, mWasMoving);
}
