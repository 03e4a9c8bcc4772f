#include "ZKModel/Edit/SurfaceTransform.h"

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Shape/Surface.h"

location SurfaceTransform::deviceOf(const Location3& q) const
{
    const Location3 device = mView.toDev(q);
    return location(device.getX(), device.getY());
}

location SurfaceTransform::toDevice(const location& p) const
{
    return deviceOf(mSurface.fromParametric(p));
}

location SurfaceTransform::toLogical(const location& devicePoint, bool& ok) const
{
    bool missed = false;
    const location p = mSurface.toParametric(mView.getViewVector(devicePoint), missed, false);
    ok = !missed;
    return p;
}

location SurfaceTransform::toParametric(const Location3& q, bool& ok) const
{
    return toLogical(deviceOf(q), ok);
}

double SurfaceTransform::getDeviceUnitsPerLogicalUnit(const location& p) const
{
    const location a = toDevice(p);
    const location b = toDevice(location(p.pGetx() + 1.0, p.pGety()));
    const location c = toDevice(location(p.pGetx(), p.pGety() + 1.0));
    return (a.DistToLoc(c) + a.DistToLoc(b)) / 2.0;
}

double SurfaceTransform::getLogicalSnapDistance(const location& p) const
{
    return editingData::getEditData().snapDistance / getDeviceUnitsPerLogicalUnit(p);
}

double SurfaceTransform::getLogicalBumpThroughDistance(const location& p) const
{
    const auto bump = static_cast<double>(
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<long>(prefBumpDistance));
    return bump / getDeviceUnitsPerLogicalUnit(p);
}
