#include "ZKModel/Snapping/SnapToPoint.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapIndicatorDrawHelper.h"
#include "ZKModel/Snapping/SnapObject.h"
#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"

namespace snap_to_point_detail {
// The place reported when a slot outside 0..1 is asked for.
constexpr const char* kSourcePath = "ZKModel/Snapping/SnapToPoint";
constexpr unsigned kSetObjectLine = 122;
constexpr unsigned kGetObjectLine = 129;

void checkSlot(unsigned ii, unsigned line)
{
    if (!(ii < 2))
        StdRaiser<std::runtime_error>::Throw("ii < 2", kSourcePath, line);
}
} // namespace snap_to_point_detail

SnapToPoint::SnapToPoint() = default;

SnapToPoint::SnapToPoint(SnapToPoint const& other)
    : SnappingPoint(other), mTarget(other.mTarget),
      mAlgorithm(other.mAlgorithm ? other.mAlgorithm->makeCopy() : nullptr), mObjects(other.mObjects)
{
}

SnapToPoint& SnapToPoint::operator=(SnapToPoint const& other)
{
    if (this != &other) {
        SnappingPoint::operator=(other);
        mTarget = other.mTarget;
        mAlgorithm = other.mAlgorithm ? other.mAlgorithm->makeCopy() : nullptr;
        mObjects = other.mObjects;
    }
    return *this;
}

SnapToPoint::~SnapToPoint() = default;

void SnapToPoint::setSnappingPoint(SnappingPoint const& point)
{
    SnappingPoint::operator=(point);
}

void SnapToPoint::setSnapAlgorithm(SnapAlgorithm const& algorithm)
{
    mAlgorithm = algorithm.makeCopy();
}

SnapFilter SnapToPoint::getSnapType() const
{
    return mAlgorithm ? mAlgorithm->getSnapFilter() : kNoSnap;
}

void SnapToPoint::setSnapToObject(SnapObject const* object, unsigned ii)
{
    snap_to_point_detail::checkSlot(ii, snap_to_point_detail::kSetObjectLine);
    mObjects[ii] = object ? object->getWeakPtr() : std::weak_ptr<SnapObject const>();
}

SnapObject const* SnapToPoint::getSnapToObject(unsigned ii) const
{
    snap_to_point_detail::checkSlot(ii, snap_to_point_detail::kGetObjectLine);
    return mObjects[ii].lock().get();
}

double SnapToPoint::deviceDistFromSource(SnapProjectionAlgorithm const& projection) const
{
    return projection.getDeviceDistBetween(getSnappingPoint().getSnappingPoint(), mTarget);
}

bool SnapToPoint::isHigherPriorityThan(SnapToPoint const& other, SnapProjectionAlgorithm const& projection) const
{
    const unsigned mine = getSnapAlgorithmPriority(getSnapType());
    const unsigned theirs = other.getSnapAlgorithmPriority(other.getSnapType());
    if (mine != theirs)
        return mine < theirs;
    return deviceDistFromSource(projection) < other.deviceDistFromSource(projection);
}

void SnapToPoint::adjustLogicalLocUsingSnap(genTrans const& view, location& loc, Surface const& surface) const
{
    const std::optional<location> target = mapAlongLineOfSight(view, surface, mTarget);
    if (!target)
        return;
    if (isCursor()) {
        loc = *target;
        return;
    }
    const std::optional<location> source = mapAlongLineOfSight(view, surface, getSnappingPoint().getSnappingPoint());
    if (source)
        loc.moveBy(target->pGetx() - source->pGetx(), target->pGety() - source->pGety());
}

void SnapToPoint::drawSnapIndicator(drawingContext& dc, genTrans const& view) const
{
    if (!mAlgorithm)
        return;
    mAlgorithm->drawSnap(dc, view, mTarget);
    if (getSnapType() != kAngleSnap)
        drawSnapObjects(dc, view);
}

void SnapToPoint::drawSnapObjects(drawingContext& dc, genTrans const& view) const
{
    const location deviceTarget = SnapIndicatorDrawHelper::toDevice(view, mTarget);
    for (auto const& weak : mObjects) {
        if (const auto object = weak.lock())
            object->drawSnap(dc, view, getSnapType(), deviceTarget);
    }
}
