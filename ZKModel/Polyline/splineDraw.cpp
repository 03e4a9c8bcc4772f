// spline: drawing the curve and its handles, and the snap points and snap extensions the curve offers.

#include <climits>
#include <memory>

#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/DrawingContext/EditDrawingContext.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Polyline/PolylineEditSurfaceData.h"
#include "ZKModel/Polyline/spline.h"
#include "ZKModel/Snapping/SnappingExtensionLine.h"

namespace spline_draw_detail {

// The surface index of an edit on a polyline's side face; the largest int when the edit is not on one.
int polylineSurfaceIndex(const Edit& edit)
{
    const auto* side = dynamic_cast<const PolylineEditSurfaceData*>(edit.getEditSurface().get());
    return side != nullptr ? side->getEdgeIndex() : INT_MAX;
}

// Clears the edit's start/end indicator state while handles are drawn and puts it back afterwards.
class IndicatorsOff
{
public:
    explicit IndicatorsOff(Edit& edit) : mEdit(edit), mSaved(edit.getShowStartEndIndicators())
    {
        mEdit.setShowStartEndIndicators(false);
    }
    ~IndicatorsOff() { mEdit.setShowStartEndIndicators(mSaved); }
    IndicatorsOff(const IndicatorsOff&) = delete;
    IndicatorsOff& operator=(const IndicatorsOff&) = delete;

private:
    Edit& mEdit;
    bool mSaved;
};

bool coincides(const location& a, const location& b)
{
    return a.distSquare(b) < SnapObject::kNearZero;
}

} // namespace spline_draw_detail

void spline::draw(drawingContext& dc)
{
    std::lock_guard<std::recursive_mutex> lock(mRegenLock);
    if (mNeedsRegen)
        regenerateUnlocked();
    if (isContained())
        drawFill(dc);
    else
        getOriginalPolyLine().drawFill(dc);
    drawOutline(dc);
}

void spline::editDraw(EditDrawingContext& dc, Edit& edit)
{
    if (!mAdvanced || spline_draw_detail::polylineSurfaceIndex(edit) != INT_MAX)
        return;
    const spline_draw_detail::IndicatorsOff indicatorsOff(edit);
    for (Line* edge : baseEdges()) {
        const CtrlPoints* entry = findCtrlPoints(edge);
        if (entry == nullptr)
            continue;
        dc.drawLine(edge->getLoc(0), entry->mStartCtrl);
        dc.drawLine(edge->getLoc(1), entry->mEndCtrl);
    }
}

std::optional<location> spline::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    const std::vector<Line*> segments = occupiedEdges();
    if (segments.empty())
        return std::nullopt;
    if (kind == kEndPointSnap) {
        const double reach = tolerance * tolerance;
        const location start = segments.front()->getLoc(0);
        if (from.distSquare(start) < reach)
            return start;
        const location end = segments.back()->getLoc(1);
        if (from.distSquare(end) < reach)
            return end;
        return std::nullopt;
    }
    if (kind != kObjectSnap)
        return std::nullopt;
    std::optional<location> nearest;
    for (const Line* segment : segments) {
        const std::optional<location> candidate = segment->getSnapToPoint2D(static_cast<int>(kObjectSnap), from, tolerance);
        if (candidate && (!nearest || from.distSquare(*candidate) < from.distSquare(*nearest)))
            nearest = candidate;
    }
    return nearest;
}

SnapObject::ExtensionList spline::getSnapExtensions2D(SnapFilter kind, const location& from) const
{
    using spline_draw_detail::coincides;
    SnapObject::ExtensionList result;
    const std::vector<Line*> segments = occupiedEdges();
    if (kind != kEndPointSnap || segments.empty())
        return result;
    short end = 0;
    double direction = 0.0;
    if (coincides(from, segments.front()->getLoc(0))) {
        direction = segments.front()->getPvector().vec.angleRad();
    } else if (coincides(from, segments.back()->getLoc(1))) {
        end = 1;
        direction = segments.back()->getPvector().vec.angleRad();
    } else {
        return result;
    }
    auto extension = std::make_shared<SnappingExtensionLine>();
    extension->getAnchor().setParametric(getEndPoint(end));
    extension->addOrthogonalAngles(0.0, kEndPointOrthogonalSnap, kEndPointOrthogonalSnap);
    extension->addOrthogonalAngles(direction, kEndPointTangentSnap, kEndPointPerpendicularSnap);
    result.push_back(extension);
    return result;
}
