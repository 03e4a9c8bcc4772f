#include "ZKModel/Shape/PointOnSurface.h"

void PointOnSurface::setSurface(Surface const& surface)
{
    mSurface = surface;
}

void PointOnSurface::setParametric(location const& position)
{
    mParametric = position;
    mPoint3D.reset();
}

void PointOnSurface::setPoint3D(Location3 const& position)
{
    mPoint3D = position;
    mParametric.reset();
}

bool PointOnSurface::isValid() const
{
    return mSurface && (mParametric || mPoint3D);
}

location const& PointOnSurface::getParametric() const
{
    if (!mParametric)
        mParametric = mSurface->toParametric(*mPoint3D);
    return *mParametric;
}

Location3 const& PointOnSurface::getPoint3D() const
{
    if (!mPoint3D)
        mPoint3D = mSurface->fromParametric(*mParametric);
    return *mPoint3D;
}
