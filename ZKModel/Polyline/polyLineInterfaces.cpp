// polyLine as a fill, snap and break target: the fill interface of a closed outline, the outline's crossings
// with other snap objects, and breaking the outline at the edge under the cursor.

#include <cmath>

#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/BreakObjectParameters.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace polyline_interfaces_detail {

// The search mode of a break: every edge answers, nothing is picked by a click inside.
constexpr std::int32_t kBreakSearchMode = 4;

FindInfoParameters makeBreakSearch(const Edit& edit, const polyLine& outline, const location& at)
{
    const TrelmView* view = edit.getView();
    FindInfoParameters search = view != nullptr ? FindInfoParameters(*view)
                                                : FindInfoParameters(ApplicationStates::getSnapDistance());
    if (view == nullptr)
        search.mPlan = outline.getBasePlanPtr();
    search.mLocation = at;
    search.mMode = kBreakSearchMode;
    return search;
}

bool isWallEditorOutline(const polyLine& outline)
{
    const auto* special = dynamic_cast<const polyLineS2*>(&outline);
    return special != nullptr && special->getPolyType() == polyLineS2::kWallEditorPolyline;
}

} // namespace polyline_interfaces_detail

FillInterface* polyLine::getFillInterface()
{
    return isClosed() ? this : nullptr;
}

basePlan* polyLine::getBasePlanPtr() const
{
    return CADObject::getBasePlanPtr();
}

void polyLine::intersectWithObject(const SnapObject& other, std::vector<location>& out) const
{
    if (const auto* cad = dynamic_cast<const CADObject*>(&other))
        intersectWithCADObject(*cad, out);
    else
        other.intersectWithCADObject(*this, out);
}

void polyLine::intersectWithCADObject(const CADObject& other, std::vector<location>& out) const
{
    intersectCADWithCAD(other, out);
}

lobject* polyLine::breakObject(BreakObjectParameters& parameters)
{
    namespace detail = polyline_interfaces_detail;
    const FindInfoParameters search = detail::makeBreakSearch(parameters.mEdit, *this, parameters.mLocation);
    FindInfoResult hit(this);
    findObject(search, hit);
    parameters.mFindResult = hit;
    Line* edge = hit.mEdge;
    if (edge == nullptr || std::fabs(hit.mDistance) > ApplicationStates::getSnapDistance())
        return nullptr;
    if (edge->isEdgeLocked() && detail::isWallEditorOutline(*this))
        return nullptr;
    // The edge breaks where the outline's search found it: at the end of the edge that was hit (a corner),
    // or inside it; it need not search again.
    parameters.mHitTested = true;
    parameters.mEnd = hit.mPart == ENDV ? ENDV : STARTV;
    return edge->breakObject(parameters);
}
