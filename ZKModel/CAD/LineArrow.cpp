// The arrowheads of an arrow line: at the end, and at the start too when it has heads at both ends; an arrow
// along a chain of edges gets them only at the chain's free ends.

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKModel/Arrow/ArrowHead.h"
#include "ZKModel/CAD/Line.h"

namespace line_arrow_detail {

// The plan of the view drawn into; a context without a view (an off-screen picture) takes the line's own.
basePlan* arrowPlanFor(drawingContext& dc, const Line& line)
{
    const TrelmViewBase* view = dc.getViewPtr();
    basePlan* viewPlan = view != nullptr ? view->getBasePlanPtr() : nullptr;
    return viewPlan != nullptr ? viewPlan : line.getBasePlanPtr();
}

} // namespace line_arrow_detail

void Line::drawArrow(drawingContext& dc) const
{
    if (!getArrowPresent())
        return;
    basePlan* plan = line_arrow_detail::arrowPlanFor(dc, *this);
    if (plan == nullptr)
        return;
    const location start = getLoc(STARTV);
    const location end = getLoc(ENDV);
    const unsigned char kind = getArrowType(plan);
    const short size = getArrowSize(plan);
    const ColorInfo& fill = getArrowFillColor(plan);
    if (drawsArrowHeadAt(ENDV))
        ArrowHead::arrowHeadDraw(dc, plan, pvector(end, vector(start, end)), kind, size, fill, false);
    if (drawsArrowHeadAt(STARTV))
        ArrowHead::arrowHeadDraw(dc, plan, pvector(start, vector(end, start)), kind, size, fill, false);
}
