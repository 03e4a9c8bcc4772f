#include "ZKCommon/DrawingContext/drawingContext.h"

#include <algorithm>

#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace drawing_context_detail {

const RGBColor kWhite(255, 255, 255);
const RGBColor kBlack(0, 0, 0);

unsigned short minimumScreenLineWeight()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<unsigned short>(
        prefMinimumDisplayLineWeight);
}

} // namespace drawing_context_detail

drawingContext::~drawingContext() = default;

void drawingContext::deviceLine(const lineStyle&, tPoint<double>&, tPoint<double>&, bool, bool, bool)
{
}

void drawingContext::beginTextBox()
{
}

void drawingContext::endTextBox()
{
}

bool drawingContext::isPrintOutput()
{
    return isPrinting() || getViewPrintMode();
}

bool drawingContext::limitsAlphaBlending()
{
    return isPrintOutput();
}

bool drawingContext::allowsSmoothRotation()
{
    return isScreenOutput() && !exportLayerOverriden();
}

bool drawingContext::hasMemoryBitmap()
{
    return isMemoryContext() && getLegacyDC() != nullptr;
}

bool drawingContext::restoresPensBySaveDC()
{
    return getSaveDCOutput();
}

bool drawingContext::isScreenOutput()
{
    return !(getViewPrintMode() || isPrintOutput() || isCaptureContext() || getSaveDCOutput());
}

unsigned short drawingContext::scaleLine(unsigned short weight)
{
    unsigned int effective = weight == kByLayer ? 0u : weight;
    if (!getUseLineWeights())
        effective = std::min(effective, 1u);
    if (getUseAutoLineWeightScale())
        effective = 1;
    std::int32_t width = std::clamp<std::int32_t>(lRoundoff(getLineWeightScale() * effective), 0, 0xFFFF);
    if (isScreenOutput())
        width = std::max<std::int32_t>(width, drawing_context_detail::minimumScreenLineWeight());
    return static_cast<unsigned short>(width);
}

RGBColor drawingContext::swapColor(const RGBColor& colour)
{
    if (isPrintOutput() || !getBackgroundColor().isBlack())
        return colour;
    if (colour.isBlack())
        return drawing_context_detail::kWhite;
    if (colour.isWhite())
        return drawing_context_detail::kBlack;
    return colour;
}

RGBColor drawingContext::backgroundColorForOutput(const RGBColor& stored)
{
    return isPrintOutput() || getSaveDCOutput() ? drawing_context_detail::kWhite : stored;
}
