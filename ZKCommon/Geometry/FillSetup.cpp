#include "ZKCommon/Geometry/FillSetup.h"

#include <cmath>

#include "ZKCommon/Colors/LineAttributes.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Numeric/Units.h"

namespace fill_setup_detail {

constexpr const char* kSourcePath = ".\\ZKCommon\\Geometry\\FillSetup";
constexpr unsigned short kSolidFill = 1;
constexpr short kBlackSetUpOption = 4;

std::vector<location> toPolygon(const location* points, int count)
{
    if (points == nullptr || count <= 0)
        return {};
    return std::vector<location>(points, points + count);
}

} // namespace fill_setup_detail

RGBColor fillSetup2::fillColorFor(drawingContext& context, const FillObject& fill)
{
    const ColorInfo colour = fill.getFillColor();
    if (context.isPrintOutput() && fill.isBackgroundFill())
        return RGBColor(255, 255, 255);
    if (colour.isDefaultColor())
        return LayerLookup::get().getLineAttributes(context.getCurrentLayerSpec()).getColor();
    return colour.getColorRGB();
}

fillSetup2::fillSetup2(drawingContext& context, const FillObject& fill)
    : mContext(&context), mColor(fillColorFor(context, fill))
{
    setUp(fill.getStyle(), static_cast<unsigned short>(fill.getWeight()));
}

fillSetup2::fillSetup2(drawingContext& context, const RGBColor& colour, unsigned short style, unsigned short weight)
    : mContext(&context), mColor(colour)
{
    setUp(style, weight);
}

void fillSetup2::setUp(unsigned short style, unsigned short weight)
{
    adjustColorForOutput(style);
    mSavedFillLineWeight = mContext->getFillLineWeight();
    if (mContext->getSaveDCOutput() && mContext->getLegacyDC() != nullptr) {
        mContext->getLegacyDC()->saveDC();
        mSavedDeviceState = true;
    }
    if (style == 0)
        return;
    if (style == fill_setup_detail::kSolidFill)
        selectSolidBrush();
    else
        selectPatternPen(weight);
}

void fillSetup2::adjustColorForOutput(unsigned short style)
{
    if (mContext->getPrintInColor())
        return;
    if (mContext->getGrayScale())
        mColor.convertToPerceivedGray();
    else if (style == fill_setup_detail::kSolidFill)
        mColor.convertToNearestBW();
    else
        mColor.convertToBW();
}

void fillSetup2::selectSolidBrush()
{
    LOGBRUSH description;
    description.lbStyle = gdi::BS_SOLID;
    description.lbColor = mColor.getColorRef();
    description.lbHatch = 0;
    mBrush.reset(gdi::createBrushIndirect(description));
    if (!mBrush) {
        error::assertionFailed(fill_setup_detail::kSourcePath, __LINE__, "hbr != NULL");
        return;
    }
    if (HDC device = mContext->getLegacyDC())
        mPreviousBrush = device->selectObject(mBrush.get());
}

void fillSetup2::selectPatternPen(unsigned short weight)
{
    if (mContext->getUseAutoLineWeightScale())
        weight = 1;
    mContext->setFillLineWeight(static_cast<short>(weight));
    const double width = mContext->getUseLineWeights() ? std::round(mContext->getLineWeightScale() * weight) : 1.0;
    LOGPEN description;
    description.lopnStyle = gdi::PS_SOLID;
    description.lopnWidth.x = static_cast<std::int32_t>(width);
    description.lopnColor = mColor.getColorRef();
    mPen.reset(gdi::createPenIndirect(description));
    if (!mPen) {
        error::assertionFailed(fill_setup_detail::kSourcePath, __LINE__, "hpen != NULL");
        return;
    }
    if (HDC device = mContext->getLegacyDC())
        mPreviousPen = device->selectObject(mPen.get());
}

fillSetup2::~fillSetup2()
{
    if (mContext == nullptr)
        return;
    mContext->setFillLineWeight(mSavedFillLineWeight);
    HDC device = mContext->getLegacyDC();
    if (device != nullptr && mSavedDeviceState) {
        device->restoreDC(-1);
    } else if (device != nullptr) {
        if (mPreviousPen != nullptr)
            device->selectObject(mPreviousPen);
        if (mPreviousBrush != nullptr)
            device->selectObject(mPreviousBrush);
    }
    // The created pen and brush are freed by their owners after this.
}

void cadFillPoly(drawingContext& context, const std::vector<location>& polygon, const FillObject& fill)
{
    if (fill.getStyle() == 0)
        return;
    const fillSetup2 setUp(context, fill);
    context.paintPattern(polygon, static_cast<short>(fill.getStyle()), fill.getSpacing() * sm_frac, fill.getAngle(),
                         setUp.getColor(), 0, 0, fill.getPatternOption());
}

void cadFillPoly(drawingContext& context, const location* points, int count, const FillObject& fill)
{
    cadFillPoly(context, fill_setup_detail::toPolygon(points, count), fill);
}

void cadFillPoly(drawingContext& context, const location* points, int count, unsigned short style, RGBColor colour,
                 double spacing, double angle, short options, unsigned short weight)
{
    if (style == 0)
        return;
    const std::vector<location> polygon = fill_setup_detail::toPolygon(points, count);
    const bool blackSetUp = (options & fill_setup_detail::kBlackSetUpOption) != 0;
    const fillSetup2 setUp(context, blackSetUp ? RGBColor(0, 0, 0) : colour, style, weight);
    context.paintPattern(polygon, static_cast<short>(style), spacing, angle, colour, 0, 0, options);
}
