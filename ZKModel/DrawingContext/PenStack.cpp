#include "ZKModel/DrawingContext/PenStack.h"

#include <algorithm>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace pen_stack_detail {

RGBColor movingColour()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RGBColor>(prefMovingColor);
}

} // namespace pen_stack_detail

PenStack::~PenStack()
{
    for (HPEN pen : mPens)
        gdi::deleteObject(pen);
}

bool PenStack::isInRange(std::uint16_t index, int line) const
{
    if (index < maxPenIndex)
        return true;
    error::assertionFailed(__FILE__, line, "index >= 0 && index < maxPenIndex");
    return false;
}

void PenStack::stackPen(unsigned short style, const RGBColor& colour, unsigned short weight, bool xorDraw)
{
    if (!isInRange(mCount, __LINE__))
        return;
    unsigned short logicalWeight = weight == drawingContext::kByLayer ? 0 : weight;
    if (!mContext.getUseLineWeights())
        logicalWeight = std::min<unsigned short>(logicalWeight, 1);
    if (mContext.getUseAutoLineWeightScale())
        logicalWeight = 1;
    if (xorDraw) {
        mXorIndex = mCount;
        mSavedRasterOperation = mContext.setROP2C(gdi::R2_NOTXORPEN);
    }
    const unsigned short lineStyle = style == drawingContext::kByLayer ? mContext.getLineStyle() : style;
    mStyles[mCount] = 0;
    mContext.setLineStyle(lineStyle);
    const std::uint16_t width = mContext.scaleLine(logicalWeight);
    mWidths[mCount] = width;
    mContext.setLineWeight(logicalWeight);
    const RGBColor entryColour = mContext.isMoving() ? pen_stack_detail::movingColour() : mContext.swapColor(colour);
    mColours[mCount] = entryColour.getColorRef();
    mContext.setLineColor(entryColour);
    if (mContext.getLegacyDC() != nullptr) {
        RGBColor penColour = entryColour;
        if (xorDraw)
            penColour.xorColor(mContext.getBackgroundColor());
        selectPen(mCount, penColour, width);
    }
    ++mCount;
}

void PenStack::selectPen(std::uint16_t index, const RGBColor& penColour, std::uint16_t width)
{
    HDC device = mContext.getLegacyDC();
    if (mContext.getSaveDCOutput())
        device->saveDC();
    if (mPens[index] != nullptr)
        error::assertionFailed(__FILE__, __LINE__, "hPen[index] == 0");
    gdi::deleteObject(mPens[index]);
    mPens[index] = gdi::createPen(gdi::PS_SOLID, width, penColour.getColorRef());
    if (mPens[index] == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "hPen[index] != 0");
        return;
    }
    mPrevious[index] = device->selectObject(mPens[index]);
}

void PenStack::unstackPen()
{
    if (mCount == 0 || !isInRange(static_cast<std::uint16_t>(mCount - 1), __LINE__))
        return;
    --mCount;
    if (mCount == mXorIndex) {
        mXorIndex = noXorIndex;
        mContext.setROP2C(mSavedRasterOperation);
    }
    if (mContext.getLegacyDC() != nullptr)
        releasePen(mCount);
    takeTopAttributes();
}

void PenStack::releasePen(std::uint16_t index)
{
    if (mPens[index] == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "hPen[index] != 0");
        return;
    }
    HDC device = mContext.getLegacyDC();
    if (mContext.getSaveDCOutput())
        device->restoreDC(-1);
    else
        device->selectObject(mPrevious[index]);
    gdi::deleteObject(mPens[index]);
    mPens[index] = nullptr;
    mPrevious[index] = nullptr;
}

void PenStack::takeTopAttributes()
{
    if (mCount == 0) {
        mContext.setLineStyle(0);
        mContext.setLineColor(RGBColor(0, 0, 0));
        mContext.setLineWeight(1);
        return;
    }
    const std::uint16_t top = mCount - 1;
    mContext.setLineStyle(mStyles[top]);
    mContext.setLineColor(RGBColor(mColours[top]));
    mContext.setLineWeight(mWidths[top]);
}

void PenStack::restorePen()
{
    if (mCount == 0 || !isInRange(static_cast<std::uint16_t>(mCount - 1), __LINE__))
        return;
    const std::uint16_t top = mCount - 1;
    HDC device = mContext.getLegacyDC();
    if (device == nullptr || mPens[top] == nullptr)
        return;
    if (device->selectObject(mPens[top]) == mPens[top])
        error::assertionFailed(__FILE__, __LINE__, "oldPen != hPen[index]");
}
