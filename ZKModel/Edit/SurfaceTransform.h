#pragma once
// SurfaceTransform: converts between device points of a view, parametric points on an edit surface and 3-D
// model points, and turns device distances (the snap distance, the bump-through distance) into distances
// on the surface near a point. It refers to the view transform and the surface and owns neither.

#include "ZKCommon/Geometry/location.h"

class genTrans;
class Location3;
class Surface;

class __attribute__((visibility("default"))) SurfaceTransform
{
public:
    SurfaceTransform(const genTrans& view, const Surface& surface) : mView(view), mSurface(surface) {}

    location toDevice(const location& p) const;
    // The surface point seen at the device point; ok is false when the view ray misses the surface.
    location toLogical(const location& devicePoint, bool& ok) const;
    location toParametric(const Location3& q, bool& ok) const;
    // The mean device length of one surface unit along x and along y at p.
    double getDeviceUnitsPerLogicalUnit(const location& p) const;
    double getLogicalSnapDistance(const location& p) const;
    double getLogicalBumpThroughDistance(const location& p) const;

private:
    location deviceOf(const Location3& q) const;

    const genTrans& mView;
    const Surface& mSurface;
};
