// Painting fill patterns: swatches of fill styles and materials, and the pattern objects behind them.
#include "ZKModel/Pattern/PaintPattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include <wx/dc.h>

#include "ZKCommon/DrawingContext/ClipSelectors.h"
#include "ZKCommon/DrawingContext/GDI3DContext.h"
#include "ZKCommon/DrawingContext/GDISelectors.h"
#include "ZKCommon/DrawingContext/SystemColors.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Pattern/GDIPatternTarget.h"
#include "ZKCommon/Pattern/MaterialPatternSizes.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Pattern/PlanPatternTable.h"

namespace paint_pattern_detail {

constexpr int kFirstFilePattern = 20;
constexpr int kLastBuiltInPattern = 19;
constexpr int kSolidPattern = 1;
constexpr int kNoPattern = 0xFFFF;
constexpr int kButtonFaceColour = 15;
constexpr unsigned kNoPatternText = 2828;
constexpr std::uint8_t kLastStandardKind = 18;
// Swatches show a material's pattern at this many plan inches per device unit.
constexpr double kSwatchInches = 4.0;
constexpr int kDefaultPatternLengthInches = 12;

using Corners = std::array<POINT, 4>;

// The rectangle's corners, right and bottom edges excluded.
Corners cornersOf(const tRect<long>& rect)
{
    const auto left = static_cast<std::int32_t>(rect.left);
    const auto top = static_cast<std::int32_t>(rect.top);
    const auto right = static_cast<std::int32_t>(rect.right - 1);
    const auto bottom = static_cast<std::int32_t>(rect.bottom - 1);
    return Corners{POINT{left, top}, POINT{right, top}, POINT{right, bottom}, POINT{left, bottom}};
}

// The corners on the plane the pattern draws in (its y and z), upside down: the pattern's flip brings its
// lines back onto the device.
std::vector<Location3> patternCornersOf(const Corners& corners)
{
    std::vector<Location3> points;
    for (const POINT& corner : corners)
        points.emplace_back(0.0, corner.x, -static_cast<double>(corner.y));
    return points;
}

tRect<double> deviceRectOf(const tRect<long>& rect)
{
    return tRect<double>{static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
                         static_cast<double>(rect.bottom)};
}

RECT winRectOf(const tRect<long>& rect)
{
    return RECT{static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
                static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

void fillCorners(drawingContext& dc, const Corners& corners)
{
    if (HDC device = dc.getLegacyDC())
        device->polygon(corners.data(), static_cast<int>(corners.size()));
}

void drawBorder(drawingContext& dc, const Corners& corners)
{
    HDC device = dc.getLegacyDC();
    if (device == nullptr)
        return;
    device->moveToEx(corners.back().x, corners.back().y, nullptr);
    for (const POINT& corner : corners)
        device->lineTo(corner.x, corner.y);
}

// A one-pixel frame inside the rectangle in black.
void frameBlack(HDC device, const RECT& r)
{
    auto* black = static_cast<HBRUSH>(gdi::getStockObject(gdi::BLACK_BRUSH));
    device->fillRect(RECT{r.left, r.top, r.right, r.top + 1}, black);
    device->fillRect(RECT{r.left, r.bottom - 1, r.right, r.bottom}, black);
    device->fillRect(RECT{r.left, r.top, r.left + 1, r.bottom}, black);
    device->fillRect(RECT{r.right - 1, r.top, r.right, r.bottom}, black);
}

void paintPatternOn(drawingContext& dc, pattern& fill, double offsetX, double offsetY)
{
    GDI3DContext adapter(dc);
    GDIPatternTarget target(adapter);
    fill.drawPatternDestructive(target, offsetX, offsetY, false);
}

MaterialPatternSizes patternSizesOf(const matDesc& material)
{
    MaterialPatternSizes sizes;
    sizes.type = material.getPatternKind();
    sizes.sizeP = material.getPatternHeight();
    sizes.lengthR = material.getPatternLength();
    sizes.jointJ = material.getPatternGap();
    sizes.groupingN = material.getPatternDivisions();
    return sizes;
}

bool isCustomKind(const matDesc& material)
{
    return material.getPatternKind() > kLastStandardKind;
}

// The plan length of one unit of a custom pattern.
double customPatternUnit(const matDesc& material)
{
    const double length =
        material.getPatternLength() < 1 ? kDefaultPatternLengthInches * sm_inch : material.getPatternLength();
    return length * sm_frac;
}

// The material's pattern over the corners: a copy of its own for a custom kind (none when it has none), its
// standard pattern at the scale otherwise (none when the sizes give nothing).
std::optional<pattern> materialPattern(const matDesc& material, const std::vector<Location3>& corners, double scale)
{
    std::optional<pattern> result;
    if (isCustomKind(material)) {
        if (material.getPattern() != nullptr) {
            result = *material.getPattern();
            result->initPattern(static_cast<int>(corners.size()), corners, {});
        }
        return result;
    }
    result.emplace();
    result->setupForDraw();
    result->setVerts(static_cast<unsigned>(corners.size()), corners, {});
    if (result->setupDefaultPattern(patternSizesOf(material), scale, material.getPatternAngle()) == 0)
        result.reset();
    return result;
}

// Marks the view as painting a swatch while it lives.
class SwatchScope
{
public:
    explicit SwatchScope(TrelmViewBase* view) : mView(view)
    {
        if (mView != nullptr) {
            mPrevious = mView->isPaintingSwatch();
            mView->setPaintingSwatch(true);
        }
    }
    ~SwatchScope()
    {
        if (mView != nullptr)
            mView->setPaintingSwatch(mPrevious);
    }
    SwatchScope(const SwatchScope&) = delete;
    SwatchScope& operator=(const SwatchScope&) = delete;

private:
    TrelmViewBase* mView;
    bool mPrevious = false;
};

void paintNoMaterial(drawingContext& dc, const tRect<long>& rect)
{
    HDC device = dc.getLegacyDC();
    const bool wasTransparent = dc.getTransparency();
    dc.setTransparency(true);
    if (wxSharedDC wx = dc.getDC()) {
        const wxRect area(static_cast<int>(rect.left), static_cast<int>(rect.top),
                          static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top));
        wx->DrawLabel(StringUtils::loadWXString(kNoPatternText), area, wxALIGN_CENTER);
    }
    dc.setTransparency(wasTransparent);
    frameBlack(device, winRectOf(rect));
}

void paintMaterial(drawingContext& dc, const tRect<long>& rect, const matDesc& material)
{
    const Corners corners = cornersOf(rect);
    drawingContext::clipRectSelector clip(dc, deviceRectOf(rect));
    SwatchScope swatch(dc.getViewPtr());
    drawingContext::brushSelector fill(dc, material.getMatColor());
    if (fill.getBrush() == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "hBrush != NULL");
    fillCorners(dc, corners);
    const double swatchFactor = kSwatchInches / sm_in;
    std::optional<pattern> swatchPattern = materialPattern(material, patternCornersOf(corners), swatchFactor);
    if (!swatchPattern)
        return;
    swatchPattern->setAxisSnap(false);
    const bool colouredPattern = material.getPatternColor() != RGBColor(0, 0, 0);
    {
        std::optional<drawingContext::penSelector> pen;
        if (colouredPattern)
            pen.emplace(dc, gdi::PS_SOLID, 0, material.getPatternColor());
        swatchPattern->clearSurfaceMode();
        swatchPattern->setFlipY(true);
        if (isCustomKind(material))
            swatchPattern->setFactor(material.getPatternScale() * customPatternUnit(material) * swatchFactor,
                                     material.getPatternAngle());
        paintPatternOn(dc, *swatchPattern, material.getPatternOffsetX(), material.getPatternOffsetY());
    }
    if (colouredPattern)
        drawBorder(dc, corners);
}

// The angle of a material's pattern on a face: a face whose texture is turned turns it a quarter, towards the
// range -90 to 90.
short surfacePatternAngle(const matDesc& material, const Face& face)
{
    const short angle = material.getPatternAngle();
    if (!face.getRotateTexture())
        return angle;
    if (std::abs(angle) < 90)
        return static_cast<short>(angle + 90);
    return angle >= 90 ? static_cast<short>(angle - 90) : angle;
}

// The material's pattern set up on the face: its standard pattern at unit scale, or its own pattern scaled by
// the material's pattern scale and unit; none when the material has none.
std::optional<pattern> surfacePattern(const matDesc& material, Face& face, short angle)
{
    std::optional<pattern> result;
    if (isCustomKind(material)) {
        result = *material.getPattern();
        result->setSurf(face);
        result->setAxisSnap(false);
        result->setFactor(material.getPatternScale() * customPatternUnit(material), angle);
        return result;
    }
    result.emplace();
    result->setupForDraw();
    result->setSurf(face);
    if (result->setupDefaultPattern(patternSizesOf(material), 1.0, angle) == 0)
        result.reset();
    else
        result->setAxisSnap(false);
    return result;
}

// The pen width of pattern lines: 0 (thinnest) unless mode 1 asks for weights and the context draws thick
// lines, then the material's pattern weight at the context's scale (the context takes that weight too).
unsigned short surfacePatternPenWidth(Draw3DContext& ctx, const matDesc& material, int mode)
{
    if (mode != 1 || !ctx.getThickLines())
        return 0;
    ctx.setLineWeight(material.getPatternWeight());
    return static_cast<unsigned short>(std::max<std::int16_t>(
        sRoundoff(ctx.getLineWeightScale() * material.getPatternWeight()), 0));
}

RGBColor surfacePatternColor(const Draw3DContext& ctx, const matDesc& material, const Face& face, bool collect)
{
    if (!ctx.takesLineColors())
        return RGBColor(0, 0, 0);
    return collect ? material.getPatternColor() : material.shadePatternColor(face.getShadeIndex());
}

} // namespace paint_pattern_detail

void getPattern(std::optional<pattern>& out, const Document* document, int cornerCount,
                const std::vector<Location3>& corners, short number, double scaleA, double scaleB, double angle,
                const std::vector<Location3>& inner)
{
    namespace detail = paint_pattern_detail;
    if (number < 2) {
        error::MessagingSystem::control().internalErrorDisplay(__FILE__, __LINE__, paint_pattern::kNoPatternForNumber);
        return;
    }
    if (number <= detail::kLastBuiltInPattern) {
        out.emplace();
        out->setVerts(static_cast<unsigned>(cornerCount), corners, inner);
        out->setupDefaultPattern(number, scaleA, scaleB, static_cast<int>(std::lround(angle)));
        return;
    }
    const filePattern* entry = findPlanPatternEntry(document, number - detail::kFirstFilePattern);
    if (entry == nullptr || entry->getPattern() == nullptr)
        return;
    out = *entry->getPattern();
    out->setVerts(static_cast<unsigned>(cornerCount), corners, inner);
    out->setAxisSnap(false);
}

void paintPattern2D(drawingContext& dc, tRect<long> rect, Document& document, int number, const RGBColor& color,
                    double scale, double angle)
{
    namespace detail = paint_pattern_detail;
    drawingContext::clipRectSelector clip(dc, detail::deviceRectOf(rect));
    const detail::Corners corners = detail::cornersOf(rect);
    {
        drawingContext::brushSelector fill(dc, number == detail::kSolidPattern ? color : RGBColor(255, 255, 255));
        detail::fillCorners(dc, corners);
    }
    if (number <= detail::kSolidPattern || number == detail::kNoPattern || scale <= paint_pattern::kSmallestScale)
        return;
    // The swatches of the patterns 4 and 5 show each other's definition.
    const int patternNumber = number == 4 ? 5 : number == 5 ? 4 : number;
    std::optional<pattern> swatchPattern;
    getPattern(swatchPattern, &document, static_cast<int>(corners.size()), detail::patternCornersOf(corners),
               static_cast<short>(patternNumber), scale, scale, angle, {});
    if (!swatchPattern)
        return;
    {
        drawingContext::penSelector pen(dc, gdi::PS_SOLID, 0, color);
        swatchPattern->clearSurfaceMode();
        swatchPattern->setFlipY(true);
        if (patternNumber >= detail::kFirstFilePattern) {
            if (findGeneralPlanInfo(&document) == nullptr)
                NullPointerRaiser::Throw("gI", __FILE__, __LINE__);
            if (const filePattern* entry = findPlanPatternEntry(&document, patternNumber - detail::kFirstFilePattern))
                swatchPattern->setFactor(entry->getScale() * scale, angle + 180.0);
        }
        detail::paintPatternOn(dc, *swatchPattern, 0.0, 0.0);
    }
    detail::drawBorder(dc, corners);
}

void paintMaterialPattern(drawingContext& dc, const tRect<long>& rect, const matDesc* material)
{
    namespace detail = paint_pattern_detail;
    HDC device = dc.getLegacyDC();
    if (device == nullptr)
        return;
    device->fillRect(detail::winRectOf(rect), gdi::getSysColorBrush(detail::kButtonFaceColour));
    if (material == nullptr)
        detail::paintNoMaterial(dc, rect);
    else
        detail::paintMaterial(dc, rect, *material);
}

std::unique_ptr<patternData> getPatternData(const Document*, const matDesc& material)
{
    const std::vector<Location3> unitSquare = {Location3(0, 1, 0), Location3(1, 1, 0), Location3(1, 0, 0),
                                               Location3(0, 0, 0)};
    const std::optional<pattern> unitPattern = paint_pattern_detail::materialPattern(material, unitSquare, 1.0);
    if (!unitPattern)
        return paint_pattern_detail::isCustomKind(material) ? nullptr : std::make_unique<patternData>();
    return std::make_unique<patternData>(unitPattern->getPatternData());
}

void paintSurfPattern(Draw3DContext& ctx, Face& face, const matDesc& material, const std::vector<Face*>* faces,
                      std::vector<PlotLine3D>& plotLines, bool collect, const transform3& shift, int mode)
{
    namespace detail = paint_pattern_detail;
    if (!material.hasPattern() || (detail::isCustomKind(material) && material.getPattern() == nullptr))
        return;
    std::optional<pattern> surface = detail::surfacePattern(material, face, detail::surfacePatternAngle(material, face));
    if (!surface)
        return;
    surface->setTransShift(shift);
    const unsigned short previousWeight = ctx.getLineWeight();
    const RGBColor previousColor = ctx.getLineColor();
    const unsigned short penWidth = detail::surfacePatternPenWidth(ctx, material, mode);
    const RGBColor color = detail::surfacePatternColor(ctx, material, face, collect);
    ctx.setLineColor(color);
    ctx.setLineStyle(0);
    if (!collect && (color != RGBColor(0, 0, 0) || penWidth != 0))
        ctx.selectPatternPen(penWidth, color);
    GDIPatternTarget target(ctx);
    surface->drawPatternDestructive(target, material.getPatternOffsetX(), material.getPatternOffsetY(), collect, faces);
    ctx.releasePatternPen();
    if (!ctx.isRenderingContext()) {
        ctx.setLineColor(previousColor);
        ctx.setLineWeight(previousWeight);
    }
    if (!collect)
        return;
    std::vector<PlotLine3D> gathered;
    surface->getPlotLines(gathered);
    plotLines.insert(plotLines.end(), gathered.begin(), gathered.end());
}
