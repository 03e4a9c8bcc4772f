#include "ZKModel/Snapping/SnapInfo.h"

#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/Edit/Edit.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"

namespace snap_info_detail {
// The object search's kind for snapping: closed outlines are found from inside, arcs exactly.
constexpr std::int32_t kSnapSearchMode = 5;
} // namespace snap_info_detail

SnapInfo::SnapInfo(TrelmView& view) : mView(view), mProjection(std::make_unique<SnapProjectXY>(view)) {}

SnapInfo::~SnapInfo() = default;

void SnapInfo::setProjectionAlgorithm(int mode)
{
    switch (mode) {
    case kProjectXY:
        mProjection = std::make_unique<SnapProjectXY>(mView);
        break;
    case kProjectLineOfSight:
        mProjection = std::make_unique<SnapProjectLineOfSite>(mView);
        break;
    case kProjectOnSurface:
        mProjection = std::make_unique<SnapProjectOnSurface>(mView, editSurface);
        break;
    default:
        break;
    }
}

void SnapInfo::gatherSnapObjects(Edit const& edit, basePlan& plan, SnappingPoint const& snapping)
{
    FindInfoParameters search(mView);
    Location3 const& at = snapping.getSnappingPoint();
    const Location3 device = mView.getViewConv().toDev(at);
    search.mLocation = location(at.getX(), at.getY());
    search.mDeviceLocation = location(device.getX(), device.getY());
    search.mPlan = &plan;
    search.mMode = snap_info_detail::kSnapSearchMode;
    search.mFindLocked = true;
    search.mFilter = [](lobject const& object) { return dynamic_cast<SnapObject const*>(&object) != nullptr; };
    search.mCloseDistance = logicalSnapDistance;
    FindInfoResult best;
    if (TrelmViewDLLInterface const* services = TrelmViewDLLInterface::viewServices(mView))
        services->findObjects(search, best);
    if (best.mObject)
        search.mResults->push_back(best);
    for (FindInfoResult const& found : *search.mResults) {
        auto const* snap = dynamic_cast<SnapObject const*>(found.mObject);
        if (snap && edit.acceptsSnapObject(*snap))
            snapObjects.push_back(snap);
    }
    picture const* drawing = plan.getPicture();
    if (!drawing)
        return;
    for (point* marker : drawing->getPointList().getPoints()) {
        if (marker && plan.isObjectDisplayed(*marker))
            snapObjects.push_back(marker);
    }
}
