#include "ZKModel/Shape/PointOnSurface.h"

#include <stdexcept>

#include "ZKCommon/GeneralUtils/Raisers.h"

namespace point_on_surface_detail {

constexpr char const* kSourcePath = "ZKModel/Shape/PointOnSurface";

template <typename T>
void require(std::optional<T> const& value, char const* expression, unsigned line)
{
    if (!value)
        StdRaiser<std::runtime_error>::Throw(expression, kSourcePath, line);
}

} // namespace point_on_surface_detail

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

Surface const& PointOnSurface::getSurface() const
{
    point_on_surface_detail::require(mSurface, "mSurface", __LINE__);
    return *mSurface;
}

void PointOnSurface::computeParametric() const
{
    point_on_surface_detail::require(mSurface, "mSurface", __LINE__);
    point_on_surface_detail::require(mPoint3D, "m3DLoc", __LINE__);
    mParametric = mSurface->toParametric(*mPoint3D);
}

void PointOnSurface::compute3DLoc() const
{
    point_on_surface_detail::require(mSurface, "mSurface", __LINE__);
    point_on_surface_detail::require(mParametric, "mParametric", __LINE__);
    mPoint3D = mSurface->fromParametric(*mParametric);
}

location const& PointOnSurface::getParametric() const
{
    if (!mParametric)
        computeParametric();
    return *mParametric;
}

Location3 const& PointOnSurface::getPoint3D() const
{
    if (!mPoint3D)
        compute3DLoc();
    return *mPoint3D;
}
