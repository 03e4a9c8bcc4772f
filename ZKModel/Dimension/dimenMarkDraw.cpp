// The extension line of a mark, its centre-line symbol, its number, its extent and the layout of dimension
// numbers.

#include <string>

#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"

namespace dimen_mark_draw_detail {

// The old fixed extension lines reach this far past the dimension line and stop this far short of the point.
constexpr double kLegacyPastLineInches = 3.0;
constexpr double kLegacyShortOfPointInches = 5.0;
constexpr double kSymbolOffsetHeights = 2.25;
constexpr double kSymbolBoxHeights = 1.25;
constexpr double kTempNumberDeviceSize = 12.0;
constexpr double kMarkNumberSpacing = 1.5;
constexpr double kLargestNumberDeviceSize = 50.0;

// The number height the line draws at for the plan.
double numberHeightOf(const dimenLine& line, const basePlan* plan)
{
    return plan != nullptr ? line.getNumberHeightFor(*plan) : line.getNumberHeight();
}

// The index of the standard centre-line style in the plan's document; none without one.
std::optional<unsigned short> centerlineStyleIndex(const basePlan* plan)
{
    GenPlanInfoDLLInterface* const info = GenPlanInfoDLLInterface::of(DimensionDefaultsLookup::planInfoOf(plan));
    const lineStyleSet* const styles = info != nullptr ? info->getLineStyleSet() : nullptr;
    return styles != nullptr ? styles->findLineStyle(lineStyle::centerlineStyle()) : std::nullopt;
}

// Puts the context's line style back when it leaves its scope.
class LineStyleKeeper
{
public:
    explicit LineStyleKeeper(drawingContext& dc) : mContext(dc), mSaved(dc.getLineStyle()) {}
    ~LineStyleKeeper() { mContext.setLineStyle(mSaved); }
    LineStyleKeeper(const LineStyleKeeper&) = delete;
    LineStyleKeeper& operator=(const LineStyleKeeper&) = delete;

private:
    drawingContext& mContext;
    unsigned short mSaved;
};

} // namespace dimen_mark_draw_detail

DimenMarkInfo dimenMark::getDimenMarkInfo() const
{
    return mMarkType ? DimenMarkInfo(getMarkedObject(), *mMarkType) : DimenMarkInfo();
}

location dimenMark::pointOnLine(const dimenLine& line) const
{
    const pvector flat = line.getViewParametricPVector();
    return flat.start + flat.unitVector() * mDistance;
}

void dimenMark::getPVector(const basePlan* plan, const devTrans&, const dimenLine& line, pvector& out) const
{
    namespace detail = dimen_mark_draw_detail;
    const vector right = line.unitVectRight();
    const location onLine = pointOnLine(line);
    const DimensionDefaultValues* const defaults = plan != nullptr ? &line.getReferencedDimensionDefaultFor(*plan) : nullptr;
    const double d = mDistToMark;
    if (defaults != nullptr && defaults->legacyExtensionLines) {
        const double past = detail::kLegacyPastLineInches * sm_in;
        const double shortOf = detail::kLegacyShortOfPointInches * sm_in;
        const double nearEnd = defaults->shortExtensionLines ? -past : std::min(d + shortOf, -past);
        const double farEnd = defaults->shortExtensionLines ? past : std::max(d - shortOf, past);
        out = pvector(onLine + right * nearEnd, onLine + right * farEnd);
        return;
    }
    const bool fromDefaults = mUseDefaultExt && defaults != nullptr;
    const double offset = fromDefaults ? defaults->extensionGap : mExtOffset;
    const double above = fromDefaults ? defaults->extensionOverhang : mExtAbove;
    const bool stretch = fromDefaults ? defaults->stretchExtensions : mStretch;
    double below = fromDefaults ? defaults->fixedExtensionLength : mExtBelow;
    if (stretch && std::fabs(d) >= offset)
        below = std::fabs(d) - offset;
    const double side = d > 0.0 ? 1.0 : -1.0;
    out = pvector(onLine - right * (side * above), onLine + right * (side * below));
}

