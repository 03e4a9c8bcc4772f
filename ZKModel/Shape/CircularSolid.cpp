#include "ZKModel/Shape/CircularSolid.h"

#include <cmath>

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Views/TrelmView.h"

namespace circular_solid_detail {

// The camera of the view the context draws for; none without a view or when the view is not a 3-D one.
devTrans3 const* viewCamera(drawingContext const& dc)
{
    auto const* view = dynamic_cast<TrelmView const*>(dc.getViewPtr());
    if (view == nullptr)
        return nullptr;
    return dynamic_cast<devTrans3 const*>(&view->getViewConv());
}

} // namespace circular_solid_detail

void CircularSolid::rotate3(transform3 const& t)
{
    base.rotate3(t);
    axis.rotate3(t);
    xDirection.rotate3(t);
}

void CircularSolid::reflect3(PVector3 const& mirror)
{
    base.reflect3(mirror);
    axis.reflect3(mirror);
    xDirection.reflect3(mirror);
}

void CircularSolid::resize3(Location3 const& about, Vector3 const& factors)
{
    base.resize3(about, factors);
    radius *= factors.getDX();
    height *= factors.getDZ();
}

void CircularSolid::calculateAngles(double& azimuth, double& elevation) const
{
    azimuth = std::atan2(axis.getDY(), axis.getDX());
    elevation = M_PI / 2.0 - std::acos(dot(axis, Vector3(0.0, 0.0, 1.0)));
}

void CircularSolid::write(baseIOStream& stream) const
{
    base.write(stream);
    axis.write(stream);
    xDirection.write(stream);
    stream << radius << height;
}

void CircularSolid::read(baseIOStream& stream)
{
    base.read(stream);
    axis.read(stream);
    xDirection.read(stream);
    stream >> radius >> height;
}

std::array<Location3, 4> CircularSolid::getBaseCorners() const
{
    const Vector3 x = radius * xDirection;
    const Vector3 y = radius * getYDirection();
    return {base + x + y, base + x - y, base - x + y, base - x - y};
}

void CircularSolid::drawBaseCircle(drawingContext& dc) const
{
    Draw3D(dc).drawCircle(base, xDirection, getYDirection(), radius);
}

bool CircularSolid::findSilhouettePoints(drawingContext& dc, std::array<Location3, 2>& points) const
{
    devTrans3 const* camera = circular_solid_detail::viewCamera(dc);
    if (camera == nullptr)
        return false;
    const Vector3 sight = camera->getEyeToCenterLog().getVector3();
    const Vector3 y = getYDirection();
    const double along = std::atan2(dot(sight, y), dot(sight, xDirection));
    const auto pointAt = [&](double angle) {
        return base + radius * std::cos(angle) * xDirection + radius * std::sin(angle) * y;
    };
    points = {pointAt(along + M_PI / 2.0), pointAt(along - M_PI / 2.0)};
    return true;
}
