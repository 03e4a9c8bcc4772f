// Drawing a CAD line (joist symbol and label, numbers, the segment, arrowheads) and the box it covers.

#include <algorithm>
#include <cmath>
#include <string>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/DrawNumber.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/CAD/CadDefaults.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace line_draw_detail {

// The joist symbol: arrowheads of kind 0 and six inches at both ends; the label text is four inches high.
constexpr unsigned char kJoistHeadKind = 0;
double joistHeadSize()
{
    return 6.0 * sm_inch;
}
double joistLabelHeight()
{
    return 4.0 * sm_in;
}

// Lines shorter than this draw nothing while edited.
constexpr double kShortestEditedLine = 1.1920929e-7;

double signOf(double value)
{
    return value < 0.0 ? -1.0 : 1.0;
}

// A copy of the segment stretched about its middle so that it covers `characters` characters of `height`.
pvector widenedForText(const pvector& segment, double height, std::size_t characters)
{
    pvector copy = segment;
    const double length = segment.vec.getVectorLength();
    const double factor = length > 0.0 ? height * static_cast<double>(characters) / length : 0.0;
    if (factor > 1.0)
        copy.vresize(segment.getMidPt(), factor, 0.0);
    return copy;
}

// The arrow size of the current dimension defaults of the plan's document; each missing link throws.
std::int16_t defaultArrowSize(const basePlan* plan)
{
    if (plan == nullptr)
        NullPointerRaiser::Throw("bPlan", __FILE__, __LINE__);
    genPlanInfo* info = DimensionDefaultsLookup::planInfoOf(plan);
    if (info == nullptr)
        NullPointerRaiser::Throw("bPlan->getDoc().getGenInfo()", __FILE__, __LINE__);
    const DimensionDefaultValues* defaults = DimensionDefaultsLookup::current(info);
    if (defaults == nullptr)
        NullPointerRaiser::Throw("bPlan->getDoc().getGenInfo()->getCurrentSaveableDimensionDefault()", __FILE__,
                                 __LINE__);
    return defaults->arrowSize;
}

void includeSquareCorners(BoundingBox& box, const location& centre, double halfSide)
{
    box.include(location(centre.pGetx() - halfSide, centre.pGety() - halfSide));
    box.include(location(centre.pGetx() + halfSide, centre.pGety() + halfSide));
}

} // namespace line_draw_detail

std::string Line::getJoistLabel() const
{
    const auto* program = dynamic_cast<const PlanDLLInterface*>(getBasePlanPtr());
    return program != nullptr ? program->getJoistLabel(*this) : std::string();
}

void Line::draw(drawingContext& dc)
{
    namespace detail = line_draw_detail;
    if (hasFlagA(kJoistDirectionLine) && !dc.isMoving() && !hasFlagA(kJoistSymbolMark)) {
        const TrelmViewBase* view = dc.getViewPtr();
        basePlan* plan = view != nullptr ? view->getBasePlanPtr() : nullptr;
        const location start = getLoc(STARTV);
        const location end = getLoc(ENDV);
        const auto headSize = static_cast<short>(detail::joistHeadSize());
        ArrowHead::arrowHeadDraw(dc, plan, pvector(start, vector(end, start)), detail::kJoistHeadKind, headSize,
                                 ColorInfo(), true);
        ArrowHead::arrowHeadDraw(dc, plan, pvector(end, vector(start, end)), detail::kJoistHeadKind, headSize,
                                 ColorInfo(), true);
        drawNum(dc, &pv, chordLength() / 2.0, getJoistTextOffset(), getJoistLabel(), detail::joistLabelHeight(),
                getLineColor(dc), 0, prefMinimumDisplaySizeForLabels);
    }
    if (getPicture() != nullptr && (getShowLength() || getShowAngle()))
        drawNumAlongLine(dc, pv, nullptr);
    dc.drawLine(getLoc(STARTV), getLoc(ENDV));
    drawArrow(dc);
}

void Line::getArrowHeadBoundingBox(const TrelmView*, BoundingBox& box) const
{
    namespace detail = line_draw_detail;
    const bool joist = hasFlagA(kJoistDirectionLine);
    const bool arrow = getArrowPresent();
    if ((polyLinePtr != nullptr && ownerIsClosed()) || (!arrow && !joist))
        return;
    basePlan* plan = getBasePlanPtr();
    std::int16_t size = joist ? static_cast<std::int16_t>(detail::joistHeadSize()) : getArrowSize(plan);
    if (size == ArrowHead::kDefaultSize)
        size = detail::defaultArrowSize(plan);
    const double s = size * sm_frac;
    const location start = getLoc(STARTV);
    const location end = getLoc(ENDV);
    if (arrow && !joist && plan != nullptr &&
        ArrowHead::arrowInfo(*plan, getArrowType(plan), size, ArrowHead::kIsCentred) == 0.0) {
        const vector across = pv.unitVector().unitVectLeft() * s;
        for (const location& corner : {start + across, start - across, end + across, end - across})
            box.include(corner);
        return;
    }
    detail::includeSquareCorners(box, start, s);
    detail::includeSquareCorners(box, end, s);
}

void Line::getBoundingBox(const TrelmView* view, BoundingBox& box) const
{
    namespace detail = line_draw_detail;
    box.include(pv);
    if (box.getType() == BoundingBox::modelOnly)
        return;
    getArrowHeadBoundingBox(view, box);
    if (hasFlagA(kJoistDirectionLine)) {
        const double h = detail::joistLabelHeight();
        const double offset = getJoistTextOffset();
        pvector label = detail::widenedForText(pv, h, getJoistLabel().size());
        label.moveRight(offset + 1.5 * h * detail::signOf(offset));
        box.include(label);
    }
    const CadDefaults* settings = getPictureDefaults();
    const basePlan* plan = getBasePlanPtr();
    if (settings == nullptr || plan == nullptr || !(getShowLength() || getShowAngle()))
        return;
    const std::size_t characters =
        std::max(settings->getLineLengthFormat().formatNumber(chordLength()).size(), getAngleText(pv).size());
    const double h = settings->getNumberSize() * plan->getInchesPerUnit();
    pvector numbers = detail::widenedForText(pv, h, characters);
    numbers.moveRight(1.5 * h);
    box.include(numbers);
    numbers.moveRight(-3.0 * h);
    box.include(numbers);
}

void Line::editDraw(EditDrawingContext& dc, Edit& edit)
{
    if (chordLength() < line_draw_detail::kShortestEditedLine)
        return;
    CADObject::editDraw(dc, edit);
    if (!getArrowPresent() && !hasFlagA(kJoistDirectionLine))
        edit.drawStartEndIndicators(dc, *this, 0.0);
}
