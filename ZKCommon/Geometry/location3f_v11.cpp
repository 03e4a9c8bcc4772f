#include "ZKCommon/Geometry/location3f_v11.h"

#include "ZKCommon/IO/baseIOStream.h"

baseIOStream& location3f_v11::read(baseIOStream& stream)
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    stream >> x >> y >> z;
    setLocation(x, y, z);
    return stream;
}
