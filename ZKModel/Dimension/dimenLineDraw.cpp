// Drawing a dimension line: extension lines, arrowheads, the pieces of the line and one number per segment;
// into a DWG export context, one linear dimension entity per segment.

#include <algorithm>
#include <cmath>
#include <optional>

#include <boost/optional.hpp>

#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Text/TextAlignment.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/Dimension/SegmentLabel.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/DrawingContext/DWGDirectContext.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace dimen_line_draw_detail {

constexpr double kParallelTolerance = 0.0001;

// Transparent text background while the line draws.
class TransparencyKeeper
{
public:
    explicit TransparencyKeeper(drawingContext& dc) : mContext(dc), mSaved(dc.getTransparency())
    {
        dc.setTransparency(true);
    }
    ~TransparencyKeeper() { mContext.setTransparency(mSaved); }
    TransparencyKeeper(const TransparencyKeeper&) = delete;
    TransparencyKeeper& operator=(const TransparencyKeeper&) = delete;

private:
    drawingContext& mContext;
    bool mSaved;
};

// Puts the marks back in the order they had.
class MarkOrderKeeper
{
public:
    explicit MarkOrderKeeper(dimenLine::MarkList& marks) : mMarks(marks), mSaved(marks) {}
    ~MarkOrderKeeper() { mMarks = std::move(mSaved); }
    MarkOrderKeeper(const MarkOrderKeeper&) = delete;
    MarkOrderKeeper& operator=(const MarkOrderKeeper&) = delete;

private:
    dimenLine::MarkList& mMarks;
    dimenLine::MarkList mSaved;
};

// A 3-D view draws dimension lines only when its scene is of an elevation kind.
bool drawsDimensionsIn(const TrelmViewBase* view)
{
    if (view == nullptr || !view->is3DView())
        return true;
    const auto* services = dynamic_cast<const TrelmViewDLLInterface*>(view);
    return services != nullptr && services->isElevationView();
}

// What every segment of one drawing shares.
struct NumberStyle
{
    basePlan* plan = nullptr;
    const fontObj* font = nullptr;
    vector direction;
    double textHeight = 0.0;
    double gapUnit = 0.0;
    double splitGap = 0.0;
    int fromEnd = 0;
    RGBColor colour;
    unsigned short weight = 0;
    unsigned short style = 0;
};

void drawNumber(drawingContext& dc, const location& at, const std::string& text, double height)
{
    dc.drawText(at, text, std::fabs(height), 0.0, false, text::HorizontalAlignment::left, boost::none);
}

void drawSegment(drawingContext& dc, const dimenLine& line, const NumberStyle& style, int index, double startArrow,
                 double endArrow)
{
    SegmentLabel label;
    label.index = index;
    label.planOptions = style.plan->getPlanOptions();
    label.transform = &dc.getDevTrans();
    label.font = style.font;
    label.startArrowLength = startArrow;
    label.endArrowLength = endArrow;
    label.textHeight = style.textHeight;
    label.gapUnit = style.gapUnit;
    label.splitGap = style.splitGap;
    label.fromEnd = style.fromEnd;
    line.layOutSegment(style.plan, label);
    if (label.split) {
        dc.drawLine(label.pieceA.start, label.pieceA.getLoc(1));
        dc.drawLine(label.pieceB.start, label.pieceB.getLoc(1));
    }
    std::optional<fontclass> shrunk;
    if (label.textHeight != style.textHeight)
        shrunk.emplace(dc, *style.font, dc.getLineStyle(), style.colour, dc.getLineWeight(), dc.getROP2C(),
                       &style.direction, label.textHeight, dc.getDevTrans().getScaleX(), fontclass::trueTypeOnly,
                       prefMinimumDisplaySizeForDimensions);
    drawNumber(dc, label.firstPos, label.firstText, label.textHeight);
    if (label.hasSecond)
        drawNumber(dc, label.secondPos, label.secondText, label.textHeight);
    if (!label.split)
        dc.drawLine(label.pieceA.start, label.pieceA.getLoc(1));
}

