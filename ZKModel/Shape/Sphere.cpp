#include "ZKModel/Shape/Sphere.h"

#include <array>
#include <cmath>

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/IO/baseIOStream.h"

void Sphere::move3(Vector3 const& d)
{
    center.move3(d);
}

void Sphere::rotate3(transform3 const& t)
{
    center.rotate3(t);
}

void Sphere::reflect3(PVector3 const& mirror)
{
    center.reflect3(mirror);
}

void Sphere::resize3(Location3 const& about, Vector3 const& factors)
{
    center.resize3(about, factors);
    radius *= factors.getDX();
}

void Sphere::getBoundingBox(BoundingBox& box) const
{
    box.setXmin(center.getX() - radius);
    box.setXmax(center.getX() + radius);
    box.setYmin(center.getY() - radius);
    box.setYmax(center.getY() + radius);
    box.setZmin(center.getZ() - radius);
    box.setZmax(center.getZ() + radius);
}

void Sphere::draw(drawingContext& dc) const
{
    if (radius == 0.0)
        return;
    Draw3D drawer(dc);
    const Vector3 up(0.0, 0.0, 1.0);
    drawer.drawCircle(center, Vector3(1.0, 0.0, 0.0), Vector3(0.0, 1.0, 0.0), radius);
    const double quarter = M_PI / 4.0;
    const std::array<Vector3, 4> meridians{
        Vector3(1.0, 0.0, 0.0), Vector3(std::cos(quarter), std::sin(quarter), 0.0), Vector3(0.0, 1.0, 0.0),
        Vector3(std::cos(3.0 * quarter), std::sin(3.0 * quarter), 0.0)};
    for (Vector3 const& direction : meridians)
        drawer.drawCircle(center, direction, up, radius);
}

void Sphere::write(baseIOStream& stream) const
{
    center.write(stream);
    stream << radius;
}

void Sphere::read(baseIOStream& stream)
{
    center.read(stream);
    stream >> radius;
}
