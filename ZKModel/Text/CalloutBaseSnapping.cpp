// CalloutBase: what dimension lines measure to (the centre), the temporary dimensions of an edit, the snap
// points (the cross-section line and the figure centres) and the logical axes (the square around the figure).

#include <cmath>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Text/CalloutBase.h"

namespace callout_base_snapping_detail {

// The centre mark: the only mark a callout offers.
constexpr std::int32_t kCentreMarkKind = 0;

bool locatesCallouts(const dimenLine& line)
{
    const DimensionDefaultValues* const defaults = line.getReferencedDimensionDefault();
    return defaults != nullptr && defaults->getLocateObjectSetting(kLocateCallouts);
}

bool snapsOnCrossSectionLine(SnapFilter kind)
{
    return kind == kEndPointSnap || kind == kMidPointSnap || kind == kObjectSnap;
}

} // namespace callout_base_snapping_detail

// ---- Dimensioning

void CalloutBase::loadPoints(dimenLine& line, const TrelmView& view)
{
    namespace detail = callout_base_snapping_detail;
    if (!TrelmViewDLLInterface::viewShowsObject(view, this) || !detail::locatesCallouts(line) ||
        !line.reaches(view.getView2DConv(), getCenter()))
        return;
    line.setDimenMarkInfo(Line::dimensionMarkTolerance(view), this, LegacyDimenMarkType(detail::kCentreMarkKind));
}

void CalloutBase::createTempDimension(std::list<dimenLine*>& out, Edit& edit)
{
    DimensioningHelper::createTempCADDimension(out, *this, edit, __FILE__, __LINE__);
}

vector CalloutBase::getTempDimenEdge(Edit& edit) const
{
    return DimensioningHelper::getTempDimenCADPVector(*this, edit.getEditedLine(), edit.getActiveEdgeIndex()).vec;
}

// ---- Snapping and axes

void CalloutBase::intersectWithObject(const SnapObject&, std::vector<location>&) const {}

void CalloutBase::intersectWithCADObject(const CADObject&, std::vector<location>&) const {}

std::optional<location> CalloutBase::getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const
{
    if (callout_base_snapping_detail::snapsOnCrossSectionLine(kind)) {
        pvector crossSection;
        makeCrossSectionLine(crossSection);
        return Line(crossSection).getSnapToPoint2D(static_cast<int>(kind), from, tolerance);
    }
    if (kind != kCenterSnap)
        return std::nullopt;
    std::optional<location> nearest;
    double nearestDistance = tolerance;
    for (const location& centre : getCalloutCenters()) {
        const double distance = std::hypot(centre.pGetx() - from.pGetx(), centre.pGety() - from.pGety());
        if (distance < nearestDistance) {
            nearest = centre;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<pvector> CalloutBase::getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                          bool ignoreView) const
{
    return getLogicalAxisForCircle(calloutPVector, loc, view, ignoreView);
}