// ---- DWG export

// A mark as the exporter sees it: its extension line, its point on the dimension line and the marked point, in
// device space, with the extension length and offset.
struct MarkRecord
{
    location extensionStart;
    location extensionEnd;
    location onLine;
    location marked;
    double length = 0.0;
    double offset = 0.0;
    bool stretch = false;
};

DWGDirectToolkit::Point3 point3(const location& at)
{
    return DWGDirectToolkit::Point3{at.pGetx(), at.pGety(), 0.0};
}

void drawSegments(drawingContext& dc, const dimenLine& line, const NumberStyle& style)
{
    basePlan* const plan = style.plan;
    const pvector flat = line.getViewParametricPVector();
    const vector along = flat.unitVector();
    const long last = static_cast<long>(line.dMark.size()) - 1;
    const std::uint8_t arrow = line.getArrowType(plan);
    const std::int16_t size = line.getArrowSize(plan);
    const ColorInfo& fill = line.getArrowFillColor(plan);
    const double arrowLength = ArrowHead::arrowInfo(*plan, arrow, size, ArrowHead::kTrimLength);
    const bool centred = ArrowHead::arrowInfo(*plan, arrow, size, ArrowHead::kIsCentred) != 0.0;
    double previousStart = 0.0;
    for (long i = 0; i <= last; ++i) {
        const dimenMark& mark = line.dMark[static_cast<std::size_t>(i)];
        const location at = flat.start + along * mark.getDistance();
        mark.drawExtension(plan, dc, line);
        if (line.isInEditDraw())
            mark.drawMarkNumber(plan, dc, line, static_cast<int>(i) + 1);
        double startLength = 0.0;
        if (i < last && !line.isBlankSegment(static_cast<unsigned>(i)) && line.checkDrawHead(plan, i, size, 1, 0, last)) {
            ArrowHead::arrowHeadDraw(dc, plan, pvector(at, -along), arrow, size, fill, true);
            startLength = arrowLength;
        }
        if (i > 0 && !line.isBlankSegment(static_cast<unsigned>(i - 1))) {
            double endLength = 0.0;
            if (line.checkDrawHead(plan, i, size, 0, 0, last) && (!centred || startLength == 0.0)) {
                ArrowHead::arrowHeadDraw(dc, plan, pvector(at, along), arrow, size, fill, true);
                endLength = arrowLength;
            }
            drawSegment(dc, line, style, static_cast<int>(i), previousStart, endLength);
        }
        previousStart = startLength;
    }
}

