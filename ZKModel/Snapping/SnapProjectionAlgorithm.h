#pragma once
// SnapProjectionAlgorithm: how snapping carries a 3-D point onto an object's surface and measures distances
// in device pixels of the view. SnapProjectXY drops points vertically (plan views), SnapProjectLineOfSite
// follows the view's line of sight (3-D views), SnapProjectOnSurface accepts only points already on one
// bound surface. A projection owns nothing: the view (and surface) must outlive it.

#include <memory>
#include <optional>

#include "ZKCommon/Geometry/location.h"

class Location3;
class Surface;
class TrelmViewTransformInterface;
class genTrans;

class SnapProjectionAlgorithm
{
public:
    explicit SnapProjectionAlgorithm(TrelmViewTransformInterface const& view) : mView(view) {}
    virtual ~SnapProjectionAlgorithm();

    virtual std::unique_ptr<SnapProjectionAlgorithm> makeCopy() const = 0;
    // The point carried onto the surface, in its parametric coordinates; none when it cannot get there.
    virtual std::optional<location> projectToOtherSurface(Surface const& surface, Location3 const& p) const = 0;
    // Whether `to` is an acceptable target for `from` within the pixel limit: not farther in device pixels.
    virtual bool canSnapTo3DPoint(Location3 const& from, Location3 const& to, double pixelLimit) const;
    // The 2-D distance of the two points on the device.
    virtual double getDeviceDistBetween(Location3 const& a, Location3 const& b) const;

    // canSnapTo3DPoint within the snap distance of the edit data.
    bool canSnapTo3DPoint(Location3 const& from, Location3 const& to) const;

    TrelmViewTransformInterface const& getView() const { return mView; }
    genTrans const& getViewTransform() const;

private:
    TrelmViewTransformInterface const& mView;
};

class SnapProjectXY : public SnapProjectionAlgorithm
{
public:
    using SnapProjectionAlgorithm::SnapProjectionAlgorithm;
    std::unique_ptr<SnapProjectionAlgorithm> makeCopy() const override;
    // Where the vertical line through (p.x, p.y) meets the surface.
    std::optional<location> projectToOtherSurface(Surface const& surface, Location3 const& p) const override;
};

class SnapProjectLineOfSite : public SnapProjectionAlgorithm
{
public:
    using SnapProjectionAlgorithm::SnapProjectionAlgorithm;
    std::unique_ptr<SnapProjectionAlgorithm> makeCopy() const override;
    // Where the view ray through p's device point meets the surface.
    std::optional<location> projectToOtherSurface(Surface const& surface, Location3 const& p) const override;
};

class SnapProjectOnSurface : public SnapProjectionAlgorithm
{
public:
    // Points farther than this from the surface do not lie on it.
    static constexpr double kOnSurfaceTolerance = 1.1920928955078125e-7;

    SnapProjectOnSurface(TrelmViewTransformInterface const& view, Surface const& surface);
    std::unique_ptr<SnapProjectionAlgorithm> makeCopy() const override;
    // Along the line of sight, and only for points already on that surface.
    std::optional<location> projectToOtherSurface(Surface const& surface, Location3 const& p) const override;
    // Refuses targets that do not lie on the bound surface, then tests the pixel distance.
    bool canSnapTo3DPoint(Location3 const& from, Location3 const& to, double pixelLimit) const override;
    using SnapProjectionAlgorithm::canSnapTo3DPoint;

    Surface const& getSurface() const { return mSurface; }

private:
    Surface const& mSurface;
};

// The parametric point of the surface seen at p's device position: the view ray through that position meets
// the surface there. None when the ray misses.
std::optional<location> mapAlongLineOfSight(genTrans const& view, Surface const& surface, Location3 const& p);