std::pair<location, location> dimenMark::centerlineSymbolPoints(const basePlan* plan, const dimenLine& line,
                                                                double height) const
{
    namespace detail = dimen_mark_draw_detail;
    const DimensionDefaultValues* const defaults = plan != nullptr ? &line.getReferencedDimensionDefaultFor(*plan) : nullptr;
    const double above = mUseDefaultExt && defaults != nullptr ? defaults->extensionOverhang : mExtAbove;
    const double outward = (height * detail::kSymbolOffsetHeights + above) * (mDistToMark >= 0.0 ? -1.0 : 1.0);
    const location c = pointOnLine(line) + line.unitVectRight() * outward;
    const vector x(1.0, 0.0);
    const location l = c + x.unitVectRight() * (0.5 * height) + x * (0.25 * height);
    return {c, l};
}

double dimenMark::calcTempNumSize(const devTrans& transform)
{
    return dimen_mark_draw_detail::kTempNumberDeviceSize / transform.devOvrLog();
}

void dimenMark::drawExtension(basePlan* plan, drawingContext& dc, const dimenLine& line) const
{
    if (plan != nullptr && mCenterline) {
        drawCenterlineExtension(plan, dc, line);
        return;
    }
    if (isNearlyEqual(mDistToMark, 0.0, 100000))
        return;
    pvector extension;
    getPVector(plan, dc.getDevTrans(), line, extension);
    dc.drawLine(extension.start, extension.getLoc(1));
}

void dimenMark::drawCenterlineExtension(basePlan* plan, drawingContext& dc, const dimenLine& line) const
{
    namespace detail = dimen_mark_draw_detail;
    const double height = detail::numberHeightOf(line, plan);
    const auto [c, l] = centerlineSymbolPoints(plan, line, height);
    const RGBColor colour = dc.getPenColor();
    drawNum2(dc, c, "C", height, colour);
    drawNum2(dc, l, "L", height, colour);
    pvector extension;
    getPVector(plan, dc.getDevTrans(), line, extension);
    const detail::LineStyleKeeper keeper(dc);
    if (const std::optional<unsigned short> style = detail::centerlineStyleIndex(plan))
        dc.setLineStyle(*style);
    dc.drawLine(extension.start, extension.getLoc(1));
}

void dimenMark::drawMarkNumber(basePlan* plan, drawingContext& dc, const dimenLine& line, int number) const
{
    if (mDistToMark == 0.0)
        return;
    pvector extension;
    getPVector(plan, dc.getDevTrans(), line, extension);
    const double size = calcTempNumSize(dc.getDevTrans());
    const location at = extension.start - extension.unitVector() * (dimen_mark_draw_detail::kMarkNumberSpacing * size);
    const drawingContext::layerSelect onLayer(dc, line.getLayerIndex());
    drawNum2(dc, at, std::to_string(number).c_str(), size, onLayer.getLineColor());
}

BoundingBox dimenMark::getExtensionBox(const dimenLine& line, const devTrans& transform) const
{
    namespace detail = dimen_mark_draw_detail;
    BoundingBox box;
    const basePlan* const plan = line.getBasePlanPtr();
    if (plan == nullptr)
        return box;
    pvector extension;
    getPVector(plan, transform, line, extension);
    box.include(extension.start);
    box.include(extension.getLoc(1));
    if (mCenterline) {
        const double h = detail::numberHeightOf(line, plan);
        const auto [c, l] = centerlineSymbolPoints(plan, line, h);
        const vector across(h, 0.0);
        const vector up(0.0, detail::kSymbolBoxHeights * h);
        for (const location& corner : {c - across + up, c + across + up, l - across - up, l + across - up})
            box.include(corner);
    }
    return box;
}

void dimFontPrep(const devTrans& transform, double size, double& height, double& gap, double& offset, bool clamp)
{
    namespace detail = dimen_mark_draw_detail;
    height = size;
    gap = 3.0 * sm_in;
    offset = 5.0 * sm_in;
    const double deviceHeight = height * transform.devOvrLog();
    if (clamp && deviceHeight > detail::kLargestNumberDeviceSize) {
        const double factor = detail::kLargestNumberDeviceSize / deviceHeight;
        height *= factor;
        gap *= factor;
    }
}