void exportSegments(DWGDirectContext& dc, const dimenLine& line, basePlan* plan)
{
    const DimensionDefaultValues& defaults = line.getReferencedDimensionDefaultFor(*plan);
    const double unit = dc.getUnitFactor();
    const auto record = [&](int i) {
        const dimenMark& mark = line.dMark[static_cast<std::size_t>(i)];
        pvector extension;
        mark.getPVector(plan, dc.getDevTrans(), line, extension);
        MarkRecord r;
        r.extensionStart = dc.toDevice(extension.start);
        r.extensionEnd = dc.toDevice(extension.getLoc(1));
        r.onLine = dc.toDevice(line.getMarkLocation(i));
        r.marked = dc.toDevice(line.getRefLocation(i));
        if (mark.isCenterline()) {
            mark.drawCenterlineExtension(plan, dc, line);
            return r;
        }
        r.length = extension.vec.getVectorLength();
        r.offset = mark.getUseDefaultExt() ? defaults.extensionGap : mark.getExtOffset();
        r.stretch = mark.getUseDefaultExt() ? defaults.stretchExtensions : mark.getStretch();
        return r;
    };
    DWGDirectToolkit::EntityWriter& writer = dc.getEntityWriter();
    writer.prepare();
    for (std::size_t i = 0; i + 1 < line.dMark.size(); ++i) {
        const MarkRecord a = record(static_cast<int>(i));
        const MarkRecord b = record(static_cast<int>(i) + 1);
        const pvector dimLine(a.onLine, b.onLine);
        const bool fromMarked = a.stretch && b.stretch && a.offset == b.offset;
        const pvector refLine = fromMarked ? pvector(a.marked, b.marked) : pvector(a.extensionEnd, b.extensionEnd);
        const auto fill = [&](DWGDirectToolkit::LinearDimension& entity) {
            entity.setXLine1Point(point3(refLine.start));
            entity.setXLine2Point(point3(refLine.getLoc(1)));
            entity.setDimLinePoint(point3(dimLine.start));
            entity.setTextPoint(point3(dc.toDevice(line.getTextLocation(static_cast<int>(i), static_cast<int>(i) + 1))));
            entity.setArrowSize(std::max(1.0, line.getArrowSize(plan) * sm_frac * unit));
            entity.setTextSize(std::max(1.0, line.getNumberHeightFor(*plan) * unit));
            writer.addLinearDimension(entity);
        };
        if (dimLine.vec.parallelTo(refLine.vec, kParallelTolerance)) {
            DWGDirectToolkit::AlignedDimension aligned;
            fill(aligned);
        } else {
            DWGDirectToolkit::RotatedDimension rotated;
            rotated.setRotation(std::atan2(dimLine.vec.getDY(), dimLine.vec.getDX()));
            fill(rotated);
        }
    }
    writer.objectComplete();
}

} // namespace dimen_line_draw_detail

void dimenLine::draw(drawingContext& dc)
{
    namespace detail = dimen_line_draw_detail;
    if (hidden() || (isTemporary() && !(dc.isMoving() && dc.getOptionGolf())))
        return;
    if (!dc.isMoving() && mType != kUnlisted)
        updateDimenLine(true, true);
    checkForFixedProximity();
    TrelmViewBase* const view = dc.getViewPtr();
    basePlan* const plan = ownerPlan != nullptr ? ownerPlan : view != nullptr ? view->getBasePlanPtr() : nullptr;
    if (plan == nullptr || dMark.size() < 2 || !detail::drawsDimensionsIn(view))
        return;

    const detail::MarkOrderKeeper order(dMark);
    sortMarks();
    const detail::TransparencyKeeper transparent(dc);
    detail::NumberStyle style;
    style.plan = plan;
    double offset = 0.0;
    dimFontPrep(dc.getDevTrans(), getNumberHeightFor(*plan), style.textHeight, style.splitGap, offset,
                dc.isScreenOutput());
    const drawingContext::layerSelect onLayer(dc, getLayerIndex());
    style.weight = onLayer.getLineWeight();
    style.style = onLayer.getLineStyle();
    style.colour = dc.isMoving() ? drawingContext::MovingSelect::getMovingColor() : onLayer.getLineColor();
    style.font = &getReferencedDimensionDefaultFor(*plan).font;
    style.direction = textDirection(dc.getDevTrans());
    const fontclass font(dc, *style.font, style.style, style.colour, style.weight, dc.getROP2C(), &style.direction,
                         style.textHeight, dc.getDevTrans().getScaleX(), fontclass::trueTypeOnly,
                         prefMinimumDisplaySizeForDimensions);
    style.fromEnd = font.getFromEnd();
    style.gapUnit = (style.fromEnd == 1 ? -0.5 : 0.5) * style.textHeight;
    std::optional<drawingContext::MovingSelect> movingPen;
    if (!inEditDraw && dc.isMoving())
        movingPen.emplace(dc, style.style, dc.scaleLine(style.weight), style.colour, false);

    auto* const exporter = dynamic_cast<DWGDirectContext*>(&dc);
    if (exporter != nullptr && exporter->takesDimensionEntities())
        detail::exportSegments(*exporter, *this, plan);
    else
        detail::drawSegments(dc, *this, style);
}

