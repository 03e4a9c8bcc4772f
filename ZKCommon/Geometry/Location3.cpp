#include "ZKCommon/Geometry/Location3.h"

#include "ZKCommon/Geometry/GeometryStreamIO.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/pvector.h"

void Location3::reflect3(PVector3 const& plane)
{
    const Vector3 normal = plane.getVector3().unitVector();
    const double height = dot(*this - plane.getLocation3(), normal);
    *this -= normal * (2.0 * height);
}

void Location3::vreflect(pvector const& line)
{
    location planPoint = tolocation();
    planPoint.vreflect(line);
    x = planPoint.pGetx();
    y = planPoint.pGety();
}

baseIOStream& Location3::read(baseIOStream& stream)
{
    geometry_io::readTriple(stream, x, y, z);
    return stream;
}

baseIOStream& Location3::write(baseIOStream& stream) const
{
    geometry_io::writeTriple(stream, x, y, z);
    return stream;
}
