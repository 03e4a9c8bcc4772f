#include "ZKModel/Snapping/SnapProjectionAlgorithm.h"

#include <cmath>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Views/TrelmViewTransformInterface.h"
#include "ZKModel/Edit/SurfaceTransform.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapDistance.h"

namespace snap_projection_detail {
std::optional<location> meetSurface(Surface const& surface, PVector3 const& ray)
{
    bool missed = false;
    const location uv = surface.toParametric(ray, missed, false);
    if (missed)
        return std::nullopt;
    return uv;
}

// The point of the surface seen at p, when it lies on the surface itself (within the tolerance).
std::optional<location> onSurfaceOnly(genTrans const& view, Surface const& surface, Location3 const& p)
{
    const std::optional<location> uv = mapAlongLineOfSight(view, surface, p);
    if (!uv || surface.fromParametric(*uv).distanceTo(p) > SnapProjectOnSurface::kOnSurfaceTolerance)
        return std::nullopt;
    return uv;
}
} // namespace snap_projection_detail

std::optional<location> mapAlongLineOfSight(genTrans const& view, Surface const& surface, Location3 const& p)
{
    bool ok = false;
    const location onSurface = SurfaceTransform(view, surface).toParametric(p, ok);
    if (!ok)
        return std::nullopt;
    return onSurface;
}

SnapProjectionAlgorithm::~SnapProjectionAlgorithm() = default;

genTrans const& SnapProjectionAlgorithm::getViewTransform() const
{
    return mView.getViewConv();
}

bool SnapProjectionAlgorithm::canSnapTo3DPoint(Location3 const& from, Location3 const& to, double pixelLimit) const
{
    return getDeviceDistBetween(from, to) <= pixelLimit;
}

bool SnapProjectionAlgorithm::canSnapTo3DPoint(Location3 const& from, Location3 const& to) const
{
    return canSnapTo3DPoint(from, to, getSnapDistanceInPixels());
}

double SnapProjectionAlgorithm::getDeviceDistBetween(Location3 const& a, Location3 const& b) const
{
    const Location3 da = getViewTransform().toDev(a);
    const Location3 db = getViewTransform().toDev(b);
    return std::hypot(db.getX() - da.getX(), db.getY() - da.getY());
}

std::unique_ptr<SnapProjectionAlgorithm> SnapProjectXY::makeCopy() const
{
    return std::make_unique<SnapProjectXY>(getView());
}

std::optional<location> SnapProjectXY::projectToOtherSurface(Surface const& surface, Location3 const& p) const
{
    const PVector3 vertical(Location3(p.getX(), p.getY(), 0.0), Vector3(0.0, 0.0, 1.0));
    return snap_projection_detail::meetSurface(surface, vertical);
}

std::unique_ptr<SnapProjectionAlgorithm> SnapProjectLineOfSite::makeCopy() const
{
    return std::make_unique<SnapProjectLineOfSite>(getView());
}

std::optional<location> SnapProjectLineOfSite::projectToOtherSurface(Surface const& surface, Location3 const& p) const
{
    return mapAlongLineOfSight(getViewTransform(), surface, p);
}

SnapProjectOnSurface::SnapProjectOnSurface(TrelmViewTransformInterface const& view, Surface const& surface)
    : SnapProjectionAlgorithm(view), mSurface(surface)
{
}

std::unique_ptr<SnapProjectionAlgorithm> SnapProjectOnSurface::makeCopy() const
{
    return std::make_unique<SnapProjectOnSurface>(getView(), mSurface);
}

std::optional<location> SnapProjectOnSurface::projectToOtherSurface(Surface const& surface, Location3 const& p) const
{
    return snap_projection_detail::onSurfaceOnly(getViewTransform(), surface, p);
}

bool SnapProjectOnSurface::canSnapTo3DPoint(Location3 const& from, Location3 const& to, double pixelLimit) const
{
    if (!snap_projection_detail::onSurfaceOnly(getViewTransform(), mSurface, to))
        return false;
    return SnapProjectionAlgorithm::canSnapTo3DPoint(from, to, pixelLimit);
}
