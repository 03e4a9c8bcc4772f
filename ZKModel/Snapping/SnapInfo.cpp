#include "ZKModel/Snapping/SnapInfo.h"

#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"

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
